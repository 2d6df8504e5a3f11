// What the PNG reader and writer share: chunks, byte order and the row filters' prediction.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "classlib/Streams.h"

namespace evo {

inline constexpr std::array<uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
inline constexpr uint8_t kPngUnitMetre = 1;

enum TPngFilter : uint8_t { pngFilterNone, pngFilterSub, pngFilterUp, pngFilterAverage, pngFilterPaeth };

struct TPngChunk {
  std::string Type;
  std::vector<uint8_t> Data;
};

/// Checks the chunk's CRC.
TPngChunk ReadPngChunk(TStream& stream);
void WritePngChunk(TStream& stream, std::string_view type, std::span<const uint8_t> data);

uint32_t ReadBigEndian(const uint8_t* bytes);
void AppendBigEndian(std::vector<uint8_t>& bytes, uint32_t value);

/// The neighbour that lies nearest to left + above − aboveLeft.
inline int PaethPrediction(int left, int above, int aboveLeft) {
  const int toLeft = std::abs(above - aboveLeft);
  const int toAbove = std::abs(left - aboveLeft);
  const int toAboveLeft = std::abs(left + above - 2 * aboveLeft);
  if (toLeft <= toAbove && toLeft <= toAboveLeft) return left;
  return toAbove <= toAboveLeft ? above : aboveLeft;
}

}  // namespace evo
