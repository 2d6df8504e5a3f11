/*
 * Keeps a value in step with a list of strings and lets the user change it by menu, wheel, side
 * buttons or reset. Values skip separators while item indices count them, so `ItemIndexOfValue`
 * and `ValueOfItemIndex` stand between the two wherever they meet. Changes go through
 * `SetValueEx`, which limits the value, refreshes the caption and then notifies. The menu is
 * shared by all combo boxes and is therefore refilled at each opening. Handlers may destroy the
 * combo box, hence the `TWatch` tests after them.
 */
#include "widgets/QuickCombo.h"

#include <algorithm>

#include "classlib/Application.h"
#include "classlib/ScopeExit.h"
#include "support/MathTools.h"
#include "toolkit/TouchTools.h"
#include "widgets/NameEdit.h"

namespace evo {
namespace {

/// With fewer items there is nothing to choose from.
constexpr int kMinMenuItems = 2;
/// How far from the left edge the name dialog opens.
constexpr int kRenameIndent = 32;

// Becomes empty when the menu is destroyed, and the next use then makes a new one.
constinit TWatch<TQuickPopupMenu> SharedMenu;
constinit TQuickMenuItem* ItemInSetUp = nullptr;

/// So that no "&" marks an accelerator.
std::wstring DoubleAmpersands(std::wstring_view text) {
  std::wstring doubled;
  // "R&D" becomes "R&&D".
  for (const wchar_t character : text) doubled.append(character == L'&' ? 2 : 1, character);
  return doubled;
}

}  // namespace

TQuickPopupMenu& SharedComboMenu() {
  if (!SharedMenu) {
    SharedMenu = Create<TQuickPopupMenu>(&Application());
    SharedMenu->SetOptions(SharedMenu->Options() + TQuickPopupOptions{poHideGutter, poHideSubArrows});
  }
  return *SharedMenu;
}

TQuickCombo::TQuickCombo(TComponent* owner) : TCustomQuickBtn(owner) {
  SetOptions(Options() + TTransBtnOptions{tbShowPressed, tbOnOver, tbBorder, tbDownArrow});
  SetOptions2({});
  SetStyle(FS_Glass);
  SetPopupAlign(Popup_Normal);
  // A maximum of -1 stands for "no values"; the side buttons and the wheel test for it before they
  // wrap.
  SetMax(-1);
  FItems.OnChange = Bind<&TQuickCombo::ItemsChanged>(this);
}

void TQuickCombo::Loaded() {
  TCustomQuickBtn::Loaded();
  // That leaves `PopupMenu` to the context-menu handling.
  SetPopupAlign(Popup_Normal);
  // The value was stored unchecked while loading; this limits it to the items and shows it.
  SetValue(FValue);
}

void TQuickCombo::HandleMessage(TMessage& message) {
  if (message.Msg != QM_HASPOPUP) return TCustomQuickBtn::HandleMessage(message);
  message.Result = 1;
}

// Values and items

int TQuickCombo::ItemIndexOfValue(int value) const {
  if (value < 0) return 0;
  // A separator is passed without using up any of `value`. With the items A, -, B, C, value 1 uses
  // its one step on A, skips the separator and stops at index 2.
  int index = 0;
  while (index < FItems.Count() && (IsSeparator(index) || value-- > 0)) ++index;
  return index;
}

int TQuickCombo::ValueOfItemIndex(int index) const {
  int value = index;
  // Subtracts the separators up to and including `index`: in A, -, B, C index 2 gives 1. A
  // separator yields the value of the item before it, and -1 stays -1, which is how an empty list
  // gets its maximum.
  for (int i = 0; i <= index && i < FItems.Count(); ++i) value -= IsSeparator(i);
  return value;
}

void TQuickCombo::ListOfferedItems(TStringList& list) const {
  // The index travels with the text, so an item can still be traced to its place in `FItems` after
  // sorting.
  for (int index = 0; index < FItems.Count(); ++index) list.Add(FItems[index], index);
  if (Options2().Has(tbSorted)) list.Sort();
}

/// The wheel's order: separators are no values, so they take no place in it and the wheel never lands on one.
std::vector<int> TQuickCombo::OfferedValues() const {
  TStringList selectable;
  for (int index = 0; index < FItems.Count(); ++index)
    if (!IsSeparator(index)) selectable.Add(FItems[index], selectable.Count());
  selectable.Sort();
  std::vector<int> values;
  // The object is the value that the item had before sorting. Pear, -, Apple, Fig have the values
  // 0, 1 and 2 and give {1, 2, 0}.
  for (int position = 0; position < selectable.Count(); ++position) values.push_back(int(selectable.Objects(position)));
  return values;
}

int TQuickCombo::ValueToSortedPos(int value) const {
  if (!Options2().Has(tbSorted)) return value;
  const std::vector<int> values = OfferedValues();
  const auto found = std::ranges::find(values, value);
  return found == values.end() ? 0 : int(found - values.begin());
}

int TQuickCombo::SortedPosToValue(int position) const {
  if (!Options2().Has(tbSorted)) return position;
  const std::vector<int> values = OfferedValues();
  return values.empty() ? 0 : values[size_t(std::clamp(position, 0, int(values.size()) - 1))];
}

std::wstring TQuickCombo::CurrentItem() const {
  const int index = ItemIndexOfValue(FValue);
  // The index equals the item count when the value names no item, so it needs the check.
  return FItems.HasIndex(index) ? FItems[index] : std::wstring();
}

void TQuickCombo::ItemsChanged(TObject*) {
  SetOption(tbDownArrow, FItems.Count() >= kMinMenuItems);
  // The range must come before the value, which is limited by it. Setting the same value again
  // also refreshes the caption after an item's text has changed.
  SetMax(ValueOfItemIndex(FItems.Count() - 1));
  SetValue(FValue);
}

void TQuickCombo::SetValueEx(int value, bool notify) {
  if (IsLoading()) {
    FValue = value;
    return;
  }
  const TWatch alive(this);
  // The lower limit is applied last and wins when the maximum is -1; `std::clamp` does not allow
  // limits in that order.
  value = std::max(std::min(value, Max()), Min());
  const bool changed = std::exchange(FValue, value) != value;
  // Runs for an unchanged value too, since the text behind it may be new.
  ShowValue();
  if (alive && changed && notify) OnChange(this);
}

void TQuickCombo::ShowValue() {
  if (Options().Has(tbGlyphFromValue)) SetILIndex(FValue);
  if (Options().Has(tbNoText)) return;
  const TWatch alive(this);
  // Doubled before the handler sees it, so an "&" that the handler adds is not doubled.
  std::wstring text = DoubleAmpersands(CurrentItem());
  OnGetText(this, FValue, text);
  if (alive) SetCaption(text);
}

// The menu

void TQuickCombo::OpenMenu() {
  // The menu that is open may be the shared one, whose items are then in use.
  if (FItems.Count() < kMinMenuItems || CloseActiveQuickMenu()) return;
  // The previous user may have been another combo box, so handler, items and alignment are all set
  // anew.
  TQuickPopupMenu& menu = SharedComboMenu();
  menu.OnOpenWindow = OnOpenWindow;
  menu.Items()->Clear();
  menu.SetAlignment(Options().Has(tbLeftPopupAlign) ? paRight : paLeft);
  BuildMenu(menu.Items(), Bind<&TQuickCombo::ItemClick>(this));
  OpenPopup({&menu, PopupAlign() == Popup_Top ? Popup_Top : Popup_Bottom, true});
}

void TQuickCombo::BuildMenu(TMenuItem* root, TNotifyEvent onClick) {
  TStringList offered;
  ListOfferedItems(offered);
  const TScopedValue undivided(MenuPathSeparator, std::wstring_view());
  // The tag comes from the object, so each menu item carries its index in `FItems` even in a
  // sorted menu.
  BuildQuickMenuFromStrings(root, offered, Options2().Has(tbNoTree) ? bmAlternating : bmSubmenus, 0, onClick,
                            Bind<&TQuickCombo::SetUpItem>(this), {bfTagFromObject});
}

TQuickMenuItem* TQuickCombo::ItemBeingSetUp() { return ItemInSetUp; }

void TQuickCombo::SetUpItem(TQuickMenuItem& item) {
  if (!item.OnClick) return;
  const int index = int(item.Tag());
  if (FHints.HasIndex(index)) item.SetHint(FHints[index]);
  item.SetDefault(index == ItemIndexOfValue(FValue));

  // Published only while the handler runs; the previous pointer is restored on leaving.
  const TScopedValue published(ItemInSetUp, &item);
  TCIFlags flags;
  OnGetItemFlags(this, index, flags);
  // Flags only add to the item's state; one that is absent leaves the item as it was built.
  if (flags.Has(CIDisabled)) item.SetEnabled(false);
  if (flags.Has(CIHidden)) item.SetVisible(false);
  if (flags.Has(CIBreak)) item.SetBreak(mbBarBreak);
  if (flags.Has(CIChecked)) item.SetChecked(true);
  if (flags.Has(CICheckable)) item.SetAutoCheck(true);
}

void TQuickCombo::ItemClick(TObject* sender) {
  SetValueEx(ValueOfItemIndex(int(static_cast<TMenuItem*>(sender)->Tag())), true);
}

// Input

void TQuickCombo::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft && IsTouchEmulatedMouse(this, shift)) return;
  const bool steps = button == mbX1 || button == mbX2;
  const bool resets = button == mbMiddle || (shift.Has(ssAlt) && HasDefault());
  if (button == mbRight && !resets) return TCustomQuickBtn::MouseDown(button, shift, x, y);

  const TWatch alive(this);
  OnMouseDown(this, button, shift, x, y);
  if (!alive) return;
  // The side buttons step even with Alt held, because `steps` is tested before `resets`.
  if (!steps) return resets ? ResetByMouse(shift) : OpenMenu();
  // Steps in the order of the values, even when the menu is sorted, and wraps: with a maximum of
  // 2, value 2 goes on to 0.
  if (Max() >= 0) SetValueEx(WrapIndex(FValue + (button == mbX1 ? 1 : -1), Max() + 1), true);
}

