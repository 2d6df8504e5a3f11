/*
 * Checks a growing ring of message nodes that one reader empties while writers on other threads
 * may post. Reading hands out a pointer to a node, which stays the reader's own until the next
 * read. Writers take turns, so a write that fails has to give up its turn, or the next one would
 * wait for ever.
 */
#include "support/QuickLFLists.h"

#include <gtest/gtest.h>

#include <new>
#include <thread>
#include <vector>

namespace evo {
namespace {

std::vector<int> Drain(TLFMsgHandler_MW& queue) {
  std::vector<int> messages;
  while (const TLFFIFOMsg* node = queue.ReadNext()) messages.push_back(node->Msg);
  return messages;
}

TEST(MessageQueue, GrowsByOneNodeWhenFullAndKeepsTheOrder) {
  TLFMsgHandler_MW queue(4);
  // Away from the anchor, so that the ring wraps.
  queue.PostMsg(0, 0, nullptr);
  queue.PostMsg(0, 0, nullptr);
  Drain(queue);

  for (const int message : {1, 2, 3}) queue.PostMsg(message, 0, nullptr);
  EXPECT_EQ(queue.Count(), 3);
  // The ring is full and wrapped at this point, so the new node has to go in between the newest
  // and the oldest message without disturbing their order.
  queue.PostMsg(4, 0, nullptr);
  EXPECT_EQ(queue.Count(), 4);
  EXPECT_EQ(Drain(queue), (std::vector{1, 2, 3, 4}));
  EXPECT_EQ(queue.ReadNext(), nullptr);
}

TEST(MessageQueue, TheNodeBeingReadIsNeverOverwritten) {
  TLFMsgHandler_MW queue(1);
  EXPECT_EQ(queue.ReadNext(), nullptr);
  queue.PostMsg(7, INT64_MIN, &queue);
  const TLFFIFOMsg* const held = queue.ReadNext();
  // Ten posts into a ring made with one node force it to grow around the node still held.
  for (int message = 0; message < 10; ++message) queue.PostMsg(message, 0, nullptr);

  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->Msg, 7);
  EXPECT_EQ(held->Param, INT64_MIN);
  EXPECT_EQ(held->Obj, &queue);
}

TEST(MessageQueue, ResetForgetsWhatWasPosted) {
  TLFMsgHandler_MW queue(2);
  for (const int message : {1, 2, 3}) queue.PostMsg(message, 0, nullptr);
  queue.Reset();
  EXPECT_EQ(queue.ReadNext(), nullptr);
  queue.PostMsg(4, 0, nullptr);
  EXPECT_EQ(Drain(queue), std::vector{4});
}

TEST(MessageQueue, DropsAtItsLimitAndLetsOtherWritersIn) {
  TLFMsgHandler_MW queue(2);
  queue.SetMaxCount(1);
  EXPECT_NE(queue.PostMsg(1, 0, nullptr), nullptr);
  EXPECT_EQ(queue.PostMsg(2, 0, nullptr), nullptr);
  EXPECT_EQ(Drain(queue), std::vector{1});

  // If the refused post had kept its turn, this thread would block and the join would never
  // return.
  std::thread([&] { queue.PostMsg(3, 0, nullptr); }).join();
  EXPECT_EQ(Drain(queue), std::vector{3});
}

TEST(MessageQueue, RunningOutOfMemoryLetsOtherWritersIn) {
  // Static, because a local class cannot use the automatic variables of its function.
  static bool isExhausted;
  struct TScarceItem : TLFFIFOItem {
    TScarceItem() {
      if (isExhausted) throw std::bad_alloc();
    }
  };
  TLFFIFO_MW<TScarceItem> queue(1);
  // Set only after the queue has built its first node, so the exception comes from growing inside
  // BeginWrite.
  isExhausted = true;
  EXPECT_THROW(queue.BeginWrite(), std::bad_alloc);
  isExhausted = false;

  std::thread([&] {
    if (queue.BeginWrite()) queue.EndWrite();
  }).join();
  EXPECT_NE(queue.ReadNext(), nullptr);
}

}  // namespace
}  // namespace evo
