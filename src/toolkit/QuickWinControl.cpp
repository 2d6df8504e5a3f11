#include "toolkit/QuickWinControl.h"

#include <shellapi.h>

#include <algorithm>

#include "classlib/StringList.h"
#include "support/RectTools.h"
#include "toolkit/ControlTools.h"
#include "toolkit/Scrolling.h"

namespace evo {
namespace {

/// In full and in Unicode, so that a name longer than MAX_PATH or outside the ANSI code page arrives as it is.
std::wstring DroppedFileName(HDROP drop, UINT index) {
  std::wstring name(DragQueryFileW(drop, index, nullptr, 0), L'\0');
  name.resize(DragQueryFileW(drop, index, name.data(), UINT(name.size() + 1)));
  return name;
}

}  // namespace

void TQuickWinControl::SetBounds(int left, int top, int width, int height) {
  ConstrainSize(width, height);
  const TRect bounds = Bounds(left, top, width, height);
  if (bounds == BoundsRect()) return;
  const HWND window = WindowHandle();
  const TWatch alive(this);
  if (!window || IsIconic(window)) {
    TQuickControl::SetBounds(left, top, width, height);
    if (alive) InvalidatePaintListOfParent(this);
    return;
  }

  const bool composed = FindCompositionHost(this) != this;
  // A composed control's pixels are its host's, so the system may copy them only where nothing else shows with them.
  const bool copied = composed ? CanMoveByCopying(bounds) : !Transparent();
  const bool sameSize = bounds.Size() == BoundsRect().Size();
  if (Visible()) InvalidateOutsideRect(this);
  SetWindowPos(window, nullptr, left, top, width, height,
               SWP_NOZORDER | SWP_NOACTIVATE | (copied ? 0 : SWP_NOCOPYBITS) | (sameSize ? SWP_NOSIZE : 0));
  if (!alive || !Visible()) return;
  // For what the system could not copy it asks the control's own window, which does not paint while it is composed.
  const bool leftBlank = composed && GetUpdateRect(window, nullptr, FALSE);
  if (!copied || leftBlank || GetRect_Outside() != ClientRect()) InvalidateOutsideRect(this);
}

/// Whether the pixels that the composed control shows now are just those that it is to show at `bounds`.
bool TQuickWinControl::CanMoveByCopying(const TRect& bounds) {
  const TWinControl* parent = Parent();
  if (bounds.Size() != BoundsRect().Size() || GetRect_Opacity() != GetLocalRect(this) || !WinControls().empty() ||
      !IsCompositionHost(parent) || GetQuickFlags(parent).Has(qfOverlay) ||
      GetUpdateRect(parent->WindowHandle(), nullptr, FALSE)) {
    return false;
  }
  const auto overlaps = [&](const TWinControl* sibling) {
    const TRect area = RectMoved(sibling->GetRect_Outside(), sibling->BoundsRect().TopLeft());
    return sibling != this && sibling->Visible() && (RectsOverlap(area, BoundsRect()) || RectsOverlap(area, bounds));
  };
  return RectIntersection(BoundsRect(), parent->ClientRect()) == BoundsRect() &&
         std::ranges::none_of(parent->WinControls(), overlaps);
}

TRect TQuickWinControl::GetControlExtents() const { return GetChildrenExtent(this, emFromOrigin); }

TQuickCustomControl::TQuickCustomControl(TComponent* owner) : TQuickWinControl(owner) { CreateQuickCanvas(); }

void TQuickCustomControl::HandleMessage(TMessage& message) {
  if (message.Msg == WM_NCHITTEST) {
    message.Result = Solid() ? HTCLIENT : HTTRANSPARENT;
  } else {
    TQuickWinControl::HandleMessage(message);
  }
}

void TExtraQuickCustomControl::SetOnDropFiles(TOnDropFilesEvent handler) {
  FOnDropFiles = handler;
  if (HandleAllocated()) DragAcceptFiles(WindowHandle(), bool(handler));
}

void TExtraQuickCustomControl::SetFillAlpha(int alpha) {
  if (std::exchange(FFillAlpha, alpha) != alpha) Invalidate();
}

void TExtraQuickCustomControl::SetTransparentSolid(bool solid) {
  TQuickFlags flags = QuickFlags() + qfTransparent;
  flags.Put(qfSolid, solid);
  SetQuickFlags(flags);
  Invalidate();
}

void TExtraQuickCustomControl::HandleMessage(TMessage& message) {
  message.Msg == WM_DROPFILES ? WMDropFiles(message) : TQuickCustomControl::HandleMessage(message);
}

void TExtraQuickCustomControl::CreateWnd() {
  TQuickCustomControl::CreateWnd();
  if (FOnDropFiles) DragAcceptFiles(WindowHandle(), TRUE);
}

void TExtraQuickCustomControl::WMDropFiles(TMessage& message) {
  constexpr UINT kCountQuery = 0xFFFFFFFF;
  const TUniqueHandle<HDROP, &DragFinish> drop(reinterpret_cast<HDROP>(message.WParam));
  const UINT count = DragQueryFileW(drop.get(), kCountQuery, nullptr, 0);
  if (count == 0 || !FOnDropFiles) return;

  TStringList files;
  for (UINT index = 0; index < count; ++index) files.Add(DroppedFileName(drop.get(), index));
  POINT point{};
  DragQueryPoint(drop.get(), &point);
  FOnDropFiles(files, ToPoint(point));
}

}  // namespace evo
