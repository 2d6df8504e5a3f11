#include "widgets/NameEdit/NameEditForm.h"

#include <algorithm>
#include <cmath>

#include "classlib/Application.h"
#include "classlib/Screen.h"
#include "support/RectTools.h"
#include "toolkit/ControlTools.h"
#include "widgets/QuickPopup.h"

namespace evo {
namespace {

constexpr int kDefaultFontHeight = 19;
constexpr int kNameWidthInLines = 7;
constexpr double kColorButtonAspect = 0.85;
/// How far the title bar may reach into the point of the colour button.
constexpr int kTitleOverlap = 8;
/// How far the dialog's corner lies beyond the mouse.
constexpr int kMouseOverlap = 9;
constexpr int kPresetsPerColumn = 10;

}  // namespace

void TNameEditForm::SetUp(std::wstring_view title, const TNameColor& values, TColor color2, int fontHeight,
                          TNameEditFlags flags) {
  ResetMinMax();
  SetCaption(title);
  NameEdit->QuickFont().SetHeight(std::abs(float(fontHeight == 0 ? kDefaultFontHeight : fontHeight)));
  ShowName(values.Name);
  NameEdit->SetVisible(!flags.Has(neHideName));
  SearchLabel->SetVisible(flags.Has(neSearchLabel));
  SetUpIcon(values.Icon);
  SetUpColors(values.Color, flags.Has(neSecondColor) ? color2 : kNoValue);

  // Without the name there is room for all of the title bar's buttons, shown or not.
  const int lineHeight = NameEdit->QuickFont().GetLineSpacing();
  const int nameWidth = NameEdit->Visible() ? kNameWidthInLines * lineHeight : CloseBtn->BoundsRect().Right;
  MenuBtn->SetVisible(flags.Has(nePresets));
  if (MenuBtn->Visible()) BuildPresetsMenu();

  Arrange(nameWidth, lineHeight);
  ApplyPopupScaling(this);
}

void TNameEditForm::ShowName(std::wstring_view name) {
  NameEdit->SetText(name);
  NameEdit->SelectAll();
}

// Layout

void TNameEditForm::Arrange(int nameWidth, int lineHeight) {
  const int height = NameEdit->Margins().Top + lineHeight + NameEdit->Margins().Bottom;
  const int width = nameWidth + height * (Color1Btn->Visible() + Color2Btn->Visible());
  SetInnerBounds(kNoValue, kNoValue, width, height);
  LockSizeToFrame();

  for (TSysBtn* button : {MenuBtn, OkBtn}) button->SetMargins({0, 1, -1, 1});
  for (TQuickBtn* button : {Color2Btn, Color1Btn}) {
    button->SetLeft(0);
    button->SetAlign(alRight);
    button->SetWidth(button->Visible() ? Round(kColorButtonAspect * button->Height()) : 0);
  }
  PlaceTitleBar();
}

void TNameEditForm::PlaceTitleBar() {
  const TRect inner = GetFrameInnerRect();
  const int top = NameEdit->Visible() ? NameEdit->BoundsRect().Bottom - 1
                                      : inner.Bottom - Color1Btn->Margins().Bottom - NewCaption->Height() + 1;
  int right = inner.Width() + NewCaption->TextRightGap() + 2;
  for (const TQuickBtn* button : {Color1Btn, Color2Btn}) {
    if (button->Visible()) right = std::min(right, button->Left() + kTitleOverlap);
  }
  const int margin = NewCaption->Margins().Left;
  NewCaption->SetBounds(margin - 2, top, right - margin, NewCaption->Height());
  NewCaption->SetTextLeft(CloseBtn->BoundsRect().Right);
}

void TNameEditForm::Place(TPoint point) {
  const auto [width, height] = GetFrameInnerRect().Size();
  TMonitor monitor;
  if (point.X != kAtMouse) {
    point.Y -= Round(0.5 * NameEdit->Height()) + NameEdit->Margins().Top;
    monitor = Screen().MonitorFromRect(Bounds(point.X, point.Y, width, height));
  } else if (POINT mouse; GetCursorPos(&mouse)) {
    const int overlap = Metrics().ScaleInt(kMouseOverlap);
    point = {mouse.x + overlap - width, mouse.y + overlap - height};
    monitor = Screen().MonitorFromPoint({mouse.x, mouse.y});
  } else {
    return SetPosition(poScreenCenter);
  }

  const TRect room = RectInflated(monitor.WorkareaRect, -(NCBorder().Top + 1));
  SetInnerBounds(std::min(room.Right - width, std::max(room.Left, point.X)),
                 std::min(room.Bottom - height, std::max(room.Top, point.Y)), width, height);
}

// Input

bool TNameEditForm::PickFromMenu(TCustomQuickBtn& button) {
  FPickedFromMenu = false;
  button.ShowPopup(ppAtCursor);
  // The click is still in the queue.
  Application().ProcessMessages();
  return FPickedFromMenu;
}

/// A finger has no keyboard to type a name on.
void TNameEditForm::FormActivate(TObject*) {
  if (InputDeviceType() == idTouch && MenuBtn->Visible()) MenuBtn->ShowPopup(ppAtButton);
}

void TNameEditForm::NameEditKeyDown(TObject*, uint16_t& key, TShiftState shift) {
  TQuickBtn& colorButton = shift.Has(ssShift) && Color2Btn->Visible() ? *Color2Btn : *Color1Btn;
  switch (key) {
    case VK_RETURN: SetModalResult(mrOk); break;
    // The editor keeps typed characters to itself, so the close button never sees its accelerator.
    case VK_ESCAPE: Close(); break;
    case VK_F2:
    case VK_F3:
      if (colorButton.Visible())
        SetButtonColor(colorButton, key == VK_F2 ? RandomColor(colorButton) : RecentColors.front());
      break;
    case VK_F5: NameAfterIcon(); break;
    default: return;
  }
  key = 0;
}

// The look of the menus

void TNameEditForm::TintMenu(TQuickMenuProp& look, int alpha) const {
  look.SetColorsFromBase(ColorBrighten(Color(), 164), OpaqueColor(SwapRedBlue(NameEdit->SelColor())));
  look.Alpha = alpha;
}

/// Makes a grid of a menu: its items touch each other and the frame.
void TNameEditForm::RemoveMenuSpacing(TQuickMenuProp& look) {
  look.Margins = {};
  look.GutterlessInset = look.ArrowlessInset = look.ColumnGap = 0;
}

// The presets menu

void TNameEditForm::BuildPresetsMenu() {
  for (const TNameColor& preset : RecentPresets) {
    if (preset.Color != 0) AddPresetItem(preset);
  }
  const bool hasRecents = !FPresets.empty();
  for (int line = 0; const TNameColor& preset : ReadPresetsFile(PresetsFileName)) {
    TQuickMenuItem* const item = AddPresetItem(preset);
    // A file may head its presets with titles.
    if (GetSeparatorKind(preset.Name) != skNone) item->SetFlags({});
    if (line == 0 && hasRecents) item->SetBreak(mbBreak);
    if (line > 0 && line % kPresetsPerColumn == 0) item->SetBreak(mbBarBreak);
    ++line;
  }
}

TQuickMenuItem* TNameEditForm::AddPresetItem(const TNameColor& preset) {
  FPresets.push_back(preset);
  TQuickMenuItem* const item =
      AddQuickMenuItem(PresetsMenu->Items(), -1, preset.Name, Bind<&TNameEditForm::PresetClick>(this));
  // A name shows as it was typed: a leading "-" or an "&" in it means nothing.
  item->SetFlags({qmfNormalCaption});
  return item;
}

void TNameEditForm::PresetsMenuOpenWindow(TObject*, TQuickPopupMenuWindow& window) { TintMenu(window.Look(), 250); }

void TNameEditForm::PresetClick(TObject* sender) {
  // The preset is kept whole: a tag would cut the colour to 24 bits and the icon to a byte, and lose "no value".
  const TNameColor& preset = FPresets.at(size_t(static_cast<TMenuItem*>(sender)->MenuIndex()));
  if (preset.Color != kNoValue) SetButtonColor(*Color1Btn, preset.Color);
  if (preset.Icon != kNoValue) SetIcon(preset.Icon);
  NameEdit->SetText(preset.Name);
  SetModalResult(mrOk);
}

}  // namespace evo
