// Replaces the suite's operator new with one that counts.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "host/hosting/StandInHost.h"
#include "tests/kit/ManualClock.h"
#include "tests/plugin/FakeEditor.h"

namespace {

struct THeapUse {
  int Allocations = 0;
  int Frees = 0;
  size_t Bytes = 0;
};

DWORD WatchedThread = 0;
THeapUse HeapUse;
/// The allocation of the watched thread that fails, counting from 1; 0 for none.
int FailingAllocation = 0;

template <class TAction>
THeapUse HeapUseOf(TAction action) {
  HeapUse = {};
  WatchedThread = GetCurrentThreadId();
  action();
  WatchedThread = 0;
  return HeapUse;
}

}  // namespace

[[gnu::noinline]] void* operator new(size_t size) {
  if (GetCurrentThreadId() == WatchedThread) {
    if (++HeapUse.Allocations == FailingAllocation) throw std::bad_alloc();
    HeapUse.Bytes += size;
  }
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
  if (block && GetCurrentThreadId() == WatchedThread) ++HeapUse.Frees;
  std::free(block);
}

void operator delete(void* block, size_t) noexcept { operator delete(block); }

namespace evo {
namespace {

void PlayWholeNote(TStandInHost& host) {
  THostVoice& voice = host.StartNote({});
  host.ReleaseNote(voice);
  host.OutputValues(voice);
  host.EndOutput(voice);
}

TEST(Allocation, AWarmedUpNoteTakesOnlyItsRecordAndATickNothing) {
  TManualClock clock;
  TStandInHost host;
  const TPlugPtr plug = TFakeEditor::CreateInstance(host, 1).first;
  host.Attach(*plug);
  for (int index = 0; index < kParamCount; ++index) plug->ParamAccess(index, 50000, pfStore | pfFraction);
  host.StartNote({});
  PlayWholeNote(host);
  clock.Step();

  const THeapUse note = HeapUseOf([&] { PlayWholeNote(host); });
  EXPECT_EQ(note.Allocations, 1);
  EXPECT_EQ(note.Bytes, sizeof(TVisParams));
  EXPECT_EQ(note.Frees, 0);

  const THeapUse tick = HeapUseOf([&] {
    plug->ParamAccess(ParamIndex(tgPan, seTension), 1000, pfStore);
    host.Tick();
  });
  EXPECT_EQ(tick.Allocations + tick.Frees, 0);
}

TEST(Allocation, AStartWithoutMemoryFinishesItsSourceAndGivesTheNoteBack) {
  // With a note sounding, the first allocation of the next is its note record, the second its output voice.
  for (const int failing : {1, 2}) {
    TManualClock clock;
    TStandInHost host;
    const TPlugPtr plug = TFakeEditor::CreateInstance(host, 1).first;
    host.Attach(*plug);
    host.StartNote({});

    FailingAllocation = failing;
    THostVoice* voice = nullptr;
    HeapUseOf([&] { voice = &host.StartNote({}); });
    FailingAllocation = 0;
    EXPECT_EQ(voice->PlugHandle, nullptr) << failing;
    EXPECT_FALSE(voice->Playing) << failing << ": the source voice is finished";

    const THeapUse next = HeapUseOf([&] { host.StartNote({}); });
    // A note record, an output voice, the list that holds it and a display record, less a note record given back.
    EXPECT_EQ(next.Allocations, failing == 1 ? 4 : 3) << failing;
  }
}

TEST(Allocation, DestructionFreesSoundingNotesAndQueuedRecords) {
  TManualClock clock;
  const auto live = [&] {
    TStandInHost host;
    const TPlugPtr plug = TFakeEditor::CreateInstance(host, 1).first;
    host.Attach(*plug);
    host.StartNote({});
    clock.Step();
    for (int note = 0; note < 10; ++note) PlayWholeNote(host);
  };
  live();  // The process-wide lists keep what they have grown.
  const THeapUse use = HeapUseOf(live);
  EXPECT_EQ(use.Frees, use.Allocations);
}

}  // namespace
}  // namespace evo
