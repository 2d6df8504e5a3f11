// Each array primitive against a plain loop. Arrays have their exact length, so the sanitizer sees any overrun.

#include <gtest/gtest.h>
#include <pmmintrin.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <random>
#include <vector>

#include "classlib/ScopeExit.h"
#include "services/include/Primitives.h"

namespace evo {
namespace {

using TFloats = std::vector<float>;

// Holds the ipps array primitives to scalar references, either small lambdas or functions of the
// standard library. Arithmetic, fills and integer operations must agree exactly, conversions must
// equal a calculation in double that rounds and then clamps, and the approximating functions must
// stay within a relative error given in bits. Random inputs come from fixed seeds, so a failure
// repeats. The last test changes the thread's floating-point control register and has to put it
// back, or later tests would calculate under other rules.
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Lengths on and off the multiples of four: 259 = 64 * 4 + 3 leaves three elements after the last
// full group, and 1 to 3 never fill a group at all.
constexpr int kLengths[] = {1, 2, 3, 4, 5, 7, 8, 13, 64, 259};

// The same seed gives the same numbers, so callers pass different seeds where source and
// destination must differ.
TFloats RandomFloats(int count, float low, float high, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> distribution(low, high);
  TFloats values(count);
  for (float& value : values) value = distribution(random);
  return values;
}

TEST(VectorPrimitives, ArithmeticEqualsAPlainLoop) {
  // `x` is the source; `y` is what the destination holds beforehand.
  static constexpr float kC = 1.7f;
  // Primitives that already take source, destination and length stand here directly; the others
  // are wrapped in lambdas without captures, since just those convert to function pointers. That
  // is also why `kC` is static: std::min and std::max bind a reference to it, which a lambda could
  // not do with an automatic variable that it has not captured.
  const struct {
    const char* Name;
    TIppStatus (*Run)(const float* x, float* y, int length);
    float (*Expected)(float x, float y);
  } cases[] = {
      // clang-format off
      {"Copy", ippsCopy_32f, [](float x, float) { return x; }},
      {"Sqr", ippsSqr_32f, [](float x, float) { return x * x; }},
      {"Sub_I", ippsSub_32f_I, [](float x, float y) { return y - x; }},
      {"Mul_I", ippsMul_32f_I, [](float x, float y) { return y * x; }},
      {"Mul", [](auto x, auto y, int n) { return ippsMul_32f(y, x, y, n); }, [](float x, float y) { return y * x; }},
      {"AddC", [](auto x, auto y, int n) { return ippsAddC_32f(x, kC, y, n); }, [](float x, float) { return x + kC; }},
      {"MulC", [](auto x, auto y, int n) { return ippsMulC_32f(x, kC, y, n); }, [](float x, float) { return x * kC; }},
      {"SubCRev", [](auto x, auto y, int n) { return ippsSubCRev_32f(x, kC, y, n); },
       [](float x, float) { return kC - x; }},
      {"AddC_I", [](auto, auto y, int n) { return ippsAddC_32f_I(kC, y, n); }, [](float, float y) { return y + kC; }},
      {"MulC_I", [](auto, auto y, int n) { return ippsMulC_32f_I(kC, y, n); }, [](float, float y) { return y * kC; }},
      {"SubCRev_I", [](auto, auto y, int n) { return ippsSubCRev_32f_I(kC, y, n); },
       [](float, float y) { return kC - y; }},
      {"Sqr_I", [](auto, auto y, int n) { return ippsSqr_32f_I(y, n); }, [](float, float y) { return y * y; }},
      {"GT", [](auto x, auto y, int n) { return ippsThreshold_GT_32f(x, y, n, kC); },
       [](float x, float) { return std::min(x, kC); }},
      {"GT_I", [](auto, auto y, int n) { return ippsThreshold_GT_32f_I(y, n, kC); },
       [](float, float y) { return std::min(y, kC); }},
      {"LT_I", [](auto, auto y, int n) { return ippsThreshold_LT_32f_I(y, n, kC); },
       [](float, float y) { return std::max(y, kC); }},
      // clang-format on
  };
  for (const auto& test : cases) {
    for (const int length : kLengths) {
      const TFloats source = RandomFloats(length, -5, 5, 1);
      TFloats actual = RandomFloats(length, -5, 5, 2), expected(length);
      // This must come before the run, which overwrites `actual`, and the in-place cases need its
      // old contents as their input.
      std::ranges::transform(source, actual, expected.begin(), test.Expected);
      ASSERT_EQ(test.Run(source.data(), actual.data(), length), ippStsNoErr) << test.Name;
      // A case is one rounded float operation or a comparison per element, so the results can be
      // compared without a tolerance.
      ASSERT_EQ(actual, expected) << test.Name << " of " << length;
    }
    float value = 1;
    // A length of zero is an error even with valid pointers, not an empty success.
    EXPECT_EQ(test.Run(&value, &value, 0), ippStsSizeErr) << test.Name;
    EXPECT_EQ(test.Run(&value, nullptr, 1), ippStsNullPtrErr) << test.Name;
  }
}

TEST(VectorPrimitives, FillsAndIntegerOperationsEqualAPlainLoop) {
  for (const int length : kLengths) {
    std::vector<int32_t> words(length), expected(length);
    ippsSet_32s(-7, words.data(), length);
    EXPECT_EQ(words, std::vector<int32_t>(length, -7));

    std::iota(expected.begin(), expected.end(), -4);
    ippsCopy_32s(expected.data(), words.data(), length);
    ippsThreshold_GT_32s_I(words.data(), length, 5);
    ippsOrC_32u_I(0x100, reinterpret_cast<uint32_t*>(words.data()), length);
    // With 13 elements the ramp goes from -4 to 8, and 6, 7 and 8 are cut to 5. The OR then makes
    // 261 of 5 but leaves -4 as it is, because a small negative number has bit 8 set already.
    for (int32_t& value : expected) value = std::min(value, 5) | 0x100;
    EXPECT_EQ(words, expected);

    std::vector<int64_t> longs(length);
    ippsSet_64s(0x0123456789ABCDEF, longs.data(), length);
    EXPECT_EQ(longs, std::vector<int64_t>(length, 0x0123456789ABCDEF));

    TFloats ramp(length);
    ippsVectorSlope_32f(ramp.data(), length, -3.5f, 0.1f);
    // Exact equality demands that each element is calculated from its index; a running sum would
    // drift, as 0.1f is not exact in binary.
    for (int i = 0; i < length; ++i) ASSERT_EQ(ramp[i], -3.5f + 0.1f * float(i));
  }

  std::vector<uint8_t> bytes{1, 2, 3, 4, 5, 6};
  // The ranges overlap. The move must give 1 2 1 2 3 4, where a plain ascending copy would read
  // bytes that it had already overwritten.
  ippsMove_8u(&bytes[0], &bytes[2], 4);
  ippsZero_8u(&bytes[1], 2);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 0, 0, 2, 3, 4}));
}

