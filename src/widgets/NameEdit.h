// The modal dialog that edits a name, and with it one or two colours and an icon. User-interface thread only.

#pragma once

#include <string>
#include <string_view>

#include "classlib/Set.h"
#include "classlib/Types.h"

namespace evo {

enum TNameEditFlag : uint8_t {
  neSearchLabel,   ///< A magnifier stands before the name.
  neIconMenuOnly,  ///< In place of the dialog, its icon menu opens at the mouse.
  nePresets,
  neColorMenuOnly,  ///< In place of the dialog, its colour menu opens at the mouse.
  neSecondColor,
  neHideName,
};
using TNameEditFlags = TSet<TNameEditFlag, uint8_t>;

/// As `x`: the dialog opens at the mouse.
inline constexpr int kAtMouse = -1;

/// Opens the dialog with the middle of the name's left edge at (x, y) on the screen, and answers whether the user
/// accepted; only then the values change. A colour or icon of `kNoValue` is not offered, and stays as it is. A
/// `fontHeight` of 0 is the usual one.
///
/// The dialog's loop dispatches the host's messages, so the caller may be gone when this returns: pass local variables,
/// and take a `TWatch`.
bool EditNameColorIcon(int x, int y, std::wstring_view title, std::wstring& name, TColor& color1, TColor& color2,
                       int& icon, int fontHeight, TNameEditFlags flags);
bool EditNameColor(int x, int y, std::wstring_view title, std::wstring& name, TColor& color, int fontHeight,
                   TNameEditFlags flags);
bool EditName(int x, int y, std::wstring_view title, std::wstring& name, int fontHeight, TNameEditFlags flags);

}  // namespace evo
