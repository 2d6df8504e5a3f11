// The name dialog's icon. The tags of the button and of the menu's items are icon ids.

#include <algorithm>

#include "classlib/Screen.h"
#include "graphics/DIBmp.h"
#include "graphics/Glyphs.h"
#include "widgets/NameEdit/IconTable.h"
#include "widgets/NameEdit/NameEditForm.h"
#include "widgets/QuickPopup.h"

namespace evo {
namespace {

constexpr int kButtonGlyphHeight = 16;
/// The arrow of a button without an icon takes its size from the font.
constexpr int kButtonArrowHeight = 26;
constexpr int kCellSize = 44;
constexpr int kCellGlyphHeight = 32;
constexpr int kCellGlyphAlpha = 248;

constexpr auto kMeasureIconItem = [](TObject*, TCanvas& canvas, int& width, int& height) {
  width = height = Round(TQuickPopupMenuWindow::OfCanvas(canvas).Look().Scale * kCellSize);
};

}  // namespace

// The button

void TNameEditForm::SetUpIcon(int icon) {
  IconBtn->SetVisible(icon != kNoValue);
  if (!IconBtn->Visible()) return;
  IconBtn->QuickFont().SetName(kGlyphFontFile);
  FIconFont.SetName(kGlyphFontFile);
  BuildIconMenu();
  SetIcon(icon);
}

void TNameEditForm::SetIcon(int icon) {
  const bool hasGlyph = icon > kNoIcon;
  IconBtn->SetTag(icon);
  IconBtn->SetCaption(hasGlyph ? std::wstring{IconGlyph(icon)} : std::wstring());
  IconBtn->SetOption(tbDownArrow, !hasGlyph);
  IconBtn->QuickFont().SetHeight(float(Metrics().ScaleInt(hasGlyph ? kButtonGlyphHeight : kButtonArrowHeight)));
}

void TNameEditForm::NameAfterIcon() {
  const TMixerIcon* const entry = std::ranges::find(IconTable, Icon(), &TMixerIcon::Id);
  if (Icon() > kNoIcon && entry != std::end(IconTable)) ShowName(entry->Name);
}

// The menu

void TNameEditForm::BuildIconMenu() {
  for (const auto& [id, name] : IconTable) {
    const bool isTitle = id < kNoIcon;
    TMenuItem* const item = AddQuickMenuItem(IconMenu->Items(), -1, isTitle ? name : std::wstring{IconGlyph(id)});
    item->SetTag(isTitle ? -1 : id);
    if (id == kIconColumnTitle) item->SetBreak(mbBarBreak);
    if (isTitle) continue;
    item->SetHint(name);
    item->OnClick = Bind<&TNameEditForm::IconItemClick>(this);
    item->OnMeasureItem = kMeasureIconItem;
    item->OnDrawItem = Bind<&TNameEditForm::DrawIconItem>(this);
  }
}

/// Also for the presets button, whose menu then hangs from the dialog's bottom left corner.
void TNameEditForm::IconBtnBeforePopup(TObject*, TPoint& point) {
  point.X -= MenuBtn->Left();
  point.Y += Height() - NewCaption->Top() - MenuBtn->BoundsRect().Bottom - Metrics().ThinLineWidth;
}

void TNameEditForm::IconMenuPopup(TObject*) {
  FSavedIcon = Icon();
  for (TMenuItem* item : IconMenu->Items()->Items()) item->SetDefault(!item->IsLine() && item->Tag() == FSavedIcon);
}

void TNameEditForm::IconMenuOpenWindow(TObject*, TQuickPopupMenuWindow& window) {
  TQuickMenuProp& look = window.Look();
  // So that the tallest column fits, each 100 pixels of the desktop allow an eighth of the scale.
  look.SetScale(std::min(look.Scale, float(Round(Screen().DesktopHeight() * 0.01)) * 0.125f));
  TintMenu(look, 250);
  RemoveMenuSpacing(look);
  FIconFont.SetHeight(float(Round(look.Scale * kCellGlyphHeight)));
}

void TNameEditForm::IconMenuSelectItem(TObject*, TMenuItem* item) {
  SetIcon(item && !item->IsLine() ? int(item->Tag()) : FSavedIcon);
}

void TNameEditForm::DrawIconItem(TObject* sender, TCanvas& canvas, const TRect& rect, bool selected) {
  const TQuickPopupMenuWindow& window = TQuickPopupMenuWindow::OfCanvas(canvas);
  const TColor color = selected ? window.Look().HighlightTextColor : window.Look().TextColor;
  window.DIB()->DrawText(FIconFont, static_cast<TMenuItem*>(sender)->Caption(), rect, tfNoPrefix | tfVCenter | tfCenter,
                         ColorToPixel(color), kCellGlyphAlpha);
}

void TNameEditForm::IconItemClick(TObject* sender) {
  SetIcon(int(static_cast<TMenuItem*>(sender)->Tag()));
  FPickedFromMenu = true;
}

}  // namespace evo
