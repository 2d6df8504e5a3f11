/*
 * Shades colours as floats and checks the exact result after the way back.
 */
#include "graphics/ColorFloats.h"

#include <gtest/gtest.h>

namespace evo {
namespace {

TEST(ColorFloats, ShadingSparesTheAlphaAndSaturates) {
  EXPECT_EQ(ColorToFloats128(0x04030201), (TFloats4{128, 256, 384, 512}));
  // Halves round to even: 0 + 20.5 gives 0x14, 1 + 20.5 gives 0x16.
  EXPECT_EQ(FloatsToColor(AddRGBFloats(ColorToFloats(0x80F00100), 20.5f)), 0x80FF1614);
  EXPECT_EQ(FloatsToColor(SubFloats4(ColorToFloats(0x80F00100), SetRGBFloats(2))), 0x80EE0000);
}

}  // namespace
}  // namespace evo
