// The note road under a host that calls it back from inside every host operation.

#include <gtest/gtest.h>

#include <random>

#include "tests/kit/ReentrantHost.h"

namespace evo {
namespace {

using TReaction = std::function<void(const THostCall&)>;

/// Reactions that each run once, inside the first host operation of their kind that concerns their source.
class TScript {
 public:
  // The hook holds a pointer to this script, so the script must stay where it was built for as
  // long as it is installed. One host call may run several steps, since the loop goes on after a
  // match.
  explicit TScript(TReentrantHost& host) : FHost(host) {
    host.React = [this](const THostCall& call) {
      for (TStep& step : FSteps) {
        // A negative tag fits a call about whichever source; otherwise the call must carry that
        // very tag.
        if (step.Done || step.Op != call.Op || (step.Tag >= 0 && step.Tag != call.Tag)) continue;
        // Marked before the action runs, because the action calls the host, which enters this hook
        // again. Marked afterwards, a kill inside a kill would set itself off without end.
        step.Done = true;
        step.Action(call);
      }
    };
  }
  // The host outlives the script and would otherwise call into a dead object, for instance in the
  // tick that follows Play.
  ~TScript() { FHost.React = nullptr; }

  void Inside(THostOp op, TReaction action) { Inside(op, -1, std::move(action)); }
  // Add steps before the host is set in motion: growing the vector from inside an action would
  // pull it from under the loop that is running the action.
  void Inside(THostOp op, int tag, TReaction action) { FSteps.push_back({op, tag, std::move(action)}); }

 private:
  struct TStep {
    THostOp Op;
    int Tag;
    TReaction Action;
    bool Done = false;
  };

