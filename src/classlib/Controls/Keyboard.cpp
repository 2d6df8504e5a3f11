// The focus, and a key's way to the focused control. The message loop is the host's and knows nothing of shortcuts or
// dialog keys, so all of that happens once the message has reached our window.

#include <algorithm>

#include "classlib/Controls/Children.h"
#include "classlib/Form.h"
#include "classlib/Hotkeys.h"
#include "classlib/Menus.h"
#include "classlib/ScopeExit.h"

namespace evo {
namespace {

/// Against a host that answers a key by sending it back to its plug-in.
bool PassingKeyToHost = false;

/// With which answer to WM_GETDLGCODE a control keeps the key for itself; 0 for a key that is no dialog key.
constexpr LRESULT DialogCodeFor(WPARAM key) {
  switch (key) {
    case VK_TAB: return DLGC_WANTALLKEYS | DLGC_WANTTAB;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: return DLGC_WANTALLKEYS | DLGC_WANTARROWS;
    case VK_RETURN:
    case VK_ESCAPE: return DLGC_WANTALLKEYS;
    default: return 0;
  }
}

/// The host has translated the key before dispatching it, so the character of a consumed key is on its way already.
void DropTypedCharacter(HWND window, UINT keyMsg) {
  if (!window || (keyMsg != WM_KEYDOWN && keyMsg != WM_SYSKEYDOWN)) return;
  const UINT charMsg = keyMsg == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
  MSG typed;
  // A request to quit passes any filter, so look before taking.
  if (PeekMessageW(&typed, window, charMsg, charMsg, PM_NOREMOVE) && typed.message == charMsg) {
    PeekMessageW(&typed, window, charMsg, charMsg, PM_REMOVE);
  }
}

bool PreviewsKeys(const TWinControl* control) {
  const auto* form = dynamic_cast<const TForm*>(control);
  return form && form->KeyPreview();
}

}  // namespace

// Focus

bool TWinControl::CanFocus() const {
  // The root's visibility does not count: a form's active control may be chosen before the form is shown.
  return Enabled() && !IsDestroying() && (!Parent() || (Visible() && Parent()->CanFocus()));
}

void TWinControl::SetFocus() {
  if (!CanFocus()) return;
  if (TForm* form = GetParentForm(this)) return form->FocusControl(this);
  if (Showing()) ::SetFocus(FHandle);
}

void TWinControl::GiveUpFocus() {
  const TWatch form(GetParentForm(Parent()));
  if (!form || form->IsDestroying() || !ContainsControl(form->ActiveControl())) return;
  form->SetActiveControl(nullptr);
  if (form && !form->ActiveControl()) form->SetFocusedControl(form);
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) {
  for (TWinControl* child : FTabList) {
    list.push_back(child);
    child->GetTabOrderList(list);
  }
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool forward, bool tabStopsOnly) {
  std::vector<TWinControl*> order;
  GetTabOrderList(order);
  if (!forward) std::ranges::reverse(order);
  if (const auto place = std::ranges::find(order, current); place != order.end()) std::ranges::rotate(order, place + 1);
  const auto next = std::ranges::find_if(
      order, [=](const TWinControl* control) { return control->CanFocus() && (control->TabStop() || !tabStopsOnly); });
  return next == order.end() ? nullptr : *next;
}

// Shortcuts and dialog keys

void TWinControl::RouteKeyMessage(TMessage& message) {
  const TWatch alive(this);
  const HWND window = FHandle;
  if (Perform(CN_BASE + message.Msg, message.WParam, message.LParam) == 0 && alive) return TControl::WndProc(message);
  DropTypedCharacter(window, message.Msg);
}

bool TWinControl::ReflectKey(const TMessage& message) {
  const auto key = uint16_t(message.WParam);
  const auto wants = [this](LRESULT codes) { return (Perform(WM_GETDLGCODE) & codes) != 0; };
  const TWatch alive(this);
  switch (message.Msg) {
    case CN_KEYDOWN:
      if (IsMenuShortCut(message) || !alive) return true;
      return DialogCodeFor(key) && !wants(DialogCodeFor(key)) && Root()->DialogKey(key, message.LParam);
    case CN_SYSKEYDOWN: return IsMenuShortCut(message);
    case CN_CHAR: return !wants(DLGC_WANTALLKEYS | DLGC_WANTCHARS) && Root()->DialogChar(key, message.LParam);
    default: return key != VK_SPACE && Root()->DialogChar(key, message.LParam);
  }
}

bool TWinControl::IsMenuShortCut(const TMessage& message) {
  const TShiftState shift = KeyDataToShiftState(message.LParam);
  const TShortCut shortCut = ShortCut(int(message.WParam), shift.Has(ssShift), shift.Has(ssCtrl), shift.Has(ssAlt));
  for (TWatch control(this); control; control = control ? control->Parent() : nullptr) {
    TPopupMenu* const menu = control->GetPopupMenu();
    if (!menu) continue;
    menu->SetPopupComponent(control);
    if (menu->IsShortCut(shortCut)) return true;
  }
  return false;
}

bool TWinControl::DialogKey(uint16_t key, LPARAM keyData) {
  return AnyChild([=](TControl& child) { return child.Visible() && child.DialogKey(key, keyData); });
}

bool TWinControl::DialogChar(wchar_t character, LPARAM keyData) {
  return AnyChild([=](TControl& child) { return child.Visible() && child.DialogChar(character, keyData); });
}

// The control's own keys

bool TWinControl::DeliverKey(TMessage& message, void (*deliver)(TWinControl& control, TMessage& message)) {
  std::vector<TWatch<TWinControl>> receivers;
  for (TWinControl* control = this; control; control = control->Parent()) {
    if (control == this ? !FControlStyle.Has(csNoStdEvents) : PreviewsKeys(control)) receivers.emplace_back(control);
  }
  const TWatch alive(this);
  for (; !receivers.empty() && message.WParam != 0; receivers.pop_back()) {
    if (receivers.back()) deliver(*receivers.back(), message);
    if (!alive) message.WParam = 0;
  }
  return message.WParam == 0;
}

bool TWinControl::DoKeyDown(TMessage& message) {
  return DeliverKey(message, [](TWinControl& control, TMessage& keyMessage) {
    auto key = uint16_t(keyMessage.WParam);
    control.KeyDown(key, KeyDataToShiftState(keyMessage.LParam));
    keyMessage.WParam = key;
  });
}

bool TWinControl::DoKeyUp(TMessage& message) {
  return DeliverKey(message, [](TWinControl& control, TMessage& keyMessage) {
    auto key = uint16_t(keyMessage.WParam);
    control.KeyUp(key, KeyDataToShiftState(keyMessage.LParam));
    keyMessage.WParam = key;
  });
}

bool TWinControl::DoKeyPress(TMessage& message) {
  return DeliverKey(message, [](TWinControl& control, TMessage& keyMessage) {
    auto character = wchar_t(keyMessage.WParam);
    control.KeyPress(character);
    keyMessage.WParam = character;
  });
}

void TWinControl::WMKey(TMessage& message) {
  const bool down = message.Msg == WM_KEYDOWN || message.Msg == WM_SYSKEYDOWN;
  const auto consumedBy = [&](TWinControl* control) {
    return down ? control->DoKeyDown(message) : control->DoKeyUp(message);
  };
  if (consumedBy(this)) return;
  TWinControl* const root = Root();
  if (!root->FParentWindow) return DefaultHandler(message);

  if (PassingKeyToHost || (root != this && !PreviewsKeys(root) && consumedBy(root))) return;
  const TScopedValue passing(PassingKeyToHost, true);
  message.Result = SendMessageW(root->FParentWindow, message.Msg, std::exchange(message.WParam, 0), message.LParam);
}

}  // namespace evo
