// A TGA is refused with one of our exceptions, or brings either no pixels or those that its format has room for.

#include <cstdlib>

#include "classlib/Streams.h"
#include "graphics/ImageFiles/Tga.h"

using namespace evo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TCustomMemoryStream stream({data, size});
  try {
    const auto image = ReadTgaFile(stream);
    if (image && !image->Data.empty() &&
        std::ssize(image->Data) != RowStride(image->Format.Width, image->Format.BitCount) * image->Format.Height) {
      std::abort();
    }
  } catch (const Exception&) {
  }
  return 0;
}
