// The system's clipboard. While another program keeps it open, reading finds nothing and writing fails.

#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "classlib/Handles.h"

namespace evo {

using TGlobalMemory = TUniqueHandle<HGLOBAL, &GlobalFree>;

/// A movable block of global memory that holds a copy of `bytes`. Throws `std::bad_alloc`.
TGlobalMemory CopyToGlobalMemory(std::span<const std::byte> bytes);

/// Keeps the clipboard open for the length of a scope.
class TClipboard {
 public:
  TClipboard();
  TClipboard(const TClipboard&) = delete;
  TClipboard& operator=(const TClipboard&) = delete;
  ~TClipboard();

  static bool HasFormat(UINT format) { return IsClipboardFormatAvailable(format); }

  /// Stays the clipboard's, and is valid while this object lives. Null when there is nothing in that format.
  HANDLE GetAsHandle(UINT format) const;
  /// The first call replaces the contents, further ones add formats. Answers whether the clipboard took `data` over.
  bool SetAsHandle(UINT format, HANDLE data);
  bool SetAsHandle(UINT format, TGlobalMemory data);

 private:
  TUniqueHandle<HWND, &DestroyWindow> FOwner;
  bool FOpen = false;
  bool FEmptied = false;
};

bool ClipboardHasText();
std::wstring ClipboardText();
bool SetClipboardText(std::wstring_view text);

}  // namespace evo
