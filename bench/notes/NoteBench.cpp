// What a note costs the audio thread, measured against the arithmetic that it cannot do without.

#include "bench/Report.h"
#include "host/hosting/HostObject.h"
#include "plugin/NoteRoad.h"
#include "tests/kit/CurveFormula.h"
#include "tests/kit/FakeNoteDisplay.h"

namespace evo {
namespace {

constexpr double kBudget = 1.5;
constexpr int kBatch = 64;
constexpr int kRounds = 5000;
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

/// Hides a value from the optimiser, which would otherwise fold its use or drop its making.
template <class T>
void Obscure(T& value) {
  asm volatile("" : "+m"(value));
}

/// The two take turns, so that both see the same machine.
void ReportWholeNote() {
  TRig rig;
  TBestTime note;
  TBestTime formula;
  for (int round = 0; round < kRounds; ++round) {
    note.Measure(kBatch, [&, step = 0]() mutable {
      const TVoiceParams source = ParamsOf(step);
      rig.Road.ReleaseVoice(*rig.Road.StartVoice(source, step++));
      rig.Road.OutputVoiceEnded(*rig.Host.LastVoice);
    });
    DiscardPlugMessages(rig.Queue);

    formula.Measure(kBatch, [step = 0]() mutable {
      const float value = ValueOf(step++);
      for (int target = 0; target < kTargetCount; ++target) {
        TTargetSettings settings = kActive;
        Obscure(settings);
        double result = CurveFormula(settings, value, 0, 1, 0.5);
        Obscure(result);
      }
    });
  }
  Report("Start, release and end, all targets active", note.Microseconds(), "us");
  Report("Six evaluations of the bare formula", formula.Microseconds(), "us");
  Report("The note against the formula", note.Microseconds() / formula.Microseconds(), "times", kBudget);
}

void ReportTick(const char* name, int soundingNotes) {
  TRig rig;
  const TVoiceParams source = ParamsOf(kBatch / 2);
  for (int tag = 0; tag < soundingNotes; ++tag) rig.Road.StartVoice(source, tag);
  rig.Display.TakeAll(rig.Queue);
  Report(name, BestMicroseconds(kRounds / soundingNotes, kBatch, [&] { rig.Road.HostTick(); }), "us");
}

}  // namespace
}  // namespace evo

int main() {
  evo::ReportWholeNote();
  evo::ReportTick("A tick with one note", 1);
  evo::ReportTick("A tick with 128 notes", 128);
}
