// The two ways to a command by keyboard: the letter that "&" marks in a caption, and a shortcut such as Ctrl+Z.

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace evo {

/// The character after the first single "&" ("&&" stands for the sign itself), in upper case; 0 without one.
wchar_t GetHotkey(std::wstring_view caption);
/// Whether `key` is the caption's hotkey, in either case.
bool IsAccel(wchar_t key, std::wstring_view caption);
/// By the user's locale.
wchar_t UpperCaseChar(wchar_t character);

/// A virtual key in the low byte, with the modifiers held; 0 is no shortcut.
using TShortCut = uint16_t;

inline constexpr TShortCut kShortCutShift = 0x2000;
inline constexpr TShortCut kShortCutCtrl = 0x4000;
inline constexpr TShortCut kShortCutAlt = 0x8000;

constexpr TShortCut ShortCut(int key, bool shift, bool ctrl, bool alt) {
  if (key <= 0 || key > 0xFF) return 0;
  return TShortCut(key | (shift ? kShortCutShift : 0) | (ctrl ? kShortCutCtrl : 0) | (alt ? kShortCutAlt : 0));
}

/// "Ctrl+Del". Empty for a key that has no name.
std::wstring ShortCutToText(TShortCut shortCut);

}  // namespace evo
