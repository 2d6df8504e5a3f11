/*
 * Eight threads post numbered heap records to one queue while the test's own thread reads them
 * back, checking that each writer's numbers arrive in posting order, with no gap and no repeat.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <thread>
#include <vector>

#include "support/QuickLFLists.h"

namespace evo {
namespace {

constexpr int kWriters = 8;
constexpr int kMessagesEach = 20'000;

void Write(TLFMsgHandler_MW& queue, int writer) {
  for (int64_t number = 0; number < kMessagesEach; ++number) {
    int64_t* const record = new int64_t(number);
    while (!queue.PostMsg(writer, number, record)) std::this_thread::yield();
  }
}

void ExpectEveryMessageOnceAndInOrder(TLFMsgHandler_MW& queue) {
  std::vector<std::jthread> writers;
  for (int writer = 0; writer < kWriters; ++writer) writers.emplace_back([&queue, writer] { Write(queue, writer); });

  std::array<int64_t, kWriters> expected{};
  int misplaced = 0;
  for (int received = 0; received < kWriters * kMessagesEach; ++received) {
    const TLFFIFOMsg* node;
    while (!(node = queue.ReadNext())) std::this_thread::yield();
    // The reader takes the record over, so it is freed once per message.
    const std::unique_ptr<int64_t> record(static_cast<int64_t*>(node->Obj));
    // Each writer has its own count of the number due, so writers may interleave freely; if one
    // writer's 0 and 1 were followed by 3, the 3 would be compared with 2.
    misplaced += node->Param != expected.at(node->Msg)++ || *record != node->Param;
  }
  EXPECT_EQ(misplaced, 0);
  EXPECT_EQ(queue.ReadNext(), nullptr);
}

TEST(MessageQueue, ManyWritersWhileTheRingGrows) {
  TLFMsgHandler_MW queue(1);
  ExpectEveryMessageOnceAndInOrder(queue);
}

TEST(MessageQueue, ManyWritersOnTheHeelsOfTheReader) {
  TLFMsgHandler_MW queue(4);
  queue.SetMaxCount(256);
  ExpectEveryMessageOnceAndInOrder(queue);
}

}  // namespace
}  // namespace evo
