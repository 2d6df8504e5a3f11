/*
 * Exercises the window helpers on a real form with two child controls that log their mouse
 * messages and count their paints. Helpers either send straight to a control, so the log can be
 * compared at once, or work on the thread's queue, which the tests fill with PostMessageW and then
 * inspect. What stays in the queue matters as much as what is taken out.
 */
#include "support/WinTools.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "classlib/Form.h"
#include "classlib/ScopeExit.h"
#include "support/VistaUtil.h"

namespace evo {
namespace {

using TMouseRecord = std::tuple<UINT, WPARAM, TPoint>;

/// Keeps the mouse messages it is sent, and counts its paints.
class TRecorder : public TWinControl {
 public:
  using TWinControl::TWinControl;

  std::vector<TMouseRecord> Mouse;
  int Paints = 0;

 protected:
  // Mouse messages end here, while WM_PAINT is counted and still passed on, so that the base class
  // can paint and validate the window.
  void WndProc(TMessage& message) override {
    Paints += message.Msg == WM_PAINT;
    if (message.Msg < WM_MOUSEFIRST || message.Msg > WM_MOUSELAST) return TWinControl::WndProc(message);
    Mouse.emplace_back(message.Msg, message.WParam, message.Pos());
  }
};

class WinTools : public testing::Test {
 protected:
  WinTools() { FForm->SetBounds(100, 100, 300, 200); }

  TRecorder* AddRecorder(int left, int top) {
    auto* const recorder = Create<TRecorder>(FForm.get());
    recorder->SetBounds(left, top, 50, 50);
    recorder->SetParent(FForm.get());
    return recorder;
  }

  // Has to stay ahead of the recorders: members are initialized in this order, and AddRecorder
  // already uses the form.
  TOwned<TForm> FForm = CreateOwned<TForm>();
  TRecorder* FFirst = AddRecorder(10, 20);
  TRecorder* FSecond = AddRecorder(70, 25);
};

// The recorders sit at (10, 20) and (70, 25), so (5, 8) in the first is (15, 28) on the form and
// (-55, 3) in the second. The old control gets the release and the new one the press; without a
// new one, only the release is sent. Alt leaves no trace in wParam.
TEST_F(WinTools, APressIsHandedOnAtTheSamePlaceOnTheScreen) {
  TransferMouseDown(FFirst, FSecond, mbX2, {ssCtrl, ssAlt}, 5, 8);
  TransferMouseDown(FFirst, nullptr, mbLeft, {ssShift}, -1, 2);
  EXPECT_EQ(FFirst->Mouse, (std::vector<TMouseRecord>{{WM_XBUTTONUP, 0x20008, {5, 8}},
                                                      {WM_LBUTTONUP, MK_LBUTTON | MK_SHIFT, {-1, 2}}}));
  EXPECT_EQ(FSecond->Mouse, (std::vector<TMouseRecord>{{WM_XBUTTONDOWN, 0x20008, {-55, 3}}}));
}

TEST_F(WinTools, TheCursorIsReportedWhereItIsAndARefreshLeavesItThere) {
  const TPoint onScreen = FFirst->ClientToScreen({7, 9});
  SetCursorPos(onScreen.X, onScreen.Y);
  RefreshCursorPos();
  // Empties the function table until the end of the test, so the second refresh has to manage
  // without it.
  const TScopedValue oldSystem(VistaApis, {});
  RefreshCursorPos();

  SendMouseMoveAtCursor(FFirst);
  EXPECT_EQ(FFirst->Mouse, (std::vector<TMouseRecord>{{WM_MOUSEMOVE, 0, {7, 9}}}));
}

TEST_F(WinTools, RemovingAMoveTakesOneAndKeepsAQuit) {
  const HWND window = FFirst->Handle();
  // The lParam values 1 and 2 tell the moves apart: the older goes and the newer stays.
  PostMessageW(window, WM_MOUSEMOVE, 0, 1);
  PostMessageW(window, WM_MOUSEMOVE, 0, 2);
  RemovePendingMouseMove(window);
  MSG message{};
  PeekMessageW(&message, window, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE);
  EXPECT_EQ(message.lParam, 2);

  PostQuitMessage(42);
  // No move is waiting now, so the peek may come up with WM_QUIT instead, and the exit code must
  // still be there afterwards.
  RemovePendingMouseMove(window);
  PumpPaintMessages(1);
  ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(message.wParam, 42u);
}

TEST_F(WinTools, PaintingIsHeldBackAndThenPumpedAlone) {
  FForm->Show();
  PumpPaintMessages(256);
  // Showing the form has already caused paints; counting starts afresh here.
  FFirst->Paints = 0;

  BeginNoRedraw(FFirst);
  InvalidateRect(FFirst->Handle(), nullptr, FALSE);
  PumpPaintMessages(256);
  EXPECT_EQ(FFirst->Paints, 0);

  // Waits in the queue during the next pump, which must dispatch paints only and leave this
  // message undelivered.
  PostMessageW(FFirst->Handle(), WM_LBUTTONUP, 0, 0);
  EndNoRedraw(FFirst, RDW_INVALIDATE);
  PumpPaintMessages(256);
  EXPECT_GE(FFirst->Paints, 1);
  EXPECT_TRUE(FFirst->Mouse.empty());
}

// WM_SETREDRAW with TRUE also makes a window visible, so switching redraw back on must not reveal
// a control that was hidden.
TEST_F(WinTools, RedrawSwitchesDoNotShowAHiddenControl) {
  FForm->Show();
  FFirst->Hide();
  BeginNoRedraw(FFirst);
  EndNoRedraw(FFirst, RDW_INVALIDATE);
  EXPECT_FALSE(IsWindowVisible(FFirst->Handle()));
}

// The search starts with the control itself, so a form is its own answer, and a control without a
// parent yields null.
TEST_F(WinTools, TheNearestFormIsTheParentForm) {
  auto* const inner = Create<TForm>(FForm.get());
  inner->SetParent(FForm.get());
  FFirst->SetParent(inner);
  EXPECT_EQ(FindParentForm(FFirst), inner);
  EXPECT_EQ(FindParentForm(inner), inner);
  FSecond->SetParent(nullptr);
  EXPECT_EQ(FindParentForm(FSecond), nullptr);
}

}  // namespace
}  // namespace evo
