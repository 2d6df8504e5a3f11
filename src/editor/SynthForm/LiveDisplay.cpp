// The live display: the messages that feed it, its animation and its painting.

#include "controls/CommonQuickControls/VectorWheel.h"
#include "controls/QuickPaintBox.h"
#include "editor/DisplayPainting.h"
#include "editor/SynthForm.h"
#include "plugin/TestPlug.h"
#include "toolkit/AnimClock.h"
#include "toolkit/ControlTools.h"
#include "toolkit/LookSettings.h"

namespace evo {
namespace {

/// The level of `FancyAnimations` from which the curve and the colour glide.
constexpr int kGlidingAnimations = 2;

// The target's name, at 96 PPI.
constexpr float kLabelHeight = 28;
constexpr TPointF kLabelPlace{8, 2};
constexpr int kLabelAlpha = 128;

}  // namespace

void TSynthEditorForm::HandlePlugMessage(int32_t msg, int64_t param, void* obj) {
  switch (msg) {
    case PM_NOTESTARTED:
      FRecords.Add(std::unique_ptr<TVisParams>(static_cast<TVisParams*>(obj)));
      StartAnimation();
      break;
    case PM_NOTEENDED: FRecords.End(int32_t(param)); break;
    case PM_DROPRECORD: FRecords.Drop(int32_t(param)); break;
    case PM_RESETDISPLAY:
      // An editor that has just been opened bends its curve out of the diagonal.
      FCurve.SetTarget(TTransferCurve());
      UpdateDisplay();
      break;
  }
}

// The curve and the background

void TSynthEditorForm::FormResize(TObject*) {
  EnsureCurveArrays();
  BuildTargetCurve();
  BackgroundChanged();
}

void TSynthEditorForm::EnsureCurveArrays() {
  FCurve.SetPointCount(CurvePointCount(LiveDisplayPanel->Width(), LiveDisplayPanel->Metrics()));
}

void TSynthEditorForm::BuildTargetCurve() {
  const TTransferCurve curve = FPlug.Curve(FPlug.CurrentTarget());
  FCurve.SetTarget(curve);
  FCurveSettings = curve.Settings();
}

void TSynthEditorForm::UpdateDisplay() {
  FCurve.Depart();
  LoadControls();
  BuildTargetCurve();
  // A hidden editor does not glide, so that it opens on the curve as it is.
  const bool glides = FancyAnimations() >= kGlidingAnimations && !IsNotShowing(this) && StartAnimation();
  if (!glides) FinishGlides();
}

void TSynthEditorForm::FinishGlides() {
  FCurve.Arrive();
  FColor.Arrive();
  ApplyColours();
  BackgroundChanged();
}

void TSynthEditorForm::BackgroundChanged() {
  FBackgroundStale = true;
  if (!Visible()) return;
  RenderBackground();
  LiveDisplayPanel->Invalidate();
}

void TSynthEditorForm::RenderBackground() {
  FBackground.SetSizeAndDepth(LiveDisplayPanel->Width(), LiveDisplayPanel->Height(), 32);
  PaintDisplayBackground(FBackground, FCurve.Points(), TTargetColors(FColor.Color()), LiveDisplayPanel->Metrics());
  FBackgroundStale = false;
}

// Animation

bool TSynthEditorForm::StartAnimation() {
  return RegisterAnimCallback(Bind<&TSynthEditorForm::AnimationStep>(this), /*callNow=*/true);
}

void TSynthEditorForm::StopAnimation() { UnregisterAnimCallback(Bind<&TSynthEditorForm::AnimationStep>(this)); }

void TSynthEditorForm::AnimationStep() {
  const float fade = FadePerFrame(FadeSpeedWheel->Value(), FPlug.CurrentTarget());
  const bool notesLeft = FRecords.Fade(fade, FPlug.MessageQueue());

  const bool backgroundMoves = FCurve.IsGliding() || FColor.IsGliding();
  FCurve.Step(GlideCoefficient());
  if (FColor.IsGliding()) {
    FColor.Step(GlideCoefficient());
    // Hidden too, so that the controls show the right colour when the editor opens.
    ApplyColours();
  }

  // The frame in which everything arrives is painted too.
  if (backgroundMoves) {
    BackgroundChanged();
  } else if (Visible()) {
    LiveDisplayPanel->Invalidate();
  }
  if (!IsAnimating(notesLeft)) StopAnimation();
}

bool TSynthEditorForm::IsAnimating(bool notesMove) const {
  return notesMove || FCurve.IsGliding() || FColor.IsGliding();
}

// Painting

void TSynthEditorForm::SetUpLabelFont() {
  FLabelFont.SetName(L"Share-Regular.ttf");
  FLabelFont.SetHeight(LiveDisplayPanel->Metrics().ScaleF(kLabelHeight));
  FLabelFont.SetColor(0x8D7B75);
  FLabelFont.SetItalic(0.4f);
  FLabelFont.SetAspect(0.9f);
  FLabelFont.SetWeight(0.8f);
}

void TSynthEditorForm::LiveDisplayPanelPaint(TObject*) {
  TDIB* dib = LiveDisplayPanel->DIB();
  if (!dib || dib->ClipEmpty()) return;
  const TDispMetrics& metrics = LiveDisplayPanel->Metrics();
  const TRect area = GetLocalRect(LiveDisplayPanel);
  const TTarget target = FPlug.CurrentTarget();

  FBackground.CopyTo(*dib, 0, 0, area);
  PaintNotes(*dib, area.Size(), FRecords.Strokes(target), TTargetColors(FColor.Color()), metrics);
  const TRect labelRect{metrics.ScaleInt(kLabelPlace.X), metrics.ScaleInt(kLabelPlace.Y), area.Right, area.Bottom};
  dib->DrawText(FLabelFont, kTargets[target].LongName, labelRect, tfNone, FLabelFont.GetPixelColor(), kLabelAlpha);
}

}  // namespace evo
