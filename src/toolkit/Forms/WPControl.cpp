#include "toolkit/Forms/WPControl.h"

#include <ranges>

#include "classlib/Exceptions.h"
#include "support/RectTools.h"
#include "support/WinTools.h"
#include "toolkit/Forms/CustomWPForm.h"

namespace evo {
namespace {

/// One direction in which a child form follows its parent.
struct TFollowAxis {
  int TRect::*Start;
  int TRect::*End;
  int TSize::*Length;
  TSizingZone StartEdge;
  TWPControlOption Stretch;
};

constexpr TFollowAxis kFollowAxes[] = {
    {&TRect::Left, &TRect::Right, &TSize::Width, szLeft, wpSnapHResize},
    {&TRect::Top, &TRect::Bottom, &TSize::Height, szTop, wpSnapVResize},
};

/// Where a form belongs now that its parent has gone from one size to another.
TRect FollowingBounds(TCustomWPForm& form, TSize oldSize, TSize newSize) {
  const TRect placed = form.BoundsRect();
  TRect bounds = placed;
  for (const auto& [start, end, length, startEdge, stretch] : kFollowAxes) {
    const bool stretches = form.IsResizable() && !form.Captionized() && form.Options().Has(stretch);
    if (placed.*start == 0) {
      if (stretches) bounds.*end += newSize.*length - oldSize.*length;
    } else if (placed.*end == oldSize.*length) {
      if (stretches) {
        bounds.*end = newSize.*length;
        form.SnapFormRect(startEdge, bounds);
      }
      bounds.*start += newSize.*length - bounds.*end;
      bounds.*end = newSize.*length;
    }
  }
  return bounds;
}

void PlaceOnGrid(TCustomWPForm& form, const TRect& bounds) {
  // The grid begins at the minimum size, which would unfold it.
  if (form.Captionized()) return form.SetBoundsRect(bounds);
  const TRect inner = RectShrunk(bounds, form.NCBorder());
  form.SetInnerBounds(inner.Left, inner.Top, form.SnapWidthToGrid(inner.Width()),
                      form.SnapHeightToGrid(inner.Height()));
}

}  // namespace

TWPControl::TWPControl(TComponent* owner) : TExtraQuickCustomControl(owner) {
  ControlStyle().Include(csAcceptsControls);
  SetShowHint(true);
  FWallPaper.OnChange = Bind<&TWPControl::WallPaperChanged>(this);
}

void TWPControl::SetWallPaper(const TDIBmp* bitmap) { FWallPaper.Assign(bitmap); }

void TWPControl::SetBorder(const TRect& margins) {
  if (std::exchange(FLayout.Border, margins) != margins) Invalidate();
}

void TWPControl::SetWindowBorder(const TRect& border) {
  FLayout.Offset = -border.TopLeft();
  if (std::exchange(FWindowBorder, border) == border) return;
  // The system measures the client area only when it is told that the frame has changed.
  RefreshWindowFrame(this);
  Invalidate();
}

void TWPControl::Paint() {
  if (OnPaint) {
    OnPaint(this);
  } else if (DIB()) {
    PaintWallpaperDIB(FLayout, *DIB(), Width(), Height(), FillAlpha());
  } else {
    PaintWallpaperDC(FLayout, Canvas()->Handle(), Width(), Height());
  }
}

void TWPControl::CreateParams(TCreateParams& params) {
  TExtraQuickCustomControl::CreateParams(params);
  params.ClassStyle &= ~(CS_HREDRAW | CS_VREDRAW);
}

void TWPControl::ChangeScale(int multiplier, int divisor) {
  const TControlStateScope scaling(this, csScaling);
  if (multiplier != divisor && !FWallPaper.GetEmpty()) {
    FWallPaper.SetDPI(Metrics().PPI, {rsNearest});
    RectScale(FLayout.Border, multiplier, divisor);
    FLayout.Offset = {FLayout.Offset.X * multiplier / divisor, FLayout.Offset.Y * multiplier / divisor};
  }
  TExtraQuickCustomControl::ChangeScale(multiplier, divisor);
}

void TWPControl::HandleMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_ERASEBKGND: message.Result = 1; return;
    case WM_NCCALCSIZE: message.Data<TRect>() = RectShrunk(message.Data<TRect>(), FWindowBorder); return;
    case WM_NCPAINT:
      if (FWindowBorder == TRect()) return;
      return PaintWindowBorder(this, reinterpret_cast<HRGN>(message.WParam), FLayout, {.Color = Color()});
    case WM_MOVE: return WMMove(message);
    case WM_WINDOWPOSCHANGING: FSizeBeforeChange = BoundsRect().Size(); break;
    case WM_WINDOWPOSCHANGED: return WMWindowPosChanged(message);
  }
  TExtraQuickCustomControl::HandleMessage(message);
}

void TWPControl::WMMove(TMessage& message) {
  const TWatch alive(this);
  TExtraQuickCustomControl::HandleMessage(message);
  if (alive) OnMove(this);
}

// The forms follow only once the new size holds, since they keep themselves within their parent's.
void TWPControl::WMWindowPosChanged(TMessage& message) {
  const TWatch alive(this);
  const TSize oldSize = std::exchange(FSizeBeforeChange, BoundsRect().Size());
  // Through a scale change the child forms scale with the control, and following it as well would scale them twice.
  if (oldSize != BoundsRect().Size() && !ControlState().Has(csScaling)) {
    // The right and bottom margins move, and the window's class repaints only what is new.
    if (FLayout.Border.BottomRight() != TPoint()) Invalidate();
    if (FOptions.Has(wpSnapChildren)) Guarded([&] { SnapChildForms(oldSize); });
  }
  if (alive) TExtraQuickCustomControl::HandleMessage(message);
}

void TWPControl::SnapChildForms(TSize oldSize) {
  std::vector<TWatch<TCustomWPForm>> forms;
  for (TWinControl* child : WinControls() | std::views::reverse) {
    auto* form = dynamic_cast<TCustomWPForm*>(child);
    if (form && form->ScreenSnap() && form->Align() == alNone && !form->Maximized()) forms.emplace_back(form);
  }

  const TSize newSize = BoundsRect().Size();
  const HWND window = WindowHandle();
  bool locked = false;
  const TScopeExit unlock([&] {
    if (locked) LockWindowUpdate(nullptr);
  });
  for (const TWatch<TCustomWPForm>& form : forms) {
    if (!form) continue;
    const TRect bounds = FollowingBounds(*form, oldSize, newSize);
    if (bounds == form->BoundsRect()) continue;
    if (!locked && form->Options().Has(wpNoFlickerSizing)) locked = LockWindowUpdate(window);
    PlaceOnGrid(*form, bounds);
  }
}

TWPControlForm::TWPControlForm(TComponent* owner) : TEmbeddedInput(owner) { SetCompositionHost(this, true); }

void TWPControlForm::HandleMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP: return WMKey(message);
    default: return TEmbeddedInput::HandleMessage(message);
  }
}

// Inside a foreign window the base layer has handed the key to the host, and so consumed it.
void TWPControlForm::WMKey(TMessage& message) {
  const TWatch alive(this);
  TEmbeddedInput::HandleMessage(message);
  if (!alive || message.WParam == 0 || !Parent()) return;
  message.Result = Parent()->Perform(message.Msg, message.WParam, message.LParam);
}

}  // namespace evo
