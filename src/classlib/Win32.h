// The library's one way to <windows.h>. Its macros that would rename our own members are taken back: call the ...W
// functions by name.

#pragma once

#include <windows.h>

#include <bit>

#include "classlib/Types.h"

#undef CreateFont
#undef CreateWindow
#undef DrawState
#undef DrawText
#undef GetCharWidth
#undef GetClassName
#undef GetMessage
#undef GetObject
#undef GetTextMetrics
#undef LoadBitmap
#undef LoadCursor
#undef LoadImage
#undef PostMessage
#undef SendMessage
#undef TextOut

namespace evo {

constexpr RECT ToRECT(const TRect& rect) { return std::bit_cast<RECT>(rect); }
constexpr TRect ToRect(const RECT& rect) { return std::bit_cast<TRect>(rect); }
constexpr POINT ToPOINT(TPoint point) { return std::bit_cast<POINT>(point); }
constexpr TPoint ToPoint(POINT point) { return std::bit_cast<TPoint>(point); }

/// The module that this code is linked into: the plug-in's DLL, not the host's executable.
HINSTANCE ThisModule();

/// A DLL of Windows itself, from nowhere but the system folder; null when there is none. The caller frees it.
HMODULE LoadSystemLibrary(const wchar_t* name);

/// Binds `entry` to an export of `module`; to null when either is missing. Answers whether it was found.
template <class TFunction>
bool BindExport(TFunction*& entry, HMODULE module, const char* name) {
  entry = module ? reinterpret_cast<TFunction*>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
  return entry != nullptr;
}

}  // namespace evo
