#include "classlib/ColorDialog.h"

#include "classlib/Colors.h"

#include <gtest/gtest.h>

namespace evo {
namespace {

int ButtonToPress = 0;

void CALLBACK PressButton(HWND, UINT, UINT_PTR, DWORD) {
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM) -> BOOL {
        if (GetDlgItem(window, ButtonToPress)) PostMessageW(window, WM_COMMAND, WPARAM(ButtonToPress), 0);
        return TRUE;
      },
      0);
}

TEST(ColorDialog, AnswersWhatTheUserChose) {
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, &PressButton);
  TColorDialog dialog{.Color = 0xFF336699, .FullOpen = true};
  ButtonToPress = IDCANCEL;
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ(dialog.Color, 0xFF336699);
  ButtonToPress = IDOK;
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.Color, 0x336699u);
  dialog.Color = clWindow;
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.Color, GetSysColor(COLOR_WINDOW)) << "A system colour is offered as what it stands for.";
  KillTimer(nullptr, timer);
}

}  // namespace
}  // namespace evo
