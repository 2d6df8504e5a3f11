#include "classlib/Controls/WindowTable.h"

#include <map>
#include <string>
#include <unordered_map>

#include "classlib/Exceptions.h"
#include "classlib/Graphics.h"

namespace evo {
namespace {

std::unordered_map<HWND, TWinControl*>& Windows() {
  static std::unordered_map<HWND, TWinControl*> windows;
  return windows;
}

/// The name of the class that is registered for each class style.
std::map<UINT, std::wstring>& Classes() {
  static std::map<UINT, std::wstring> classes;
  return classes;
}

}  // namespace

const wchar_t* TWindowTable::ClassWithStyle(UINT style) {
  if (const auto known = Classes().find(style); known != Classes().end()) return known->second.c_str();
  std::wstring name = L"EvoControl" + std::to_wstring(style);
  const WNDCLASSW windowClass{
      .style = style, .lpfnWndProc = WindowProc, .hInstance = ThisModule(), .lpszClassName = name.c_str()};
  // An earlier load at this address may have had to leave its class behind.
  UnregisterClassW(name.c_str(), ThisModule());
  if (!RegisterClassW(&windowClass)) throw EOutOfResources("A window class");
  return (Classes()[style] = std::move(name)).c_str();
}

void TWindowTable::CreateFor(TWinControl& control, const TCreateParams& params) {
  if (!CreateWindowExW(params.ExStyle, ClassWithStyle(params.ClassStyle), control.Caption().c_str(), params.Style,
                       control.Left(), control.Top(), control.Width(), control.Height(), params.WndParent, nullptr,
                       ThisModule(), &control)) {
    throw EOutOfResources("A window");
  }
}

void TWindowTable::Remove(HWND window) { Windows().erase(window); }

LRESULT TWindowTable::WindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  // The system's handling at least validates the window, without which a failing paint would be asked for without end.
  if (!Guarded([&] { result = Deliver(window, msg, wParam, lParam); }) && msg == WM_PAINT) {
    result = DefWindowProcW(window, msg, wParam, lParam);
  }
  return result;
}

LRESULT TWindowTable::Deliver(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    auto* const control = static_cast<TWinControl*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    Windows()[window] = control;
    control->FHandle = window;
  }
  TWinControl* const control = FindControl(window);
  if (control && msg != WM_NCDESTROY) return control->Perform(msg, wParam, lParam);
  if (control) control->HandleDestroyed();
  return DefWindowProcW(window, msg, wParam, lParam);
}

TWinControl* FindControl(HWND window) {
  const auto entry = Windows().find(window);
  return entry == Windows().end() ? nullptr : entry->second;
}

void FinalizeControls() {
  while (!Windows().empty()) {
    const HWND window = Windows().begin()->first;
    // Only its own thread can destroy a window. One that has to stay must not call into a library that is gone.
    if (!DestroyWindow(window)) SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DefWindowProcW));
    TWindowTable::Remove(window);
  }
  for (const auto& [style, name] : Classes()) UnregisterClassW(name.c_str(), ThisModule());
  Classes().clear();
}

}  // namespace evo
