// The editor: a tab for each target, the controls of the current one, and the live display. Its members are defined in
// SynthForm/:
//
//   Description.cpp  the controls, their places and their looks
//   Form.cpp         its life, and the ties between the controls and the parameters
//   LiveDisplay.cpp  the display's messages, its animation and its painting

#pragma once

#include <array>

#include "editor/DisplayRecords.h"
#include "editor/Glides.h"
#include "graphics/DIBmp.h"
#include "graphics/QuickFont.h"
#include "plugin/PlugEditor.h"
#include "toolkit/Forms/PluginSupportForm.h"

namespace evo {

class TCustomSelector;
class TQuickBtn;
class TQuickCombo;
class TQuickLabel;
class TQuickPaintBox;
class TQuickTabSelector;
class TVectorBevel;
class TVectorPanel;
class TVectorSlider;
class TVectorWheel;
class TWPControlForm;

class TSynthEditorForm final : public TPluginSupportForm, public TPlugEditor {
 public:
  /// Bound for life to the instance, which outlives it, so there is nothing to bind later; the form takes the
  /// instance's colours as it is created.
  TSynthEditorForm(TComponent* owner, TTestPlug& plug) : TPluginSupportForm(owner), FPlug(plug) {}

  TTestPlug& Plug() const { return FPlug; }
  /// Its tag is the index of the parameter that it edits now.
  TCustomSelector* ControlOfSetting(TSetting setting) const;
  /// Null unless the parameter belongs to the current target.
  TCustomSelector* ControlOfParam(int index) const;

  void FreeEditor() override { Free(); }
  const TComponent& Form() const override { return *this; }
  float DisplayScale() const override;
  TWindowHandle EmbedInWindow(TWindowHandle parent) override;
  void RenderSnapshot(TSnapshot& snapshot) override;
  void ShowParamValue(int index, int32_t value) override;
  void ShowCurrentTarget() override;
  void HandlePlugMessage(int32_t msg, int64_t param, void* obj) override;
  void FreeDisplayRecords() override { FRecords.Clear(); }
  TCriticalSection& DisplayLock() override { return FRecords.Lock(); }
  TVisParams* FindDisplayRecord(int32_t serial) override { return FRecords.Find(serial); }

  TWPControlForm* SynthPanel = nullptr;
  TQuickTabSelector* TargetSelect = nullptr;
  TVectorPanel* ctrlPanel = nullptr;
  TVectorSlider* CenterWheel = nullptr;
  TVectorSlider* MulWheel = nullptr;
  TVectorSlider* OfsWheel = nullptr;
  TVectorWheel* TensionWheel = nullptr;
  TVectorWheel* JitterWheel = nullptr;
  TQuickCombo* JitterModeSelect = nullptr;
  TQuickBtn* ResetBtn = nullptr;
  TQuickPaintBox* LiveDisplayPanel = nullptr;
  TVectorWheel* FadeSpeedWheel = nullptr;

  // What only shows: the title bar and the captions.
  TVectorBevel* TitlePanel = nullptr;
  TQuickLabel* ClassLabel = nullptr;
  TQuickLabel* TitleLabel = nullptr;
  /// The captions of `CenterWheel`, `MulWheel`, `OfsWheel`, `TensionWheel`, `JitterWheel`, `JitterModeSelect` and
  /// `FadeSpeedWheel`, in this order.
  TQuickLabel* OctLabel = nullptr;
  TQuickLabel* QuickLabel1 = nullptr;
  TQuickLabel* QuickLabel2 = nullptr;
  TQuickLabel* QuickLabel3 = nullptr;
  TQuickLabel* QuickLabel4 = nullptr;
  TQuickLabel* QuickLabel5 = nullptr;
  TQuickLabel* QuickLabel6 = nullptr;

 private:
  // Description.cpp
  void Describe() override;
  void DescribeTitleBar();
  void DescribeControlPanel();
  void DescribeSettings();
  void DescribeTabs();

  // Form.cpp
  void FormCreate(TObject* sender);
  void FormDestroy(TObject* sender);
  void SynthPanelResize(TObject* sender);
  void ParamSelectChange(TObject* sender);
  /// Of all six setting controls.
  void CenterWheelChange(TObject* sender);
  void ResetBtnClick(TObject* sender);
  /// False when the host has destroyed the editor meanwhile.
  [[nodiscard]] bool CommitSetting(const TCustomSelector& control);
  void RetagControls(TTarget target);
  void LoadControls();
  void ApplyColours();

  // LiveDisplay.cpp
  void SetUpLabelFont();
  /// Of `ctrlPanel`, which the display grows with.
  void FormResize(TObject* sender);
  void LiveDisplayPanelPaint(TObject* sender);
  /// A point of the curve for every column of the display. Ends a glide.
  void EnsureCurveArrays();
  void BuildTargetCurve();
  /// Brings the controls and the curve into line with the parameters. The curve glides there if it may.
  void UpdateDisplay();
  void FinishGlides();
  void BackgroundChanged();
  void RenderBackground();
  /// False when there is no clock.
  bool StartAnimation();
  void StopAnimation();
  void AnimationStep();
  /// Whether the curve or the colour is still on its way, or `notesMove`: a note is still sounding or fading.
  bool IsAnimating(bool notesMove) const;

  TTestPlug& FPlug;
  TDisplayRecords FRecords;
  TCurveGlide FCurve;
  TColorGlide FColor;
  /// What the curve's target was built from.
  TTargetSettings FCurveSettings;
  /// All of the live display but the notes and the label.
  TDIB FBackground;
  /// A closed editor puts off rendering until somebody looks.
  bool FBackgroundStale = true;
  TQuickFont FLabelFont;
};

/// The `TEditorFactory` of the plug-in.
TPlugEditorPtr CreateSynthEditor(TTestPlug& plug);

}  // namespace evo
