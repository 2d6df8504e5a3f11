// The model of a menu: a tree of items, their shortcuts, and the road of a click. Showing it is left to descendants.

#pragma once

#include <string>
#include <vector>

#include "classlib/Component.h"
#include "classlib/Hotkeys.h"
#include "classlib/Types.h"

namespace evo {

class TCanvas;
class TMenu;

enum TMenuBreak : uint8_t { mbNone, mbBreak, mbBarBreak };
enum TMenuAutoFlag : uint8_t { maAutomatic, maManual };
enum TPopupAlignment : uint8_t { paLeft, paRight, paCenter };
enum TTrackButton : uint8_t { tbRightButton, tbLeftButton };

enum TOwnerDrawFlag : uint8_t { odSelected, odDisabled, odDefault };
using TOwnerDrawState = TSet<TOwnerDrawFlag>;

/// An item is freed with its parent item, whoever owns it, and leaves its parent when it is freed.
class TMenuItem : public TComponent {
 public:
  explicit TMenuItem(TComponent* owner) : TComponent(owner) {}

  const std::wstring& Caption() const { return FCaption; }
  void SetCaption(std::wstring caption) { FCaption = std::move(caption); }
  const std::wstring& Hint() const { return FHint; }
  void SetHint(std::wstring hint) { FHint = std::move(hint); }
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool enabled) { FEnabled = enabled; }
  /// Also false for a separator that `RethinkLines` found needless.
  bool Visible() const { return FVisible && !FReduced; }
  void SetVisible(bool visible) { FVisible = visible; }
  /// Whether the item starts a new column, and how.
  TMenuBreak Break() const { return FBreak; }
  void SetBreak(TMenuBreak value) { FBreak = value; }
  TShortCut ShortCut() const { return FShortCut; }
  void SetShortCut(TShortCut shortCut) { FShortCut = shortCut; }
  int HelpContext() const { return FHelpContext; }
  void SetHelpContext(int context) { FHelpContext = context; }

  /// Checking a radio item unchecks the radio items of its group among its siblings.
  bool Checked() const { return FChecked; }
  void SetChecked(bool checked);
  bool RadioItem() const { return FRadioItem; }
  void SetRadioItem(bool radioItem);
  uint8_t GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(uint8_t groupIndex);
  /// A click toggles `Checked` before `OnClick` runs.
  bool AutoCheck() const { return FAutoCheck; }
  void SetAutoCheck(bool autoCheck) { FAutoCheck = autoCheck; }
  /// Making an item the default takes that from its siblings.
  bool Default() const { return FDefault; }
  void SetDefault(bool isDefault);

  struct TImageIndexHalves {
    uint16_t Low = 0xFFFF;
    uint16_t High = 0xFFFF;
  };
  /// −1 at first.
  int ImageIndex() const;
  void SetImageIndex(int imageIndex);
  TImageIndexHalves* GetFImageIndexPtr() { return &FImageIndex; }

  /// A separator: the caption begins with "-". What follows is its title.
  virtual bool IsLine() const { return FCaption.starts_with(L'-'); }

  TMenuItem* Parent() const { return FParent; }
  /// The menu at the root of the item's tree, if any.
  TMenu* GetParentMenu() const;
  /// The position among its siblings; −1 without a parent.
  int MenuIndex() const { return FParent ? FParent->IndexOf(this) : -1; }

  int Count() const { return int(FItems.size()); }
  const std::vector<TMenuItem*>& Items() const { return FItems; }
  TMenuItem* Item(int index) const { return FItems.at(size_t(index)); }
  int IndexOf(const TMenuItem* item) const;
  void Add(TMenuItem* item) { Insert(Count(), item); }
  /// Throws `EInvalidOperation` for an index out of range or an item that is in a menu already.
  void Insert(int index, TMenuItem* item);
  /// Frees the children.
  void Clear();

  /// Does nothing for a disabled item.
  virtual void Click();
  /// Has `Click` run when the thread next dispatches its messages, so after `Popup` has returned. The click is dropped
  /// when the item, or the component that the menu was opened for, is destroyed before that.
  void PostClick();

  /// Unless the menu's `AutoHotkeys` is manual, marks a letter that no sibling uses in each child that has no hotkey.
  void RethinkHotkeys();
  /// Unless the menu's `AutoLineReduction` is manual, hides the separators that have nothing to separate or to head.
  void RethinkLines();

