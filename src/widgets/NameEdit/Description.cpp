// The components of the name dialog. `SetUp` decides which of them show, and how large they are.

#include "classlib/Graphics.h"
#include "graphics/Glyphs.h"
#include "widgets/NameEdit/NameEditForm.h"

namespace evo {
namespace {

constexpr TSize kClientSize{233, 75};
constexpr TColor kBackColor = 0x2B2721;
constexpr TColor kNameColor = 0xF5F0E7;
constexpr int kMagnifierIcon = 102;
/// The margin under the name, which the title bar lies in.
constexpr int kTitleRoom = 22;

}  // namespace

// The order matters. The inherited call comes first because `CloseBtn`, `MenuBtn` and `NewCaption`
// are used below without being created here. The menus come before the buttons, which are handed
// the menu pointers.
void TNameEditForm::Describe() {
  TTWBaseVectorForm::Describe();
  SetClientSize(kClientSize.Width, kClientSize.Height);
  SetColor(kBackColor);
  Font().SetName(L"Arial");
  // The form sees each key before the focused control does, so the shortcuts work while the name
  // is being edited.
  SetKeyPreview(true);
  OnCreate = Bind<&TNameEditForm::FormCreate>(this);
  OnActivate = Bind<&TNameEditForm::FormActivate>(this);
  OnKeyDown = Bind<&TNameEditForm::NameEditKeyDown>(this);

  DescribeMenus();
  DescribeColorButtons();
  DescribeSearchLabel();
  DescribeIconButton();
  DescribeTitleButtons();
  DescribeNameEdit();
}

void TNameEditForm::DescribeMenus() {
  // Shared by the colour and icon menus, which are grids; the presets menu keeps its default
  // options.
  constexpr TQuickPopupOptions kGridOptions{poHideGutter, poHideSubArrows, poMultiAlphaBlend, poScrollOnMouseWheel};

  ColMenu = AddMenu(Bind<&TNameEditForm::ColMenuOpenWindow>(this));
  ColMenu->SetOptions(kGridOptions);
  ColMenu->OnPopup = Bind<&TNameEditForm::ColMenuPopup>(this);
  ColMenu->OnSelectItem = Bind<&TNameEditForm::ColMenuSelectItem>(this);

  IconMenu = AddMenu(Bind<&TNameEditForm::IconMenuOpenWindow>(this));
  IconMenu->SetOptions(kGridOptions);
  // Stops the menu from dropping separator lines that come first, last or doubled.
  IconMenu->SetAutoLineReduction(maManual);
  IconMenu->OnPopup = Bind<&TNameEditForm::IconMenuPopup>(this);
  IconMenu->OnSelectItem = Bind<&TNameEditForm::IconMenuSelectItem>(this);

  PresetsMenu = AddMenu(Bind<&TNameEditForm::PresetsMenuOpenWindow>(this));
  PresetsMenu->SetAutoLineReduction(maManual);
}

TQuickPopupMenu* TNameEditForm::AddMenu(TOnOpenWindow onOpenWindow) {
  auto* menu = Create<TQuickPopupMenu>(this);
  // Otherwise the menu would add accelerator marks to the captions by itself.
  menu->SetAutoHotkeys(maManual);
  // A right click must not open the menu: on a colour button it picks a random colour or copies
  // the other one.
  menu->SetAutoPopup(false);
  menu->OnOpenWindow = onOpenWindow;
  return menu;
}

void TNameEditForm::DescribeColorButtons() {
  Color1Btn = AddColorButton(1, 43, Bind<&TNameEditForm::Color1BtnMouseDown>(this));
  Color1Btn->SetHint(L"|^^F2 / F3^Select color");
  Color1Btn->SetTopLeftCorner(BC_Arrow_Out_H);
  Color1Btn->SetBottomLeftCorner(BC_Arrow_Out_H);

  Color2Btn = AddColorButton(2, 45, Bind<&TNameEditForm::Color2BtnMouseDown>(this));
  Color2Btn->SetHint(L"|^d^^F2 / F3^Select color 2 (Shift + right click to copy color 1)");
  Color2Btn->SetTopRightCorner(BC_Arrow_Out_H);
  Color2Btn->SetBottomRightCorner(BC_Arrow_Out_H);
  // Stays hidden unless `SetUpColors` is given a second colour other than `kNoValue`.
  Color2Btn->Hide();
}

/// The buttons show no caption, so they need no font of their own.
TQuickBtn* TNameEditForm::AddColorButton(int number, int height, TMouseEvent onMouseDown) {
  auto* button = Create<TQuickBtn>(this);
  button->SetTag(number);
  // Spans x from 233 to 275, just beyond the right edge of the client area that `Describe` sets.
  button->SetBounds(kClientSize.Width, 2, 42, height);
  button->SetMargins({0, 2, 2, 2});
  button->SetAlignWithMargins(true);
  button->SetCursor(crHandPoint);
  // Only a starting colour. `SetUpColors` replaces it on a button that it shows, and the colour of
  // a hidden button is not handed back to the caller.
  button->SetColor(0x666057);
  button->SetOptions({tbTransparent});
  button->SetStyle(FS_ColorBtn);
  // Both colour buttons share this one menu. `ColorBtnBeforePopup` notes which of them opened it,
  // and the menu's handlers then colour that one.
  button->SetPopupMenu(ColMenu);
  button->SetPopupButton(mbLeft);
  button->BeforePopup = Bind<&TNameEditForm::ColorBtnBeforePopup>(this);
  // The menu takes the left button; this handler acts on the middle and right ones.
  button->OnMouseDown = onMouseDown;
  button->SetParent(this);
  return button;
}

void TNameEditForm::DescribeSearchLabel() {
  SearchLabel = Create<TQuickLabel>(this);
  SearchLabel->SetTag(-1);
  SearchLabel->SetBounds(2, 2, 21, 25);
  // The same top and bottom margins as the name's, so that the two line up.
  SearchLabel->SetMargins({2, 2, 0, kTitleRoom});
  SearchLabel->SetAlignWithMargins(true);
  SearchLabel->SetAlign(alLeft);
  SearchLabel->SetOptions({loAutoWidth, loVCenterUpper, loTransparent, loNoClicks, loNoMoveUp});
  // Detached from the form's font, so that a change there does not overwrite the glyph font set
  // next.
  SearchLabel->SetParentFont(false);
  SearchLabel->QuickFont().SetName(kGlyphFontPreset);
  SearchLabel->QuickFont().SetColor(kNameColor);
  // An empty label would only take room beside the name.
  SearchLabel->SetCaption(std::wstring{IconGlyph(kMagnifierIcon)});
  SearchLabel->SetParent(this);
}

void TNameEditForm::DescribeIconButton() {
  // With `scNone` a click runs no command on the form, and the button only opens its menu. The
  // colour is borrowed from `CloseBtn`, which must exist by now.
  IconBtn = AddGlyphButton(scNone, kGlyphAnyIcon, CloseBtn->Color(), alLeft, 0);
  // Set before the bounds, which are relative to the parent.
  IconBtn->SetParent(this);
  IconBtn->SetBounds(23, 0, 29, 29);
  // Reaches 2 units lower than the name does: 22 - 2 leaves a margin of 20.
  IconBtn->SetMargins({0, 0, 0, kTitleRoom - 2});
  IconBtn->SetHint(L"|^^F5^Icon");
  IconBtn->SetOptions({tbDirectClick, tbTransparent});
  IconBtn->SetSpacing(0);
  IconBtn->SetPopupMenu(IconMenu);
  IconBtn->SetPopupAlign(Popup_Bottom);
  IconBtn->SetPopupButton(mbLeft);
  IconBtn->BeforePopup = Bind<&TNameEditForm::IconBtnBeforePopup>(this);
}

void TNameEditForm::DescribeTitleButtons() {
  NewCaption->SetTextLeft(45);
  NewCaption->QuickFont().SetName(L"P_TitleBar");

  MenuBtn->Show();
  MenuBtn->SetHint(L"|Presets");
  MenuBtn->SetMargins({0, 1, 0, 1});
  MenuBtn->SetPopupMenu(PresetsMenu);
  // The same handler as the icon button's, so a change to it affects both menus.
  MenuBtn->BeforePopup = Bind<&TNameEditForm::IconBtnBeforePopup>(this);

  // `scModalOk` sets the form's modal result to `mrOk`, which `EditNameColorIcon` takes as
  // acceptance; the Enter key set below does the same as a click.
  OkBtn = AddGlyphButton(scModalOk, kGlyphTick, 0x00A5FF, alLeft, MenuBtn->BoundsRect().Right);
  OkBtn->SetHint(L"|Accept");
  OkBtn->SetAccelKey(VK_RETURN);
  OkBtn->QuickFont().SetName(kGlyphFontFile);
  OkBtn->QuickFont().SetHeight(20);

  CloseBtn->SetAlign(alLeft);
  // Left-aligned controls line up by their left edges, so this puts the button after `OkBtn`,
  // which in turn was placed after `MenuBtn`. Each needs the bounds of the one before it.
  CloseBtn->SetLeft(OkBtn->BoundsRect().Right);
  CloseBtn->SetMargins({0, 1, 3, 1});
}

void TNameEditForm::DescribeNameEdit() {
  NameEdit = Create<TQuickEdit>(this);
  // Of the client height of 75, the margins of 2 above and 22 below leave at most 51 for the name.
  NameEdit->SetMargins({2, 2, 2, kTitleRoom});
  NameEdit->SetAlignWithMargins(true);
  NameEdit->SetAlign(alClient);
  NameEdit->SetBorderStyle(bsNone);
  NameEdit->SetAlpha(0);
  NameEdit->SetTransparent(true);
  NameEdit->SetParentFont(false);
  NameEdit->QuickFont().SetName(L"P_Large");
  NameEdit->QuickFont().SetColor(kNameColor);
  // The editor sets its own range as it lays its line out.
  NameEdit->SetOptions({qmSingleLine, qmNoUnfocus});
  NameEdit->SetText(L"Name");
  NameEdit->SetTabStop(true);
  NameEdit->SetParent(this);
}

void TNameEditForm::FormCreate(TObject*) {
  ApplyStyleMetrics(fsFlat);
  SetStyle(fsFlat);
  SetOptions(Options() + wpNoFocusAnim);

  // The title and its buttons are dim, so that the name stands out; a button lights up under the mouse.
  const TColor bright = NewCaption->TextActiveColor();
  const TColor dim = ColorBrighten(Color(), 64);
  for (TSysBtn* button : {CloseBtn, MenuBtn, OkBtn, IconBtn}) {
    button->SetColor(bright);
    // The icon button stands beside the name and not in the title, so it stays bright.
    button->QuickFont().SetColor(button == IconBtn ? bright : dim);
  }
  NewCaption->SetTextInactiveColor(dim);
  // Overwrites the colour that `bright` was read from, so it has to come after that.
  NewCaption->SetTextActiveColor(dim);

  NameEdit->SetTextMargins(1, 0);
  // An aligned caption would take a strip of the client area away from the name, which fills what
  // is left.
  NewCaption->SetAlign(alNone);
}

}  // namespace evo
