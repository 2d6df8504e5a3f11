// The combo box: a button whose value selects one of its items, from a menu that all combo boxes share.

#pragma once

#include <vector>

#include "classlib/StringList.h"
#include "widgets/MyTransBtn/CustomQuickBtn.h"

namespace evo {

enum TCIFlag : uint8_t {
  CIDisabled,
  CIHidden,
  CIBreak,  ///< The item starts a new column.
  CIChecked,
  CICheckable,  ///< A click toggles the tick.
};
using TCIFlags = TSet<TCIFlag, uint8_t>;

/// A value counts the items that can be selected; an index counts the separators too.
class TQuickCombo : public TCustomQuickBtn {
 public:
  explicit TQuickCombo(TComponent* owner);

  /// "-" is a separator and "-Title" a titled one. The range, the caption and the arrow follow every change.
  TStringList& Items() { return FItems; }
  const TStringList& Items() const { return FItems; }
  void SetItems(const TStringList& items) { FItems.Assign(items); }
  /// By index, the hints of the menu's items.
  TStringList& Hints() { return FHints; }
  void SetHints(const TStringList& hints) { FHints.Assign(hints); }

  /// While loading, the value waits for its items.
  void SetValueEx(int value, bool notify) override;

  /// 0 for a negative value, and the number of items for one beyond the last.
  int ItemIndexOfValue(int value) const;
  int ValueOfItemIndex(int index) const;
  /// A position counts the values in the order in which they are offered.
  int ValueToSortedPos(int value) const;
  int SortedPosToValue(int position) const;

  /// Adds an item for each of `Items`, with its index as its tag.
  virtual void BuildMenu(TMenuItem* root, TNotifyEvent onClick);
  /// Inside `OnGetItemFlags`, the item that the flags are for; else null.
  static TQuickMenuItem* ItemBeingSetUp();

  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  bool DoMouseWheel(TShiftState shift, int delta, TPoint screenPos) override;

  /// The user has renamed the current item; the handler may adjust the name.
  TEvent<void(TObject* sender, std::wstring& text)> OnAcceptEdit;
  /// While the menu is built. The handler must leave the combo box and its items as they are.
  TEvent<void(TObject* sender, int itemIndex, TCIFlags& flags)> OnGetItemFlags;
  TOnOpenWindow OnOpenWindow;

 protected:
  /// Lets the user edit a name, and answers whether it was confirmed. The combo box may be gone by then.
  virtual bool AskForName(TPoint screenPos, std::wstring& name);

  void Loaded() override;
  void HandleMessage(TMessage& message) override;

 private:
  bool IsSeparator(int index) const { return GetSeparatorKind(FItems[index]) != skNone; }
  std::wstring CurrentItem() const;
  /// The items in the order in which they are offered, each with its index as its object.
  void ListOfferedItems(TStringList& list) const;
  std::vector<int> OfferedValues() const;
  void ItemsChanged(TObject* sender);
  void ShowValue();

  void OpenMenu();
  void SetUpItem(TQuickMenuItem& item);
  void ItemClick(TObject* sender);
  void ResetByMouse(TShiftState shift);
  void Rename();

  TStringList FItems;
  TStringList FHints;
};

/// Made on first use; the application owns it.
TQuickPopupMenu& SharedComboMenu();

}  // namespace evo
