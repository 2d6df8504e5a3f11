// The colour, rectangle, arithmetic and text helpers together, for code that uses several kinds.

#pragma once

#include "support/ColorTools.h"
#include "support/MathTools.h"
#include "support/RectTools.h"
#include "support/TextTools.h"
