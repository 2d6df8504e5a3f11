// The name dialog's colours. The menu's first column offers the colour dialog, a random colour and the recent ones;
// each further column is one hue. An item's tag is its colour.

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <random>

#include "classlib/ColorDialog.h"
#include "classlib/Screen.h"
#include "graphics/DIBmp.h"
#include "widgets/NameEdit/NameEditForm.h"
#include "widgets/QuickPopup.h"

namespace evo {
namespace {

// The items, by their index.
constexpr int kMoreColorsItem = 0;
constexpr int kRandomColorItem = 1;
constexpr int kFirstSwatchItem = 2 + kRecentCount;
constexpr int kFirstRandomChoice = 10;

// A hue's column runs through the saturations at each lightness.
constexpr int kHues = 21;
constexpr int kSteps = 5;
constexpr int kSwatchesPerHue = kSteps * kSteps;

constexpr int kSwatchSize = 14;
/// Around the items of the first column.
constexpr int kGap = 2;
constexpr float kSelectionLightness = 0.38f;

TColor SwatchColor(int swatch) {
  constexpr double kFirstHue = 1.2428571428571429;
  const double paleness = double(swatch % kSteps) / (kSteps - 1);
  const double depth = double(swatch / kSteps % kSteps) / (kSteps - 1);
  // The steps of lightness shrink toward the dark end.
  const double darkness = 1 - (std::pow(3.5, 1 - depth) - 1) / 2.5;
  const double hue = std::fmod(double(swatch / kSwatchesPerHue) / kHues + kFirstHue, 1);
  return HLSToColor(float(hue), float(std::lerp(0.45, 0.25, darkness)), float(std::lerp(0.4, 0.075, paleness)));
}

std::wstring ColorHint(TColor color) {
  wchar_t hint[16];
  std::swprintf(hint, std::size(hint), L"Color %06X", unsigned(color));
  return hint;
}

TColor ColorOf(const TMenuItem& item) { return TColor(item.Tag()); }

void DrawPlusPlate(TDIB& dib, const TRect& plate, TPixel plateColor, TPixel signColor) {
  const int arm = plate.Width() / 4;
  const int x = (plate.Left + plate.Right) / 2;
  const int y = (plate.Top + plate.Bottom) / 2;
  dib.FillRect(plate, plateColor);
  dib.FillRect({x - arm, y - 1, x + arm, y + 1}, signColor);
  dib.FillRect({x - 1, y - arm, x + 1, y + arm}, signColor);
}

void DrawRing(TDIB& dib, const TRect& swatch) {
  const float outer = float(Round(0.4 * (std::min(swatch.Width(), swatch.Height()) - 1))) + 0.45f;
  dib.CircleAASubpixel(0.5f * float(swatch.Left + swatch.Right - 1), 0.5f * float(swatch.Top + swatch.Bottom - 1),
                       outer - 4.0f / 3, outer, ColorToPixel(0), 2.0f / 3);
}

constexpr auto kDrawColorItem = [](TObject* sender, TCanvas& canvas, TRect rect, bool selected) {
  const auto& item = *static_cast<TMenuItem*>(sender);
  const TQuickPopupMenuWindow& window = TQuickPopupMenuWindow::OfCanvas(canvas);
  TDIB& dib = *window.DIB();
  const TPixel frame = ColorToPixel(window.Look().FrameColor);
  const TPixel color = ColorToPixel(ColorOf(item));
  const int index = item.MenuIndex();

  dib.FillRect(rect, frame);
  if (index < kFirstSwatchItem) rect.Right -= kGap;
  if (index == kMoreColorsItem) return DrawPlusPlate(dib, rect, selected ? color : frame, selected ? frame : color);
  if (index < kFirstSwatchItem) rect.Top += kGap;
  dib.FillRect(rect, color);
  if (selected) DrawRing(dib, rect);
};

}  // namespace

// The buttons

void TNameEditForm::SetUpColors(TColor color1, TColor color2) {
  Color1Btn->SetVisible(color1 != kNoValue);
  Color2Btn->SetVisible(color2 != kNoValue);
  if (Color1Btn->Visible()) SetButtonColor(*Color1Btn, color1);
  if (Color2Btn->Visible()) {
    SetButtonColor(*Color2Btn, color2);
    Color1Btn->SetHint(L"|^d^^F2 / F3^Select color (Shift + right click to copy color 2)");
  }
  // The menu fills the free recent places with the first colour, so without one it stays empty.
  if (Color1Btn->Visible()) BuildColorMenu();
}

/// The name's selection takes on the hue.
void TNameEditForm::SetButtonColor(TQuickBtn& button, TColor color) {
  button.SetColor(color);
  float hue, lightness, saturation;
  ColorToHLS(color, hue, lightness, saturation);
  NameEdit->SetSelColor(ColorToPixel(HLSToColor(hue, kSelectionLightness, saturation)));
}

TColor TNameEditForm::RandomColor(const TQuickBtn& button) const {
  if (ColMenu->Items()->Count() <= kFirstRandomChoice) return button.Color();
  std::random_device source;
  std::uniform_int_distribution index(kFirstRandomChoice, ColMenu->Items()->Count() - 1);
  return ColorOf(*ColMenu->Items()->Item(index(source)));
}

/// Its custom colours lead once around the hues from the first colour. Answers whether the user confirmed.
bool TNameEditForm::RunColorDialog(TQuickBtn& button) {
  TColorDialog dialog{.Color = Color1Btn->Color(), .FullOpen = true};
  float hue, lightness, saturation;
  ColorToHLS(dialog.Color, hue, lightness, saturation);
  for (TColor& custom : dialog.CustomColors) {
    custom = HLSToColor(hue, lightness, saturation);
    hue += 1.0f / float(dialog.CustomColors.size());
    if (hue > 1) hue -= 1;
  }
  if (!dialog.Execute()) return false;
  SetButtonColor(button, dialog.Color);
  return true;
}

void TNameEditForm::ColorBtnMouseDown(TQuickBtn& button, const TQuickBtn& other, TMouseButton mouseButton,
                                      TShiftState shift) {
  if (mouseButton == mbMiddle) {
    RunColorDialog(button);
  } else if (mouseButton == mbRight && shift.Has(ssShift) && other.Visible()) {
    // Only a shown colour is copied: a hidden button holds no colour of the caller's.
    button.SetColor(other.Color());
  } else if (mouseButton == mbRight) {
    SetButtonColor(button, RandomColor(button));
  }
}

void TNameEditForm::Color1BtnMouseDown(TObject*, TMouseButton button, TShiftState shift, int, int) {
  ColorBtnMouseDown(*Color1Btn, *Color2Btn, button, shift);
}

void TNameEditForm::Color2BtnMouseDown(TObject*, TMouseButton button, TShiftState shift, int, int) {
  ColorBtnMouseDown(*Color2Btn, *Color1Btn, button, shift);
}

// The menu

void TNameEditForm::BuildColorMenu() {
  // Its tag is the colour of its plus sign, no colour to pick: the item is known by its place.
  AddColorItem(ColorBrighten(ColorWithAlpha(NewCaption->ActiveColor(), 0), 16), L"More colors...");
  AddColorItem(0, L"Random color");
  for (int number = 1; TColor & recent : RecentColors) {
    if (recent == 0) recent = Color1Btn->Color();
    AddColorItem(recent, L"Most recently used color " + std::to_wstring(number++));
  }
  for (int swatch = 0; swatch < kHues * kSwatchesPerHue; ++swatch) {
    const TColor color = SwatchColor(swatch);
    AddColorItem(color, ColorHint(color))->SetBreak(swatch % kSwatchesPerHue == 0 ? mbBarBreak : mbNone);
  }
}

TMenuItem* TNameEditForm::AddColorItem(TColor color, std::wstring hint) {
  // The caption is never drawn, but the mouse highlights no item without one.
  TMenuItem* const item = AddQuickMenuItem(ColMenu->Items(), -1, hint, Bind<&TNameEditForm::ColorItemClick>(this));
  item->SetTag(color);
  item->SetHint(std::move(hint));
  item->OnMeasureItem = Bind<&TNameEditForm::MeasureColorItem>(this);
  item->OnDrawItem = kDrawColorItem;
  return item;
}

void TNameEditForm::ColorBtnBeforePopup(TObject* sender, TPoint& point) {
  FColorTarget = static_cast<TQuickBtn*>(sender);
  point.Y -= DefaultMenuProp().FrameWidth;
  if (ColMenu->Items()->Count() > 0) ColMenu->Items()->Item(kRandomColorItem)->SetTag(RandomColor(*FColorTarget));
}

void TNameEditForm::ColMenuPopup(TObject*) {
  FPickedFromMenu = false;
  FSavedColor = FColorTarget->Color();
}

void TNameEditForm::ColMenuOpenWindow(TObject*, TQuickPopupMenuWindow& window) {
  constexpr float kMinTouchScale = 1.5f;
  constexpr float kRoomNeeded = 400;
  TQuickMenuProp& look = window.Look();
  const TRect room = Screen().MonitorFromPoint(ColMenu->PopupPoint()).WorkareaRect;
  const float wanted = InputDeviceType() == idTouch ? std::max(look.Scale, kMinTouchScale) : look.Scale;
  const float fitting = std::max(1.0f, float(std::min(room.Width(), room.Height())) / kRoomNeeded);
  look.SetScale(std::min(wanted, fitting));
  TintMenu(look, 255);
  RemoveMenuSpacing(look);
}

/// The plate that opens the colour dialog has no colour to show on the button.
void TNameEditForm::ColMenuSelectItem(TObject*, TMenuItem* item) {
  SetButtonColor(*FColorTarget, item && item->MenuIndex() != kMoreColorsItem ? ColorOf(*item) : FSavedColor);
}

void TNameEditForm::MeasureColorItem(TObject* sender, TCanvas& canvas, int& width, int& height) {
  const int size = Round(std::max(1.0f, TQuickPopupMenuWindow::OfCanvas(canvas).Look().Scale) * kSwatchSize) & ~1;
  const int index = static_cast<TMenuItem*>(sender)->MenuIndex();
  width = height = size;
  if (index >= kFirstSwatchItem) return;

  // The first column is as tall as the others. The random colour has about the room of two recent ones.
  const int column = kSwatchesPerHue * size;
  // At most half the column, so that the colours below the plate keep their room.
  const int plate = std::min(Color1Btn->Height(), column / 2);
  const int recent = Ceil(double(column - plate) / (kRecentCount + 2));
  width += 2 * kGap;
  switch (index) {
    case kMoreColorsItem: height = plate; break;
    case kRandomColorItem: height = column - plate - kRecentCount * recent; break;
    default: height = recent;
  }
}

void TNameEditForm::ColorItemClick(TObject* sender) {
  const auto& item = *static_cast<TMenuItem*>(sender);
  // A cancelled colour dialog has picked nothing.
  if (item.MenuIndex() == kMoreColorsItem) {
    FPickedFromMenu = RunColorDialog(*FColorTarget);
  } else {
    SetButtonColor(*FColorTarget, ColorOf(item));
    FPickedFromMenu = true;
  }
}

}  // namespace evo
