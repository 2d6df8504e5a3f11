// Buttons: all that their users need.

#pragma once

#include "widgets/MyTransBtn/QuickBtn.h"
#include "widgets/MyTransBtn/SysBtn.h"
