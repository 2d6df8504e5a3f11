// The editor's context menu, which also holds its shortcuts.

#include "classlib/Clipboard.h"
#include "widgets/QuickMemo.h"
#include "widgets/QuickPopup/PopupMenu.h"

// Needs <windows.h> before it.
#include <shellapi.h>

namespace evo {

// Builds the editor's own popup menu from a table and runs its commands on the memo that owns it.
// Each item carries its command as a tag, which ties together the three steps: construction stores
// it, the popup notification derives visibility, enabling and the check mark from it, and a click
// dispatches on it. Nothing about the memo's state is cached here, so the items are only as
// current as the last notification. The memo creates the menu on first request, unless another
// menu has been assigned to it.
class TQuickCustomMemo::TContextMenu : public TQuickPopupMenu {
 public:
  explicit TContextMenu(TQuickCustomMemo* memo) : TQuickPopupMenu(memo), FMemo(*memo) {}

  /// Runs before a shortcut too.
  void NotifyPopup() override;

 protected:
  void AfterConstruction() override;

 private:
  /// An item's tag.
  enum TCommand : uint8_t {
    // Zero, so entries that name no command, the separators, get it by default; they stay visible
    // and a click on them does nothing.
    cmNone,
    cmUndo,
    cmCut,
    cmCopy,
    cmPaste,
    cmClear,
    cmSelectAll,
    cmCharacterMap,
    cmEdit,
    cmZoomIn,
    cmZoomOut
  };

  struct TEntry {
    const wchar_t* Caption;
    TCommand Command = cmNone;
    /// With Ctrl.
    int Key = 0;
  };

  bool IsVisible(TCommand command) const;
  bool IsEnabled(TCommand command) const;
  void ItemClick(TObject* sender);
  void ToggleEditing();

  TQuickCustomMemo& FMemo;
};

void TQuickCustomMemo::TContextMenu::AfterConstruction() {
  static constexpr TEntry kEntries[] = {
      {L"Undo", cmUndo, 'Z'},
      {L"-"},
      {L"Cut", cmCut, 'X'},
      {L"Copy", cmCopy, 'C'},
      {L"Paste", cmPaste, 'V'},
      {L"Clear", cmClear, VK_DELETE},
      {L"-"},
      {L"Select all", cmSelectAll, 'A'},
      {L"-"},
      {L"Character map", cmCharacterMap, 'M'},
      {L"-"},
      {L"Edit", cmEdit, 'E'},
      {L"-View"},
      {L"Zoom in", cmZoomIn, VK_UP},
      {L"Zoom out", cmZoomOut, VK_DOWN},
  };
  TQuickPopupMenu::AfterConstruction();
  for (const TEntry& entry : kEntries) {
    TMenuItem* const item = AddQuickMenuItem(Items(), -1, entry.Caption, Bind<&TContextMenu::ItemClick>(this));
    item->SetTag(entry.Command);
    item->SetShortCut(ShortCut(entry.Key, /*shift=*/false, /*ctrl=*/true, /*alt=*/false));
    item->SetAutoCheck(entry.Command == cmEdit);
  }
}

void TQuickCustomMemo::TContextMenu::NotifyPopup() {
  for (TMenuItem* item : Items()->Items()) {
    const auto command = TCommand(item->Tag());
    item->SetVisible(IsVisible(command));
    item->SetEnabled(IsEnabled(command));
    item->SetChecked(command == cmEdit && FMemo.IsEditable());
  }
  // Comes last, so that the base class already finds the items up to date.
  TQuickPopupMenu::NotifyPopup();
}

bool TQuickCustomMemo::TContextMenu::IsVisible(TCommand command) const {
  switch (command) {
    case cmCharacterMap: return FMemo.IsEditable();
    // Asks for the access mode that was set, not the effective one, so the item stays visible
    // after it has made the text read-only and can turn editing back on.
    case cmEdit: return FMemo.AccessMode() == qmFull && !FMemo.IsSingleLine();
    case cmZoomIn:
    case cmZoomOut: return FMemo.CanZoom();
    default: return true;
  }
}

bool TQuickCustomMemo::TContextMenu::IsEnabled(TCommand command) const {
  switch (command) {
    case cmUndo: return FMemo.CanUndo();
    case cmCut:
    // Password text cannot be copied, which disables both of these as well.
    case cmClear: return FMemo.CanCopy() && FMemo.IsEditable();
    case cmCopy: return FMemo.CanCopy();
    case cmPaste: return FMemo.IsEditable() && ClipboardHasText();
    default: return true;
  }
}

void TQuickCustomMemo::TContextMenu::ItemClick(TObject* sender) {
  // The caret's position, which a read-only text has too, so that a zoom keeps its line in place there as well.
  const TPoint caret = FMemo.CaretPoint() - FMemo.ScrollPos();
  switch (TCommand(static_cast<TMenuItem*>(sender)->Tag())) {
    case cmNone: break;
    case cmUndo: FMemo.Undo(); break;
    case cmCut: FMemo.CutSelection(); break;
    case cmCopy: FMemo.CopySelection(); break;
    case cmPaste: FMemo.Paste(); break;
    case cmClear: FMemo.DeleteSelection(); break;
    case cmSelectAll: FMemo.SelectAll(); break;
    case cmCharacterMap: ShellExecuteW(nullptr, L"open", L"charmap", nullptr, nullptr, SW_SHOWNORMAL); break;
    case cmEdit: ToggleEditing(); break;
    // The point is relative to the view, as `ZoomTo` adds the scroll position back to find the
    // character to hold. One step changes the font height by 1, so 12 becomes 13.
    case cmZoomIn: FMemo.Zoom(1, caret); break;
    case cmZoomOut: FMemo.Zoom(-1, caret); break;
  }
}

// `AccessMode` itself never changes here: from `qmFull` the effective access goes to `qmReadOnly`,
// and the next click restores `qmFull`.
void TQuickCustomMemo::TContextMenu::ToggleEditing() {
  const TWatch memo(&FMemo);
  memo->SetEffectiveAccess(memo->IsEditable() ? qmReadOnly : memo->AccessMode());
  // The change of access drops the focus, whose handlers may destroy the editor, hence the watch.
  // An editor that has become editable takes the focus back.
  if (memo && memo->IsEditable()) memo->SetFocus();
}

TPopupMenu* TQuickCustomMemo::GetPopupMenu() {
  // A view-only text gets just an assigned menu, or null.
  if (PopupMenu() || FEffectiveAccess == qmViewOnly) return PopupMenu();
  if (!FContextMenu) FContextMenu = Create<TContextMenu>(this);
  return static_cast<TContextMenu*>(FContextMenu.Get());
}

}  // namespace evo
