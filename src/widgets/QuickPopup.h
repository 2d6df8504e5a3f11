// Quick menus: all that their users need.

#pragma once

#include "widgets/QuickPopup/MenuItem.h"
#include "widgets/QuickPopup/MenuProp.h"
#include "widgets/QuickPopup/MenuWindow.h"
#include "widgets/QuickPopup/PopupMenu.h"
