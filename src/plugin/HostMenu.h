// The items that the host adds to a parameter's context menu.

#pragma once

#include "classlib/Event.h"

namespace evo {

class TMenuItem;
class TVantixPlug;

/// Replaces whatever follows the first `keepCount` items of `menu` with the host's items for the parameter, and hides a
/// separator that ends the kept ones. Each new item's Tag is its number, which hoRunMenuItem takes.
void AppendHostMenuItems(const TVantixPlug& plug, TMenuItem& menu, int paramIndex, int keepCount, TNotifyEvent onClick);

}  // namespace evo
