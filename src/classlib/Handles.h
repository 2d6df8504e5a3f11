// Owners of Windows handles.

#pragma once

#include <memory>
#include <type_traits>

#include "classlib/Win32.h"

namespace evo {

template <auto Close>
struct TCloser {
  template <class THandle>
  void operator()(THandle handle) const {
    Close(handle);
  }
};

/// Owns a handle that `Close` gives back.
template <class THandle, auto Close>
using TUniqueHandle = std::unique_ptr<std::remove_pointer_t<THandle>, TCloser<Close>>;

template <class THandle>
using TGdiObject = TUniqueHandle<THandle, &DeleteObject>;

using TRegion = TGdiObject<HRGN>;
using TMemoryDC = TUniqueHandle<HDC, &DeleteDC>;
using TModule = TUniqueHandle<HMODULE, &FreeLibrary>;
using THook = TUniqueHandle<HHOOK, &UnhookWindowsHookEx>;

inline TRegion RectRegion(const TRect& rect = {}) {
  return TRegion(CreateRectRgn(rect.Left, rect.Top, rect.Right, rect.Bottom));
}

inline TRegion CopyRegion(HRGN source) {
  TRegion copy = RectRegion();
  CombineRgn(copy.get(), source, nullptr, RGN_COPY);
  return copy;
}

/// The device context of a window's client area, or of the screen.
class TClientDC {
 public:
  explicit TClientDC(HWND window = nullptr) : FWindow(window), FHandle(GetDC(window)) {}
  TClientDC(const TClientDC&) = delete;
  TClientDC& operator=(const TClientDC&) = delete;
  ~TClientDC() { ReleaseDC(FWindow, FHandle); }

  operator HDC() const { return FHandle; }

 private:
  HWND FWindow;
  HDC FHandle;
};

/// Selects a GDI object into a device context for the length of a scope.
class [[nodiscard]] TSelectScope {
 public:
  TSelectScope(HDC dc, HGDIOBJ object) : FDC(dc), FPrevious(SelectObject(dc, object)) {}
  TSelectScope(const TSelectScope&) = delete;
  TSelectScope& operator=(const TSelectScope&) = delete;
  ~TSelectScope() { SelectObject(FDC, FPrevious); }

 private:
  HDC FDC;
  HGDIOBJ FPrevious;
};

/// Restores a device context's clip, origin and selections at the end of a scope.
class [[nodiscard]] TSaveDCScope {
 public:
  explicit TSaveDCScope(HDC dc) : FDC(dc), FState(SaveDC(dc)) {}
  TSaveDCScope(const TSaveDCScope&) = delete;
  TSaveDCScope& operator=(const TSaveDCScope&) = delete;
  ~TSaveDCScope() { RestoreDC(FDC, FState); }

 private:
  HDC FDC;
  int FState;
};

}  // namespace evo
