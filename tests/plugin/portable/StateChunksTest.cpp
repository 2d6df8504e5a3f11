/*
 * Builds state streams byte by byte, loads each into settings filled with a marker value, and
 * checks the current target and the first and last parameter. A stream is a 32-bit version
 * followed by chunks, each with a 32-bit id, a 64-bit size and its data.
 */
#include "plugin/StateChunks.h"

#include <gtest/gtest.h>

#include "classlib/Streams.h"
#include "plugin/Parameters.h"

namespace evo {
namespace {

using TBytes = std::vector<uint8_t>;

// Writes each value at the width of its type, so Bytes(5, 6) is 8 bytes and a header of an int32_t
// and an int64_t is 12.
template <class... TValues>
TBytes Bytes(TValues... values) {
  TMemoryStream stream;
  (stream.WriteValue(values), ...);
  return {stream.Memory().begin(), stream.Memory().end()};
}

TBytes operator+(TBytes first, const TBytes& second) {
  for (const uint8_t byte : second) first.push_back(byte);
  return first;
}

// Takes the size on trust, which lets a case announce more data than follows, or a negative
// amount. Chunk measures it instead.
TBytes Header(int32_t id, int64_t size) { return Bytes(id, size); }
TBytes Chunk(int32_t id, const TBytes& data) { return Header(id, std::ssize(data)) + data; }
TBytes TargetChunk(uint8_t target) { return Chunk(1002, {target}); }

TEST(StateChunks, LoadsWhatItCanAndStopsAtNonsense) {
  // Marks what loading left alone. A parameter chunk that is too short does not leave it: the
  // parameters it fails to reach become 0.
  constexpr int32_t kKept = 77;
  const TBytes version = Bytes(1);
  const TBytes params = Chunk(1001, Bytes(5, 6));
  // The size of -12 is as long as a header, so a reader that followed it would land on the same
  // chunk for ever.
  const struct {
    const char* Name;
    TBytes Stream;
    TTarget Target;
    int32_t First, Last;
  } cases[] = {
      {"empty", {}, tgModY, kKept, kKept},
      {"version cut off", {1, 0}, tgModY, kKept, kKept},
      {"newer version", Bytes(2) + params, tgModY, kKept, kKept},
      {"older version", Bytes(-1) + TargetChunk(2), tgPitch, kKept, kKept},
      {"short chunk", version + params, tgModY, 5, 0},
      {"long chunk", version + Chunk(1001, TBytes(150, 1)) + TargetChunk(3), tgPan, 0x01010101, 0x01010101},
      {"data cut off", version + Header(1001, 144) + Bytes(5), tgModY, 5, 0},
      {"unknown chunk", version + Chunk(7, TBytes(5, 0xFF)) + params, tgModY, 5, 0},
      {"wrapper", version + Chunk(0, TargetChunk(1) + TargetChunk(2)) + params, tgRelease, 5, 0},
      {"wrapper in a wrapper", version + Chunk(0, Chunk(0, params)) + TargetChunk(1), tgRelease, kKept, kKept},
      {"repeated id", version + TargetChunk(1) + TargetChunk(4), tgModX, kKept, kKept},
      {"empty target", version + Chunk(1002, {}), tgVelocity, kKept, kKept},
      {"wild target", version + TargetChunk(6), tgVelocity, kKept, kKept},
      {"header cut off", version + TargetChunk(1) + Bytes(1001, 144), tgRelease, kKept, kKept},
      {"size that points back", version + Header(7, -12) + params, tgModY, kKept, kKept},
      {"negative size", version + Header(1001, -1) + Bytes(5), tgModY, kKept, kKept},
      {"size that overflows", version + Header(1001, INT64_MAX) + Bytes(5), tgModY, kKept, kKept},
      {"negative size in a wrapper", version + Chunk(0, Header(1001, -1)) + params, tgModY, kKept, kKept},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Name);
    TShaperSettings settings;
    settings.SetCurrentTarget(tgModY);
    for (int index = 0; index < kParamCount; ++index) settings.SetParam(index, kKept);

    TCustomMemoryStream stream(test.Stream);
    LoadState(stream, settings);
    EXPECT_EQ(settings.CurrentTarget(), test.Target);
    EXPECT_EQ(settings.Param(0), test.First);
    // First and last together tell a full load from a partial one and from none.
    EXPECT_EQ(settings.Param(kParamCount - 1), test.Last);
  }
}

}  // namespace
}  // namespace evo
