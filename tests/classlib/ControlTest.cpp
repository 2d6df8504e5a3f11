#include "classlib/Application.h"
#include "classlib/Colors.h"
#include "classlib/ScopeExit.h"
#include "classlib/SystemServices.h"
#include "tests/classlib/Probes.h"
#include "tests/kit/ScreenPixels.h"

namespace evo {
namespace {

TEST(Control, IsOpaqueOnlyWithTheStyleAndFullAlpha) {
  const auto control = CreateOwned<TGraphicControl>();
  RECT box;
  EXPECT_EQ(GetRgnBox(control->GetRgn_BaseClip().get(), &box), NULLREGION);
  control->SetBounds(5, 5, 20, 10);
  EXPECT_TRUE(control->GetRect_Opacity().IsEmpty());
  control->ControlStyle().Include(csOpaque);
  EXPECT_EQ(control->GetRect_Opacity(), Bounds(0, 0, 20, 10));
  control->StorePaintAlpha(255);
  EXPECT_TRUE(control->GetRect_Opacity().IsEmpty());
}

TEST(Control, FollowsItsParentsColourAndFontUntilItHasItsOwn) {
  const auto form = MakeForm();
  auto* panel = Add<TWindowProbe>(form.get(), {});
  auto* label = Add(panel, {});
  form->SetColor(clGray);
  form->Font().SetName(L"One");
  EXPECT_EQ(label->Color(), clGray);
  EXPECT_EQ(label->Font().Name(), L"One");

  label->SetColor(clWhite);
  label->Font().SetHeight(30);
  form->SetColor(clBlack);
  form->Font().SetName(L"Two");
  EXPECT_EQ(label->Color(), clWhite);
  EXPECT_EQ(label->Font().Name(), L"One");

  label->SetParentColor(true);
  label->SetParentFont(true);
  EXPECT_EQ(label->Color(), clBlack);
  EXPECT_EQ(label->Font().Name(), L"Two");
  EXPECT_TRUE(label->ParentFont());
}

class TFollower : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;

  std::vector<TColor> ParentColors;
  int FontNotifications = 0;

 protected:
  void ParentColorChanged(TColor parentColor) override { ParentColors.push_back(parentColor); }
  void ParentFontChanged() override {
    ++FontNotifications;
    SetParentFont(false);
    SetParentFont(true);
  }
};

TEST(Control, HearsOfItsParentsColourAndFontOnceItIsLoaded) {
  const auto form = MakeForm();
  form->SetColor(clGray);
  form->BeginLoading();
  auto* follower = Add<TFollower>(form.get(), {});
  follower->SetColor(clWhite);
  form->EndLoading();
  EXPECT_EQ(follower->ParentColors, std::vector{clGray});
  EXPECT_EQ(follower->FontNotifications, 1);
}

TEST(Control, AParentFreesItsChildrenAndNeverBecomesOne) {
  auto form = MakeForm();
  auto* panel = Add<TWindowProbe>(form.get(), {});
  const TWatch unowned(Create<TGraphicControl>(nullptr));
  unowned->SetParent(panel);
  Application().SetHintControl(unowned);
  EXPECT_THROW(form->SetParent(panel), EInvalidOperation);

  const HWND window = panel->Handle();
  form.reset();
  EXPECT_FALSE(unowned);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(Application().HintControl(), nullptr);
}

TEST(Control, ATouchWindowIsRegisteredWithPalmContacts) {
  static ULONG flags;
  flags = 0;
  const TScopedValue registration(
      SystemServices.RegisterTouchWindow, +[](HWND, ULONG wanted) -> BOOL { return flags = wanted; });
  const auto form = MakeForm();
  form->HandleNeeded();
  EXPECT_EQ(flags, 0u);
  form->ControlStyle().Include(csTouch);
  form->RecreateWnd();
  EXPECT_EQ(flags, ULONG(TWF_WANTPALM));
}

using Embedding = TEmbeddedFormTest;

TEST_F(Embedding, TheScreenFollowsZOrderVisibilityAndMoves) {
  constexpr TColor kRed = 0x0000FF;
  Form->SetColor(clGray);
  const auto shownAt = [&](int x, int y) {
    PumpMessages();
    return ReadWindowPixels(Form->Handle()).At(x, y);
  };
  for (const bool windowed : {false, true}) {
    const auto add = [&](TColor color) {
      const TRect bounds = Bounds(10, 10, 20, 20);
      TControl* control =
          windowed ? static_cast<TControl*>(Add<TWindowProbe>(Form.get(), bounds)) : Add(Form.get(), bounds);
      control->SetColor(color);
      return control;
    };
    TControl* red = add(kRed);
    TControl* white = add(clWhite);
    EXPECT_EQ(shownAt(15, 15), 0xFFFFFFu);
    red->BringToFront();
    EXPECT_EQ(shownAt(15, 15), 0xFF0000u);
    red->Hide();
    EXPECT_EQ(shownAt(15, 15), 0xFFFFFFu);
    white->SetLeft(50);
    EXPECT_EQ(shownAt(15, 15), 0x808080u);
    EXPECT_EQ(shownAt(55, 15), 0xFFFFFFu);
    white->Free();
    EXPECT_EQ(shownAt(55, 15), 0x808080u);
  }
}

TEST_F(Embedding, AFormMovesBetweenHostsAndKeepsItsWindowsWhileDetached) {
  auto* panel = Add<TWindowProbe>(Form.get(), Bounds(0, 0, 50, 50));
  THostWindow other(Bounds(950, 100, 400, 300));
  other.Embed(*Form);
  EXPECT_TRUE(IsChild(other.Handle(), panel->Handle()));

  Form->Hide();
  Form->SetParentWindow(nullptr);
  EXPECT_FALSE(IsWindowVisible(Form->Handle()));
  EXPECT_TRUE(panel->HandleAllocated());
  EXPECT_EQ(GetWindow(other.Handle(), GW_CHILD), nullptr);

  Host.Embed(*Form);
  EXPECT_TRUE(IsWindowVisible(panel->Handle()));
  EXPECT_EQ(panel->ClientOrigin(), (TPoint{100, 100}));
}

TEST_F(Embedding, TheHostMayDestroyItsWindowInTheMiddleOfAPress) {
  auto* panel = Add<TWindowProbe>(Form.get(), Bounds(0, 0, 50, 50));
  auto* button = Add(panel, Bounds(0, 0, 50, 50));
  MoveMouse(CenterOf(*button));
  PressMouse();
  const HWND gone = Host.Handle();
  Host.Destroy();
  ReleaseMouse();
  EXPECT_EQ(button->TakeLog(), "enter down0 leave up0");
  EXPECT_FALSE(Form->HandleAllocated() || panel->HandleAllocated() || Form->Visible());

  Form->SetParentWindow(gone);
  Form->Show();
  EXPECT_FALSE(IsWindowVisible(Form->Handle()));

  THostWindow next;
  next.Embed(*Form);
  ClickAt(CenterOf(*button));
  EXPECT_EQ(button->TakeLog(), "enter down0 click up0");
}

TEST_F(Embedding, NoWindowOrWindowClassIsLeftAtUnload) {
  wchar_t className[64];
  const HWND window = Form->Handle();
  GetClassNameW(window, className, std::size(className));
  FinalizeControls();
  WNDCLASSW info;
  EXPECT_FALSE(IsWindow(window));
  EXPECT_FALSE(GetClassInfoW(ThisModule(), className, &info));
}

}  // namespace
}  // namespace evo
