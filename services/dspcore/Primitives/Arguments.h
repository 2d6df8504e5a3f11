// What all primitives do with their arguments: check them, and find the rows of an image.
#pragma once

#include <cstddef>

#include "services/include/Primitives.h"

namespace evo {

/// The status that a primitive owes for these arguments; `ippStsNoErr` (false) lets it go ahead.
template <class... TElements>
TIppStatus Refusal(int32_t length, const TElements*... pointers) {
  if ((... || !pointers)) return ippStsNullPtrErr;
  return length > 0 ? ippStsNoErr : ippStsSizeErr;
}

template <class... TElements>
TIppStatus Refusal(TIppSize size, const TElements*... pointers) {
  return Refusal(size.Height > 0 ? size.Width : 0, pointers...);
}

/// The rows of an image region.
template <class TByte>
struct TRows {
  TByte* First;
  int32_t Step;

  TByte* operator[](ptrdiff_t row) const { return First + row * Step; }
};

using TSourceRows = TRows<const uint8_t>;
using TTargetRows = TRows<uint8_t>;

}  // namespace evo
