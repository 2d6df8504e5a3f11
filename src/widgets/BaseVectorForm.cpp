#include "widgets/BaseVectorForm.h"

#include "classlib/Graphics.h"
#include "graphics/Glyphs.h"
#include "graphics/QuickFont.h"

namespace evo {
namespace {

constexpr TSize kClientSize{322, 253};
constexpr int kTitleHeight = 26;
constexpr int kButtonSize = 21;
constexpr wchar_t kTitleFont[] = L"P_LargeTitleBar";

constexpr TColor kBackColor = 0x3B3731;
constexpr TColor kTextColor = 0xD3CFC9;
constexpr TColor kInactiveTextColor = 0x938F89;
constexpr TColor kBlue = 0xFEB438;
constexpr TColor kOrange = 0x3796FF;

/// The left edge of a button that has `place` others on its right.
constexpr int FromRight(int place) { return kClientSize.Width - 1 - (place + 1) * kButtonSize; }

}  // namespace

void TTWBaseVectorForm::AfterConstruction() {
  TVectorForm::AfterConstruction();
  LockSizeToFrame();
}

void TTWBaseVectorForm::Describe() {
  TVectorForm::Describe();
  SetClientSize(kClientSize.Width, kClientSize.Height);
  SetColor(kBackColor);
  Font().SetName(L"MS Sans Serif");
  Font().SetHeight(-11);
  SetGlassFrame({.SheetOfGlass = true});
  Touch().SetTabletOptions({toFlickFallbackKeys});
  OnAlignInsertBefore = Bind<&TTWBaseVectorForm::FormAlignInsertBefore>(this);
  OnAlignPosition = Bind<&TTWBaseVectorForm::FormAlignPosition>(this);
  DescribeTitleBar();
  DescribeButtons();
}

void TTWBaseVectorForm::DescribeTitleBar() {
  NewCaption = Create<TNewCaption>(this);
  NewCaption->SetBounds(0, 0, kClientSize.Width, kTitleHeight);
  NewCaption->SetMargins({});
  NewCaption->SetAlignWithMargins(true);
  NewCaption->SetPadding({1, 1, 1, 2});
  NewCaption->SetStyle(CS_Sober);
  NewCaption->SetTextActiveColor(kTextColor);
  NewCaption->SetTextInactiveColor(kInactiveTextColor);
  NewCaption->SetTextLeft(4);
  NewCaption->SetTextRightGap(18);
  NewCaption->Font().SetName(L"Arial");
  NewCaption->Font().SetHeight(-11);
  NewCaption->Font().SetStyle({fsBold});
  NewCaption->QuickFont().SetName(kTitleFont);
  NewCaption->SetParent(this);
}

void TTWBaseVectorForm::DescribeButtons() {
  MaxBtn = AddGlyphButton(scMaximize, kGlyphMaximize, kBlue, alRight, FromRight(1));
  MaxBtn->SetHint(L"|Maximize / restore");
  MinBtn = AddGlyphButton(scMinimize, kGlyphMinimize, kBlue, alRight, FromRight(2));
  MinBtn->SetHint(L"|Minimize");
  CaptionizeBtn = AddGlyphButton(scCaptionize, kGlyphRollUp, kBlue, alRight, FromRight(3));
  CaptionizeBtn->SetHint(L"|Captionize");

  CloseBtn = AddGlyphButton(scClose, kGlyphClose, kOrange, alRight, FromRight(0));
  CloseBtn->SetHint(L"|^^Escape^Close");
  CloseBtn->SetAccelKey(VK_ESCAPE);

  MenuBtn = AddButton(scNone, kOrange, alLeft, 1);
  MenuBtn->SetHint(L"|Options");
  MenuBtn->SetMargins({0, 1, 1, 1});
  MenuBtn->SetOptions({tbDirectClick, tbTransparent, tbDownArrow});
  MenuBtn->SetSpacing(5);
  MenuBtn->QuickFont().SetName(kTitleFont);
  MenuBtn->SetPopupAlign(Popup_Bottom);
  MenuBtn->SetPopupButton(mbLeft);

  for (TSysBtn* button : {MaxBtn, MinBtn, CaptionizeBtn, MenuBtn}) button->Hide();
}

TSysBtn* TTWBaseVectorForm::AddButton(TSysCommand command, TColor color, TAlign align, int left) {
  auto* button = Create<TSysBtn>(this);
  button->SetSysCommand(command);
  button->SetBounds(left, 2, kButtonSize, kButtonSize);
  button->SetMargins({0, 1, 0, 1});
  button->SetAlignWithMargins(true);
  button->SetHotMargins(true);
  button->SetAlign(align);
  button->SetCursor(crHandPoint);
  button->SetStyle(FS_SoberOutlineTransparent);
  button->SetAllCorners(BC_Bean);
  button->SetColor(color);
  button->SetFXType(FX_Blend);
  button->SetFXWhen(FX_OnOver);
  button->SetParentFont(false);
  button->QuickFont().SetColor(kTextColor);
  button->SetParent(NewCaption);
  return button;
}

TSysBtn* TTWBaseVectorForm::AddGlyphButton(TSysCommand command, wchar_t glyph, TColor color, TAlign align, int left) {
  TSysBtn* button = AddButton(command, color, align, left);
  button->SetOptions({tbTransparent});
  button->SetSpacing(1);
  button->QuickFont().SetName(kGlyphFontPreset);
  button->SetCaption({&glyph, 1});
  return button;
}

bool TTWBaseVectorForm::FormAlignInsertBefore(TWinControl*, TControl* first, TControl* second) {
  return first->Tag() < second->Tag();
}

void TTWBaseVectorForm::FormAlignPosition(TWinControl*, TControl* control, int& left, int& top, int& width, int&,
                                          TRect& alignRect) {
  if (control->Tag() < kTitleBandLeftTag || control->Tag() > kTitleBandLastTag) return;
  top = alignRect.Top - Metrics().LineWidth;
  left = control->Tag() == kTitleBandLeftTag ? alignRect.Left : alignRect.Right - width;
}

}  // namespace evo
