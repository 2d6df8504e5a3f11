/*
 * Reads and writes PNG chunks, each a big-endian length, a four-letter type, the data and a CRC,
 * and converts big-endian numbers for the code that fills or parses chunks. The CRC covers the
 * type and the data but not the length.
 */
#include "classlib/Png/Format.h"

#include <zlib.h>

#include "classlib/Png.h"

namespace evo {
namespace {

constexpr size_t kTypeLength = 4;

uint32_t ChunkCrc(std::string_view type, std::span<const uint8_t> data) {
  const uLong crc = crc32_z(0, reinterpret_cast<const Bytef*>(type.data()), type.size());
  // A null buffer would start the sum afresh.
  return static_cast<uint32_t>(data.empty() ? crc : crc32_z(crc, data.data(), data.size()));
}

uint32_t ReadNumber(TStream& stream) { return ReadBigEndian(stream.ReadValue<std::array<uint8_t, 4>>().data()); }
// The swap puts the high byte first on a little-endian processor: 13 goes out as 00 00 00 0D.
void WriteNumber(TStream& stream, uint32_t value) { stream.WriteValue(__builtin_bswap32(value)); }

}  // namespace

TPngChunk ReadPngChunk(TStream& stream) {
  const uint32_t length = ReadNumber(stream);
  TPngChunk chunk{std::string(kTypeLength, '\0')};
  stream.ReadBuffer(chunk.Type.data(), kTypeLength);
  chunk.Data = stream.ReadBytes(length);
  if (ReadNumber(stream) != ChunkCrc(chunk.Type, chunk.Data)) throw EPngError("PNG chunk fails its CRC");
  return chunk;
}

// `type` must be exactly four characters long: four are written, but the CRC runs over the whole
// view.
void WritePngChunk(TStream& stream, std::string_view type, std::span<const uint8_t> data) {
  WriteNumber(stream, static_cast<uint32_t>(data.size()));
  stream.WriteBuffer(type.data(), kTypeLength);
  stream.WriteBuffer(data.data(), data.size());
  WriteNumber(stream, ChunkCrc(type, data));
}

uint32_t ReadBigEndian(const uint8_t* bytes) {
  // The shifted bytes are widened first, as 0x80 or more shifted by 24 would not fit an int.
  return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

void AppendBigEndian(std::vector<uint8_t>& bytes, uint32_t value) {
  for (const int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<uint8_t>(value >> shift));
}

}  // namespace evo