TEST(VectorPrimitives, ConversionRoundsScalesAndSaturates) {
  TFloats source = RandomFloats(200, -1000, 1000, 3);
  // Halves tell the modes apart: 2.5 becomes 2 when cut off, 2 when rounded to even and 3 when
  // rounded away from zero.
  for (int half = -9; half <= 9; ++half) source.push_back(float(half) / 2);
  // 0.49999997f is the float just below a half; adding 0.5f to it in float gives 1, so rounding by
  // adding a half and cutting off would fail here. 2147483520 is the largest float that still fits
  // an int32_t.
  source.insert(source.end(), {0.49999997f, -0.49999997f, 8388609.0f, 2147483520.0f, 2147483648.0f, -2147483648.0f,
                               3e9f, -3e9f, kInfinity, -kInfinity, kNaN});
  const std::pair<TIppRoundMode, double (*)(double)> modes[] = {
      {ippRndZero, std::trunc}, {ippRndNear, std::nearbyint}, {ippRndFinancial, std::round}};

  for (const auto& [mode, round] : modes) {
    for (const int scale : {0, 1, -8}) {
      std::vector<int32_t> actual(source.size());
      ippsConvert_32f32s_Sfs(source.data(), actual.data(), int(source.size()), mode, scale);
      for (size_t i = 0; i < source.size(); ++i) {
        // A positive scale divides by a power of two: 3 at scale 1 is rounded as 1.5, and 2.5 at
        // scale -8 becomes 640. Scaling in double is exact, so rounding happens once. NaN has to
        // become 0.
        const double exact = std::isnan(source[i]) ? 0 : round(std::ldexp(double(source[i]), -scale));
        ASSERT_EQ(actual[i], std::clamp<double>(exact, INT32_MIN, INT32_MAX)) << source[i] << " mode " << mode;
      }
    }
  }
}

