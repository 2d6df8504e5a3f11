/*
 * Rebuilds the tail of a parameter's context menu: the items after the kept ones are freed, then
 * the host is asked for its own, one number at a time.
 */
#include "plugin/HostMenu.h"

#include "classlib/Menus.h"
#include "classlib/Utf8.h"
#include "plugin/VP_PlugClass.h"
#include "plugin/VP_PlugHost.h"

namespace evo {

void AppendHostMenuItems(const TVantixPlug& plug, TMenuItem& menu, int paramIndex, int keepCount,
                         TNotifyEvent onClick) {
  // The range test comes first because keepCount - 1 must be a valid index.
  if (keepCount > 0 && keepCount <= menu.Count() && menu.Item(keepCount - 1)->IsLine()) {
    menu.Item(keepCount - 1)->SetVisible(false);
  }
  while (menu.Count() > keepCount) menu.Items().back()->Free();

  TMenu* const parentMenu = menu.GetParentMenu();
  // Numbers count up from 0, and the first one without an offer ends the list.
  for (int number = 0;; ++number) {
    const auto* offer =
        AsPointer<const THostMenuItem>(plug.Host().Dispatch(plug.Tag(), hoGetMenuItem, paramIndex, number));
    if (!offer) return;
    TMenuItem* const item = parentMenu ? parentMenu->CreateMenuItem() : Create<TMenuItem>(&menu);
    item->SetCaption(FromUtf8(offer->Caption));
    item->SetTag(number);
    item->SetChecked(offer->Flags & hiChecked);
    item->SetEnabled(!(offer->Flags & hiDisabled));
    item->OnClick = onClick;
    menu.Add(item);
  }
}

}  // namespace evo
