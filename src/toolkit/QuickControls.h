// All that a toolkit control is written with.

#pragma once

#include "toolkit/Composition.h"
#include "toolkit/ControlTools.h"
#include "toolkit/Painting.h"
#include "toolkit/QuickGraphicControl.h"
#include "toolkit/QuickWinControl.h"
#include "toolkit/Scrolling.h"
