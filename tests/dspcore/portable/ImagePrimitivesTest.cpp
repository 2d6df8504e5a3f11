// Each image primitive against a plain loop. Whole images are compared, so a write beside the region shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "services/include/Primitives.h"

namespace evo {
namespace {

/// Seeded noise, with rows that are neither padded nor aligned.
struct TImage {
  TIppSize Size;
  int Channels;
  std::vector<uint8_t> Bytes;

  // The standard fixes the output of this generator, so a seed gives the same bytes on every run
  // and a failure can be repeated.
  TImage(TIppSize size, int channels, unsigned seed)
      : Size(size), Channels(channels), Bytes(size.Width * size.Height * channels) {
    std::mt19937 random(seed);
    for (uint8_t& byte : Bytes) byte = uint8_t(random());
  }

  // In bytes, with no padding: 6 pixels of 3 channels make 18. A primitive that assumed rows
  // rounded up to 4 bytes would drift.
  int Step() const { return Size.Width * Channels; }
  // The pixel must lie inside the image, since the index is not checked.
  uint8_t* At(int x, int y) { return &Bytes[y * Step() + x * Channels]; }
  int Get(int x, int y, int channel) const { return Bytes[y * Step() + x * Channels + channel]; }

  /// A copy in which each byte of `region` is `compute(x, y, channel)`, rounded to even and saturated.
  template <class TCompute>
  std::vector<uint8_t> With(TIppRect region, TCompute compute) const {
    // Writes go to a copy, so a `compute` that reads this image sees the old bytes throughout. The
    // tests that work in place depend on that, and call this before they run the primitive.
    TImage result = *this;
    for (int y = region.Y; y < region.Y + region.Height; ++y) {
      for (int x = region.X; x < region.X + region.Width; ++x) {
        for (int c = 0; c < Channels; ++c) {
          // Rounds first and clamps after: 2.5 becomes 2, 3.5 becomes 4, -7 becomes 0 and 300
          // becomes 255. The cast is only valid because the clamp has come before it.
          result.At(x, y)[c] = uint8_t(std::clamp(std::nearbyint(double(compute(x, y, c))), 0.0, 255.0));
        }
      }
    }
    return result.Bytes;
  }
};

// Both images must have the same size. The bytes are promoted to int before they are subtracted,
// so a negative difference is not lost.
int LargestDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  int largest = 0;
  for (size_t i = 0; i < a.size(); ++i) largest = std::max(largest, std::abs(a[i] - b[i]));
  return largest;
}

// The channels differ, so a swapped order shows. Primitives with three channels use the first
// three.
constexpr uint8_t kColor[4] = {200, 3, 128, 255};

/// Runs for widths on both sides of the vector size, on a region that ends with the image's last byte.
class ImagePrimitives : public testing::TestWithParam<int> {
 protected:
  // One column and one row larger than the region, which starts at (1, 1). The spare pixels on the
  // left and above must come through unchanged.
  TImage Noise(int channels, unsigned seed = 1) const { return {{FSize.Width + 1, FSize.Height + 1}, channels, seed}; }