void TQuickCombo::ResetByMouse(TShiftState shift) {
  const TWatch alive(this);
  // Resetting can run handlers, and so may the calls after it, so each is guarded separately.
  ResetToDefault();
  if (alive) EndPress(shift);
  if (alive) SetMouseCapture(false);
  if (alive) RefreshHot();
}

void TQuickCombo::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  const TWatch alive(this);
  TCustomQuickBtn::MouseUp(button, shift, x, y);
  if (alive && button == mbRight && Options().Has(tbCanEdit)) Rename();
}

bool TQuickCombo::DoMouseWheel(TShiftState shift, int delta, TPoint screenPos) {
  const TWatch alive(this);
  // While a window of this thread holds the mouse, the wheel is swallowed and changes nothing.
  if (GetCapture() || TCustomQuickBtn::DoMouseWheel(shift, delta, screenPos) || !alive) return true;
  if (Max() < 0) return false;
  // Turning the wheel towards the user gives a negative delta and moves one place forward.
  const int step = (delta < 0) - (delta > 0);
  // Steps through positions, not values. With the sorted values {1, 2, 0}, value 0 is at position
  // 2; one step forward wraps to position 0, which is value 1.
  SetValueEx(SortedPosToValue(WrapIndex(ValueToSortedPos(FValue) + step, Max() + 1)), true);
  if (alive) RefreshHot();
  return true;
}

void TQuickCombo::Rename() {
  const TWatch alive(this);
  // Kept because the current value may change while the dialog is open.
  const int value = FValue;
  // The value counts selectable entries only, so the entry it names is found past the separators.
  std::wstring name = CurrentItem();
  if (!AskForName(ClientToScreen({Metrics().ScaleInt(kRenameIndent), Height() / 2}), name) || !alive) return;
  OnAcceptEdit(this, name);
  if (!alive) return;
  // Looked up only now, as the items may have changed during the dialog or in the handler.
  if (const int index = ItemIndexOfValue(value); FItems.HasIndex(index)) FItems.Put(index, std::move(name));
}

bool TQuickCombo::AskForName(TPoint screenPos, std::wstring& name) {
  return EditName(screenPos.X, screenPos.Y, L"Name", name, 0, {});
}

}  // namespace evo
