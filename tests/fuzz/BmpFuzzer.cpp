// A BMP is refused with one of our exceptions, or its pixels are exactly those that its format has room for. Chance
// seldom gets past the header, so each input is also put behind a plausible one, with and without a file header that
// places the pixels somewhere.

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdlib>

#include "classlib/Streams.h"
#include "graphics/ImageFiles/Bmp.h"

using namespace evo;

namespace {

void Check(std::span<const uint8_t> bytes, decltype(&ReadBmpFile) read) {
  constexpr size_t kLargestExpansion = 1 << 20;
  TCustomMemoryStream stream(bytes);
  std::optional<TStoredImage> image;
  try {
    image = read(stream);
  } catch (const Exception&) {
  }
  if (!image) return;

  const auto imageSize = size_t(RowStride(image->Format.Width, image->Format.BitCount) * image->Format.Height);
  if (!image->Compressed) {
    if (image->Data.size() != imageSize) std::abort();
  } else if (imageSize <= kLargestExpansion) {
    // What has been accepted must expand without throwing.
    std::vector<uint8_t> rows(imageSize);
    ExpandRunLengths(image->Data, image->Format, rows.data());
  }
}

std::array<int32_t, 10> InfoHeader(FuzzedDataProvider& input) {
  const int32_t width = input.ConsumeIntegralInRange(1, 40);
  const int32_t height = input.ConsumeIntegralInRange(-8, 8);
  const int32_t bitCount = input.PickValueInArray({1, 4, 8, 16, 24, 32});
  const int32_t compression = input.ConsumeIntegralInRange(0, 3);
  const int32_t imageSize = input.ConsumeIntegralInRange(0, 60);
  const int32_t colors = input.ConsumeIntegralInRange(0, 2);
  return {40, width, height, 1 | bitCount << 16, compression, imageSize, 0, 0, colors, 0};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Check({data, size}, ReadBmpFile);
  Check({data, size}, ReadPackedDIB);

  FuzzedDataProvider input(data, size);
  const auto pixelOffset = input.ConsumeIntegralInRange<uint32_t>(0, 200);
  TMemoryStream packed;
  packed.WriteValue(InfoHeader(input));
  const auto rest = input.ConsumeRemainingBytes<uint8_t>();
  packed.WriteBuffer(rest.data(), rest.size());
  Check(packed.Memory(), ReadPackedDIB);

  TMemoryStream file;
  file.WriteValue(std::array<uint8_t, 2>{'B', 'M'});
  file.WriteValue(std::array<uint32_t, 3>{0, 0, pixelOffset});
  file.WriteBuffer(packed.Memory().data(), packed.Memory().size());
  Check(file.Memory(), ReadBmpFile);
  return 0;
}