  const TIppSize FSize{GetParam(), 4};
  const TIppRect FRegion{1, 1, FSize.Width, FSize.Height};
};

// 5 and 17 leave one pixel over after a block of 4 or 16, which exercises the code for the
// remainder.
INSTANTIATE_TEST_SUITE_P(Widths, ImagePrimitives, testing::Values(1, 4, 5, 16, 17, 70));

TEST_P(ImagePrimitives, SetAndCopies) {
  TImage filled = Noise(3);
  const auto expectedFill = filled.With(FRegion, [](int, int, int c) { return kColor[c]; });
  ippiSet_8u_C3R(kColor, filled.At(1, 1), filled.Step(), FSize);
  EXPECT_EQ(filled.Bytes, expectedFill);

  // The managed copy takes an extra flag, so lambdas without captures bring it to the common
  // signature, once with no flag and once with the non-temporal one.
  const struct {
    decltype(&ippiCopy_8u_C3R) Copy;
    int From, To;
  } cases[] = {
      {ippiCopy_8u_C3R, 3, 3},
      {ippiCopy_8u_C4R, 4, 4},
      {ippiCopy_8u_C1C4R, 1, 4},
      {ippiCopy_8u_C3AC4R, 3, 4},
      {ippiCopy_8u_AC4C3R, 4, 3},
      {[](auto... arguments) { return ippiCopyManaged_8u_C1R(arguments..., 0); }, 1, 1},
      {[](auto... arguments) { return ippiCopyManaged_8u_C1R(arguments..., kIppNonTemporalStore); }, 1, 1},
  };
  for (const auto& test : cases) {
    // Reading from the last row upward flips the image.
    TImage source = Noise(test.From, 2), dest = Noise(test.To);
    // A channel that the source lacks keeps the destination's byte: one channel into four writes
    // only the first, and three into four leaves the alpha alone.
    const auto expected = dest.With(FRegion, [&](int x, int y, int c) {
      return c < test.From ? source.Get(x, FSize.Height + 1 - y, c) : dest.Get(x, y, c);
    });
    // The source starts on its last row and steps backwards, so row 1 of the result comes from row
    // 4 and row 4 from row 1.
    test.Copy(source.At(1, FSize.Height), -source.Step(), dest.At(1, 1), dest.Step(), FSize);
    EXPECT_EQ(dest.Bytes, expected) << test.From << " to " << test.To;
  }
}

TEST_P(ImagePrimitives, CopyScrollsWithinAnImage) {
  // The two regions overlap, shifted by one pixel each way. Moving down and right, a plain forward
  // loop would overwrite pixels before it had read them; moving up and left needs the opposite
  // order.
  for (const int from : {0, 1}) {
    const int to = 1 - from;
    TImage image = Noise(4);
    const auto expected = image.With({to, to, FSize.Width, FSize.Height},
                                     [&](int x, int y, int c) { return image.Get(x - to + from, y - to + from, c); });
    ippiCopy_8u_C4R(image.At(from, from), image.Step(), image.At(to, to), image.Step(), FSize);
    EXPECT_EQ(image.Bytes, expected);
  }
}

TEST_P(ImagePrimitives, Borders) {
  // The left border grows with the tested width, so the fill beside the picture is tried at each
  // of those widths.
  const int left = FSize.Width, top = 2;
  for (const int channels : {3, 4}) {
    // The 3 x 2 source leaves 7 columns to its right and one row below it.
    TImage source({3, 2}, channels, 2), dest({left + 3 + 7, 5}, channels, 1);
    const auto expected = [&](bool replicate) {
      return dest.With({0, 0, dest.Size.Width, dest.Size.Height}, [&](int x, int y, int c) {
        // Clamping finds the closest source pixel. Where it changes nothing, the place lies within
        // the source itself.
        const int nearestX = std::clamp(x - left, 0, 2), nearestY = std::clamp(y - top, 0, 1);
        // The whole `||` is the condition of the `?:`. A replicated border takes the nearest
        // source pixel everywhere, a constant one only inside the picture.
        return replicate || (nearestX == x - left && nearestY == y - top) ? source.Get(nearestX, nearestY, c)
                                                                          : kColor[c];
      });
    };
    // The colour is an optional last argument, because only the constant border takes one.
    const auto copy = [&](auto primitive, int at, auto... color) {
      return primitive(source.At(0, 0), source.Step(), source.Size, dest.At(0, 0), dest.Step(), dest.Size, top, at,
                       color...);
    };
    const auto constant = channels == 3 ? ippiCopyConstBorder_8u_C3R : ippiCopyConstBorder_8u_C4R;
    copy(constant, left, kColor);
    EXPECT_EQ(dest.Bytes, expected(false));
    copy(channels == 3 ? ippiCopyReplicateBorder_8u_C3R : ippiCopyReplicateBorder_8u_C4R, left);
    EXPECT_EQ(dest.Bytes, expected(true));
    // left + 8 + 3 is one column more than the destination's left + 10, so the picture no longer
    // fits and must be refused.
    EXPECT_EQ(copy(constant, left + 8, kColor), ippStsSizeErr);
  }
}

TEST_P(ImagePrimitives, ArithmeticWithAConstantScalesRoundsAndSaturates) {
  const auto add = [](int a, int b) { return a + b; };
  const auto subtract = [](int a, int b) { return a - b; };
  const struct {
    decltype(&ippiAddC_8u_C3IRSfs) Run;
    int Channels;
    int (*Combine)(int, int);
  } cases[] = {
      {ippiAddC_8u_C3IRSfs, 3, add},
      {ippiAddC_8u_C4IRSfs, 4, add},
      {ippiSubC_8u_C3IRSfs, 3, subtract},
      {ippiSubC_8u_C4IRSfs, 4, subtract},
      {ippiMulC_8u_C3IRSfs, 3, [](int a, int b) { return a * b; }},
  };
  for (const auto& test : cases) {
    // A scale divides by that power of two, and a negative one multiplies. At 40 the results
    // vanish, at -40 any positive one saturates. A product is at most 255 * 200 = 51000, which can
    // still round to 1 at 16 but is always 0 at 17.
    for (const int scale : {-40, -8, -1, 0, 1, 2, 7, 8, 15, 16, 17, 40}) {
      TImage image = Noise(test.Channels);
      const auto expected = image.With(FRegion, [&](int x, int y, int c) {
        // The double holds the scaled result exactly, so halves reach the rounding as true halves:
        // 2 + 3 at scale 1 is 2.5 and gives 2, while 4 + 3 is 3.5 and gives 4.
        return std::ldexp(test.Combine(image.Get(x, y, c), kColor[c]), -scale);
      });
      test.Run(kColor, image.At(1, 1), image.Step(), FSize, scale);
      // `test` refers to the element in the array, so the subtraction gives its index.
      ASSERT_EQ(image.Bytes, expected) << "case " << &test - cases << ", scale " << scale;
    }
  }
}

TEST_P(ImagePrimitives, Premultiplication) {
  TImage image = Noise(4);
  // The alpha channel itself is multiplied by 1. A product divided by 255 can never end in exactly
  // one half, since 255 is odd, so the rule for ties does not matter: 100 at alpha 128 is 50.196
  // and gives 50.
  const auto expected = image.With(
      FRegion, [&](int x, int y, int c) { return image.Get(x, y, c) * (c < 3 ? image.Get(x, y, 3) / 255.0 : 1); });
  ippiAlphaPremul_8u_AC4IR(image.At(1, 1), image.Step(), FSize);
  EXPECT_EQ(image.Bytes, expected);
}

TEST_P(ImagePrimitives, CompositionFollowsTheOperators) {
  for (const auto& [alpha1, alpha2] : {std::pair{100, 255}, {255, 255}, {0, 77}, {201, 90}}) {
    const double a = alpha1 / 255.0, b = alpha2 / 255.0;
    // The shares of the first and second image for each operator, in the order of the enumeration:
    // over, in, out, atop, xor, plus. An operator and its premultiplied form use the same row,
    // hence `type % 6`.
    const std::pair<double, double> shares[] = {{1, 1 - a}, {b, 0}, {1 - b, 0}, {b, 1 - a}, {1 - b, 1 - a}, {1, 1}};
    for (int type = ippAlphaOver; type <= ippAlphaPlusPremul; ++type) {
      const bool premultiplied = type >= ippAlphaOverPremul;
      // The first alphas 100, 255, 0 and 201 alternate between even and odd, so each operator runs
      // with both three and four channels.
      const int channels = 3 + (type + alpha1) % 2;
      TImage first = Noise(channels, 2), second = Noise(channels, 3);
      const auto expected = second.With(FRegion, [&](int x, int y, int c) {
        // Images that are not premultiplied are also weighted by their own alpha. For over with
        // alphas 100 and 255, the first counts 0.392 and the second 0.608.
        return first.Get(x, y, c) * shares[type % 6].first * (premultiplied ? 1 : a) +
               second.Get(x, y, c) * shares[type % 6].second * (premultiplied ? 1 : b);
      });
      (channels == 3 ? ippiAlphaCompC_8u_C3R : ippiAlphaCompC_8u_C4R)(
          first.At(1, 1), first.Step(), uint8_t(alpha1), second.At(1, 1), second.Step(), uint8_t(alpha2),
          second.At(1, 1), second.Step(), FSize, TIppAlphaType(type));
      // A product of two alphas is rounded to a byte before it is used.
      ASSERT_LE(LargestDifference(second.Bytes, expected), premultiplied || alpha2 == 255 ? 0 : 1) << type;
    }
  }
}

TEST_P(ImagePrimitives, BoxFilterAveragesTheUnfilteredImage) {
  // Each mask comes with its anchor, the mask pixel that lies on the result; two of them are
  // anchored at a corner or an end. The areas are odd, so an average never falls on a half.
  const std::pair<TIppSize, TIppPoint> masks[] = {
      {{3, 3}, {1, 1}}, {{1, 1}, {0, 0}}, {{5, 3}, {4, 0}}, {{1, 7}, {0, 6}}};
  for (const auto& shape : masks) {
    const TIppSize mask = shape.first;
    const TIppPoint anchor = shape.second;
    for (const int channels : {3, 4}) {
      // Larger than the region by the mask less one pixel, so the mask stays inside the image at
      // every position and touches its first and last bytes.
      TImage image({FSize.Width + mask.Width - 1, FSize.Height + mask.Height - 1}, channels, 1);
      const auto expected = image.With({anchor.X, anchor.Y, FSize.Width, FSize.Height}, [&](int x, int y, int c) {
        double sum = 0;
        for (int i = 0; i < mask.Width * mask.Height; ++i) {
          // `i` runs through the mask row by row. The filter works in place, so it has to keep
          // source rows that it has already overwritten, or later sums would include averages.
          sum += image.Get(x - anchor.X + i % mask.Width, y - anchor.Y + i / mask.Width, c);
        }
        return sum / (mask.Width * mask.Height);
      });
      const auto filter = channels == 3 ? ippiFilterBox_8u_C3IR : ippiFilterBox_8u_C4IR;
      filter(image.At(anchor.X, anchor.Y), image.Step(), FSize, mask, anchor);
      ASSERT_EQ(image.Bytes, expected);
      // The anchor must lie inside the mask, and its width is one column too far.
      EXPECT_EQ(filter(image.At(0, 0), image.Step(), FSize, mask, {mask.Width, 0}), ippStsAnchorErr);
    }
  }
}

// A source coordinate times the factor, plus the shift, gives the destination coordinate.
struct TMapping {
  double XFactor, YFactor, XShift, YShift;
};

TIppStatus Resize(TImage& source, TIppRect from, TImage& dest, TIppRect to, TMapping mapping, int interpolation) {
  int32_t size = 0;
  // The work area has to be measured first, and a refusal here is passed on before anything is
  // resized.
  if (const TIppStatus status = ippiResizeGetBufSize(from, to, source.Channels, interpolation, &size)) return status;
  std::vector<uint8_t> buffer(size + 1);
  const auto resize = source.Channels == 1   ? ippiResizeSqrPixel_8u_C1R
                      : source.Channels == 3 ? ippiResizeSqrPixel_8u_C3R
                                             : ippiResizeSqrPixel_8u_C4R;
  // The work area starts one byte into the vector, so the primitive cannot count on its alignment,
  // and it ends with the vector's last byte.
  return resize(source.At(0, 0), source.Size, source.Step(), from, dest.At(0, 0), dest.Step(), to, mapping.XFactor,
                mapping.YFactor, mapping.XShift, mapping.YShift, interpolation, &buffer[1]);
}

/// The share of source pixel `pixel` in a destination pixel that spans `begin` to `end` of the source; not normalised.
double Weight(int interpolation, int pixel, double begin, double end) {
  // A pixel covers `pixel` to `pixel + 1`, so its middle is half a pixel further on. Apart from
  // the default case, the modes use only the centre of the span, and so do not widen when the
  // image shrinks.
  const double centre = (begin + end) / 2, d = std::abs(pixel + 0.5 - centre);
  const auto sinc = [](double x) { return x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x); };
  switch (interpolation) {
    // A centre exactly between two pixels belongs to the later one: 2.0 picks pixel 2.
    case kIppInterNearest: return pixel == std::floor(centre);
    case kIppInterLinear: return std::max(0.0, 1 - d);
    case kIppInterCubic:
      // Weights may be negative: at distances of 0.5 and 1.5 they are 0.5625 and -0.0625, and two
      // of each add up to 1.
      return d < 1 ? (3 * d * d * d - 5 * d * d + 2) / 2 : d < 2 ? (-d * d * d + 5 * d * d - 8 * d + 4) / 2 : 0;
    case kIppInterLanczos: return d < 3 ? sinc(d) * sinc(d / 3) : 0;
    // The length of the overlap: a span from 1.6 to 3.2 takes 0.4 of pixel 1, all of pixel 2 and
    // 0.2 of pixel 3.
    default: return std::max(0.0, std::min<double>(end, pixel + 1) - std::max<double>(begin, pixel));
  }
}

