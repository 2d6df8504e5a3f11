/*
 * Checks how memory streams move, grow and refuse what lies outside their bounds.
 */
#include "classlib/Streams.h"

#include <gtest/gtest.h>

namespace evo {
namespace {

std::vector<uint8_t> BytesOf(const TCustomMemoryStream& stream) {
  return {stream.Memory().begin(), stream.Memory().end()};
}

// Position 2 takes the low byte 4 first, then 5, which makes the size 4. Seeking on to 6 leaves
// the size alone; only the write there grows the stream and zeroes bytes 4 and 5.
TEST(MemoryStream, OverwritesGrowsAndFillsGapsWithZeros) {
  TMemoryStream stream(std::vector<uint8_t>{1, 2, 3});
  stream.Seek(-1, soEnd);
  stream.WriteValue<uint16_t>(0x0504);
  stream.Seek(2, soCurrent);
  EXPECT_EQ(stream.Size(), 4);
  stream.WriteValue<uint8_t>(6);
  EXPECT_EQ(BytesOf(stream), (std::vector<uint8_t>{1, 2, 4, 5, 0, 0, 6}));
}

TEST(MemoryStream, StaysWithinItsBounds) {
  const uint8_t bytes[] = {1, 2, 3};
  TCustomMemoryStream stream(bytes);
  EXPECT_THROW(stream.ReadValue<uint32_t>(), EReadError);
  EXPECT_THROW(stream.WriteValue<uint8_t>(0), EWriteError);
  EXPECT_THROW(stream.SetPosition(-1), ESeekError);
  EXPECT_THROW(stream.Seek(INT64_MAX, soEnd), ESeekError);

  // A position past the end is allowed, and reading there yields no bytes instead of throwing.
  stream.SetPosition(100);
  uint8_t byte;
  EXPECT_EQ(stream.Read(&byte, 1), 0u);
}

}  // namespace
}  // namespace evo
