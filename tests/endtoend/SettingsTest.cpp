// An instance's life, parameters and saved state, through the loaded DLL.

#include "host/hosting/StreamAdapter.h"
#include "tests/endtoend/LoadedPlug.h"

namespace evo {
namespace {

using Settings = TLoadedPlugTest;

// In index order, a row for each target: centre, multiplier, offset, tension, humanize amount,
// humanize mode. The saved state holds the values in this same order.
constexpr int32_t kFreshParams[36] = {
    0,    8192, 0, 0, 0, 1,  // Velocity
    0,    8192, 0, 0, 0, 1,  // Release
    4096, 8192, 0, 0, 0, 1,  // Pitch
    0,    8192, 0, 0, 0, 1,  // Pan
    4096, 8192, 0, 0, 0, 1,  // Mod X
    4096, 8192, 0, 0, 0, 1,  // Mod Y
};

/// Moves three bytes a call, and fails from a chosen position on.
class TAwkwardStream : public TMemoryStream {
 public:
  using TMemoryStream::TMemoryStream;

  size_t Read(void* buffer, size_t count) override { return TMemoryStream::Read(buffer, Allow(count)); }
  size_t Write(const void* buffer, size_t count) override { return TMemoryStream::Write(buffer, Allow(count)); }

  // Rewinds first, so that a stream just written can be read back, and one stream can serve
  // several loads.
  void Exchange(TVantixPlug& plug, bool save) {
    SetPosition(0);
    TStreamAdapter adapter(*this);
    plug.ExchangeState(&adapter, save);
  }

  // Compared with the position at which a call starts. With 50 here, a call that starts at 49 may
  // still move three bytes, and the next one throws.
  int64_t FailsAt = INT64_MAX;