TEST(ResizePrimitives, EqualTheSumOverTheSourceRegion) {
  // Lies inside the 15 x 10 source with other pixels on every side, so a filter that reads past
  // the region gives a different result.
  constexpr TIppRect kFrom{2, 1, 12, 8};
  for (const int mode : {kIppInterNearest, kIppInterLinear, kIppInterCubic, kIppInterSuper, kIppInterLanczos}) {
    // The same size, an enlargement, a reduction, and one that shrinks to a single column while it
    // grows in height.
    for (const TIppSize size : {TIppSize{12, 8}, {31, 19}, {5, 3}, {1, 23}}) {
      for (const int channels : {1, 3, 4}) {
        TImage source({15, 10}, channels, 2), dest({size.Width + 4, size.Height + 5}, channels, 1);
        const double xFactor = double(size.Width) / kFrom.Width, yFactor = double(size.Height) / kFrom.Height;
        const auto expected = dest.With({3, 2, size.Width, size.Height}, [&](int x, int y, int c) {
          double sum = 0, total = 0;
          // The widest filter reaches 3 pixels from the centre, so 3 extra rows and columns on
          // each side take in every weight that is not zero.
          for (int v = -3; v < kFrom.Height + 3; ++v) {
            const double down = Weight(mode, v, (y - 2) / yFactor, (y - 1) / yFactor);
            for (int u = -3; down != 0 && u < kFrom.Width + 3; ++u) {
              const double weight = down * Weight(mode, u, (x - 3) / xFactor, (x - 2) / xFactor);
              // Beyond the region its edge pixel repeats; the source's own neighbouring pixels are
              // not used.
              sum += weight * source.Get(kFrom.X + std::clamp(u, 0, 11), kFrom.Y + std::clamp(v, 0, 7), c);
              total += weight;
            }
          }
          // Lanczos weights do not add up to exactly 1, and those of a span grow with its length,
          // so the sum is divided by their total.
          return sum / total;
        });
        // The tiny shift decides the centres that lie exactly between two source pixels.
        const TMapping mapping{xFactor, yFactor, 3 - kFrom.X * xFactor - 1e-9, 2 - kFrom.Y * yFactor - 1e-9};
        // The whole destination is allowed, so the mapping alone decides what is written, and the
        // margins must stay as they were.
        ASSERT_EQ(Resize(source, kFrom, dest, {0, 0, dest.Size.Width, dest.Size.Height}, mapping, mode), ippStsNoErr);
        ASSERT_LE(LargestDifference(dest.Bytes, expected), 1) << mode << " to " << size.Width << " x " << size.Height;
      }
    }
  }
}

