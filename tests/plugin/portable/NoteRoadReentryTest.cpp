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
  explicit TScript(TReentrantHost& host) : FHost(host) {
    host.React = [this](const THostCall& call) {
      for (TStep& step : FSteps) {
        if (step.Done || step.Op != call.Op || (step.Tag >= 0 && step.Tag != call.Tag)) continue;
        step.Done = true;
        step.Action(call);
      }
    };
  }
  ~TScript() { FHost.React = nullptr; }

  void Inside(THostOp op, TReaction action) { Inside(op, -1, std::move(action)); }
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

std::string FaultsOf(const TReentrantHost& host) {
  std::string text;
  for (size_t index = 0; index < host.Faults.size() && index < 8; ++index) text += "\n  " + host.Faults[index];
  return text;
}

using enum THostOp;

struct TSequence {
  const char* Name;
  void (*Play)(TReentrantHost& host, TScript& script);
};

// Each starts with its notes, scripts what the host does from inside, and makes the call that sets it off.
constexpr TSequence kSequences[] = {
    {"end inside kill",
     [](TReentrantHost& host, TScript& script) {
       const int note = host.Start();
       script.Inside(Kill, [&](const THostCall& call) { host.End(call.Output); });
       host.Kill(note);
     }},
    {"end inside kill, start inside finish",
     [](TReentrantHost& host, TScript& script) {
       const int note = host.Start();
       script.Inside(Kill, [&](const THostCall& call) { host.End(call.Output); });
       script.Inside(Finished, [&](const THostCall&) { host.Start(); });
       host.Kill(note);
     }},
    {"end inside release, start inside finish",
     [](TReentrantHost& host, TScript& script) {
       const int note = host.Start();
       script.Inside(Release, [&](const THostCall& call) { host.End(call.Output); });
       script.Inside(Finished, [&](const THostCall&) { host.Start(); });
       host.Release(note);
     }},
    {"kill inside release",
     [](TReentrantHost& host, TScript& script) {
       const int note = host.Start();
       script.Inside(Release, [&](const THostCall& call) { host.Kill(call.Tag); });
       host.Release(note);
     }},
    {"release inside release",
     [](TReentrantHost& host, TScript& script) {
       const int note = host.Start();
       script.Inside(Release, [&](const THostCall& call) { host.Release(call.Tag); });
       host.Release(note);
     }},
    {"release inside kill",
     [](TReentrantHost& host, TScript& script) {
       const int note = host.Start();
       script.Inside(Kill, [&](const THostCall& call) { host.Release(call.Tag); });
       script.Inside(Finished, [&](const THostCall&) { host.Start(); });
       host.Kill(note);
     }},
    {"kill inside kill",
     [](TReentrantHost& host, TScript& script) {
       const int note = host.Start();
       script.Inside(Kill, [&](const THostCall& call) { host.Kill(call.Tag); });
       host.Kill(note);
     }},
    {"event inside kill",
     [](TReentrantHost& host, TScript& script) {
       const int note = host.Start();
       script.Inside(Kill, [&](const THostCall& call) { host.Event(call.Tag); });
       host.Kill(note);
     }},
    {"kill of another inside kill",
     [](TReentrantHost& host, TScript& script) {
       const int first = host.Start();
       const int second = host.Start();
       script.Inside(Kill, first, [&, second](const THostCall&) { host.Kill(second); });
       host.Kill(first);
     }},
    {"release of another inside kill, start inside finish",
     [](TReentrantHost& host, TScript& script) {
       host.Refuses = [] { return true; };
       const int refused = host.Start();
       host.Refuses = [] { return false; };
       const int note = host.Start();
       script.Inside(Kill, note, [&, refused](const THostCall&) { host.Release(refused); });
       script.Inside(Finished, [&](const THostCall&) { host.Start(); });
       host.Kill(note);
     }},
    {"kill of another inside release",
     [](TReentrantHost& host, TScript& script) {
       const int first = host.Start();
       const int second = host.Start();
       script.Inside(Release, first, [&, second](const THostCall&) { host.Kill(second); });
       host.Release(first);
     }},
    {"release of another inside release",
     [](TReentrantHost& host, TScript& script) {
       const int first = host.Start();
       const int second = host.Start();
       script.Inside(Release, first, [&, second](const THostCall&) { host.Release(second); });
       host.Release(first);
     }},
    {"end inside create, start inside finish",
     [](TReentrantHost& host, TScript& script) {
       script.Inside(Create, [&](const THostCall& call) { host.End(call.Output); });
       script.Inside(Finished, [&](const THostCall&) { host.Start(); });
       host.Start();
     }},
    {"start inside create",
     [](TReentrantHost& host, TScript& script) {
       script.Inside(Create, [&](const THostCall&) { host.Start(); });
       host.Start();
     }},
    {"refused output voice, killed",
     [](TReentrantHost& host, TScript&) {
       host.Refuses = [] { return true; };
       host.Kill(host.Start());
     }},
    {"refused output voice, released, start inside finish",
     [](TReentrantHost& host, TScript& script) {
       host.Refuses = [] { return true; };
       const int note = host.Start();
       host.Refuses = [] { return false; };
       script.Inside(Finished, [&](const THostCall&) { host.Start(); });
       host.Release(note);
     }},
    {"kill of another inside finish",
     [](TReentrantHost& host, TScript& script) {
       const int first = host.Start();
       const int second = host.Start();
       script.Inside(Finished, [&, second](const THostCall&) { host.Kill(second); });
       host.Release(first);
       host.End(host.OutputOf(first));
     }},
    {"kill of an earlier note inside a tick",
     [](TReentrantHost& host, TScript& script) {
       const int first = host.Start();
       const int second = host.Start();
       host.Start();
       script.Inside(Query, second, [&, first](const THostCall&) { host.Kill(first); });
       host.Tick();
     }},
    {"end inside a tick, start inside finish",
     [](TReentrantHost& host, TScript& script) {
       host.Start();
       const int note = host.Start();
       host.Start();
       script.Inside(Query, note, [&, note](const THostCall&) { host.End(host.OutputOf(note)); });
       script.Inside(Finished, [&](const THostCall&) { host.Start(); });
       host.Tick();
     }},
    {"end inside an event, start inside finish",
     [](TReentrantHost& host, TScript& script) {
       const int note = host.Start();
       script.Inside(Event, [&](const THostCall& call) { host.End(call.Output); });
       script.Inside(Finished, [&](const THostCall&) { host.Start(); });
       host.Event(note);
     }},
    {"kill inside an event",
     [](TReentrantHost& host, TScript& script) {
       const int note = host.Start();
       script.Inside(Event, [&](const THostCall& call) { host.Kill(call.Tag); });
       host.Event(note);
     }},
    {"end inside a release-velocity query, start inside finish",
     [](TReentrantHost& host, TScript& script) {
       const int note = host.Start();
       script.Inside(Query, note, [&, note](const THostCall&) { host.End(host.OutputOf(note)); });
       script.Inside(Finished, [&](const THostCall&) { host.Start(); });
       host.Query(host.OutputOf(note));
     }},
};

