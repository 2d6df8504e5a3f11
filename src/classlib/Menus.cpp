#include "classlib/Menus.h"

#include <algorithm>
#include <bit>
#include <memory>

#include "classlib/Exceptions.h"
#include "classlib/Win32.h"

namespace evo {
namespace {

/// Carries clicks through the thread's message queue. It and its window exist only while a click is on its way.
class TClickCourier {
 public:
  TClickCourier() {
    const WNDCLASSW windowClass = {.lpfnWndProc = &WindowProc, .hInstance = ThisModule(), .lpszClassName = kClassName};
    RegisterClassW(&windowClass);
    FWindow = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, ThisModule(), nullptr);
  }
  ~TClickCourier() {
    DestroyWindow(FWindow);
    UnregisterClassW(kClassName, ThisModule());
  }

  void Post(TMenuItem* item, TComponent* opener) {
    if (FWindow && PostMessageW(FWindow, WM_COMMAND, 0, 0)) FClicks.push_back({item, opener, opener != nullptr});
  }

 private:
  struct TClick {
    TWatch<TMenuItem> Item;
    TWatch<TComponent> Opener;
    bool HadOpener;
  };

  static constexpr const wchar_t* kClassName = L"TMenuCommandWindow";

  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_COMMAND) return DefWindowProcW(window, message, wParam, lParam);
    Guarded(DeliverOldest);
    return 0;
  }
  static void DeliverOldest();

  HWND FWindow;
  std::vector<TClick> FClicks;
};

constinit std::unique_ptr<TClickCourier> Courier;

void TClickCourier::DeliverOldest() {
  if (!Courier || Courier->FClicks.empty()) return;
  std::vector<TClick>& clicks = Courier->FClicks;
  const TClick click = clicks.front();
  clicks.erase(clicks.begin());
  if (clicks.empty()) Courier.reset();
  if (click.Item && (click.Opener || !click.HadOpener)) click.Item->Click();
}

}  // namespace

void TMenuItem::BeforeDestruction() {
  Clear();
  if (FParent) std::erase(std::exchange(FParent, nullptr)->FItems, this);
  TComponent::BeforeDestruction();
}

void TMenuItem::SetChecked(bool checked) {
  FChecked = checked;
  UncheckRadioSiblings();
}

void TMenuItem::SetRadioItem(bool radioItem) {
  FRadioItem = radioItem;
  UncheckRadioSiblings();
}

void TMenuItem::SetGroupIndex(uint8_t groupIndex) {
  FGroupIndex = groupIndex;
  UncheckRadioSiblings();
}

void TMenuItem::UncheckRadioSiblings() {
  if (!FParent || !FRadioItem || !FChecked) return;
  for (TMenuItem* sibling : FParent->FItems) {
    if (sibling != this && sibling->FRadioItem && sibling->FGroupIndex == FGroupIndex) sibling->FChecked = false;
  }
}

void TMenuItem::SetDefault(bool isDefault) {
  if (isDefault && FParent) {
    for (TMenuItem* sibling : FParent->FItems) sibling->FDefault = false;
  }
  FDefault = isDefault;
}

int TMenuItem::ImageIndex() const { return std::bit_cast<int>(FImageIndex); }

void TMenuItem::SetImageIndex(int imageIndex) { FImageIndex = std::bit_cast<TImageIndexHalves>(imageIndex); }

TMenu* TMenuItem::GetParentMenu() const { return FParent ? FParent->GetParentMenu() : FMenu; }

int TMenuItem::IndexOf(const TMenuItem* item) const {
  const auto found = std::ranges::find(FItems, item);
  return found == FItems.end() ? -1 : int(found - FItems.begin());
}

void TMenuItem::Insert(int index, TMenuItem* item) {
  if (item->FParent || item->FMenu) throw EInvalidOperation("Menu inserted twice");
  if (index < 0 || index > Count()) throw EInvalidOperation("Menu index out of range");
  FItems.insert(FItems.begin() + index, item);
  item->FParent = this;
}

