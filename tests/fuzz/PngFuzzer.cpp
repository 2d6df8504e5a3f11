// A PNG is refused with one of our exceptions, or has all its pixels. Chance never gets past the checksums, so each
// input is also taken as the contents of chunks and wrapped in valid ones.

#include <fuzzer/FuzzedDataProvider.h>
#include <zlib.h>

#include <cstdlib>

#include "classlib/Png.h"
#include "classlib/Png/Format.h"

using namespace evo;

namespace {

void Check(std::span<const uint8_t> file) {
  TCustomMemoryStream stream(file);
  try {
    const TPngImage image = ReadPng(stream);
    if (std::ssize(image.Pixels) != int64_t{image.Width} * image.Height) std::abort();
  } catch (const Exception&) {
  }
}

std::vector<uint8_t> Header(FuzzedDataProvider& input) {
  std::vector<uint8_t> header;
  const bool anySize = input.ConsumeBool();
  for (int side = 0; side < 2; ++side) {
    AppendBigEndian(header, input.ConsumeIntegralInRange<uint32_t>(0, anySize ? UINT32_MAX : 20));
  }
  // The limits of depth, colour type, compression, filtering and interlace.
  for (const uint8_t limit : {16, 6, 0, 0, 1}) header.push_back(input.ConsumeIntegralInRange<uint8_t>(0, limit));
  return header;
}

std::vector<uint8_t> Deflated(const std::vector<uint8_t>& bytes) {
  uLongf length = compressBound(bytes.size());
  std::vector<uint8_t> packed(length);
  compress2(packed.data(), &length, bytes.data(), bytes.size(), Z_NO_COMPRESSION);
  packed.resize(length);
  return packed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Check({data, size});

  FuzzedDataProvider input(data, size);
  TMemoryStream file;
  file.WriteValue(kPngSignature);
  WritePngChunk(file, "IHDR", Header(input));
  while (input.ConsumeBool()) {
    const char* const type = input.PickValueInArray({"PLTE", "tRNS", "pHYs", "IDAT", "IHDR", "skip"});
    WritePngChunk(file, type, input.ConsumeBytes<uint8_t>(input.ConsumeIntegral<uint8_t>()));
  }
  WritePngChunk(file, "IDAT", Deflated(input.ConsumeRemainingBytes<uint8_t>()));
  WritePngChunk(file, "IEND", {});
  Check(file.Memory());
  return 0;
}
