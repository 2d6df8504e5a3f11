// A BMP is refused with one of our exceptions, or its pixels are exactly those that its format has room for.

#include <cstdlib>

#include "classlib/Streams.h"
#include "graphics/ImageFiles/Bmp.h"

using namespace evo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr size_t kLargestExpansion = 1 << 20;
  TCustomMemoryStream stream({data, size});
  std::optional<TStoredImage> image;
  try {
    image = size > 0 && data[0] == 'B' ? ReadBmpFile(stream) : ReadPackedDIB(stream);
  } catch (const Exception&) {
  }
  if (!image) return 0;

  const auto imageSize = size_t(RowStride(image->Format.Width, image->Format.BitCount) * image->Format.Height);
  if (!image->Compressed) {
    if (image->Data.size() != imageSize) std::abort();
  } else if (imageSize <= kLargestExpansion) {
    // What has been accepted must expand without throwing.
    std::vector<uint8_t> rows(imageSize);
    ExpandRunLengths(image->Data, image->Format, rows.data());
  }
  return 0;
}
