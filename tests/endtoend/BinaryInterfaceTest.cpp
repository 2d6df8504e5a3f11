// The DLL as a host written in any language sees it: positions and offsets, with none of the plug-in's declarations.

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstring>

#include "host/hosting/StreamAdapter.h"
#include "tests/endtoend/LoadedPlug.h"

namespace evo {
namespace {

// Loads the DLL, creates an instance through its export and works on it by table position and byte
// offset alone. At copies bytes, so a field may lie at an unaligned offset, such as the name
// pointer at 4. Call takes a function from the table that the object's first word points to and
// passes the object as first argument. TRawHost offers the plug-in a table of the same shape and
// records what arrives, so a test calls one side and then compares the positions reached on the
// other.
template <class T>
T At(const void* base, size_t offset) {
  T value;
  std::memcpy(&value, static_cast<const char*>(base) + offset, sizeof value);
  return value;
}

template <class TResult = void, class... TArgs>
TResult Call(void* object, size_t position, TArgs... args) {
  // Entries are 8 bytes wide, so position 6 is at byte 48. The function's type follows from the
  // arguments as they are written: where the callee reads 64 bits, the caller must pass an
  // int64_t, because an int leaves the upper half of its register undefined.
  return At<TResult (*)(void*, TArgs...)>(At<void*>(object, 0), position * 8)(object, args...);
}

/// Every position of the host's table takes the same registers and stack cells, and notes them down.
struct TRawHost {
  struct TCall {
    size_t Position;
    std::array<int64_t, 4> Args;
  };

  // Both answers need more than 32 bits, so a handle or result that is cut to an int on its way
  // shows up as a wrong value.
  static constexpr int64_t kOutputHandle = 0x1'0000'0042;
  static constexpr int64_t kEventAnswer = 0x2'0000'0007;

  template <size_t Position>
  static int64_t Operation(TRawHost* host, int64_t first, int64_t second, int64_t third, int64_t fourth) {
    host->Calls.push_back({Position, {first, second, third, fourth}});
    // Position 6 is asked for values. Query 4 answers with the bits of a float in an integer;
    // query 7 also writes 100 into the fifth float of the record that the third argument points
    // to.
    if (Position == 6 && second == 4) return std::bit_cast<int32_t>(0.25f);
    if (Position == 6 && second == 7) reinterpret_cast<float*>(third)[4] = 100;
    return Position == 38 ? kOutputHandle : Position == 41 ? kEventAnswer : 0;
  }

  template <size_t... Positions>
  static constexpr auto MakeTable(std::index_sequence<Positions...>) {
    return std::array{&Operation<Positions>...};
  }

  TRawHost() {
    // Static, because the table must outlive the constructor that stores its address.
    static constexpr auto kOperations = MakeTable(std::make_index_sequence<64>());
    Table = kOperations.data();
  }

  std::vector<size_t> TakePositions() {
    std::vector<size_t> positions;
    for (const TCall& call : std::exchange(Calls, {})) positions.push_back(call.Position);
    return positions;
  }

  // Must stay the first member: the plug-in finds the table through the word at offset 0.
  const void* Table;
  int64_t Rest[2] = {};
  std::vector<TCall> Calls;
};

using TPositions = std::vector<size_t>;

class BinaryInterface : public testing::Test {
 protected:
  static constexpr int64_t kTag = 0x1234'5678'9ABC;

  // Position 0 destroys the instance. The body runs before the members are destroyed, so the DLL
  // is still loaded and the host still answers.
  ~BinaryInterface() override { Call(Plug, 0); }

  void* CreateInstance(int64_t tag) {
    void* (*create)(void*, int64_t);
    BindExport(create, Library.Module(), "CreatePlugInstance");
    return create(&Host, tag);
  }

  const IMAGE_OPTIONAL_HEADER64& ImageHeader() const {
    return InImage<IMAGE_NT_HEADERS64>(InImage<IMAGE_DOS_HEADER>(0)->e_lfanew)->OptionalHeader;
  }

  template <class T>
  T* InImage(size_t offset) const {
    return reinterpret_cast<T*>(reinterpret_cast<char*>(Library.Module()) + offset);
  }

