#include "plugin/StateChunks.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "classlib/Streams.h"
#include "plugin/Parameters.h"

namespace evo {
namespace {

static_assert(std::endian::native == std::endian::little);

constexpr int32_t kStateVersion = 1;

enum TChunkId : int32_t {
  ciWrapper = 0,  ///< Its data begins with one further chunk.
  ciParams = 1001,
  ciCurrentTarget = 1002,
};

using TParamArray = std::array<int32_t, kParamCount>;

#pragma pack(push, 1)
struct TStoredHeader {
  int32_t Id;
  int64_t Size;
};
#pragma pack(pop)
static_assert(sizeof(TStoredHeader) == 12);

struct TChunkHeader {
  int32_t Id;
  int64_t Size;
  int64_t Next;  ///< Where reading goes on: the end of the chunk, or of its wrapper.
};

/// Answers nothing: each chunk's size is known before it is written, so nothing goes back to a header.
template <typename T>
void WriteStateChunk(TStream& stream, TChunkId id, const T& data) {
  stream.WriteValue(TStoredHeader{id, sizeof data});
  stream.WriteValue(data);
}

void SaveStateChunks(TStream& stream, const TShaperSettings& settings) {
  TParamArray params;
  for (int index = 0; index < kParamCount; ++index) params[index] = settings.Param(index);
  WriteStateChunk(stream, ciCurrentTarget, uint8_t{settings.CurrentTarget()});
  WriteStateChunk(stream, ciParams, params);
}

/// Nothing for a header that is cut off, or whose size is negative or runs past the largest position.
/// The reader stops there: nothing behind such a header is sure to be a chunk, and a size that points back would loop.
std::optional<TChunkHeader> ReadOneHeader(TStream& stream) {
  TStoredHeader stored;
  if (stream.ReadUpTo(&stored, sizeof stored) != sizeof stored) return std::nullopt;
  const int64_t start = stream.Position();
  if (stored.Size < 0 || stored.Size > INT64_MAX - start) return std::nullopt;
  return TChunkHeader{stored.Id, stored.Size, start + stored.Size};
}

std::optional<TChunkHeader> ReadStateChunkHeader(TStream& stream) {
  const std::optional<TChunkHeader> outer = ReadOneHeader(stream);
  if (!outer || outer->Id != ciWrapper) return outer;
  std::optional<TChunkHeader> inner = ReadOneHeader(stream);
  if (inner) inner->Next = outer->Next;
  return inner;
}

/// What the chunk or the stream is too short to hold reads as zeros.
template <typename T>
T ReadStateChunkData(TStream& stream, const TChunkHeader& header) {
  T data{};
  stream.ReadUpTo(&data, std::min(sizeof data, static_cast<size_t>(header.Size)));
  return data;
}

/// Stops at the end of the stream, since not every stream survives a position beyond it.
void SkipStateChunk(TStream& stream, const TChunkHeader& header, int64_t streamSize) {
  stream.SetPosition(std::min(header.Next, streamSize));
}

void LoadStateChunks(TStream& stream, TShaperSettings& settings) {
  const int64_t streamSize = stream.Size();
  while (stream.Position() < streamSize) {
    const std::optional<TChunkHeader> header = ReadStateChunkHeader(stream);
    if (!header) return;
    if (header->Id == ciParams) {
      const auto params = ReadStateChunkData<TParamArray>(stream, *header);
      for (int index = 0; index < kParamCount; ++index) settings.SetParam(index, params[index]);
    } else if (header->Id == ciCurrentTarget) {
      const auto target = ReadStateChunkData<uint8_t>(stream, *header);
      settings.SetCurrentTarget(target < kTargetCount ? static_cast<TTarget>(target) : tgVelocity);
    }
    SkipStateChunk(stream, *header, streamSize);
  }
}

}  // namespace

void SaveState(TStream& stream, const TShaperSettings& settings) {
  stream.WriteValue(kStateVersion);
  SaveStateChunks(stream, settings);
}

bool LoadState(TStream& stream, TShaperSettings& settings) {
  int32_t version;
  if (stream.ReadUpTo(&version, sizeof version) != sizeof version || version > kStateVersion) return false;
  LoadStateChunks(stream, settings);
  return true;
}

}  // namespace evo