TEST(VectorPrimitives, FunctionsHaveTheBitsThatTheirNamesPromise) {
  const struct {
    TIppStatus (*Run)(const float*, float*, int32_t);
    double (*Exact)(double);
    // For the exponential, -87 to 88.7 keeps the result within the normal floats, whose largest
    // value is near e^88.72.
    float Low, High;
    int Bits;
  } cases[] = {
      {ippsExp_32f_A11, std::exp, -87, 88.7f, 11},      {ippsExp_32f_A11, std::exp, -1, 1, 11},
      {ippsAtan_32f_A11, std::atan, -3, 3, 11},         {ippsAtan_32f_A11, std::atan, -1e4f, 1e4f, 11},
      {ippsAtan_32f_A11, std::atan, -1e-3f, 1e-3f, 11}, {ippsSqrt_32f_A11, std::sqrt, 0, 1e6f, 11},
      {ippsSqrt_32f_A21, std::sqrt, 0, 1e6f, 21},
  };
  for (const auto& test : cases) {
    const TFloats source = RandomFloats(5003, test.Low, test.High, 4);
    TFloats actual(source.size());
    ASSERT_EQ(test.Run(source.data(), actual.data(), int(source.size())), ippStsNoErr);
    for (size_t i = 0; i < source.size(); ++i) {
      const double exact = test.Exact(source[i]);
      // The tolerance is relative: 11 bits allow 1/2048 of the exact value, about 0.001 for a
      // result of 2.
      ASSERT_NEAR(actual[i], exact, std::ldexp(std::abs(exact), -test.Bits)) << source[i];
    }
  }
}

TEST(VectorPrimitives, FunctionsAtTheEndsOfTheirRanges) {
  const auto apply = [](auto primitive, float value) {
    primitive(&value, &value, 1);
    return value;
  };
  EXPECT_EQ(apply(ippsExp_32f_A11, 0), 1);
  EXPECT_EQ(apply(ippsExp_32f_A11, 89), kInfinity);
  EXPECT_EQ(apply(ippsExp_32f_A11, -kInfinity), 0);
  EXPECT_TRUE(std::isnan(apply(ippsExp_32f_A11, kNaN)));
  EXPECT_FLOAT_EQ(apply(ippsAtan_32f_A11, -kInfinity), std::atan(-kInfinity));
  EXPECT_TRUE(std::isnan(apply(ippsAtan_32f_A11, kNaN)));
  EXPECT_EQ(apply(ippsSqrt_32f_A11, 0), 0);

  float negative = -1;
  // The status reports the negative input, yet the element is still written, as NaN.
  EXPECT_EQ(ippsSqrt_32f_A21(&negative, &negative, 1), ippStsDomain);
  EXPECT_TRUE(std::isnan(negative));
}

TEST(VectorPrimitives, ModeSwitchesReachTheProcessor) {
  // The capture reads the register when the guard is made, before the loop changes it.
  const TScopeExit restore([control = _mm_getcsr()] { _mm_setcsr(control); });
  for (const int on : {1, 0}) {
    ippSetFlushToZero(on, nullptr);
    EXPECT_EQ(_MM_GET_FLUSH_ZERO_MODE() != 0, on == 1);
    ippSetDenormAreZeros(on);
    EXPECT_EQ(_MM_GET_DENORMALS_ZERO_MODE() != 0, on == 1);
  }
}

}  // namespace
}  // namespace evo