 private:
  size_t Allow(size_t count) {
    if (Position() >= FailsAt) throw EStreamError("Broken");
    return std::min<size_t>(count, 3);
  }
};

// Counts only this thread's windows, since the search finds the message-only windows of other
// threads and programs too.
int CountMessageWindows() {
  int count = 0;
  for (HWND window = nullptr; (window = FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr));) {
    count += GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
  }
  return count;
}

TEST(Lifetime, UnloadingLeavesNothingBehind) {
  // The locals go in reverse order: the instance first, with its note still playing, then the host
  // that it calls, and the DLL last.
  const auto loadAndPlay = [] {
    const TPlugLibrary library(ProductFolder() + kPlugFileName);
    TStandInHost host;
    const TPlugPtr plug = library.CreateInstance(host, 1);
    host.Attach(*plug);
    host.StartNote({});
  };
  loadAndPlay();  // The system keeps windows of its own from the first time.
  const int windows = CountMessageWindows();
  for (int round = 0; round < 3; ++round) loadAndPlay();
  EXPECT_EQ(GetModuleHandleW(kPlugFileName), nullptr);
  EXPECT_EQ(CountMessageWindows(), windows);
}

TEST_F(Settings, EachInstanceIntroducesItselfWithItsOwnTag) {
  for (const std::string tag : {"7", "-8"}) {
    const TPlugPtr plug = Library.CreateInstance(Host, std::stoll(tag));
    const std::string dispatch = "dispatch " + tag;
    // The list must match exactly, so the second round also shows that destroying the first
    // instance made no call that the host records.
    EXPECT_EQ(Host.TakeCalls(), (TCalls{dispatch + " 13 0 0", dispatch + " 46 0 0", dispatch + " 71 0 0",
                                        dispatch + " 29 0 0", dispatch + " 33 0 1"}));
  }
}

TEST_F(Settings, UnknownRequestsDoNothing) {
  for (const int32_t id : {-1, 1, 4, 22, 33, 1000}) EXPECT_EQ(Plug->HostRequest(id, 1, 1), 0);
  EXPECT_EQ(Host.TakeCalls(), TCalls{});
}

TEST_F(Settings, Names) {
  // An index is six times the target plus the setting: 16 is 2 * 6 + 4, the humanize amount of the
  // fine pitch.
  const std::pair<int, const char*> names[] = {
      {0, "Velocity - Center"},           {7, "Release - Multiplier"},   {16, "Fine Pitch - Humanize amount"},
      {17, "Fine Pitch - Humanize mode"}, {20, "Pan - Offset"},          {27, "Mod X - Tension"},
      {35, "Mod Y - Humanize mode"},      {36, "Unknown parameter #36"}, {INT32_MIN, "Unknown parameter #-2147483648"},
  };
  for (const auto& [index, name] : names) EXPECT_EQ(ParamNameOf(*Plug, index), name);

  // A query with 1 as its first argument must leave the caller's buffer alone.
  char untouched[] = "x";
  Plug->QueryName(1, 0, 0, untouched);
  EXPECT_STREQ(untouched, "x");
}

// A fraction counts in 65536ths of the range. For index 0, from 0 to 8192, a fraction of 4 gives
// 0.5 and goes to 0, while 12 gives 1.5 and goes to 2. For index 35, from 0 to 2, 16384 is such a
// tie as well, and 16385 is just past it.
TEST_F(Settings, FractionsSpanEachRangeWithTiesToEven) {
  const struct {
    int32_t Index, Fraction, Value;
  } cases[] = {
      {0, 65536, 8192}, {0, 4, 0},          {0, 12, 2},     {7, 32768, 0},  {7, 0, -16384}, {14, 49152, 4096},
      {21, 0, -8192},   {28, 65536, 16384}, {35, 16384, 0}, {35, 16385, 1}, {35, 49152, 2},
  };
  for (const auto& [index, fraction, value] : cases) {
    EXPECT_EQ(Plug->ParamAccess(index, fraction, pfFraction | pfStore), value) << index << ' ' << fraction;
    // A fetch answers the stored value itself, not a fraction, and ignores the 999.
    EXPECT_EQ(Plug->ParamAccess(index, 999, pfFraction | pfFetch), value) << index << ' ' << fraction;
  }
}

TEST_F(Settings, OnlyAStoreToAParameterChangesAnything) {
  const std::vector<uint8_t> before = SaveStateOf(*Plug);
  for (const int32_t index : {-1, 36, INT32_MAX}) EXPECT_EQ(Plug->ParamAccess(index, 5, 0x33), 5);
  EXPECT_EQ(Plug->ParamAccess(2, 5, pfShow), 5);
  EXPECT_EQ(SaveStateOf(*Plug), before);
  // Comes after the states are compared, because this call does store.
  EXPECT_EQ(Plug->ParamAccess(2, 5, pfStore | pfFetch), 5);
}

TEST_F(Settings, AFreshStateIsThese173Bytes) {
  // These 4 + 13 + 12 bytes put the first parameter at byte 29. The 0x90 is the size of what
  // follows, 36 values of 4 bytes, which makes 173 in all.
  std::vector<uint8_t> expected = {
      1,    0, 0, 0,                                // Version
      0xEA, 3, 0, 0, 1,    0, 0, 0, 0, 0, 0, 0, 0,  // The current target
      0xE9, 3, 0, 0, 0x90, 0, 0, 0, 0, 0, 0, 0,     // The parameters' header
  };
  for (const std::byte byte : std::as_bytes(std::span(kFreshParams))) expected.push_back(static_cast<uint8_t>(byte));
  EXPECT_EQ(SaveStateOf(*Plug), expected);
}

TEST_F(Settings, AStateSurvivesShortReadsAndWrites) {
  // A different value for each index, from -1,800,000 to 1,700,000, so that swapped parameters
  // would show. Three bytes a call also split each value, so the plug-in has to go on until it has
  // moved all four.
  for (int index = 0; index < 36; ++index) Store(index, 100'000 * (index - 18));
  TAwkwardStream stream;
  stream.Exchange(*Plug, /*save=*/true);

  const TPlugPtr other = Library.CreateInstance(Host, 2);
  stream.Exchange(*other, /*save=*/false);
  for (int index = 0; index < 36; ++index) EXPECT_EQ(other->ParamAccess(index, 0, pfFetch), Fetch(index));
}

TEST_F(Settings, AFailingStreamWipesNothing) {
  // Taken before the two stores, so it holds 0 for both parameters, and a load that was applied in
  // part would show as a 0.
  TAwkwardStream stream(SaveStateOf(*Plug));
  Store(0, 11);
  Store(34, 22);
  // The failures fall in the version, in both headers, at the first parameter and among the
  // values. At 170 both watched parameters, at bytes 29 and 165, have already been read, yet must
  // not be applied.
  for (const int64_t position : {0, 10, 20, 29, 100, 170}) {
    stream.FailsAt = position;
    stream.Exchange(*Plug, /*save=*/false);
    EXPECT_EQ(std::pair(Fetch(0), Fetch(34)), std::pair(11, 22)) << position;
  }

  TAwkwardStream full;
  full.FailsAt = 50;
  full.Exchange(*Plug, /*save=*/true);
  EXPECT_LT(full.Size(), 173);
}

TEST_F(Settings, TheSystemsMemoryStreamIsNeverTakenPastItsEnd) {
  std::vector<uint8_t> state = SaveStateOf(*Plug);
  // The low byte of parameter 0. Cutting the state to 33 bytes ends it right after that value,
  // which must still be taken: a stream that ends early is not treated like one that fails.
  state[29] = 5;
  state.resize(33);
  IStream* stream;
  ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &stream), S_OK);
  stream->Write(state.data(), static_cast<ULONG>(state.size()), nullptr);
  // Writing has left the position at the end, where a load would find nothing.
  stream->Seek({}, STREAM_SEEK_SET, nullptr);

  Plug->ExchangeState(stream, 0);
  EXPECT_EQ(Fetch(0), 5);
  ULARGE_INTEGER position;
  stream->Seek({}, STREAM_SEEK_CUR, &position);
  EXPECT_EQ(position.QuadPart, state.size());
  // An answer of 0 shows that the plug-in has kept no reference to the stream.
  EXPECT_EQ(stream->Release(), 0u);
}

}  // namespace
}  // namespace evo
