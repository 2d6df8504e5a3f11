#include "widgets/QuickPopup/PopupMenu.h"

#include "graphics/ImageStrip.h"

namespace evo {

TQuickPopupMenu::TQuickPopupMenu(TComponent* owner) : TPopupMenu(owner) {}

TQuickPopupMenu::~TQuickPopupMenu() = default;

void TQuickPopupMenu::BeforeDestruction() { TPopupMenu::BeforeDestruction(); }

void TQuickPopupMenu::NotifyPopup() {
  FChosenByDrag = false;
  TPopupMenu::NotifyPopup();
}

void TQuickPopupMenu::PopupEx(int x, int y, TWinControl*, TMenuItem*) { TPopupMenu::Popup(x, y); }

void TQuickPopupMenu::CloseWindows(TQuickPopupMenuWindow*) {}

void TQuickPopupMenu::SetOptions(TQuickPopupOptions options) { FOptions = options; }

TQuickPopupMenu* ActiveQuickMenu() { return nullptr; }

bool CloseActiveQuickMenu() { return false; }

}  // namespace evo
