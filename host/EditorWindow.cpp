/*
 * Puts the plug-in's editor into a frame window and keeps a status line below it. The constructor
 * learns the size limits, opens the editor and fits the frame around it. From then on WindowProc
 * hands messages to the object through the window's user data, and each resize lays out the editor
 * again. OuterSize and StatusRect both build on FStatusHeight, which is set once and has to be
 * known before either is used.
 */
#include "host/EditorWindow.h"

#include "classlib/Exceptions.h"
#include "classlib/Utf8.h"

namespace evo {
namespace {

constexpr wchar_t kClassName[] = L"EventShaperHost";
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

/// The status line takes its height from the smallest editor, and so follows the scale.
constexpr int kStatusLinesPerEditor = 16;
constexpr COLORREF kStatusBackColor = RGB(0x18, 0x1D, 0x21);
constexpr COLORREF kStatusTextColor = RGB(0xB6, 0xC5, 0xCB);

HFONT CreateStatusFont(int lineHeight) {
  NONCLIENTMETRICSW system{.cbSize = sizeof system};
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof system, &system, 0);
  // A negative height asks for the height of the characters without their internal leading. Half
  // the line, rounded up, is used: 30 gives 15.
  system.lfStatusFont.lfHeight = -(lineHeight + 1) / 2;
  return CreateFontIndirectW(&system.lfStatusFont);
}

}  // namespace

TEditorWindow::TEditorWindow(TVantixPlug& plug) : FPlug(plug) {
  const WNDCLASSW windowClass{.lpfnWndProc = WindowProc,
                              .hInstance = GetModuleHandleW(nullptr),
                              .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                              .lpszClassName = kClassName};
  RegisterClassW(&windowClass);
  FWindow.reset(CreateWindowExW(0, kClassName, FromUtf8(plug.Info().LongName).c_str(), kStyle, CW_USEDEFAULT, 0,
                                CW_USEDEFAULT, 0, nullptr, nullptr, windowClass.hInstance, nullptr));
  if (!FWindow) throw Exception("Cannot open a window");

  TSizeStep step{};
  // This comes first because the height of the status line follows from the limits: a smallest
  // editor of 480 px gives 30 px.
  plug.HostRequest(hrSizeLimits, AsArgument(&FLimits), AsArgument(&step));
  FStatusHeight = FLimits.MinHeight / kStatusLinesPerEditor;
  FStatusFont.reset(CreateStatusFont(FStatusHeight));

  plug.HostRequest(hrShowEditor, 0, AsArgument(FWindow.get()));
  RECT editor{};
  GetClientRect(plug.EditorWindow(), &editor);
  // Until now messages went to the system's default handling. The pointer is set once the limits
  // and the status height are known, and before the resize below, whose WM_SIZE then lays out the
  // editor.
  SetWindowLongPtrW(FWindow.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  const POINT size = OuterSize(editor.right, editor.bottom);
  SetWindowPos(FWindow.get(), nullptr, 0, 0, size.x, size.y, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

TEditorWindow::~TEditorWindow() {
  // Hiding and destroying the window still send messages. With the pointer cleared they no longer
  // reach this object, whose text and font are destroyed before FWindow is.
  SetWindowLongPtrW(FWindow.get(), GWLP_USERDATA, 0);
  ShowWindow(FWindow.get(), SW_HIDE);
  // The editor is closed here, while its parent window still exists.
  FPlug.HostRequest(hrShowEditor, 0, 0);
}

void TEditorWindow::Show() { ShowWindow(FWindow.get(), SW_SHOWNORMAL); }

void TEditorWindow::SetStatus(std::wstring_view text) {
  FStatus = text;
  const RECT status = StatusRect();
  // Nothing needs erasing, since PaintStatus fills the whole strip.
  InvalidateRect(FWindow.get(), &status, FALSE);
}

LRESULT CALLBACK TEditorWindow::WindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<TEditorWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  return self && self->HandleMessage(msg, wParam, lParam) ? 0 : DefWindowProcW(window, msg, wParam, lParam);
}

bool TEditorWindow::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    // The window is not destroyed here. It stays until its owner, having left the message loop,
    // destroys this object.
    case WM_CLOSE: PostQuitMessage(0); return true;
    case WM_PAINT: PaintStatus(); return true;
    case WM_GETMINMAXINFO: {
      auto& limits = *reinterpret_cast<MINMAXINFO*>(lParam);
      // Windows limits the outer size, while the plug-in's limits are for the editor alone.
      limits.ptMinTrackSize = OuterSize(FLimits.MinWidth, FLimits.MinHeight);
      limits.ptMaxTrackSize = OuterSize(FLimits.MaxWidth, FLimits.MaxHeight);
      return true;
    }
    case WM_SIZE:
      // A minimised window has no client area to speak of, and laying out the editor in it would
      // squash it.
      if (wParam != SIZE_MINIMIZED && HasEditor()) {
        const RECT status = StatusRect();
        // The top of the status line is also the editor's height: a client area of 510 px with a
        // line of 30 leaves 480.
        SetWindowPos(FPlug.EditorWindow(), nullptr, 0, 0, status.right, status.top, SWP_NOZORDER | SWP_NOACTIVATE);
        InvalidateRect(FWindow.get(), &status, FALSE);
      }
      return true;
    default: return false;
  }
}

POINT TEditorWindow::OuterSize(int editorWidth, int editorHeight) const {
  RECT outer{0, 0, editorWidth, editorHeight + FStatusHeight};
  AdjustWindowRect(&outer, kStyle, /*bMenu=*/FALSE);
  // The frame extends to negative coordinates on the left and at the top, so the size is the
  // difference of the edges.
  return {outer.right - outer.left, outer.bottom - outer.top};
}

RECT TEditorWindow::StatusRect() const {
  RECT status{};
  GetClientRect(FWindow.get(), &status);
  status.top = status.bottom - FStatusHeight;
  return status;
}

void TEditorWindow::PaintStatus() {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(FWindow.get(), &paint);
  {
    const TSelectScope font(dc, FStatusFont.get());
    const RECT status = StatusRect();
    TEXTMETRICW text{};
    GetTextMetricsW(dc, &text);
    SetBkColor(dc, kStatusBackColor);
    SetTextColor(dc, kStatusTextColor);
    // ETO_OPAQUE fills the strip even when the text is empty, and ETO_CLIPPED cuts off a text that
    // is too long. In a line of 30 px, text 18 px high starts 6 px down and 10 px in.
    ExtTextOutW(dc, FStatusHeight / 3, status.top + (FStatusHeight - text.tmHeight) / 2, ETO_OPAQUE | ETO_CLIPPED,
                &status, FStatus.c_str(), UINT(FStatus.size()), nullptr);
  }
  EndPaint(FWindow.get(), &paint);
}

}  // namespace evo
