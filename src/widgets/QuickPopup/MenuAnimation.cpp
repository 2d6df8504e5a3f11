// What moves in a menu window: the highlight, the submenu arrows, the opening slide, the opacity and the blink.

#include <algorithm>
#include <cmath>

#include "classlib/Application.h"
#include "graphics/ImageStrip.h"
#include "support/RectTools.h"
#include "support/VistaUtil.h"
#include "toolkit/AnimClock.h"
#include "toolkit/LookSettings.h"
#include "widgets/Numb.h"
#include "widgets/QuickPopup/MenuPainter.h"
#include "widgets/QuickPopup/MenuWindow.h"

namespace evo {
namespace {

// The times in which 99 % of the way is covered, in milliseconds.
constexpr int kHighlightInTime = 750;
constexpr int kHighlightOutTime = 300;
constexpr int kPulseTime = 750;
constexpr int kOpeningSlideTime = 200;
constexpr int kFadeOutTime = 1800;
constexpr int kFadeInTime = 400;

constexpr float kRowAtRest = 1.0f / 1024;
constexpr float kSlideAtRest = 1.0f / 65536;
/// The blink falls through this ratio, steeply at first.
constexpr double kBlinkRatio = 5000;

/// One for all windows, so that they fade together; the latest change decides.
int OpacityTime = kFadeInTime;

/// What is left of a distance after that many frames.
float Decay(int timeMs, int frames) { return float(std::pow(0.01, double(frames) * AnimationPeriod() / timeMs)); }

/// Arrives when it comes nearer than `rest`.
float Approach(float value, float target, float decay, float rest) {
  const float distance = (value - target) * decay;
  return std::abs(distance) < rest ? target : target + distance;
}

}  // namespace

void TQuickPopupMenuWindow::AnimateRow(int row) {
  if (FancyAnimations() >= 2 && std::ranges::find(FAnimatedRows, row) == FAnimatedRows.end()) {
    FAnimatedRows.push_back(row);
  }
}

void TQuickPopupMenuWindow::PulseArrow(int row) {
  if (FancyAnimations() < 2) return;
  FLayout.Row(row).Pulse = 1;
  AnimateRow(row);
}

void TQuickPopupMenuWindow::Acknowledge(int row, bool restartHighlight) {
  InvalidateRect(InnerRect());
  if (!restartHighlight) return;
  FLayout.Row(row).Highlight = 0;
  AnimateRow(row);
}

void TQuickPopupMenuWindow::SetTargetOpacity(int opacity) {
  if (std::exchange(FTargetOpacity, opacity) == opacity) return;
  if (MenuAnimationMode() == amComposited && FTicking) {
    OpacityTime = opacity < FCurrentOpacity ? kFadeOutTime : kFadeInTime;
  } else {
    FCurrentOpacity = float(opacity);
    SetOpacity(uint8_t(opacity));
  }
}

void TQuickPopupMenuWindow::StartBlink(int row) {
  // A blink of no length would show nothing: the window closes as any other.
  if (!IsDwmCompositionEnabled() || !VistaApis.UpdateLayeredWindow || MenuBlinkDuration <= 0 || !FTicking) return;

  StopScrolling();
  FOpeningSlide = 0;
  FAnimatedRows.clear();
  const TRect rect = RectIntersection(RowRect(row), ClientRect());
  FBlink = std::make_unique<TBlink>(Snapshot(row), RowRect(row), Opacity());
  FScrollBar->Hide();
  SetBounds(Left(), Top(), rect.Right, rect.Bottom);
  UpdateGlassFrame(true);

  SetQuickFlag(qfSolid, false);
  TRegion region = RectRegion(rect);
  // The system takes the region over only when it accepts it.
  if (SetWindowRgn(Handle(), region.get(), TRUE)) static_cast<void>(region.release());
  Application().InsertComponent(this);
}

void TQuickPopupMenuWindow::FrameTick() {
  if (FBlink) return BlinkTick();
  std::erase_if(FAnimatedRows, [this](int row) { return StepRow(row); });
  StepOpeningSlide();
  StepOpacity();
}

void TQuickPopupMenuWindow::BlinkTick() {
  FBlink->Frames += GetElapsedAnimFrames();
  const double left = 1 - double(FBlink->Frames) * AnimationPeriod() / MenuBlinkDuration;
  const int opacity = Round((std::pow(kBlinkRatio + 1, left) - 1) / kBlinkRatio * FBlink->StartOpacity);
  if (opacity <= 0) return Free();
  if (FBlink->Frames % 2 == 0) SetOpacity(uint8_t(opacity));
}

bool TQuickPopupMenuWindow::StepRow(int row) {
  TMenuInfo& info = FLayout.Row(row);
  const bool pushed = row == FHighlightedRow && info.Item && info.Item->Enabled();
  const float target = pushed ? kMenuHighlightShift * FLook.Scale : 0;
  info.Pulse = Approach(info.Pulse, 0, Decay(kPulseTime, GetElapsedAnimFrames()), kRowAtRest);
  info.Highlight =
      Approach(info.Highlight, target, Decay(pushed ? kHighlightInTime : kHighlightOutTime, 1), kRowAtRest);
  InvalidateRow(row);
  return info.Pulse == 0 && info.Highlight == target;
}

void TQuickPopupMenuWindow::StepOpeningSlide() {
  if (FOpeningSlide == 0) return;
  FOpeningSlide = Approach(FOpeningSlide, 0, Decay(kOpeningSlideTime, GetElapsedAnimFrames()), kSlideAtRest);
  InvalidateRect(InnerRect());
}

void TQuickPopupMenuWindow::StepOpacity() {
  FCurrentOpacity = Approach(FCurrentOpacity, float(FTargetOpacity), Decay(OpacityTime, GetElapsedAnimFrames()), 0.5f);
  if (Round(FCurrentOpacity) != Opacity()) SetOpacity(uint8_t(Round(FCurrentOpacity)));
}

}  // namespace evo
