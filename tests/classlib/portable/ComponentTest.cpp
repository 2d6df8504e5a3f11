/*
 * Checks the lifetime rules of TComponent, and how a TEvent is compared and called. The component
 * tests create probes that append to a string when they are loaded, destroyed or notified, then
 * compare the string as a whole, so both the order and the number of calls count.
 */
#include "classlib/Component.h"

#include <gtest/gtest.h>

#include <string>

#include "classlib/Exceptions.h"

namespace evo {
namespace {

/// Writes what happens to it into a shared log.
class TProbe : public TComponent {
 public:
  TProbe(TComponent* owner, std::string& log, char letter) : TComponent(owner), FLog(log), FLetter(letter) {}

  TNotifyEvent OnDestroy;

 protected:
  // Throws once the constructor has run, so a '!' probe fails after it was handed to its owner.
  void AfterConstruction() override {
    if (FLetter == '!') throw Exception("refused");
  }
  void Loaded() override {
    TComponent::Loaded();
    FLog += {'L', FLetter, ' '};
  }
  // The log entry and the handler come before the inherited call, so OnDestroy runs ahead of the
  // base class's own teardown. It may be unset, as calling an empty event does nothing.
  void BeforeDestruction() override {
    FLog += {'D', FLetter, ' '};
    OnDestroy(this);
    TComponent::BeforeDestruction();
  }
  void Notification(TComponent*, TOperation) override { FLog += {'N', FLetter, ' '}; }

 private:
  // The test's string has to be declared before the probes, since they write to it until they are
  // destroyed.
  std::string& FLog;
  char FLetter;
};

TEST(Component, LoadsInOrderOfCreationAndFreesInReverse) {
  std::string log;
  auto root = CreateOwned<TProbe>(log, 'r');
  root->BeginLoading();
  const TWatch first = Create<TProbe>(root.get(), log, 'a');
  Create<TProbe>(root.get(), log, 'b');
  EXPECT_TRUE(first->IsLoading());
  root->EndLoading();
  EXPECT_FALSE(first->IsLoading());
  root.reset();
  EXPECT_EQ(log, "La Lb Lr Dr Db Da ");
  EXPECT_FALSE(first);
}

TEST(Component, FreeNotificationReachesTheSurvivorOnce) {
  std::string log;
  auto a = CreateOwned<TProbe>(log, 'a');
  auto b = CreateOwned<TProbe>(log, 'b');
  a->FreeNotification(b.get());
  // Registered in both directions, yet b logs a single N, and a, already gone, logs none when b
  // dies.
  b->FreeNotification(a.get());
  a.reset();
  b.reset();
  EXPECT_EQ(log, "Da Nb Db ");
}

TEST(Component, MayFreeItsOwnerWhileItIsBeingFreed) {
  std::string log;
  auto root = CreateOwned<TProbe>(log, 'r');
  auto* child = Create<TProbe>(root.get(), log, 'a');
  // Runs inside the child's BeforeDestruction. The root then goes down with a child that is half
  // destroyed and must not free it again, hence a single "Da".
  const auto freeOwner = [&](TObject*) { root.reset(); };
  child->OnDestroy = freeOwner;
  child->Free();
  EXPECT_EQ(log, "Da Dr ");
}

TEST(Component, FailedCreationLeavesNothingInTheOwner) {
  std::string log;
  const auto root = CreateOwned<TProbe>(log, 'r');
  EXPECT_THROW(Create<TProbe>(root.get(), log, '!'), Exception);
  EXPECT_TRUE(root->Components().empty());
}

TEST(Event, ComparesByObjectAndMethod) {
  struct TCounter {
    int Add(int amount) { return Total += amount; }
    int Subtract(int amount) { return Total -= amount; }
    int Total = 0;
  } one, other;
  const TEvent<int(int)> add = Bind<&TCounter::Add>(&one);
  EXPECT_EQ(add(3), 3);
  EXPECT_TRUE(add == Bind<&TCounter::Add>(&one));
  EXPECT_FALSE(add == Bind<&TCounter::Add>(&other));
  EXPECT_FALSE(add == Bind<&TCounter::Subtract>(&one));
  EXPECT_EQ(TEvent<int(int)>()(3), 0);
}

}  // namespace
}  // namespace evo
