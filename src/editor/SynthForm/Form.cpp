// The editor's life, and the ties between its controls and the instance's parameters.

#include "controls/CommonQuickControls/VectorSlider.h"
#include "controls/CommonQuickControls/VectorWheel.h"
#include "editor/DisplayPainting.h"
#include "editor/SynthForm.h"
#include "plugin/RenderWindowSupport.h"
#include "plugin/TestPlug.h"
#include "plugin/VP_PlugHost.h"
#include "toolkit/ControlTools.h"
#include "toolkit/Forms/WPControl.h"
#include "widgets/QuickCombo.h"
#include "widgets/QuickTabSelector.h"

namespace evo {
namespace {

constexpr std::array<TPixel, kTargetCount> kTargetColors{0x4ECCFF, 0x47F49A, 0xFF4E60, 0x8C63FF, 0x83EB43, 0xF5CC47};

constexpr TSetting kAllSettings[] = {seCenter, seMultiply, seOffset, seTension, seHumanizeAmount, seHumanizeMode};
constexpr TSetting kResetOrder[] = {seOffset, seTension, seMultiply, seCenter, seHumanizeAmount, seHumanizeMode};

/// Between the Center slider and the knob below it, at 96 PPI.
constexpr int kCenterSliderGap = 15;

/// A pause at every quarter of 1.0, from `first` to `last`.
std::vector<int> QuarterPauses(int first, int last) {
  std::vector<int> pauses;
  for (int pause = first; pause <= last; pause += kParamOne / 4) pauses.push_back(pause);
  return pauses;
}

}  // namespace

TPlugEditorPtr CreateSynthEditor(TTestPlug& plug) { return TPlugEditorPtr(Create<TSynthEditorForm>(nullptr, plug)); }

void TSynthEditorForm::FormCreate(TObject*) {
  ApplyMainScaling(this);
  MulWheel->SetPauses(QuarterPauses(-14336, 12288));
  CenterWheel->SetPauses(QuarterPauses(2048, 4096));
  OfsWheel->SetPauses(QuarterPauses(-6144, 4096));
  SetUpLabelFont();
  SynthPanelResize(SynthPanel);
  FormResize(this);
  ShowCurrentTarget();
}

void TSynthEditorForm::FormDestroy(TObject*) { StopAnimation(); }

void TSynthEditorForm::SynthPanelResize(TObject*) {
  const int gap = SynthPanel->Metrics().ScaleInt(kCenterSliderGap);
  CenterWheel->SetHeight(std::max(TensionWheel->Top() - CenterWheel->Top() - gap, 0));
}

float TSynthEditorForm::DisplayScale() const { return SynthPanel->Metrics().Scale; }

TWindowHandle TSynthEditorForm::EmbedInWindow(TWindowHandle parent) {
  if (parent && FBackgroundStale) RenderBackground();
  EmbedFormInWindow(this, parent);
  return Handle();
}

void TSynthEditorForm::RenderSnapshot(TSnapshot& snapshot) {
  if (FBackgroundStale) RenderBackground();
  RenderWindowToBuffer(this, snapshot);
}

// From the parameters to the controls

TCustomSelector* TSynthEditorForm::ControlOfSetting(TSetting setting) const {
  const std::array<TCustomSelector*, kSettingCount> controls{CenterWheel,  MulWheel,    OfsWheel,
                                                             TensionWheel, JitterWheel, JitterModeSelect};
  return controls[setting];
}

TCustomSelector* TSynthEditorForm::ControlOfParam(int index) const {
  return TargetOfParam(index) == FPlug.CurrentTarget() ? ControlOfSetting(SettingOfParam(index)) : nullptr;
}

void TSynthEditorForm::ShowParamValue(int index, int32_t value) {
  if (TCustomSelector* control = ControlOfParam(index)) control->SetValue(value);
  // Only a new curve is shown, and its background is rendered again, since a repaint alone would show the old curve.
  if (FPlug.Curve(FPlug.CurrentTarget()).Settings() == FCurveSettings) return;
  BuildTargetCurve();
  BackgroundChanged();
}

void TSynthEditorForm::ShowCurrentTarget() {
  const TTarget target = FPlug.CurrentTarget();
  TargetSelect->SetTabIndex(target);
  RetagControls(target);
  FColor.SetTarget(SwapRedBlue(kTargetColors[target]));
  LoadControls();
  BuildTargetCurve();
  FinishGlides();
}

void TSynthEditorForm::RetagControls(TTarget target) {
  for (const TSetting setting : kAllSettings) ControlOfSetting(setting)->SetTag(ParamIndex(target, setting));

  const int resetCenter = kTargets[target].ResetCenter;
  TWheelOptions options = CenterWheel->Options();
  options.Put(wwCentered, resetCenter != 0);
  CenterWheel->SetDefaultValue(resetCenter);
  CenterWheel->SetOptions(options);
}

/// The tab is left as it is: it follows the target when a state is loaded and when it is clicked.
void TSynthEditorForm::LoadControls() {
  for (const TSetting setting : kAllSettings) {
    ControlOfSetting(setting)->SetValue(FPlug.ParamAccess(ParamIndex(FPlug.CurrentTarget(), setting), 0, pfFetch));
  }
}

void TSynthEditorForm::ApplyColours() {
  const TTargetColors colors(FColor.Color());
  TargetSelect->SetActiveTextColor(colors.Base);
  for (TBaseVectorWheel* wheel : std::initializer_list<TBaseVectorWheel*>{CenterWheel, MulWheel, OfsWheel, TensionWheel,
                                                                          JitterWheel, FadeSpeedWheel}) {
    wheel->SetColorByIndex(wcFill, colors.Base);
    wheel->SetColorByIndex(wcFillPressed, colors.Light);
  }
}

// From the controls to the parameters

void TSynthEditorForm::ParamSelectChange(TObject*) {
  const auto target = TTarget(TargetSelect->TabIndex());
  // The tab of the target that is shown changes nothing, as when the editor itself selects it.
  if (target == FPlug.CurrentTarget()) return;
  FPlug.SetCurrentTarget(target);
  RetagControls(target);
  FColor.Arrive();
  FColor.SetTarget(SwapRedBlue(kTargetColors[target]));
  UpdateDisplay();
}

void TSynthEditorForm::CenterWheelChange(TObject* sender) {
  if (CommitSetting(*static_cast<TCustomSelector*>(sender))) UpdateDisplay();
}

void TSynthEditorForm::ResetBtnClick(TObject*) {
  for (const TSetting setting : kResetOrder) {
    TCustomSelector& control = *ControlOfSetting(setting);
    control.SetValue(control.DefaultValue());
    if (!CommitSetting(control)) return;
  }
  UpdateDisplay();
}

bool TSynthEditorForm::CommitSetting(const TCustomSelector& control) {
  const auto index = int32_t(control.Tag());
  const int32_t value = control.Value();
  const TWatch alive(this);
  FPlug.Host().ParamEdited(FPlug.Tag(), index, value);
  if (alive) FPlug.ParamAccess(index, value, pfStore | pfFromEditor);
  return alive;
}

}  // namespace evo
