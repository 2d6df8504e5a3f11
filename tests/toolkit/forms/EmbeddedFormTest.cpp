/*
 * Embeds a plug-in form in a host window and checks who gets the focus, keys and wheel turns, and
 * how nested forms follow a resize. Input enters at the form or the focused control, handlers note
 * who was asked, and the host records the messages that reach it, so both a lost and a doubled
 * event show.
 */
#include "tests/kit/ScreenPixels.h"
#include "tests/toolkit/forms/Forms.h"
#include "toolkit/Forms/PluginSupportForm.h"
#include "toolkit/Forms/WPControl.h"

namespace evo {
namespace {

using TKeys = std::vector<WPARAM>;

/// An editor as the plug-in builds it: a form that a form-like panel fills.
class EditorForm : public testing::Test {
 protected:
  EditorForm() {
    FForm->SetBounds(0, 0, 300, 200);
    FPanel->SetAlign(alClient);
    EmbedFormInWindow(FForm.get(), FHost.Handle());
    PumpMessages();
  }

  // The order of these fields matters, since the panel needs the form and the field needs the
  // panel. Those two are freed by their parents, and the form is destroyed before the host window.
  THostWindow FHost;
  TOwned<TPluginSupportForm> FForm = CreateOwned<TPluginSupportForm>();
  TWPControlForm* FPanel = Place<TWPControlForm>(FForm.get(), {});
  TSwatchPanel* FField = Place<TSwatchPanel>(FPanel, {10, 10, 60, 40});
};

TEST_F(EditorForm, ItGoesWhereTheHostPutsIt) {
  FForm->SetColor(0x102030);
  // The panel fills the form and would cover the colour that is read below.
  FPanel->Hide();
  EmbedFormInWindow(FForm.get(), nullptr);
  EXPECT_FALSE(FForm->Visible() || GetWindow(FHost.Handle(), GW_CHILD));
  EmbedFormInWindow(FForm.get(), FHost.Handle());
  PumpMessages();
  // The form's colour is written blue, green, red and the pixel red, green, blue, so the outer
  // bytes change places. 299, 199 is the form's last pixel.
  EXPECT_EQ(ReadWindowPixels(FHost.Handle()).At(299, 199), 0x302010u);
  FForm->SetBounds(-5000, 9000, 300, 200);
  EXPECT_EQ(FForm->BoundsRect(), Bounds(-5000, 9000, 300, 200));
}

TEST_F(EditorForm, TheKeyboardIsTheHostsUntilAControlTakesIt) {
  ::SetFocus(nullptr);
  FForm->SetFocus();
  EXPECT_EQ(GetFocus(), FHost.Handle());
  FField->SetFocus();
  ::SetFocus(FHost.Handle());
  // The field gets the focus back because it had it last. Earlier there was no such control, and
  // the host got it.
  FForm->SetFocus();
  EXPECT_TRUE(FField->Focused());
}

TEST_F(EditorForm, AKeyIsOfferedOnceAndThenReachesTheHostOnce) {
  TKeys seen;
  auto takeA = [&](TObject*, uint16_t& key, TShiftState) {
    seen.push_back(key);
    if (key == 'A') key = 0;
  };
  FPanel->OnKeyDown = takeA;
  // Gives Tab somewhere to go, so that it means something when the focus stays on the panel.
  FField->SetTabStop(true);
  FPanel->SetFocus();
  for (const int key : {int('A'), VK_SPACE, VK_TAB}) TypeKey(key);
  EXPECT_EQ(seen, (TKeys{'A', VK_SPACE, VK_TAB}));
  EXPECT_EQ(FHost.Received(WM_KEYDOWN), (TKeys{VK_SPACE, VK_TAB}));
  EXPECT_TRUE(FPanel->Focused());
}

TEST_F(EditorForm, AReflectedKeyGoesToTheFocusAndThenToTheForm) {
  std::string order;
  auto handler = [&](TObject* sender, uint16_t& key, TShiftState) {
    const char own = sender == FPanel ? 'P' : 'F';
    order += own;
    if (key == own) key = 0;
  };
  FPanel->OnKeyDown = FForm->OnKeyDown = handler;
  FPanel->SetFocus();
  for (const auto& [key, handlers] : {std::pair('P', "P"), {'F', "PF"}, {'X', "PF"}}) {
    // The reply is nonzero once a handler has cleared the key. Nobody takes X, so both are asked
    // and the reply is 0.
    EXPECT_EQ(SendMessageW(FForm->Handle(), CN_KEYDOWN, key, 0), key != 'X');
    EXPECT_EQ(std::exchange(order, ""), handlers);
  }
}

TEST_F(EditorForm, TheWheelRisesFromUnderThePointerAndNeverReachesTheHost) {
  TObject* taker = nullptr;
  auto take = [&](TObject* sender, TShiftState, int, TPoint, bool& handled) { handled = (taker = sender); };
  const auto turn = [&] {
    SendMessageW(FForm->Handle(), WM_MOUSEWHEEL, WHEEL_DELTA << 16, PointToLParam(CenterOf(*FField)));
    return std::exchange(taker, nullptr);
  };
  EXPECT_EQ(turn(), nullptr);
  FPanel->OnMouseWheel = take;
  EXPECT_EQ(turn(), FPanel);
  FField->OnMouseWheel = take;
  EXPECT_EQ(turn(), FField);
  SetCapture(FHost.Handle());
  EXPECT_EQ(turn(), nullptr);
  EXPECT_TRUE(FHost.Received(WM_MOUSEWHEEL).empty());
}

TEST_F(EditorForm, EachControlHearsAnUntakenTurnOnce) {
  std::vector<TObject*> asked;
  auto pass = [&](TObject* sender, TShiftState, int, TPoint, bool&) { asked.push_back(sender); };
  FField->OnMouseWheel = FPanel->OnMouseWheel = FForm->OnMouseWheel = pass;
  // The panel, a form of its own, ends the road.
  const std::vector<TObject*> road{FField, FPanel};
  SendMessageW(FForm->Handle(), WM_MOUSEWHEEL, WHEEL_DELTA << 16, PointToLParam(CenterOf(*FField)));
  EXPECT_EQ(std::exchange(asked, {}), road);
  // The system's own road, from the wheel to the window under the pointer.
  MoveMouse(CenterOf(*FField));
  TurnWheel(-1);
  EXPECT_EQ(asked, road);
  EXPECT_TRUE(FHost.Received(WM_MOUSEWHEEL).empty());
}

TEST_F(EditorForm, ChildFormsStayAtTheEdgesThatTheyTouch) {
  // The parent grows by 300 and 100 and then shrinks back. Touching the right or bottom edge moves
  // a child along, as in 250 + 300 = 550. The resize options stretch it instead, 100 + 300 = 400,
  // but not when it touches no edge. A child that spans the width without them stays as it is.
  const struct {
    TRect Before;
    TWPControlOptions Options;
    TRect After;
  } cases[] = {
      {{50, 50, 100, 100}, {wpSnapHResize, wpSnapVResize}, {50, 50, 100, 100}},
      {{250, 150, 300, 200}, {wpNoFlickerSizing}, {550, 250, 600, 300}},
      {{0, 0, 300, 50}, {}, {0, 0, 300, 50}},
      {{0, 0, 100, 50}, {wpSnapHResize}, {0, 0, 400, 50}},
      {{250, 150, 300, 200}, {wpSnapVResize}, {550, 150, 600, 300}},
  };
  FPanel->SetOptions({wpSnapChildren});
  for (const auto& [before, options, after] : cases) {
    const TOwned<TCustomWPForm> child(Place<TCustomWPForm>(FPanel, before));
    child->SetOptions(options);
    child->SetScreenSnap(true);
    child->Show();
    FForm->SetBounds(0, 0, 600, 300);
    EXPECT_EQ(child->BoundsRect(), after);
    FForm->SetBounds(0, 0, 300, 200);
    EXPECT_EQ(child->BoundsRect(), before);
  }
}

TEST_F(EditorForm, AChildFormStretchesOnlyWhenItIsUnfoldedAndItsParentIsResized) {
  const auto panel = CreateOwned<TWPControl>();
  panel->SetBounds(0, 0, 300, 200);
  panel->SetOptions({wpSnapChildren});
  panel->Hide();
  panel->SetParent(FPanel);
  auto* child = Place<TCustomWPForm>(panel.get(), {0, 0, 100, 100});
  child->SetOptions({wpSnapHResize});
  child->SetScreenSnap(true);
  child->HandleNeeded();

  panel->SetWindowBorder(UniformBorder(1));
  EXPECT_EQ(child->BoundsRect(), (TRect{0, 0, 100, 100}));
  panel->ScaleBy(2, 1);
  // Scaling doubles the child once. Stretching it by the panel's extra width as well would take it
  // past 200.
  EXPECT_EQ(child->BoundsRect(), (TRect{0, 0, 200, 200}));

  child->SetMinMax({100, 100});
  child->SetCaptionSize({50, 20});
  child->SetLeft(400);
  child->SetCaptionized(true, true);
  panel->SetWidth(700);
  // Collapsing holds the child's right edge at 400 + 200 = 600. It then moves along to the panel's
  // new edge at 700 and stays 50 wide, although wpSnapHResize is set.
  EXPECT_EQ(child->BoundsRect(), (TRect{650, 0, 700, 20}));
}

}  // namespace
}  // namespace evo
