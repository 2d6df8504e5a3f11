// TVectorForm: its style, its border, the glass frame and the fades.

#include "toolkit/Forms/VectorForm.h"

#include <algorithm>

#include "classlib/ScopeExit.h"
#include "support/RectTools.h"
#include "toolkit/AnimClock.h"
#include "toolkit/LookSettings.h"
#include "toolkit/Scrolling.h"

namespace evo {
namespace {

/// In 96-PPI pixels.
struct TStyleMetrics {
  TPoint Border;
  TPoint TitleMargin;
  TPoint MaximizedBorder;
  bool Sizable = false;
};

/// By `TVectorFormStyle`.
constexpr TStyleMetrics kStyleMetrics[] = {
    {},
    {.Border{1, 1}, .TitleMargin{2, 2}},
};
/// Keeps a maximised form's title bar off the frame line.
constexpr TPoint kMaximizedTitleMargin{2, 1};

/// The levels of `FancyAnimations` from which on each effect shows.
constexpr int kLevelForGlass = 1;
constexpr int kLevelForFrameLight = 2;
constexpr int kLevelForSweepOnShow = 3;

struct TFadeTimes {
  int RisingMs;
  int FallingMs;
};

constexpr TFadeTimes kHoverTimes{200, 300};
constexpr TFadeTimes kFocusTimes{300, 600};
constexpr float kSweepMs = 900;
/// A fade that has come this near to its end is there.
constexpr float kFadeTolerance = 1.0f / 4096;

/// The fade one frame later.
float Faded(float fade, bool rising, TFadeTimes times) {
  const float end = rising ? 1 : 0;
  const auto distance = float((fade - end) * AnimDecayFactor(rising ? times.RisingMs : times.FallingMs));
  return std::abs(distance) <= kFadeTolerance ? end : end + distance;
}

constexpr TRect OnAllSides(TPoint widths) { return {widths.X, widths.Y, widths.X, widths.Y}; }

}  // namespace

TVectorForm::TVectorForm(TComponent* owner) : TUnpaintedWPForm(owner) {
  SetFormQuickFlags(QuickFlags() + qfPaintEachRect);
  Touch().SetParentTabletOptions(false);
  Touch().InteractiveGestures = {};
  Touch().InteractiveGestureOptions = {};
}

// Style and frame

void TVectorForm::SetStyle(TVectorFormStyle style) {
  if (std::exchange(FStyle, style) != style) InvalidateForm();
}

void TVectorForm::ApplyStyleMetrics(TVectorFormStyle style) {
  const auto scaled = [this](TPoint size) {
    return TPoint{Round(Metrics().ScaleF(float(size.X))), Round(Metrics().ScaleF(float(size.Y)))};
  };
  const TStyleMetrics& metrics = kStyleMetrics[style];
  FMaximizedBorder = OnAllSides(scaled(metrics.MaximizedBorder));
  const TPoint offFrame = Options().Has(wpNoMaximizedBorder) ? TPoint() : scaled(kMaximizedTitleMargin);
  FCaptionMargins = {scaled(metrics.TitleMargin), offFrame - FMaximizedBorder.TopLeft()};
  SetWindowBorder(OnAllSides(scaled(metrics.Border)));
  metrics.Sizable ? ResetMinMax() : LockSizeToFrame();
}

TRect TVectorForm::GetFrameInnerRect() const { return RectShrunk(ClientRect(), NCBorder()); }

int TVectorForm::CaptionInset() const { return CaptionBar() ? CaptionBar()->BarControl().Top() - NCBorder().Top : 0; }

void TVectorForm::SetWindowBorder(const TRect& border) {
  const TScopeExit restoreAutoSize([this, autoSize = AutoSize()] { SetAutoSize(autoSize); });
  SetAutoSize(false);

  TRect content = GetNormalInnerBounds().Inner;
  content.Top += CaptionInset();
  FWindowBorder = border;
  HandleAllocated() ? SetBordered(Bordered()) : HandleNeeded();
  if (ControlState().Has(csScaling)) return;

  content.Top -= CaptionInset();
  const TDisableAlignScope later(this);
  SetNormalInnerBounds(content.Left, content.Top, content.Width(), content.Height());
  // The form has grown by its border only, which is no reason for anchored children to move.
  for (TControl* child : Controls()) child->StoreBounds(child->BoundsRect());
}

void TVectorForm::SetBordered(bool bordered) {
  TUnpaintedWPForm::SetBordered(bordered);
  if (!HandleAllocated()) return;

  const TPoint margin = WindowIsMaximized() ? FCaptionMargins.Maximized : FCaptionMargins.Normal;
  const TPoint origin = NCBorder().TopLeft() + TPoint{0, CaptionBar() ? margin.Y : 0};
  const TPoint shift = origin - std::exchange(FChildOrigin, origin);
  {
    const TDisableAlignScope later(this);
    if (shift != TPoint() && !ControlState().Has(csScaling)) ScrollChildren(this, shift.X, shift.Y);
    if (CaptionBar()) {
      CaptionBar()->BarControl().SetMargins({margin.X, margin.Y, margin.X, 0});
      CaptionBar()->BarControl().SetAlignWithMargins(true);
    }
    SetPadding(NCBorder());
  }
  // The frame and the children's area move with the border, whether or not the size changes.
  InvalidateForm();
  UpdateGlassFrame(false);
}

void TVectorForm::SaveNormalSize() {
  if (FTrackState == tsIdle) TUnpaintedWPForm::SaveNormalSize();
}

void TVectorForm::SetMaximized(bool maximized) {
  FShowFade = 1;
  TUnpaintedWPForm::SetMaximized(maximized);
}

void TVectorForm::ChangeScale(int multiplier, int divisor) {
  SetPixelsPerInch(PixelsPerInch() * multiplier / divisor);
  for (TPoint* margin : {&FCaptionMargins.Normal, &FCaptionMargins.Maximized}) {
    *margin = {margin->X * multiplier / divisor, margin->Y * multiplier / divisor};
  }
  TUnpaintedWPForm::ChangeScale(multiplier, divisor);
}

// The window

void TVectorForm::CreateWnd() {
  TUnpaintedWPForm::CreateWnd();
  SetBordered(Bordered());
}

void TVectorForm::HandleMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_NCCALCSIZE: return;
    case WM_NCHITTEST: message.Result = HTCLIENT; return;
    case WM_NCACTIVATE: return WMNCActivate(message);
    case WM_TABLET_QUERYSYSTEMGESTURESTATUS: return WMQuerySystemGestureStatus(message);
    case WM_CAPTURECHANGED:
      // The capture passing from a windowless control of the form to the form itself is no loss.
      if (reinterpret_cast<HWND>(message.LParam) != WindowHandle()) EndMoveOrSize();
      break;
  }
  TUnpaintedWPForm::HandleMessage(message);
}

