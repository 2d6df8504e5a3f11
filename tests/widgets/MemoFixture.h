// A text editor on a form that is showing.

#pragma once

#include "graphics/QuickFont.h"
#include "tests/toolkit/Swatches.h"
#include "widgets/QuickMemo.h"

namespace evo {

inline void PrintTo(TTextRange range, std::ostream* out) { *out << range.Start << ".." << range.End; }

/// Light text on a dark ground.
template <class T = TQuickCustomMemo>
T* PlaceMemo(TWinControl* parent, const TRect& bounds, TQuickMemoOptions options, std::wstring_view text) {
  T* const memo = Place<T>(parent, bounds);
  memo->QuickFont().SetName(L"P_Normal");
  memo->QuickFont().SetHeight(13);
  memo->QuickFont().SetColor(0xF0E8E0);
  memo->SetColor(0x302820);
  memo->SetOptions(options);
  memo->SetText(text);
  return memo;
}

}  // namespace evo