  TNotifyEvent OnClick;
  TEvent<void(TObject* sender, TCanvas& canvas, int& width, int& height)> OnMeasureItem;
  TEvent<void(TObject* sender, TCanvas& canvas, const TRect& rect, bool selected)> OnDrawItem;
  TEvent<void(TObject* sender, TCanvas& canvas, const TRect& rect, TOwnerDrawState state)> OnAdvancedDrawItem;

 protected:
  void BeforeDestruction() override;

  /// Whether the shortcut is in force: the item is visible, and every parent visible and enabled.
  virtual bool AcceptsShortCut() const;
  /// Whether an "&" in the caption marks a hotkey.
  virtual bool TakesHotkey() const { return !IsLine(); }

 private:
  friend TMenu;

  void UncheckRadioSiblings();
  TMenuItem* FindShortCut(TShortCut shortCut, bool usableOnly);

  TMenuItem* FParent = nullptr;
  TMenu* FMenu = nullptr;
  std::vector<TMenuItem*> FItems;
  std::wstring FCaption;
  std::wstring FHint;
  TImageIndexHalves FImageIndex;
  int FHelpContext = 0;
  TShortCut FShortCut = 0;
  TMenuBreak FBreak = mbNone;
  uint8_t FGroupIndex = 0;
  bool FEnabled = true;
  bool FVisible = true;
  bool FReduced = false;
  bool FChecked = false;
  bool FRadioItem = false;
  bool FAutoCheck = false;
  bool FDefault = false;
};

class TMenu : public TComponent {
 public:
  explicit TMenu(TComponent* owner) : TComponent(owner) {}

  /// The root item, whose children are the menu's top items.
  TMenuItem* Items() const { return FItems; }
  /// A new item of the kind that this menu is made of, owned by the menu and not yet inserted.
  virtual TMenuItem* CreateMenuItem();

  TMenuAutoFlag AutoHotkeys() const { return FAutoHotkeys; }
  void SetAutoHotkeys(TMenuAutoFlag flag) { FAutoHotkeys = flag; }
  TMenuAutoFlag AutoLineReduction() const { return FAutoLineReduction; }
  void SetAutoLineReduction(TMenuAutoFlag flag) { FAutoLineReduction = flag; }

  /// Clicks the enabled item whose shortcut this is, and answers whether there was one. The menu first gets the chance
  /// to bring its items up to date, as when it opens.
  bool IsShortCut(TShortCut shortCut);

 protected:
  void AfterConstruction() override;
  /// The items are about to be used.
  virtual void NotifyPopup() {}

 private:
  TMenuItem* FItems = nullptr;
  TMenuAutoFlag FAutoHotkeys = maAutomatic;
  TMenuAutoFlag FAutoLineReduction = maAutomatic;
};

class TPopupMenu : public TMenu {
 public:
  explicit TPopupMenu(TComponent* owner) : TMenu(owner) {}

  /// Opens the menu at a point of the screen. This one only records the point and notifies; it has no window to show.
  virtual void Popup(int x, int y);
  /// Fires `OnPopup`.
  void NotifyPopup() override { OnPopup(this); }

  TPoint PopupPoint() const { return FPopupPoint; }
  void SetPopupPoint(TPoint point) { FPopupPoint = point; }
  /// What the menu was opened for; null once that is destroyed.
  TComponent* PopupComponent() const { return FPopupComponent; }
  void SetPopupComponent(TComponent* component) { FPopupComponent = component; }

  /// Which edge of the menu lies at the popup point.
  TPopupAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TPopupAlignment alignment) { FAlignment = alignment; }
  /// Whether a control that names this menu opens it at a right click.
  bool AutoPopup() const { return FAutoPopup; }
  void SetAutoPopup(bool autoPopup) { FAutoPopup = autoPopup; }
  TTrackButton TrackButton() const { return FTrackButton; }
  void SetTrackButton(TTrackButton button) { FTrackButton = button; }
  int HelpContext() const { return Items()->HelpContext(); }
  void SetHelpContext(int context) { Items()->SetHelpContext(context); }

  TNotifyEvent OnPopup;

 private:
  TWatch<TComponent> FPopupComponent;
  TPoint FPopupPoint;
  TPopupAlignment FAlignment = paLeft;
  TTrackButton FTrackButton = tbRightButton;
  bool FAutoPopup = true;
};

/// Drops the clicks that are still on their way.
void FinalizeMenus();

}  // namespace evo