  TPlugLibrary Library{ProductFolder() + kPlugFileName};
  TRawHost Host;
  // Must come after Library and Host, since its initializer uses both.
  void* Plug = CreateInstance(kTag);
};

TEST_F(BinaryInterface, ExportsOneFunction) {
  const auto* exports =
      InImage<IMAGE_EXPORT_DIRECTORY>(ImageHeader().DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT].VirtualAddress);
  EXPECT_EQ(exports->NumberOfFunctions, 1u);
}

TEST_F(BinaryInterface, FieldsAndInfoRecordLieAtTheirOffsets) {
  EXPECT_EQ(At<int64_t>(Plug, 8), kTag);
  EXPECT_EQ(At<void*>(Plug, 24), nullptr);
  EXPECT_EQ(At<void*>(Plug, 168), &Host);

  const void* info = At<void*>(Plug, 16);
  EXPECT_EQ(At<int32_t>(info, 0), 1);
  EXPECT_STREQ(At<const char*>(info, 4), "EVO Event Shaper");
  EXPECT_STREQ(At<const char*>(info, 12), "Shaper");
  EXPECT_EQ((At<std::array<int32_t, 8>>(info, 20)), (std::array{0x04600070, 36, 0, 0, 1, 0, 0, 0}));

  void* second = CreateInstance(2);
  // Instances share one info record, so its address is the same and not just its contents.
  EXPECT_EQ(At<void*>(second, 16), info);
  Call(second, 0);
}

TEST_F(BinaryInterface, TheSettingsOperationsAreAtTheirPositions) {
  // Forgets what creating the instance caused, so that the empty list below speaks for the
  // operations in between.
  Host.Calls.clear();
  EXPECT_EQ(Call<int64_t>(Plug, 1, 32, int64_t{0}, int64_t{0}), 1);
  Call(Plug, 2);
  EXPECT_EQ(Call<int64_t>(Plug, 5, 1, 2), 0);
  for (const size_t reserved : {7, 8, 13, 15, 16, 17}) EXPECT_EQ(Call<int64_t>(Plug, reserved), 0);
  // With 2 as the last argument the operation reads: the 0 passed as value is ignored and 4096
  // comes back. The voice test passes 1 to store.
  EXPECT_EQ(Call<int32_t>(Plug, 6, 12, 0, 2), 4096);

  char name[32];
  Call(Plug, 4, 0, 1, 0, name);
  EXPECT_STREQ(name, "Velocity - Multiplier");

  TMemoryStream state;
  TStreamAdapter stream(state);
  Call(Plug, 3, &stream, 1);
  EXPECT_EQ(state.Size(), 173);
  EXPECT_EQ(Host.TakePositions(), TPositions{});

  Call<int64_t>(Plug, 1, 0, int64_t{0}, int64_t{0});
  EXPECT_EQ(Host.TakePositions(), (TPositions{7, 8}));
}

TEST_F(BinaryInterface, TheVoiceOperationsAreAtTheirPositions) {
  constexpr int64_t kVoiceTag = 0x3'0000'0001;
  const std::pair<int32_t, int32_t> offsets[] = {{2, 4096}, {8, 2048}, {14, 1024}, {20, 1024}, {26, 2048}, {32, -1024}};
  for (const auto& [index, value] : offsets) Call<int32_t>(Plug, 6, index, value, 1);
  Host.Calls.clear();

  std::array<float, 10> source{0.1f, 0.2f, 6000, 0.3f, 0.4f, 0.25f, 0.5f, 150, -0.25f, 0.75f};
  void* voice = Call<void*>(Plug, 9, &source, kVoiceTag);
  // The last call that creating a voice makes is position 38. Its first argument points to the
  // transformed record and its third is the handle by which the host addresses the voice at
  // positions 18 and 19.
  const std::array<int64_t, 4> creation = Host.Calls.back().Args;
  EXPECT_EQ(creation[1], 0);
  EXPECT_EQ(Host.Calls.front().Args[0], kVoiceTag);
  EXPECT_EQ(Host.TakePositions(), (TPositions{6, 6, 38}));

  // The fine pitch of 100 cents rises by 300, and the other 50 stay.
  const std::array<float, 10> expected{0.1f, 1, 6000, 0.3f, 0.4f, 0.5f, 1, 450, 0.25f, 0.5f};
  const auto* output = reinterpret_cast<const float*>(creation[0]);
  for (size_t position = 0; position < 10; ++position)
    EXPECT_NEAR(output[position], expected[position], 1e-3) << position;

  std::array<float, 6> query{};
  // The host answers 0.25 and the plug-in passes on 0.5, the same change that source[5] went
  // through at creation.
  EXPECT_EQ(Call<int32_t>(Plug, 18, creation[2], int64_t{4}, &query, int64_t{0}), std::bit_cast<int32_t>(0.5f));
  Call<int32_t>(Plug, 18, creation[2], int64_t{7}, &query, int64_t{0});
  EXPECT_FLOAT_EQ(query[2], 100.0f / 128);
  EXPECT_EQ(query[4], output[7]);
  Host.Calls.clear();

  EXPECT_EQ(Call<int64_t>(Plug, 12, voice, int64_t{1}, int64_t{2}, int64_t{3}), TRawHost::kEventAnswer);
  EXPECT_EQ(Host.Calls.back().Args, (std::array<int64_t, 4>{TRawHost::kOutputHandle, 1, 2, 3}));
  Call(Plug, 14);
  Call(Plug, 10, voice);
  Call(Plug, 19, creation[2]);
  EXPECT_EQ(Host.Calls.back().Args[0], kVoiceTag);
  EXPECT_EQ(Host.Calls.back().Args[1], 0);
  // The inner call runs first, so the second voice adds 6, 6 and 38 to the list before position 11
  // adds 40.
  Call(Plug, 11, Call<void*>(Plug, 9, &source, kVoiceTag));
  EXPECT_EQ(Host.TakePositions(), (TPositions{41, 6, 39, 5, 6, 6, 38, 40}));
}

TEST_F(BinaryInterface, NothingIsTornDownAtProcessExit) {
  auto* entryPoint = InImage<BOOL WINAPI(HMODULE, DWORD, void*)>(ImageHeader().AddressOfEntryPoint);
  // In a detach call a third argument that is not null means that the process is ending, while
  // null means that the library is being unloaded. Any valid pointer will do.
  void* const processIsExiting = this;
  EXPECT_TRUE(entryPoint(Library.Module(), DLL_PROCESS_DETACH, processIsExiting));

  // A new instance can be made only if the call above left the DLL's global state standing.
  void* second = CreateInstance(2);
  ASSERT_NE(second, nullptr);
  Call(second, 0);
}

}  // namespace
}  // namespace evo
