/*
 * Checks how the callback list copes with callbacks that change it while it is calling them. Each
 * actor logs its letter and then runs the test's action, and Tick closes a round with a dot. One
 * string therefore shows who was called, in what order and in which round.
 */
#include "services/fontcache/AnimCallbackList.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace evo {
namespace {

class AnimCallbackList : public testing::Test {
 protected:
  /// Writes its letter into the log, and then does what the test says.
  struct TActor {
    char Letter;
    std::string& Log;
    std::function<void()> Then = [] {};

    static void Act(void* self) {
      const TActor& actor = *static_cast<TActor*>(self);
      actor.Log += actor.Letter;
      actor.Then();
    }
    operator TAnimMethod() { return {Act, this}; }
  };

  AnimCallbackList() {
    for (TActor* actor : {&FA, &FB, &FC}) FList->Add(*actor);
  }

  void Tick() {
    FList->CallAll([](const TAnimMethod* method) { method->Code(method->Object); });
    FLog += '.';
  }

  std::unique_ptr<TAnimCallbackList> FList = std::make_unique<TAnimCallbackList>();
  std::string FLog;
  TActor FA{'a', FLog}, FB{'b', FLog}, FC{'c', FLog};
};

TEST_F(AnimCallbackList, RemovalInMidTickSkipsNobodyElse) {
  FA.Then = [&] {
    FList->Remove(FA);
    FList->RemoveAllOf(&FB);
  };
  Tick();
  Tick();
  EXPECT_EQ(FLog, "ac.c.");
}

TEST_F(AnimCallbackList, RegistrationInMidTickWaitsForTheNext) {
  // B comes off and goes back on at the end, so the first round stays "abc" and the next one is
  // "acb".
  FB.Then = [&] {
    FList->Remove(FB);
    FList->Add(FB);
  };
  Tick();
  Tick();
  EXPECT_EQ(FLog, "abc.acb.");
}

TEST_F(AnimCallbackList, ACallbackInAModalLoopIsPassedOverWhileTheOthersGoOn) {
  FB.Then = [&] {
    // The inner rounds log "ac." and, once C is gone, "a."; the outer round then has nobody left
    // and adds only its dot.
    Tick();
    FList->Remove(FC);
    Tick();
  };
  Tick();
  EXPECT_EQ(FLog, "abac.a..");
}

TEST_F(AnimCallbackList, MayBeDestroyedInMidTick) {
  FB.Then = [&] { FList.reset(); };
  Tick();
  EXPECT_EQ(FLog, "ab.");
}

}  // namespace
}  // namespace evo
