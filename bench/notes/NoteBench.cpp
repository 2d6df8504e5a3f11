// What a note costs the audio thread, measured against the arithmetic that it cannot do without.

#include <benchmark/benchmark.h>

#include <chrono>

#include "host/hosting/HostObject.h"
#include "plugin/NoteRoad.h"
#include "tests/kit/CurveFormula.h"
#include "tests/kit/FakeNoteDisplay.h"

namespace evo {
namespace {

constexpr double kBudget = 1.5;
constexpr int kBatch = 64;
constexpr TTargetSettings kActive{
    .Center = 3000, .Multiply = 7000, .Offset = 300, .Tension = 2500, .HumanizeAmount = 2000};

/// Does next to nothing, so that the time is the plug-in's.
class TIdleHost final : public THostObject {
 public:
  TOutputVoice* LastVoice = nullptr;

 private:
  void DoLockHost() override {}
  void DoUnlockHost() override {}
  void DoVoiceFinished(int64_t) override {}
  int32_t DoQueryVoice(int64_t, int64_t, TVoiceQuery*, int64_t) override { return 0; }
  void DoReleaseOutputVoice(int64_t) override {}
  void DoKillOutputVoice(int64_t) override {}
  int64_t DoOutputVoiceEvent(int64_t, int64_t, int64_t, int64_t) override { return 0; }
  int64_t DoCreateOutputVoice(const TVoiceParams&, void* userData) override {
    LastVoice = static_cast<TOutputVoice*>(userData);
    return 0;
  }
};

/// A note road with a display, and with every target active.
struct TRig {
  TRig() {
    const int32_t values[] = {kActive.Center,  kActive.Multiply,       kActive.Offset,
                              kActive.Tension, kActive.HumanizeAmount, kActive.HumanizeMode};
    for (int index = 0; index < kParamCount; ++index) Settings.SetParam(index, values[SettingOfParam(index)]);
    Road.SetDisplay(&Display);
  }

  TIdleHost Host;
  TShaperSettings Settings;
  TLFMsgHandler_MW Queue{/*initialCount=*/4};
  TFakeNoteDisplay<> Display;
  TNoteRoad Road{Host, Settings, Queue};
};

float ValueOf(int step) { return (static_cast<float>(step) + 0.5f) / kBatch; }

TVoiceParams ParamsOf(int step) {
  const float value = ValueOf(step);
  const TVoiceLevels levels{value, value, 0, -value, value};
  return {levels, levels};
}

/// Times batches of a step and keeps the fastest, which other work on the machine has disturbed least.
struct TBestTime {
  template <class TStep>
  void Measure(TStep step) {
    const auto start = std::chrono::steady_clock::now();
    for (int index = 0; index < kBatch; ++index) step(index);
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
    Nanoseconds = std::min(Nanoseconds, elapsed.count() / kBatch);
  }

  double Nanoseconds = HUGE_VAL;
};

/// The two take turns, so that both see the same machine.
void WholeNoteAgainstSixEvaluations(benchmark::State& state) {
  TRig rig;
  TBestTime note;
  TBestTime formula;
  for (auto _ : state) {
    note.Measure([&](int step) {
      const TVoiceParams source = ParamsOf(step);
      rig.Road.ReleaseVoice(rig.Road.StartVoice(source, step));
      rig.Road.OutputVoiceEnded(*rig.Host.LastVoice);
    });
    DiscardPlugMessages(rig.Queue);

    formula.Measure([](int step) {
      for (int target = 0; target < kTargetCount; ++target) {
        TTargetSettings settings = kActive;
        benchmark::DoNotOptimize(settings);
        benchmark::DoNotOptimize(CurveFormula(settings, ValueOf(step), 0, 1, 0.5));
      }
    });
  }

  const double ratio = note.Nanoseconds / formula.Nanoseconds;
  state.counters["note_ns"] = note.Nanoseconds;
  state.counters["six_evaluations_ns"] = formula.Nanoseconds;
  state.counters["ratio"] = ratio;
  state.SetLabel(ratio <= kBudget ? "within budget" : "OVER BUDGET");
}
BENCHMARK(WholeNoteAgainstSixEvaluations);

void TickWithSoundingNotes(benchmark::State& state) {
  TRig rig;
  const TVoiceParams source = ParamsOf(kBatch / 2);
  for (int64_t tag = 0; tag < state.range(0); ++tag) rig.Road.StartVoice(source, tag);
  rig.Display.TakeAll(rig.Queue);
  for (auto _ : state) rig.Road.HostTick();
}
BENCHMARK(TickWithSoundingNotes)->Arg(1)->Arg(128);

}  // namespace
}  // namespace evo
