// Where a control puts its text.

#pragma once

#include <cstdint>

namespace evo {

enum TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };
enum TTextLayout : uint8_t { tlTop, tlCenter, tlBottom };

}  // namespace evo
