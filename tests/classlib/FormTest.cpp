#include "classlib/Application.h"
#include "classlib/ScopeExit.h"
#include "classlib/Screen.h"
#include "tests/classlib/Probes.h"

namespace evo {
namespace {

class Forms : public testing::Test {
 protected:
  THostWindow Host;
  TOwned<TForm> Form = MakeForm(Bounds(300, 300, 200, 100));
};

TEST_F(Forms, AModalFormHasTheInputUntilItHasAResult) {
  auto* field = Add<TWindowProbe>(Form.get(), Bounds(0, 0, 50, 20));
  field->SetTabStop(true);
  auto accept = [&](TObject*, uint16_t& key, TShiftState) {
    if (key == VK_RETURN) Form->SetModalResult(mrOk);
  };
  field->OnKeyDown = accept;

  TScript script;
  script.When([&] { return field->Focused(); },
              [&] {
                EXPECT_TRUE(Form->Active());
                EXPECT_EQ(Screen().ActiveForm(), Form.get());
                EXPECT_EQ(Application().ModalLevel(), 1);
                EXPECT_FALSE(IsWindowEnabled(Host.Handle()));
                TypeKey(VK_RETURN);
              });
  EXPECT_EQ(Form->ShowModal(), mrOk);
  PumpMessages();

  EXPECT_FALSE(Form->Visible());
  EXPECT_EQ(Application().ModalLevel(), 0);
  EXPECT_TRUE(IsWindowEnabled(Host.Handle()));
  EXPECT_EQ(GetActiveWindow(), Host.Handle());
}

TEST_F(Forms, AModalFormIsCancelledByWhateverEndsIt) {
  const TPopupMode mode = Application().ModalPopupMode();
  const TScopeExit restore([mode] { Application().SetModalPopupMode(mode); });
  Application().SetModalPopupMode(pmAuto);
  const std::function<void()> ends[] = {
      [&] { PostMessageW(Form->Handle(), WM_CLOSE, 0, 0); },
      [&] { Form.reset(); },
      [&] { Host.Destroy(); },
  };
  for (const auto& end : ends) {
    Form = MakeForm();
    TScript script;
    script.Then(end);
    EXPECT_EQ(Form->ShowModal(), mrCancel);
    EXPECT_EQ(Application().ModalLevel(), 0);
    EXPECT_TRUE(!Host.Handle() || IsWindowEnabled(Host.Handle()));
  }
}

TEST_F(Forms, ARequestToQuitIsLeftForTheHost) {
  PostQuitMessage(7);
  EXPECT_EQ(Form->ShowModal(), mrCancel);
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT) DispatchMessageW(&message);
  EXPECT_EQ(message.message, UINT(WM_QUIT));
  EXPECT_EQ(message.wParam, 7u);
}

TEST_F(Forms, ClosingHidesOrFreesLater) {
  Form->Show();
  Form->Close();
  EXPECT_FALSE(IsWindowVisible(Form->Handle()));

  const TWatch form(Form.release());
  auto free = [](TObject*, TCloseAction& action) { action = caFree; };
  form->OnClose = free;
  form->Close();
  EXPECT_TRUE(form);
  EXPECT_TRUE(PumpUntil([&] { return !form; }));
}

TEST_F(Forms, AFormInsideAnotherSharesItsFocus) {
  auto* inner = Add<TForm>(Form.get(), Bounds(10, 10, 100, 60));
  auto* field = Add<TWindowProbe>(inner, Bounds(0, 0, 50, 20));
  inner->Show();
  Host.Embed(*Form);
  inner->FocusControl(field);
  EXPECT_TRUE(field->Focused());
  EXPECT_EQ(Form->ActiveControl(), field);
  EXPECT_EQ(GetParentForm(field, false), inner);

  inner->SetActiveControl(nullptr);
  EXPECT_TRUE(inner->Focused());
  EXPECT_EQ(inner->ActiveControl(), nullptr);
  EXPECT_EQ(Form->ActiveControl(), inner);
}

TEST_F(Forms, AModalLoopTakesTheHintFromUnderThePointer) {
  const bool updated = Application().UpdatesHintWhenIdle();
  const TScopeExit restore([updated] { Application().SetUpdatesHintWhenIdle(updated); });
  Application().SetUpdatesHintWhenIdle(true);
  Application().SetHint(L"");
  Form->SetHint(L"|Of the form");
  auto* plain = Add(Form.get(), Bounds(0, 0, 50, 20));

  TScript script;
  script.Then([&] { MoveMouse(CenterOf(*plain)); });
  script.When([] { return Application().Hint() == L"|Of the form"; }, [&] { Form->Close(); });
  Form->ShowModal();
  EXPECT_EQ(Application().HintControl(), Form.get());
}

TEST_F(Forms, TheWindowStateFollowsBothWays) {
  Form->SetBoundsRect(Bounds(10, 20, 200, 100));
  Form->SetWindowState(wsMaximized);
  Host.Embed(*Form);
  EXPECT_EQ(Form->WindowState(), wsMaximized);
  EXPECT_EQ(Form->BoundsRect(), Bounds(0, 0, 800, 600));
  ShowWindow(Form->Handle(), SW_RESTORE);
  EXPECT_EQ(Form->WindowState(), wsNormal);
  EXPECT_EQ(Form->BoundsRect(), Bounds(10, 20, 200, 100));
}

TEST_F(Forms, TheGlassFrameIsExtendedOnlyWhereTheCompositorTakesIt) {
  static bool composited;
  static TRect margins;
  const TScopedValue compositor(
      SystemServices.ExtendFrame, +[](HWND, const TRect& wanted) {
        margins = wanted;
        return composited;
      });
  composited = false;
  Form->SetGlassFrame({.Enabled = true, .SheetOfGlass = true});
  Form->HandleNeeded();
  EXPECT_EQ(margins, (TRect{-1, -1, -1, -1}));
  EXPECT_FALSE(Form->FrameExtended());

  composited = true;
  Form->Perform(WM_DWMCOMPOSITIONCHANGED);
  EXPECT_TRUE(Form->FrameExtended());
  Form->SetGlassFrame({});
  EXPECT_EQ(margins, TRect{});
  EXPECT_FALSE(Form->FrameExtended());
}

TEST(Screen, PicksTheMonitorThatHoldsMostOrIsNearest) {
  static constexpr TRect kMain{0, 0, 1000, 800};
  static constexpr TRect kSide{-500, -100, 0, 300};
  const TScopedValue monitors(
      SystemServices.Monitors, +[] {
        return std::vector<TMonitor>{{nullptr, kMain, kMain}, {nullptr, kSide, kSide}};
      });
  EXPECT_EQ(Screen().DesktopRect(), (TRect{-500, -100, 1000, 800}));
  EXPECT_EQ(Screen().MonitorFromPoint({-1, 0}).BoundsRect, kSide);
  EXPECT_EQ(Screen().MonitorFromPoint({-50, 700}).BoundsRect, kMain);
  EXPECT_EQ(Screen().MonitorFromPoint({-400, 400}).BoundsRect, kSide);
  EXPECT_EQ(Screen().MonitorFromRect({-60, 0, 40, 100}).BoundsRect, kSide);
}

TEST_F(Forms, AFormThatAsksForTheMiddleIsCentredInTheWorkAreaWhenShown) {
  Form->SetPosition(poScreenCenter);
  Form->Show();
  const TRect area = Screen().WorkAreaRect();
  EXPECT_EQ(Form->BoundsRect(),
            Bounds(area.Left + (area.Width() - 200) / 2, area.Top + (area.Height() - 100) / 2, 200, 100));
  Form->Hide();
}

TEST_F(Forms, OnlyAHiddenEnabledFormOfItsOwnIsShownModally) {
  const std::function<void()> unfit[] = {
      [&] { Form->Show(); },
      [&] { Form->SetEnabled(false); },
      [&] { Host.Embed(*Form); },
  };
  for (const auto& spoil : unfit) {
    Form = MakeForm(Bounds(300, 300, 200, 100));
    spoil();
    EXPECT_THROW(Form->ShowModal(), EInvalidOperation);
    EXPECT_EQ(Application().ModalLevel(), 0);
  }
}

}  // namespace
}  // namespace evo