void TMenuItem::Clear() {
  while (!FItems.empty()) {
    TMenuItem* item = FItems.back();
    FItems.pop_back();
    item->FParent = nullptr;
    item->Free();
  }
}

void TMenuItem::Click() {
  if (!FEnabled) return;
  if (FAutoCheck) SetChecked(!FChecked);
  OnClick(this);
}

void TMenuItem::PostClick() {
  const auto* menu = dynamic_cast<TPopupMenu*>(GetParentMenu());
  if (!Courier) Courier = std::make_unique<TClickCourier>();
  Courier->Post(this, menu ? menu->PopupComponent() : nullptr);
}

void TMenuItem::RethinkHotkeys() {
  const TMenu* menu = GetParentMenu();
  if (menu && menu->AutoHotkeys() == maManual) return;

  std::wstring taken;
  for (const TMenuItem* item : FItems) {
    if (item->Visible() && item->TakesHotkey()) taken += GetHotkey(item->FCaption);
  }
  // Only letters and digits can be typed into an open menu.
  const auto isFree = [&](wchar_t character) {
    const wchar_t key = UpperCaseChar(character);
    return ((key >= L'A' && key <= L'Z') || (key >= L'0' && key <= L'9')) && taken.find(key) == taken.npos;
  };
  for (TMenuItem* item : FItems) {
    std::wstring& caption = item->FCaption;
    if (!item->Visible() || !item->TakesHotkey() || GetHotkey(caption)) continue;
    const auto letter = std::ranges::find_if(caption, isFree);
    if (letter == caption.end()) continue;
    taken += UpperCaseChar(*letter);
    caption.insert(letter, L'&');
  }
}

void TMenuItem::RethinkLines() {
  for (TMenuItem* item : FItems) item->FReduced = false;
  const TMenu* menu = GetParentMenu();
  if (menu && menu->AutoLineReduction() == maManual) return;

  // Of the separators in front of an item only the last one shows; at the very top, only if it has a title.
  TMenuItem* line = nullptr;
  bool atTop = true;
  for (TMenuItem* item : FItems) {
    if (!item->FVisible) continue;
    if (item->IsLine()) {
      item->FReduced = true;
      line = item;
      continue;
    }
    if (line) line->FReduced = atTop && line->FCaption.size() == 1;
    line = nullptr;
    atTop = false;
  }
}

bool TMenuItem::AcceptsShortCut() const {
  for (const TMenuItem* parent = FParent; parent; parent = parent->FParent) {
    if (!parent->FVisible || !parent->FEnabled) return false;
  }
  return FVisible;
}

TMenuItem* TMenuItem::FindShortCut(TShortCut shortCut, bool usableOnly) {
  if (FShortCut == shortCut && (!usableOnly || (FEnabled && AcceptsShortCut()))) return this;
  for (TMenuItem* item : FItems) {
    if (TMenuItem* found = item->FindShortCut(shortCut, usableOnly)) return found;
  }
  return nullptr;
}

void TMenu::AfterConstruction() {
  TComponent::AfterConstruction();
  FItems = CreateMenuItem();
  FItems->FMenu = this;
}

TMenuItem* TMenu::CreateMenuItem() { return Create<TMenuItem>(this); }

bool TMenu::IsShortCut(TShortCut shortCut) {
  if (shortCut == 0 || !FItems->FindShortCut(shortCut, false)) return false;
  const TWatch alive(this);
  NotifyPopup();
  TMenuItem* item = alive ? FItems->FindShortCut(shortCut, true) : nullptr;
  if (item) item->Click();
  return item != nullptr;
}

void TPopupMenu::Popup(int x, int y) {
  FPopupPoint = {x, y};
  NotifyPopup();
}

void FinalizeMenus() { Courier.reset(); }

}  // namespace evo