TEST(ResizePrimitives, WriteOnlyWhatTheSourceCoversOfTheRegion) {
  const auto written = [](TIppRect to, double shift, int flags) {
    TImage source({2, 1}, 1, 1), dest({7, 1}, 1, 1);
    // Any average of ones is one, so in the result a 1 marks a pixel that was written and a 0 one
    // that was left alone.
    source.Bytes.assign(2, 1);
    dest.Bytes.assign(7, 0);
    Resize(source, {0, 0, 2, 1}, dest, to, {1.7, 1, shift, 0}, kIppInterSuper | flags);
    return dest.Bytes;
  };
  using TBytes = std::vector<uint8_t>;
  // The source's 2 pixels land on 1.8 to 5.2. Pixels 2, 3 and 4 lie wholly inside that.
  EXPECT_EQ(written({0, 0, 7, 1}, 1.8, 0), (TBytes{0, 0, 1, 1, 1, 0, 0}));
  // With this flag the partly covered pixels 1 and 5 are written too, at full value and not
  // blended with the zeros.
  EXPECT_EQ(written({0, 0, 7, 1}, 1.8, kIppSubpixelEdge), (TBytes{0, 1, 1, 1, 1, 1, 0}));
  EXPECT_EQ(written({3, 0, 1, 1}, 1.8, kIppSubpixelEdge), (TBytes{0, 0, 0, 1, 0, 0, 0}));
  // The picture lands far outside the range of an int, so the bounds must be limited before they
  // are converted.
  EXPECT_EQ(written({0, 0, 7, 1}, -1e30, 0), TBytes(7));
}

TEST(ResizePrimitives, RefuseWhatMakesNoSense) {
  TImage source({4, 4}, 4, 1), dest({4, 4}, 4, 2);
  constexpr TIppRect kAll{0, 0, 4, 4};
  // The buffer size is asked for without the factors, so this refusal has to come from the resize
  // itself.
  for (const double factor : {0.0, -1.0, double(NAN), double(INFINITY)}) {
    EXPECT_EQ(Resize(source, kAll, dest, kAll, {factor, 1, 0, 0}, kIppInterLanczos), ippStsResizeFactorErr);
  }
  EXPECT_EQ(Resize(source, kAll, dest, kAll, {1, 1, 0, 0}, 3), ippStsInterpolationErr);
  EXPECT_EQ(Resize(source, kAll, dest, {0, 0, 0, 4}, {1, 1, 0, 0}, kIppInterSuper), ippStsSizeErr);
  // The source region starts beyond the 4 pixels of the image, so nothing is left to read; that
  // has a status of its own, unlike an empty destination.
  EXPECT_EQ(Resize(source, {9, 0, 4, 4}, dest, kAll, {1, 1, 0, 0}, kIppInterSuper), ippStsNoOperation);
}

}  // namespace
}  // namespace evo
