/*
 * Exercises the list of notes that the live display draws. A record that has not ended grows more
 * opaque from frame to frame; after End it fades, and the frame that makes it invisible removes it
 * and puts one PM_DROPRECORD with its serial into the queue. Fade answers whether there is still
 * something to animate.
 */
#include "editor/DisplayRecords.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/QuickLFLists.h"

namespace evo {
namespace {

class DisplayRecords : public testing::Test {
 protected:
  void Add(int32_t serial, double before, float alpha = 1) {
    FRecords.Add(std::make_unique<TVisParams>(TVisParams{.Serial = serial, .Alpha = alpha, .Before = {before}}));
  }

  std::vector<float> ShownValues() {
    std::vector<float> values;
    for (const TNoteStroke& stroke : FRecords.Strokes(tgVelocity)) values.push_back(stroke.Before);
    return values;
  }

  TDisplayRecords FRecords;
  TLFMsgHandler_MW FQueue{4};
};

TEST(FadePerFrame, FollowsThePersistenceAndIsSlowerForRelease) {
  EXPECT_NEAR(FadePerFrame(kMaxPersistence, tgVelocity), 0.01045, 1e-5);
  EXPECT_NEAR(FadePerFrame(12288, tgPan), 0.18921, 1e-5);
  EXPECT_NEAR(FadePerFrame(kMinPersistence, tgVelocity), 0.97794, 1e-5);
  EXPECT_EQ(FadePerFrame(12288, tgRelease), FadePerFrame(12288, tgPan) / 4);
}

TEST_F(DisplayRecords, KeepTheirOrderAndIgnoreUnknownSerials) {
  for (const int serial : {1, 2, 3}) Add(serial, serial * 0.25);
  FRecords.End(4);
  FRecords.Drop(4);
  FRecords.Drop(1);
  EXPECT_EQ(ShownValues(), (std::vector{0.5f, 0.75f}));
  EXPECT_EQ(FRecords.Find(1), nullptr);
}

TEST_F(DisplayRecords, FadeAStepAFrameAndAreDroppedOnceAsSoonAsTheyAreInvisible) {
  Add(-7, 0.5, /*alpha=*/0);
  EXPECT_TRUE(FRecords.Fade(0.9f, FQueue));
  EXPECT_EQ(FRecords.Find(-7)->Alpha, 0.5f);

  FRecords.End(-7);
  // A step of 0.95 leaves a twentieth: 0.5 becomes 0.025, which still shows, and the next frame
  // makes it 0.00125.
  EXPECT_TRUE(FRecords.Fade(0.95f, FQueue));
  EXPECT_EQ(FQueue.ReadNext(), nullptr);
  EXPECT_FALSE(FRecords.Fade(0.95f, FQueue));
  const TLFFIFOMsg* drop = FQueue.ReadNext();
  ASSERT_NE(drop, nullptr);
  EXPECT_EQ(drop->Msg, PM_DROPRECORD);
  EXPECT_EQ(drop->Param, -7);
  EXPECT_TRUE(ShownValues().empty());

  EXPECT_FALSE(FRecords.Fade(0.95f, FQueue));
  EXPECT_EQ(FQueue.ReadNext(), nullptr);
}

TEST_F(DisplayRecords, ShowNoValueThatIsNotFinite) {
  // 1e300 is finite as a double but too large for a float, so it must be left out too. The four
  // records share a serial, and a later one does not replace an earlier one.
  for (const double value : {double(NAN), 0.5, double(-INFINITY), 1e300}) Add(1, value);
  EXPECT_EQ(ShownValues(), std::vector{0.5f});
}

}  // namespace
}  // namespace evo