TEST(NoteRoadReentry, EverySequenceKeepsEveryPromise) {
  for (const TSequence& sequence : kSequences) {
    TReentrantHost host;
    {
      TScript script(host);
      sequence.Play(host, script);
    }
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
  std::mt19937 random(20261230u);
  const auto chance = [&](double probability) { return std::bernoulli_distribution(probability)(random); };
  const auto below = [&](int count) { return std::uniform_int_distribution(0, count - 1)(random); };
  // Any one of the candidates that passes, or -1.
  const auto pick = [&](int count, auto passes) {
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
    const int tag = atHand ? call->Tag : pick(host.SourceCount(), [&](int each) { return host.IsPlayable(each); });
    const int output =
        atHand ? call->Output : pick(host.OutputCount(), [&](int each) { return host.IsSounding(each); });
    switch (below(8)) {
      case 0:
      case 1:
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
    if (depth >= kDepth || !chance(0.3)) return;
    ++depth;
    act(&call);
    --depth;
  };
  for (int step = 0; step < kSteps && host.Faults.empty(); ++step) {
    sounding = 0;
    for (int output = 0; output < host.OutputCount(); ++output) sounding += host.IsSounding(output);
    act(nullptr);
  }
  host.StopAll();
  EXPECT_TRUE(host.Faults.empty()) << host.Faults.size() << " faults, the first:" << FaultsOf(host);
  EXPECT_GT(host.SourceCount(), kSteps / 8);
}

}  // namespace
}  // namespace evo
