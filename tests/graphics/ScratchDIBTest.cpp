/*
 * Borrows scratch bitmaps by size and kind and checks which later requests get the same object
 * again. A `TScratchDIB` temporary hands its bitmap back at the end of the statement, so pointers
 * taken from one identify an idle pool entry.
 */
#include "graphics/ScratchDIB.h"

#include <gtest/gtest.h>

namespace evo {
namespace {

class ScratchPool : public testing::Test {
 protected:
  void SetUp() override { FreeScratchDIBs(); }
  void TearDown() override { FreeScratchDIBs(); }
};

TEST_F(ScratchPool, ASectionIsKeptAndReplacedOnlyWhenTooSmall) {
  const TDIB* const first = TScratchDIB(200, 200, skDIBSection).get();
  const uint8_t* const bits = first->Buffer().Bits;
  {
    const TScratchDIB smaller(100, 50, skDIBSection);
    EXPECT_EQ(smaller->Buffer().Bits, bits);
    EXPECT_EQ(smaller->GetClip(), (TRect{0, 0, 100, 50}));
    EXPECT_NE(TScratchDIB(1, 1, skDIBSection).get(), first) << "it is lent out";
  }
  // 300 exceeds the width of 200 so far, yet the same object is lent. It still has a device
  // context, so a section may serve a request for plain memory.
  const TScratchDIB wider(300, 10, skMemoryOnly);
  EXPECT_EQ(wider.get(), first);
  EXPECT_EQ(wider->GetBounds(), (TRect{0, 0, 300, 10}));
  EXPECT_NE(wider->GetDC(), nullptr);
}

TEST_F(ScratchPool, HeapPixelsAreGivenBackAndNeverStandInForASection) {
  const TDIB* const onHeap = TScratchDIB(50, 50, skMemoryOnly).get();
  EXPECT_TRUE(onHeap->GetEmpty());
  EXPECT_NE(TScratchDIB(1, 1, skDIBSection).get(), onHeap);

  const TScratchDIB smallest(0, -3, skMemoryOnly);
  EXPECT_EQ(smallest.get(), onHeap);
  EXPECT_EQ(smallest->DrawableClip(), (TRect{0, 0, 1, 1}));
  EXPECT_EQ(smallest->BitCount(), 32);
}

TEST_F(ScratchPool, FreeingSparesWhatIsLentOut) {
  const TScratchDIB lent(9, 9, skDIBSection);
  // `lent` is still out, so this is a second bitmap and the only idle one.
  ReleaseScratchDIB(AcquireScratchDIB(30, 30, skDIBSection));
  FreeScratchDIBs();
  EXPECT_EQ(lent->Width(), 9);
  EXPECT_EQ(TScratchDIB(2, 2, skDIBSection)->Width(), 2);
}

}  // namespace
}  // namespace evo
