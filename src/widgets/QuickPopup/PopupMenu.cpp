/*
 * Shows a quick menu from the call to its end, and gives the toolkit access to the one that is
 * open. `PopupEx` closes any running menu, lets the program update the items, then builds a
 * session on its own stack and runs the loop on it. Closing, option changes and host navigation
 * reach that session through `TMenuSession::Active`. Handlers may destroy the menu, an item or the
 * opener, so watches are checked before these are used again.
 */
#include "widgets/QuickPopup/PopupMenu.h"

#include "graphics/ImageStrip.h"
#include "toolkit/Hooks.h"
#include "toolkit/LookSettings.h"
#include "widgets/QuickPopup/MenuKeys.h"
#include "widgets/QuickPopup/MenuLoop.h"
#include "widgets/QuickPopup/MenuSession.h"

namespace evo {
namespace {

constinit TWatch<TWinControl> MenuBar;

TMenuSession* SessionOf(const TQuickPopupMenu* menu) {
  return ActiveQuickMenu() == menu ? TMenuSession::Active() : nullptr;
}

/// Lets the program bring the items up to date. Answers whether they are to be shown.
bool Announce(TQuickPopupMenu& menu, TMenuItem* barEntry) {
  if (!barEntry) {
    menu.NotifyPopup();
    return true;
  }
  // `NotifyPopup` runs the program's handlers, which may destroy this menu or the bar's entry, or
  // disable the entry. Both are tested before `OnSelectItem` fires.
  const TWatch alive(&menu);
  const TWatch entry(barEntry);
  if (auto* const entryMenu = dynamic_cast<TQuickPopupMenu*>(entry->GetParentMenu())) {
    entryMenu->SetPopupComponent(menu.PopupComponent());
    entryMenu->NotifyPopup();
  }
  if (!alive || !entry || !entry->Enabled()) return false;
  menu.OnSelectItem(&menu, entry);
  return true;
}

}  // namespace

TQuickPopupMenu::TQuickPopupMenu(TComponent* owner) : TPopupMenu(owner) {}

TQuickPopupMenu::~TQuickPopupMenu() = default;

void TQuickPopupMenu::BeforeDestruction() {
  // Done here and not in the destructor, while the menu is still a whole object.
  CloseWindows();
  TPopupMenu::BeforeDestruction();
}

void TQuickPopupMenu::NotifyPopup() {
  FChosenByDrag = false;
  TPopupMenu::NotifyPopup();
}

void TQuickPopupMenu::PopupEx(int x, int y, TWinControl* menuBar, TMenuItem* fromItem) {
  if (menuBar) SetPopupComponent(menuBar);
  const TWatch alive(this);
  const TWatch shownItem(fromItem ? fromItem : Items());
  const TWatch opener(PopupComponent());
  // Tells an opener that has been destroyed from one that was never set: only the first stops the
  // popup.
  const bool hadOpener = opener != nullptr;
  const auto isIntact = [&] { return alive && shownItem && (opener || !hadOpener); };

  // This menu too, when it runs: a second popup takes over at the new point.
  CloseActiveQuickMenu();
  if (!isIntact()) return;
  SetPopupPoint({x, y});
  if (!Announce(*this, fromItem) || !isIntact()) return;
  if (GlobalHighVisibility()) UseCaptionsAsHints(*shownItem);

  TMenuSession session(*this, menuBar);
  if (session.Open(*shownItem, {x, y})) RunMenuLoop(session);
}

void TQuickPopupMenu::CloseWindows(TQuickPopupMenuWindow* fromWindow) {
  if (TMenuSession* const session = SessionOf(this)) fromWindow ? session->Close(fromWindow) : session->CloseAll();
}

void TQuickPopupMenu::SetOptions(TQuickPopupOptions options) {
  FOptions = options;
  if (TMenuSession* const session = SessionOf(this)) session->UpdateOpacities();
}

TQuickPopupMenu* ActiveQuickMenu() { return TMenuSession::Active() ? TMenuSession::Active()->Menu() : nullptr; }

bool CloseActiveQuickMenu() {
  TQuickPopupMenu* const menu = ActiveQuickMenu();
  if (menu) menu->CloseWindows();
  // The pointer is only compared with null, as the menu may be gone after its closing events.
  return menu != nullptr;
}

bool CloseQuickMenuOnOutsideClick() {
  return IsQuickMenuOpen() && ActiveQuickMenu()->Options().Has(poClickAnyOutside) && CloseActiveQuickMenu();
}

int QuickMenuHostNavigate(int code, int value) {
  if (!IsQuickMenuOpen()) return 0;
  TMenuSession& session = *TMenuSession::Active();
  session.CloseIfOrphaned();
  return NavigateMenu(session, code, value) ? 1 : 0;
}

TWinControl* ActiveMenuBar() { return MenuBar; }

void SetActiveMenuBar(TWinControl* menuBar) { MenuBar = menuBar; }

void InitQuickPopup() {
  ToolkitHooks.IsQuickMenuOpen = IsQuickMenuOpen;
  ToolkitHooks.CloseQuickMenuOnOutsideClick = CloseQuickMenuOnOutsideClick;
  ToolkitHooks.IsMenuWindow = [](const TWinControl& form) {
    return dynamic_cast<const TQuickPopupMenuWindow*>(&form) != nullptr;
  };
}

void FinalizeQuickPopup() {
  // The open menu closes first; the windows that still blink or wait for release are freed next,
  // and the hooks go last.
  CloseActiveQuickMenu();
  FreeMenuWindows();
  ToolkitHooks.IsQuickMenuOpen = nullptr;
  ToolkitHooks.CloseQuickMenuOnOutsideClick = nullptr;
  ToolkitHooks.IsMenuWindow = nullptr;
}

}  // namespace evo
