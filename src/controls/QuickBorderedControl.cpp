#include "controls/QuickBorderedControl.h"

#include <algorithm>

#include "classlib/ScopeExit.h"
#include "support/RectTools.h"
#include "toolkit/ControlTools.h"

namespace evo {

void TQuickBorderedControl::SetBorderStyle(TQuickBorderStyle style) {
  if (std::exchange(FBorderStyle, style) != style && IsCompositionHost(this)) RecreateWnd();
}

void TQuickBorderedControl::SetBevelDepth(int depth) {
  FBevelDepth = depth;
  // GDI draws the bevel: a system colour is looked up, and no parent means black, since 0xFF000000 is no colour.
  FBevelShade.Init(Parent() ? ColorToRGB(Parent()->GetBackColor()) : clBlack, depth);
  Invalidate();
  // Invalidating reaches only the client area.
  if (HandleAllocated() && IsCompositionHost(this) && FBorderStyle != bsNone)
    RedrawWindow(WindowHandle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
}

void TQuickBorderedControl::ParentColorChanged(TColor parentColor) {
  TExtraQuickCustomControl::ParentColorChanged(parentColor);
  SetBevelDepth(FBevelDepth);
}

void TQuickBorderedControl::HandleMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_NCCALCSIZE: WMNCCalcSize(message); break;
    case WM_NCHITTEST: message.Result = HTCLIENT; break;
    case WM_NCPAINT:
      if (FBorderStyle != bsNone && IsCompositionHost(this) && HandleAllocated()) PaintBorder();
      break;
    default: TExtraQuickCustomControl::HandleMessage(message);
  }
}

void TQuickBorderedControl::WMNCCalcSize(TMessage& message) {
  if (!IsCompositionHost(this)) return TExtraQuickCustomControl::HandleMessage(message);
  // Both forms of the message begin with the window's rectangle, which is to become the client's.
  RECT& proposed = message.Data<RECT>();
  const TRect client = RectInflated(ToRect(proposed), -BorderStyleWidths[FBorderStyle]);
  // A window smaller than its border gets an empty client area, never an inverted one.
  proposed = {client.Left, client.Top, std::max(client.Left, client.Right), std::max(client.Top, client.Bottom)};
  message.Result = 0;
}

/// All of it, whatever part the system has asked for: it is a few lines of pixels.
void TQuickBorderedControl::PaintBorder() {
  const HWND window = WindowHandle();
  const HDC dc = GetWindowDC(window);
  if (!dc) return;
  const TScopeExit release([&] { ReleaseDC(window, dc); });

  RECT frame{};
  GetWindowRect(window, &frame);
  const TRect client = RectMoved(ClientRect(), ClientOrigin() - ToRect(frame).TopLeft());
  ExcludeClipRect(dc, client.Left, client.Top, client.Right, client.Bottom);
  const TPaintScope scope(*QuickCanvas(), dc);
  DrawBevelGDI(FBorderStyle, *QuickCanvas(), GetLocalRect(this), FBevelShade);
}

}  // namespace evo
