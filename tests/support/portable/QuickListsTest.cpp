/*
 * Covers three pointer lists that share one growth rule and differ in what removal does. The plain
 * list forgets an item, the grow list parks it behind the used ones, and the buffer list owns its
 * buffers and parks deleted ones for the next Add or Insert. Closing a hole either shifts the rest
 * down or, without keeping order, moves the last item into it.
 */
#include "support/QuickLists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classlib/ScopeExit.h"
#include "support/IppFunctionTable.h"

namespace evo {
namespace {

// The lists hold pointers, so the address of a letter is the item and the letter is its readable
// name.
char Letters[] = "ABCDE";

std::string Spell(const TCustomQuickList<char>& list) {
  std::string text;
  for (const char* letter : list) text += *letter;
  return text;
}

void AddLetters(auto& list, int count) {
  for (int index = 0; index < count; ++index) list.Add(&Letters[index]);
}

TEST(QuickList, GrowsInStepsButSetCountAsksExactly) {
  TQuickList<char> list;
  std::vector<int> capacities;
  while (list.Count() < 195) {
    list.Add(Letters);
    if (capacities.empty() || capacities.back() != list.Capacity()) capacities.push_back(list.Capacity());
  }
  // Growth adds 16 or a quarter of the capacity, whichever is more: 64 + 16 = 80, then 80 + 20 =
  // 100 and 125 + 31 = 156.
  EXPECT_EQ(capacities, (std::vector{16, 32, 48, 64, 80, 100, 125, 156, 195}));

  list.SetCount(201);
  EXPECT_EQ(list.Capacity(), 201);
  EXPECT_EQ(list[194], Letters);
  list.Clear();
  EXPECT_EQ(list.Capacity(), 0);
  EXPECT_EQ(list.IndexOf(Letters), -1);
}

TEST(QuickList, DeletionClosesTheHoleAsChosen) {
  const struct {
    bool KeepOrder;
    int Index;
    // Removing A shifts the rest to BCD, or puts D in its place to give DBC. For the last item
    // there is nothing to move.
    const char* Left;
  } cases[] = {{true, 0, "BCD"}, {false, 0, "DBC"}, {true, 3, "ABC"}, {false, 3, "ABC"}};
  for (const auto& c : cases) {
    TQuickList<char> list(c.KeepOrder);
    AddLetters(list, 4);
    EXPECT_EQ(list.Remove(&Letters[c.Index]), c.Index);
    EXPECT_EQ(list.Remove(&Letters[c.Index]), -1);
    EXPECT_EQ(Spell(list), c.Left);
  }
}

TEST(QuickGrowList, ParksRemovedItemsForReuse) {
  for (const bool keepOrder : {true, false}) {
    TQuickGrowList<char> pool(keepOrder);
    AddLetters(pool, 4);
    EXPECT_EQ(pool.Reuse(), nullptr);

    EXPECT_EQ(pool.RemoveKeep(&Letters[0]), 0);
    EXPECT_EQ(pool.RemoveKeep(&Letters[0]), 3) << "a parked item is found and left alone";
    EXPECT_EQ(pool.RemoveKeep(&Letters[4]), -1);
    EXPECT_EQ(pool.Used(), 3);
    // Iterating covers the parked A as well, although Used() leaves it out.
    EXPECT_EQ(Spell(pool), keepOrder ? "BCDA" : "DBCA");

    // The new item goes in ahead of the parked one, which moves back by a place.
    pool.Add(&Letters[4]);
    EXPECT_EQ(Spell(pool), keepOrder ? "BCDEA" : "DBCEA");
    EXPECT_EQ(pool.Reuse(), &Letters[0]);
    EXPECT_EQ(pool.Used(), 5);

    pool.Clear();
    EXPECT_EQ(pool.Used(), 0);
  }
}

TEST(BufList, HandsDeletedBuffersOutAgainWithTheirContents) {
  for (const bool keepOrder : {true, false}) {
    TBufList<char> list(keepOrder);
    for (const char letter : {'A', 'B', 'C'}) *list.Add() = letter;
    const char* const first = list[0];

    list.Delete(0);
    EXPECT_EQ(Spell(list), keepOrder ? "BC" : "CB");
    // The parked buffer is fetched from behind the end and moved to index 1, still holding its A.
    // The insertion after it finds none parked and needs a new buffer.
    EXPECT_EQ(list.Insert(1), first);
    *list.Insert(0) = 'N';
    EXPECT_EQ(Spell(list), keepOrder ? "NBAC" : "NCAB");
  }
}

TEST(BufList, FreesBuffersOnlyWithTheirCapacity) {
  static int alive;
  struct TCounted {
    TCounted() { ++alive; }
    ~TCounted() { --alive; }
  };
  {
    TBufList<TCounted> list;
    list.SetCount(20);
    list.SetCount(2);
    list.SetCount(10);
    // Shrinking to 2 parks 18 buffers, and growing to 10 takes 8 of them back, so none is made or
    // freed.
    EXPECT_EQ(alive, 20);
    list.SetCapacity(12);
    EXPECT_EQ(alive, 12);
  }
  EXPECT_EQ(alive, 0);
}

size_t ZeroedBytes;

// Counts the bytes and passes the call on, which shows whether the list went through the table.
TIppStatus CountingZero(uint8_t* dst, int32_t len) {
  ZeroedBytes += size_t(len);
  return ippsZero_8u(dst, len);
}

TEST(BufList, ClearsNewEntriesThroughThePrimitiveAndWithoutIt) {
  for (const auto zero : {&CountingZero, decltype(&CountingZero){}}) {
    const TScopedValue entry(Ipp.ippsZero_8u, zero);
    ZeroedBytes = 0;
    TBufList<char> list;
    for (const char letter : {'A', 'B', 'C'}) *list.Add() = letter;
    list.Delete(1);
    list.SetCapacity(40);

    // The first Add clears 16 entries and SetCapacity the 24 new ones, 40 in total; entries in use
    // are not cleared again.
    EXPECT_EQ(ZeroedBytes, zero ? 40 * sizeof(char*) : 0);
    // Starts one past Count(), because the parked B occupies the entry at Count().
    for (int index = list.Count() + 1; index < list.Capacity(); ++index) EXPECT_EQ(list.GetItem(index), nullptr);
    EXPECT_EQ(*list.Add(), 'B') << "the parked buffer survives";
    EXPECT_EQ(Spell(list), "ACB");
  }
}

}  // namespace
}  // namespace evo
