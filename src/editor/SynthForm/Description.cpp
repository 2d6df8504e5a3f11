// The editor's controls, their places at 96 PPI and their looks.

#include <numbers>

#include "controls/CommonQuickControls/VectorSlider.h"
#include "controls/CommonQuickControls/VectorWheel.h"
#include "controls/QuickLabel.h"
#include "controls/QuickPaintBox.h"
#include "controls/VectorBevel.h"
#include "editor/SynthForm.h"
#include "editor/SynthRes.h"
#include "toolkit/Forms/WPControl.h"
#include "widgets/MyTransBtn.h"
#include "widgets/QuickCombo.h"
#include "widgets/QuickPopup.h"
#include "widgets/QuickTabSelector.h"
#include "widgets/VectorPanel.h"

namespace evo {
namespace {

constexpr TSize kEditorSize{566, 481};

// Class-library colours hold red in the lowest byte: this one is red 0x3F, green 0x48 and blue
// 0x4D.
constexpr TColor kBodyColor = 0x4D483F;
constexpr TColor kPanelColor = 0x403C36;
constexpr TColor kTitleBarColor = 0x2B2721;
constexpr TColor kTextColor = 0xADA89F;
constexpr TColor kCaptionColor = 0xCBC5B6;
constexpr TColor kHandleColor = 0x978E8B;

// A control keeps its distance to the edges named here; where two opposite edges are named, it
// stretches with its parent.
constexpr TAnchors kAtTop{akLeft, akTop};
constexpr TAnchors kAtBottom{akLeft, akBottom};
constexpr TAnchors kAtBottomRight{akRight, akBottom};
constexpr TAnchors kFullHeight{akLeft, akTop, akBottom};
constexpr TAnchors kAllSides{akLeft, akTop, akRight, akBottom};

constexpr int kMoveSpeed = 512;
// Three quarters of kMaxPersistence, for which FadePerFrame gives about 0.19 a frame.
constexpr int kInitialPersistence = 12288;

/// The form owns the new control.
template <class T>
T* Add(TWinControl* parent, const TRect& bounds, TAnchors anchors) {
  // The owner is found through the parent, so the parent has to be on the form already. That is
  // why the form is described from the outside in.
  T* control = Create<T>(GetParentForm(parent));
  control->SetParent(parent);
  control->SetBoundsRect(bounds);
  control->SetAnchors(anchors);
  return control;
}

template <class T>
TQuickFont& GiveFont(T* control, std::wstring_view name, TColor color) {
  // The control lets go of its parent's font first, so that the name and colour below are its own.
  // The font is returned for callers that also set a height or a weight.
  control->SetParentFont(false);
  TQuickFont& font = control->QuickFont();
  font.SetName(name);
  font.SetColor(color);
  return font;
}

/// The width of its text depends on the installed fonts; `alignment` tells which of its edges stays in place.
TQuickLabel* AddLabel(TWinControl* parent, std::wstring_view caption, const TRect& bounds, TAnchors anchors,
                      TAlignment alignment) {
  auto* label = Add<TQuickLabel>(parent, bounds, anchors);
  label->SetOptions({loAutoWidth, loTransparent, loVCenter, loNoClicks});
  label->SetAlignment(alignment);
  label->SetCaption(caption);
  return label;
}

// Centred on its bounds, so that a caption stays over or under its control whatever the width of
// its text: "Center" has its middle at 11 + 42 / 2 = 32, as has its slider at 12 + 40 / 2.
TQuickLabel* AddCaption(TWinControl* parent, std::wstring_view caption, const TRect& bounds, TAnchors anchors) {
  TQuickLabel* label = AddLabel(parent, caption, bounds, anchors, taCenter);
  GiveFont(label, L"P_NormalBold", kCaptionColor);
  return label;
}

TVectorSlider* AddSlider(TWinControl* parent, const TRect& bounds, TAnchors anchors, TWheelOptions options = {}) {
  auto* slider = Add<TVectorSlider>(parent, bounds, anchors);
  // The caller's options come on top of those that the sliders share.
  slider->SetOptions(options + TWheelOptions{wwSmoothing, wwSliderIncMode});
  slider->SetVectorOptions({vwSnapRuler, vwSnapHandle, vwFillRail, vwAutoRailColor});
  slider->SetMoveSpeed(kMoveSpeed);
  slider->SetSlowMotionDiv(4);
  slider->SetCursor(crHandPoint);
  slider->SetHotSideX(1);
  slider->SetFXWhen(FX_OnPress);
  // Panning is not among the gestures, so that a finger drawn along the slider is not taken for a
  // pan.
  slider->Touch().InteractiveGestures = {igZoom, igRotate, igTwoFingerTap};

  slider->SetRulerBigSteps(4);
  // The pauses themselves are set in FormCreate.
  slider->SetPauseStepStyle(VSPS_InRuler);
  slider->SetRailStyle(VSR_Gauge);
  slider->SetRailSize(2);
  slider->SetRailPressedSize(2);
  slider->SetRailOutline(1);

  // The handle has one colour, pressed or not, as the rail has one size. The fill does change when
  // pressed: ApplyColours gives it a base and a darker colour.
  slider->SetHandleColor(kHandleColor);
  slider->SetHandlePressedColor(kHandleColor);
  slider->SetHandleSize(37);
  slider->SetHandleSizeAspect(0.62f);
  slider->SetHandlePinch(0.15f);
  slider->SetHandleMiddle(0.7f);
  slider->SetHandleBorder(0.05f);
  slider->SetHandleCornerSize(0.1f);
  slider->SetHandleCornerAspect(1);
  slider->SetShadowSize(0.1f);
  return slider;
}

TVectorWheel* AddKnob(TWinControl* parent, const TRect& bounds, TAnchors anchors, TWheelOptions options = {}) {
  constexpr auto kStraightDown = float(1.5 * std::numbers::pi);
  auto* knob = Add<TVectorWheel>(parent, bounds, anchors);
  knob->SetOptions(options + TWheelOptions{wwAutoSize, wwPause, wwSmoothing, wwTweakSmoothing});
  knob->SetVectorOptions({vwPointerOnCap, vwAutoRailColor});
  knob->SetMoveSpeed(kMoveSpeed);
  knob->SetSlowMotionDiv(4);
  knob->SetHotSideX(2);
  knob->SetHotSideY(2);
  knob->SetFXWhen(FX_OnOver);

  knob->SetRulerSteps(0, 0);
  // The range starts and ends at the same angle, 1.5 pi or 270 degrees, so the lowest and the
  // highest value meet at the bottom of the knob.
  knob->SetStartAngle(kStraightDown);
  knob->SetEndAngle(kStraightDown);
  knob->SetPauseStepStyle(VWPS_Ruler);
  knob->SetRailStyle(VWR_FlatGauge);

  knob->SetGearColor(kBodyColor);
  knob->SetCapColor(0x4D4740);
  knob->SetCapPressedColor(0x58514A);
  knob->SetGearSize(0.85f);
  knob->SetCapSize(1);
  knob->SetGearShadowSize(0.1f);
  knob->SetCapShadowSize(0.4f);
  knob->SetDentSize(0.08f);
  return knob;
}

TQuickCombo* AddModeCombo(TWinControl* parent, const TRect& bounds) {
  auto* combo = Add<TQuickCombo>(parent, bounds, kAtBottom);
  // The combo is loaded and stored through a numeric value, as the sliders are, so the order of
  // the items has to agree with the humanize modes.
  combo->Items().Assign({L"Subtract", L"Spread", L"Add"});
  combo->SetStyle(FS_SoberCombo);
  combo->SetAllCorners(BC_Rounded_Rel_Light);
  combo->SetColor(0x2F2B26);
  GiveFont(combo, L"P_Normal", kTextColor);
  return combo;
}

TQuickBtn* AddResetButton(TWinControl* parent, const TRect& bounds) {
  auto* button = Add<TQuickBtn>(parent, bounds, kAtBottom);
  button->SetCaption(L"RESET");
  button->SetHint(L"|Reset all controls for this property");
  button->SetStyle(FS_SoberOutlineTransparent);
  button->SetAllCorners(BC_Drop_H);
  button->SetOptions({tbHasDownGlyph, tbAutoSize, tbTransparent, tbTextCenterUpper});
  button->SetStayDown(false);
  button->SetColor(0xD3CFC9);
  GiveFont(button, L"P_Tiny2", 0xDDD8CF);
  return button;
}

void SetUpValue(TCustomSelector* control, const TSettingInfo& info) {
  control->SetHint(info.Hint);
  // The range comes before the values, so that the neutral value lies within it when it is set.
  // The default is what the reset button restores; for the Center slider, RetagControls later
  // replaces it with the target's own.
  control->SetMin(info.Min);
  control->SetMax(info.Max);
  control->SetDefaultValue(info.Neutral);
  control->SetValue(info.Neutral);
}

}  // namespace

// Builds the whole form before FormCreate runs, which scales it from 96 PPI and relies on the
// controls being there. The order of the calls matters: SynthPanel is the parent of what the first
// two methods add, and ctrlPanel, made by the second, is the parent of the settings.
void TSynthEditorForm::Describe() {
  TPluginSupportForm::Describe();
  SetName(L"SynthEditorForm");
  SetCaption(L"SynthForm");
  SetColor(clBlack);
  SetClientSize(kEditorSize.Width, kEditorSize.Height);
  OnCreate = Bind<&TSynthEditorForm::FormCreate>(this);
  OnDestroy = Bind<&TSynthEditorForm::FormDestroy>(this);

  // Takes the client size set above. The children's bounds are laid out for a panel of 566 by 481,
  // so it needs that size before they are added.
  SynthPanel = Add<TWPControlForm>(this, ClientRect(), kAtTop);
  SynthPanel->SetAlign(alClient);
  SynthPanel->SetNoFlicker(true);
  SynthPanel->SetColor(kBodyColor);
  // The handler reads CenterWheel and TensionWheel, which are null until DescribeSettings has run,
  // so nothing before that may resize the panel.
  SynthPanel->OnResize = Bind<&TSynthEditorForm::SynthPanelResize>(this);

  DescribeTitleBar();
  DescribeControlPanel();
  DescribeSettings();
  DescribeTabs();
}

void TSynthEditorForm::DescribeTitleBar() {
  // The bar fills the bottom of the editor, 425 + 56 = 481. The labels and the knob on it are its
  // siblings, not its children, and are added after it so that they lie over it.
  TitlePanel = Add<TVectorBevel>(SynthPanel, Bounds(0, 425, 566, 56), kAtTop);
  TitlePanel->SetAlign(alBottom);
  TitlePanel->SetStyle(VB_Plain);
  TitlePanel->SetColor(kTitleBarColor);

  ClassLabel = AddLabel(SynthPanel, L"EVO", Bounds(7, 427, 86, 58), kAtBottom, taLeftJustify);
  ClassLabel->SetEnabled(false);
  TQuickFont& classFont = GiveFont(ClassLabel, L"Arial", kBodyColor);
  classFont.SetHeight(40);
  classFont.SetWeight(0.5f);
  classFont.SetItalic(0.5f);

  // The title and the knob's caption stay on the title bar, which is aligned to the bottom.
  TitleLabel = AddLabel(SynthPanel, L"Event Shaper", Bounds(94, 453, 95, 19), kAtBottom, taLeftJustify);
  TitleLabel->SetEnabled(false);
  GiveFont(TitleLabel, L"Arial", kTextColor).SetHeight(16);

  // This knob edits no parameter of a target. ControlOfSetting does not know it, so its range is
  // given here instead of in kSettings, and the loops that load and reset the settings pass it by.
  FadeSpeedWheel = AddKnob(SynthPanel, Bounds(533, 441, 24, 28), kAtBottomRight);
  SetUpValue(FadeSpeedWheel,
             {L"|Fade out speed of displayed events", kMinPersistence, kMaxPersistence, kInitialPersistence});
  // The right edge is the one that stays, at 435 + 92 = 527, which keeps a gap of 6 to the knob at
  // 533 however wide the text turns out.
  QuickLabel6 = AddLabel(SynthPanel, L"Event persistence", Bounds(435, 443, 92, 19), kAtBottomRight, taRightJustify);
  GiveFont(QuickLabel6, L"P_NormalBold", clGray);
}

void TSynthEditorForm::DescribeControlPanel() {
  // Ends at 38 + 378 = 416, which leaves 9 above the title bar. Being anchored on all sides, it
  // keeps its margins and takes up any growth of the editor.
  ctrlPanel = Add<TVectorPanel>(SynthPanel, Bounds(8, 38, 550, 378), kAllSides);
  ctrlPanel->SetStyle(psSober);
  ctrlPanel->SetAlpha(128);
  ctrlPanel->SetColor(kPanelColor);
  ctrlPanel->SetBorderStyle(bsColorSingle);
  ctrlPanel->SetParentFont(false);
  ctrlPanel->QuickFont().SetName(L"P_TitleBar");
  ctrlPanel->OnResize = Bind<&TSynthEditorForm::FormResize>(this);

  // Starts to the right of the settings, which reach to 147, and takes all the width that the
  // panel gains.
  LiveDisplayPanel = Add<TQuickPaintBox>(ctrlPanel, Bounds(160, 6, 384, 365), kAllSides);
  LiveDisplayPanel->SetShowHint(true);
  LiveDisplayPanel->OnPaint = Bind<&TSynthEditorForm::LiveDisplayPanelPaint>(this);
}

/// The sliders grow with the panel and the controls below them keep to its bottom, so that a taller editor keeps them
/// together. The captions below take the font and colour of those above, as the panel's font has no colour of its own.
void TSynthEditorForm::DescribeSettings() {
  OctLabel = AddCaption(ctrlPanel, L"Center", Bounds(11, 8, 42, 14), kAtTop);
  QuickLabel1 = AddCaption(ctrlPanel, L"Multiply", Bounds(56, 8, 47, 14), kAtTop);
  QuickLabel2 = AddCaption(ctrlPanel, L"Offset", Bounds(106, 8, 42, 14), kAtTop);
  OfsWheel = AddSlider(ctrlPanel, Bounds(107, 26, 40, 271), kFullHeight, {wwCentered});
  MulWheel = AddSlider(ctrlPanel, Bounds(59, 26, 40, 271), kFullHeight, {wwCentered});
  // Replaces the speed that AddSlider has just set, so it has to come after it.
  MulWheel->SetMoveSpeed(2 * kMoveSpeed);
  // The height of 210 is provisional: SynthPanelResize sets it from the place of the knob below,
  // at 96 PPI to 240 - 26 - 15 = 199, and again whenever SynthPanel is resized. Whether the slider
  // is centred depends on the target, so RetagControls decides that.
  CenterWheel = AddSlider(ctrlPanel, Bounds(12, 26, 40, 210), kAtTop);

  TensionWheel = AddKnob(ctrlPanel, Bounds(14, 240, 36, 36), kAtBottom, {wwCentered});
  QuickLabel3 = AddCaption(ctrlPanel, L"Tension", Bounds(9, 282, 46, 19), kAtBottom);
  JitterWheel = AddKnob(ctrlPanel, Bounds(14, 309, 36, 36), kAtBottom);
  QuickLabel4 = AddCaption(ctrlPanel, L"Humanize", Bounds(5, 351, 54, 19), kAtBottom);
  JitterModeSelect = AddModeCombo(ctrlPanel, Bounds(67, 322, 79, 22));
  QuickLabel5 = AddCaption(ctrlPanel, L"Mode", Bounds(70, 351, 42, 19), kAtBottom);

  // ControlOfSetting returns the members themselves, so all six controls have to exist by now.
  for (int setting = 0; setting < kSettingCount; ++setting) {
    TCustomSelector* control = ControlOfSetting(TSetting(setting));
    SetUpValue(control, kSettings[setting]);
    control->SetPopupMenu(SynthResModule().WheelMenu);
    // One handler serves all six and learns from the sender's tag which parameter to store. It is
    // bound after SetUpValue, so that the neutral value cannot be committed before RetagControls
    // has set the tag.
    control->OnChange = Bind<&TSynthEditorForm::CenterWheelChange>(this);
  }

  // Ends at 112 + 35 = 147, in line with the Offset slider above it.
  ResetBtn = AddResetButton(ctrlPanel, Bounds(112, 354, 35, 13));
  ResetBtn->OnClick = Bind<&TSynthEditorForm::ResetBtnClick>(this);
}

void TSynthEditorForm::DescribeTabs() {
  // Ends at 8 + 30 = 38, just where the control panel begins. As the pressed tab also has the
  // panel's colour, the two look like one piece.
  TargetSelect = Add<TQuickTabSelector>(SynthPanel, Bounds(8, 8, 343, 30), kAtTop);
  TargetSelect->SetHint(L"|Note parameter target");
  TargetSelect->SetStyle(tsClassic);
  TargetSelect->SetBtnStyle(FS_PanelTab);
  TargetSelect->SetOptions({tsShowPressed, tsStayDown, tsEnlargeActive, tsFadeAnim});
  // Negative, so that neighbouring tabs overlap by 16.
  TargetSelect->SetBtnGap(-16);
  TargetSelect->SetBtnBorderStyle(bsOpaqueSingle);
  TargetSelect->SetBtnColor(0x353027);
  TargetSelect->SetBtnPressedColor(kPanelColor);
  // The active tab's text takes the target's colour, which the form gives it as it is created.

  TQuickFont& font = GiveFont(TargetSelect, L"Arial", kTextColor);
  font.SetHeight(13);
  font.SetWeight(1.0f / 3);
  font.SetXSpacing(1.0 / 3);

  // ParamSelectChange takes the index of a tab as the target, so the tabs have to follow the order
  // of TTarget.
  for (const TTargetInfo& target : kTargets) TargetSelect->Tabs().Add(std::wstring(target.TabCaption));
  // Bound once the tabs are in place, so that filling them cannot change the current target.
  TargetSelect->OnChange = Bind<&TSynthEditorForm::ParamSelectChange>(this);
}

}  // namespace evo