  TReentrantHost& FHost;
  std::vector<TStep> FSteps;
};

// Lists eight faults at most, which keeps the message readable when one mistake causes a flood.
std::string FaultsOf(const TReentrantHost& host) {
  std::string text;
  for (size_t index = 0; index < host.Faults.size() && index < 8; ++index) text += "\n  " + host.Faults[index];
  return text;
}

using enum THostOp;

/// What the host does to a note: to one of the sequence's own, counted from 0 in the order they start, or to the note
/// of the host operation that it does it inside.
enum TAct : uint8_t { StartOne, ReleaseIt, KillIt, EndIt, EventIt, QueryIt, TickAll };
// Resolves a deed to the note of the surrounding call. It shares its value with kAnyNote, which
// instead decides which calls a reaction answers to.
constexpr int kCalled = -1;
constexpr int kAnyNote = -1;

struct TDeed {
  TAct Act;
  int Note = kCalled;
};

/// A deed done once, inside the first host operation `Op` that concerns note `Of`.
struct TInside {
  THostOp Op;
  TDeed Deed;
  int Of = kAnyNote;
};

// Makes a new note arrive before the old one's finish has returned. It answers the first finish of
// whichever note, and StartOne needs no note of its own.
constexpr TInside kStartInsideFinish{Finished, {StartOne}};

struct TSequence {
  const char* Name;
  int Notes;          ///< Started first.
  bool FirstRefused;  ///< The host refuses the first note's output voice.
  std::vector<TInside> Reactions;
  std::vector<TDeed> Then;  ///< What sets it off, at the top.
};

// Carries out one deed. At the top `call` is null, so a deed there has to name its note, except
// for StartOne and TickAll: the two lambdas look at `call` only when a case asks them for a tag or
// an output.
void Do(TReentrantHost& host, const TDeed& deed, const std::vector<int>& notes, const THostCall* call) {
  const auto tag = [&] { return deed.Note == kCalled ? call->Tag : notes[deed.Note]; };
  const auto output = [&] { return deed.Note == kCalled ? call->Output : host.OutputOf(tag()); };
  switch (deed.Act) {
    case StartOne: host.Start(); break;
    case ReleaseIt: host.Release(tag()); break;
    case KillIt: host.Kill(tag()); break;
    case EndIt: host.End(output()); break;
    case EventIt: host.Event(tag()); break;
    case QueryIt: host.Query(output()); break;
    case TickAll: host.Tick(); break;
  }
}

// Starts the notes undisturbed, then installs the reactions, then does the deeds that set them
// off. `notes` is declared before `script` and so outlives the reactions that refer to it.
void Play(TReentrantHost& host, const TSequence& sequence) {
  std::vector<int> notes;
  for (int index = 0; index < sequence.Notes; ++index) {
    // The answer is worked out now and kept in the lambda, so it does not hang on the loop
    // counter. Only the note with index 0 can be refused.
    host.Refuses = [refused = index == 0 && sequence.FirstRefused] { return refused; };
    notes.push_back(host.Start());
  }
  // Notes started later, by a deed or a reaction, get their output voices.
  host.Refuses = [] { return false; };
  TScript script(host);
  for (const TInside& reaction : sequence.Reactions) {
    // Sequences count notes from 0, while the host knows them by the tags that Start returned.
    const int of = reaction.Of == kAnyNote ? -1 : notes[reaction.Of];
    script.Inside(reaction.Op, of, [&, deed = reaction.Deed](const THostCall& call) { Do(host, deed, notes, &call); });
  }
  for (const TDeed& deed : sequence.Then) Do(host, deed, notes, nullptr);
}

// Each row gives a name, the notes to start, whether the first is refused, the reactions and the
// opening deeds. In "kill of an earlier note inside a tick" three notes sound, the tick queries
// note 1, and inside that query note 0 is killed. The host collects broken promises in Faults, so
// a row passes when that list stays empty.
TEST(NoteRoadReentry, EverySequenceKeepsEveryPromise) {
  const TSequence sequences[] = {
      {"end inside kill", 1, false, {{Kill, {EndIt}}}, {{KillIt, 0}}},
      {"end inside kill, start inside finish", 1, false, {{Kill, {EndIt}}, kStartInsideFinish}, {{KillIt, 0}}},
      {"end inside release, start inside finish", 1, false, {{Release, {EndIt}}, kStartInsideFinish}, {{ReleaseIt, 0}}},
      {"kill inside release", 1, false, {{Release, {KillIt}}}, {{ReleaseIt, 0}}},
      {"release inside release", 1, false, {{Release, {ReleaseIt}}}, {{ReleaseIt, 0}}},
      {"release inside kill", 1, false, {{Kill, {ReleaseIt}}, kStartInsideFinish}, {{KillIt, 0}}},
      {"kill inside kill", 1, false, {{Kill, {KillIt}}}, {{KillIt, 0}}},
      {"event inside kill", 1, false, {{Kill, {EventIt}}}, {{KillIt, 0}}},
      {"kill of another inside kill", 2, false, {{Kill, {KillIt, 1}, 0}}, {{KillIt, 0}}},
      {"release of another inside kill, start inside finish",
       2,
       true,
       {{Kill, {ReleaseIt, 0}, 1}, kStartInsideFinish},
       {{KillIt, 1}}},
      {"kill of another inside release", 2, false, {{Release, {KillIt, 1}, 0}}, {{ReleaseIt, 0}}},
      {"release of another inside release", 2, false, {{Release, {ReleaseIt, 1}, 0}}, {{ReleaseIt, 0}}},
      {"end inside create, start inside finish", 0, false, {{Create, {EndIt}}, kStartInsideFinish}, {{StartOne}}},
      {"start inside create", 0, false, {{Create, {StartOne}}}, {{StartOne}}},
      {"refused output voice, killed", 1, true, {}, {{KillIt, 0}}},
      {"refused output voice, released, start inside finish", 1, true, {kStartInsideFinish}, {{ReleaseIt, 0}}},
      {"kill of another inside finish", 2, false, {{Finished, {KillIt, 1}}}, {{ReleaseIt, 0}, {EndIt, 0}}},
      {"kill of an earlier note inside a tick", 3, false, {{Query, {KillIt, 0}, 1}}, {{TickAll}}},
      {"end inside a tick, start inside finish", 3, false, {{Query, {EndIt, 1}, 1}, kStartInsideFinish}, {{TickAll}}},
      {"end inside an event, start inside finish", 1, false, {{Event, {EndIt}}, kStartInsideFinish}, {{EventIt, 0}}},
      {"kill inside an event", 1, false, {{Event, {KillIt}}}, {{EventIt, 0}}},
      {"end inside a release-velocity query, start inside finish",
       1,
       false,
       {{Query, {EndIt, 0}, 0}, kStartInsideFinish},
       {{QueryIt, 0}}},
  };
  for (const TSequence& sequence : sequences) {
    TReentrantHost host;
    Play(host, sequence);
    // Play has removed the reactions by now. This tick and the stop go over whatever the sequence
    // left behind, where a stale voice can still show up as a fault.
    host.Tick();
    host.StopAll();
    EXPECT_TRUE(host.Faults.empty()) << sequence.Name << ':' << FaultsOf(host);
  }
}

/// Thousands of steps of a host that does anything at any time, from inside its operations up to three deep.
TEST(NoteRoadReentry, ARandomHostKeepsEveryPromise) {
  constexpr int kSteps = 4000;
  constexpr int kDepth = 3;
  TReentrantHost host;
  // The fixed seed repeats the same run with the same standard library. The distributions may draw
  // differently in another one.
  std::mt19937 random(20261230u);
  const auto chance = [&](double probability) { return std::bernoulli_distribution(probability)(random); };
  // Needs a count of at least 1, as the range 0 to -1 is not allowed.
  const auto below = [&](int count) { return std::uniform_int_distribution(0, count - 1)(random); };
  // Any one of the candidates that passes, or -1.
  const auto pick = [&](int count, auto passes) {
    // Starts at a random candidate and goes round once: with 5 candidates and a start at 3 it
    // tries 3, 4, 0, 1, 2. An empty list draws no number and gives -1.
    for (int tries = 0, first = count ? below(count) : 0; tries < count; ++tries) {
      if (const int candidate = (first + tries) % count; passes(candidate)) return candidate;
    }
    return -1;
  };
  int depth = 0;
  int sounding = 0;
  const auto act = [&](const THostCall* call) {
    // Inside an operation, half of what the host does concerns the note at hand.
    const bool atHand = call && chance(0.5);
    // The note at hand is taken as it is, even if it is already over, whereas a picked one must
    // pass the host's own test. A result of -1 makes the cases below do nothing.
    const int tag = atHand ? call->Tag : pick(host.SourceCount(), [&](int each) { return host.IsPlayable(each); });
    const int output =
        atHand ? call->Output : pick(host.OutputCount(), [&](int each) { return host.IsSounding(each); });
    switch (below(8)) {
      case 0:
      case 1:
        // The count is taken once per step, so starts nested in one step may go past sixteen; the
        // next step's count then holds further starts back.
        if (sounding < 16) host.Start();
        break;
      case 2:
        if (tag >= 0) host.Release(tag);
        break;
      case 3:
        if (tag >= 0) host.Kill(tag);
        break;
      case 4:
        if (output >= 0) host.End(output);
        break;
      case 5:
        if (tag >= 0) host.Event(tag);
        break;
      case 6:
        if (output >= 0) host.Query(output);
        break;
      default: host.Tick(); break;
    }
  };
  host.Refuses = [&] { return chance(0.1); };
  host.React = [&](const THostCall& call) {
    // The step itself runs at depth 0 and reactions at 1 to 3. Without the limit, reactions that
    // set off further reactions could nest very deep.
    if (depth >= kDepth || !chance(0.3)) return;
    ++depth;
    act(&call);
    --depth;
  };
  // Stops at the first step that leaves a fault, so the report shows the cause and not a trail of
  // consequences.
  for (int step = 0; step < kSteps && host.Faults.empty(); ++step) {
    sounding = 0;
    for (int output = 0; output < host.OutputCount(); ++output) sounding += host.IsSounding(output);
    act(nullptr);
  }
  // React is still installed, so operations made while stopping can be interrupted too.
  host.StopAll();
  EXPECT_TRUE(host.Faults.empty()) << host.Faults.size() << " faults, the first:" << FaultsOf(host);
  // Guards against a run that passes because little happened: more than 500 notes must have
  // started. Two of the eight acts start one, so 4000 steps try about 1000 times from the top
  // alone.
  EXPECT_GT(host.SourceCount(), kSteps / 8);
}

}  // namespace
}  // namespace evo
