#include "classlib/Hotkeys.h"

#include <iterator>

#include "classlib/Win32.h"

namespace evo {
namespace {

struct TKeyName {
  int Key;
  const wchar_t* Name;
};

constexpr TKeyName kKeyNames[] = {
    {VK_BACK, L"BkSp"},  {VK_TAB, L"Tab"},     {VK_RETURN, L"Enter"}, {VK_ESCAPE, L"Esc"}, {VK_SPACE, L"Space"},
    {VK_PRIOR, L"PgUp"}, {VK_NEXT, L"PgDn"},   {VK_END, L"End"},      {VK_HOME, L"Home"},  {VK_LEFT, L"Left"},
    {VK_UP, L"Up"},      {VK_RIGHT, L"Right"}, {VK_DOWN, L"Down"},    {VK_INSERT, L"Ins"}, {VK_DELETE, L"Del"},
};

std::wstring KeyName(int key) {
  for (const TKeyName& known : kKeyNames) {
    if (known.Key == key) return known.Name;
  }
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return {wchar_t(key)};
  if (key >= VK_F1 && key <= VK_F24) return L'F' + std::to_wstring(key - VK_F1 + 1);

  wchar_t name[64];
  const UINT scanCode = MapVirtualKeyW(UINT(key), MAPVK_VK_TO_VSC);
  const int length = scanCode ? GetKeyNameTextW(LONG(scanCode << 16), name, int(std::size(name))) : 0;
  return {name, size_t(length)};
}

}  // namespace

wchar_t UpperCaseChar(wchar_t character) {
  CharUpperBuffW(&character, 1);
  return character;
}

wchar_t GetHotkey(std::wstring_view caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] == L'&' && caption[++i] != L'&') return UpperCaseChar(caption[i]);
  }
  return 0;
}

bool IsAccel(wchar_t key, std::wstring_view caption) { return key != 0 && UpperCaseChar(key) == GetHotkey(caption); }

std::wstring ShortCutToText(TShortCut shortCut) {
  const std::wstring key = KeyName(shortCut & 0xFF);
  if (key.empty()) return key;
  std::wstring text;
  if (shortCut & kShortCutShift) text += L"Shift+";
  if (shortCut & kShortCutCtrl) text += L"Ctrl+";
  if (shortCut & kShortCutAlt) text += L"Alt+";
  return text + key;
}

}  // namespace evo
