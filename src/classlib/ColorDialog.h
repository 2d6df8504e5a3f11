// The system's colour dialog.

#pragma once

#include <array>

#include "classlib/Win32.h"

namespace evo {

struct TColorDialog {
  /// Runs the dialog over `owner`. Answers whether the user confirmed; only then `Color` changes.
  bool Execute(HWND owner = GetActiveWindow());

  TColor Color = 0;
  std::array<TColor, 16> CustomColors{};
  /// Shows the part for defining colours from the start.
  bool FullOpen = false;
};

}  // namespace evo