void TVectorForm::WMNCActivate(TMessage& message) {
  const TWatch alive(this);
  TUnpaintedWPForm::HandleMessage(message);
  StartFade();
  if (alive && Active() && IsModal() && FancyAnimations() >= kLevelForFrameLight) StartShowFade();
}

void TVectorForm::ShowingChanged() {
  const TWatch alive(this);
  TUnpaintedWPForm::ShowingChanged();
  if (!alive) return;
  if (!Visible()) return StopFades(0, 0);
  if (FancyAnimations() >= kLevelForSweepOnShow && !Options().Has(wpNoBorderAnimOnShow) && !Maximized()) {
    StartShowFade();
  }
  NotifyAnimClockShown();
  if (alive) ApplyFocusFade();
}

void TVectorForm::Activate() {
  const TWatch alive(this);
  TUnpaintedWPForm::Activate();
  if (alive) UpdateGlassFrame(false);
}

void TVectorForm::Deactivate() {
  const TWatch alive(this);
  TUnpaintedWPForm::Deactivate();
  if (alive) UpdateGlassFrame(false);
}

void TVectorForm::UpdateGlassFrame(bool force) {
  if (!HandleAllocated()) return;
  TGlassFrame glass = GlassFrame();
  glass.Enabled = UsesGlassFrame() && !WindowIsMaximized() && !Parent() && !Options().Has(wpNoGlass) &&
                  (force || FancyAnimations() >= kLevelForGlass);
  if (glass.Enabled && !glass.SheetOfGlass) {
    glass.Margins = NCBorder();
    if (CaptionBar()) glass.Margins.Top = CaptionBar()->BarControl().BoundsRect().Bottom;
  }
  SetGlassFrame(glass);
}

// Fades

void TVectorForm::SetHover(bool hover) {
  if (IsLoading() || FancyAnimations() < kLevelForFrameLight || hover == FHoverActive) return;
  FHoverActive = hover;
  StartFade();
}

void TVectorForm::StartFade() {
  if (IsLoading() || IsDestroying()) return;
  if (!RegisterAnimCallback(Bind<&TVectorForm::FrameFadeTick>(this))) StopFades(FHoverActive, Active());
}

void TVectorForm::StartShowFade() {
  if (IsLoading() || FShowFade < 1 || NCBorder().Top <= 0) return;
  FShowFade = 0;
  StartFade();
}

void TVectorForm::StopFades(float hover, float focus) {
  UnregisterAnimCallback(Bind<&TVectorForm::FrameFadeTick>(this));
  FHoverFade = hover;
  FFocusFade = focus;
  FShowFade = 1;
  InvalidateForm();
  ApplyFocusFade();
}

void TVectorForm::FrameFadeTick() {
  const float hoverEnd = FHoverActive;
  const float focusEnd = Active();
  const float focusBefore = FFocusFade;
  FHoverFade = Faded(FHoverFade, FHoverActive, kHoverTimes);
  FFocusFade = Options().Has(wpNoFocusAnim) ? focusEnd : Faded(FFocusFade, Active(), kFocusTimes);
  FShowFade = std::min(FShowFade + float(GetAnimFrameTime()) / kSweepMs, 1.0f);

  // Before the notifications, so that a fade that they start keeps its tick.
  if (FHoverFade == hoverEnd && FFocusFade == focusEnd && FShowFade == 1) {
    UnregisterAnimCallback(Bind<&TVectorForm::FrameFadeTick>(this));
  }
  if (FFocusFade == focusBefore) return InvalidateFrame();
  InvalidateForm();
  ApplyFocusFade();
}

void TVectorForm::ApplyFocusFade() {
  if (IsDestroying()) return;
  if (CaptionBar()) CaptionBar()->SetActivity(FFocusFade);
  NotifyParentColorChanged(GetBackColor());
  OnFocusFX(this);
}

void TVectorForm::InvalidateFrame() {
  const int line = Metrics().ThinLineWidth;
  const int withGrip = IsResizable() && Bordered() ? std::max({NCBorder().Right, NCBorder().Bottom, line}) : line;
  const TRect outer = GetRect_Outside();
  const TRect inner = RectShrunk(outer, {line, line, withGrip, withGrip});
  InvalidateFormRect({outer.Left, outer.Top, outer.Right, inner.Top});
  InvalidateFormRect({outer.Left, inner.Bottom, outer.Right, outer.Bottom});
  InvalidateFormRect({outer.Left, inner.Top, inner.Left, inner.Bottom});
  InvalidateFormRect({inner.Right, inner.Top, outer.Right, inner.Bottom});
}

}  // namespace evo
