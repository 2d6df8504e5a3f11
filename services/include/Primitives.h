// The signal and image primitives that dspcore_v2_x64.dll exports: their binary interface.
// The plug-in does not link to them; it calls them through the table of "support/IppFunctionTable.h".
//
// All are re-entrant and may run on any thread. A null pointer or a length below 1 is answered with an error status and
// nothing is touched. A destination may be its own source, but must not otherwise overlap one unless that is stated.
#pragma once

#include <cstdint>

namespace evo {

/// Negative: an error, and nothing was written. Positive: a warning.
enum TIppStatus : int32_t {
  ippStsRoundModeNotSupportedErr = -213,
  ippStsNumChannelsErr = -53,
  ippStsAnchorErr = -34,
  ippStsMaskSizeErr = -33,
  ippStsResizeFactorErr = -23,
  ippStsInterpolationErr = -22,
  ippStsMemAllocErr = -9,
  ippStsNullPtrErr = -8,
  ippStsSizeErr = -6,
  ippStsBadArgErr = -5,
  ippStsNoErr = 0,
  ippStsNoOperation = 1,
  ippStsDomain = 19,
};

enum TIppRoundMode : int32_t {
  ippRndZero,       ///< toward zero
  ippRndNear,       ///< to nearest, ties to even
  ippRndFinancial,  ///< to nearest, ties away from zero
};

/// The Porter-Duff operators. The first six multiply each image by its alpha; the others take that as already done.
enum TIppAlphaType : int32_t {
  ippAlphaOver,
  ippAlphaIn,
  ippAlphaOut,
  ippAlphaATop,
  ippAlphaXor,
  ippAlphaPlus,
  ippAlphaOverPremul,
  ippAlphaInPremul,
  ippAlphaOutPremul,
  ippAlphaATopPremul,
  ippAlphaXorPremul,
  ippAlphaPlusPremul,
};

/// Interpolations of the resize primitives.
inline constexpr int32_t kIppInterNearest = 1;
inline constexpr int32_t kIppInterLinear = 2;
inline constexpr int32_t kIppInterCubic = 4;
inline constexpr int32_t kIppInterSuper = 8;     ///< the mean of the source area under each destination pixel
inline constexpr int32_t kIppInterLanczos = 16;  ///< three lobes
/// Added to an interpolation: destination pixels that the source only partly covers are written too.
inline constexpr int32_t kIppSubpixelEdge = 0x40000000;

/// Flag of `ippiCopyManaged_8u_C1R`: write past the processor's caches.
inline constexpr int32_t kIppNonTemporalStore = 1;

struct TIppPoint {
  int32_t X, Y;
};

struct TIppSize {
  int32_t Width, Height;
};

struct TIppRect {
  int32_t X, Y, Width, Height;
};

extern "C" {

// Floating-point modes of the calling thread.

/// `previousMask`, when given, receives the former state of the underflow exception's mask bit.
TIppStatus ippSetFlushToZero(int32_t value, uint32_t* previousMask);
TIppStatus ippSetDenormAreZeros(int32_t value);

// Vectors: copies and fills.

TIppStatus ippsCopy_32f(const float* src, float* dst, int32_t len);
TIppStatus ippsCopy_32s(const int32_t* src, int32_t* dst, int32_t len);
/// The ranges may overlap.
TIppStatus ippsMove_8u(const uint8_t* src, uint8_t* dst, int32_t len);
TIppStatus ippsZero_8u(uint8_t* dst, int32_t len);
TIppStatus ippsSet_32s(int32_t value, int32_t* dst, int32_t len);
TIppStatus ippsSet_64s(int64_t value, int64_t* dst, int32_t len);
/// dst[i] = offset + slope × i.
TIppStatus ippsVectorSlope_32f(float* dst, int32_t len, float offset, float slope);

// Vectors: arithmetic.

/// dst = src × 2^−scaleFactor, rounded and saturated; NaN gives 0.
TIppStatus ippsConvert_32f32s_Sfs(const float* src, int32_t* dst, int32_t len, TIppRoundMode roundMode,
                                  int32_t scaleFactor);
TIppStatus ippsAddC_32f(const float* src, float value, float* dst, int32_t len);
TIppStatus ippsAddC_32f_I(float value, float* srcDst, int32_t len);
/// srcDst = srcDst − src.
TIppStatus ippsSub_32f_I(const float* src, float* srcDst, int32_t len);
/// dst = value − src.
TIppStatus ippsSubCRev_32f(const float* src, float value, float* dst, int32_t len);
TIppStatus ippsSubCRev_32f_I(float value, float* srcDst, int32_t len);
TIppStatus ippsMul_32f(const float* src1, const float* src2, float* dst, int32_t len);
TIppStatus ippsMul_32f_I(const float* src, float* srcDst, int32_t len);
TIppStatus ippsMulC_32f(const float* src, float value, float* dst, int32_t len);
TIppStatus ippsMulC_32f_I(float value, float* srcDst, int32_t len);
TIppStatus ippsSqr_32f(const float* src, float* dst, int32_t len);
TIppStatus ippsSqr_32f_I(float* srcDst, int32_t len);
TIppStatus ippsOrC_32u_I(uint32_t value, uint32_t* srcDst, int32_t len);
/// Values below `level` become `level`.
TIppStatus ippsThreshold_LT_32f_I(float* srcDst, int32_t len, float level);
/// Values above `level` become `level`.
TIppStatus ippsThreshold_GT_32f(const float* src, float* dst, int32_t len, float level);
TIppStatus ippsThreshold_GT_32f_I(float* srcDst, int32_t len, float level);
TIppStatus ippsThreshold_GT_32s_I(int32_t* srcDst, int32_t len, int32_t level);

// Vectors: functions, correct to at least as many bits as the name's suffix says.

TIppStatus ippsExp_32f_A11(const float* src, float* dst, int32_t len);
TIppStatus ippsAtan_32f_A11(const float* src, float* dst, int32_t len);
/// A negative argument gives NaN and the warning `ippStsDomain`.
TIppStatus ippsSqrt_32f_A11(const float* src, float* dst, int32_t len);
TIppStatus ippsSqrt_32f_A21(const float* src, float* dst, int32_t len);

// Images of 8-bit channels. C1, C3 and C4 count the channels; AC4 is four channels of which the last, alpha, is left
// alone. A pointer addresses the region's top-left pixel; a step is the bytes from one row to the next, and may be
// negative.

TIppStatus ippiSet_8u_C3R(const uint8_t value[3], uint8_t* dst, int32_t dstStep, TIppSize size);

/// These two may copy between overlapping regions of one image.
TIppStatus ippiCopy_8u_C3R(const uint8_t* src, int32_t srcStep, uint8_t* dst, int32_t dstStep, TIppSize size);
TIppStatus ippiCopy_8u_C4R(const uint8_t* src, int32_t srcStep, uint8_t* dst, int32_t dstStep, TIppSize size);
/// Into one channel of four: `dst` addresses that channel of the first pixel.
TIppStatus ippiCopy_8u_C1C4R(const uint8_t* src, int32_t srcStep, uint8_t* dst, int32_t dstStep, TIppSize size);
TIppStatus ippiCopy_8u_C3AC4R(const uint8_t* src, int32_t srcStep, uint8_t* dst, int32_t dstStep, TIppSize size);
TIppStatus ippiCopy_8u_AC4C3R(const uint8_t* src, int32_t srcStep, uint8_t* dst, int32_t dstStep, TIppSize size);
TIppStatus ippiCopyManaged_8u_C1R(const uint8_t* src, int32_t srcStep, uint8_t* dst, int32_t dstStep, TIppSize size,
                                  int32_t flags);

/// The source goes to (`left`, `top`) of the destination; the rest of `dstSize` is filled with `value`.
TIppStatus ippiCopyConstBorder_8u_C3R(const uint8_t* src, int32_t srcStep, TIppSize srcSize, uint8_t* dst,
                                      int32_t dstStep, TIppSize dstSize, int32_t top, int32_t left,
                                      const uint8_t value[3]);
TIppStatus ippiCopyConstBorder_8u_C4R(const uint8_t* src, int32_t srcStep, TIppSize srcSize, uint8_t* dst,
                                      int32_t dstStep, TIppSize dstSize, int32_t top, int32_t left,
                                      const uint8_t value[4]);
/// As above, with the source's edge pixels repeated outward.
TIppStatus ippiCopyReplicateBorder_8u_C3R(const uint8_t* src, int32_t srcStep, TIppSize srcSize, uint8_t* dst,
                                          int32_t dstStep, TIppSize dstSize, int32_t top, int32_t left);
TIppStatus ippiCopyReplicateBorder_8u_C4R(const uint8_t* src, int32_t srcStep, TIppSize srcSize, uint8_t* dst,
                                          int32_t dstStep, TIppSize dstSize, int32_t top, int32_t left);

/// Each channel is combined with its `value`, multiplied by 2^−scaleFactor, rounded (ties to even) and saturated.
TIppStatus ippiAddC_8u_C3IRSfs(const uint8_t value[3], uint8_t* srcDst, int32_t step, TIppSize size,
                               int32_t scaleFactor);
TIppStatus ippiAddC_8u_C4IRSfs(const uint8_t value[4], uint8_t* srcDst, int32_t step, TIppSize size,
                               int32_t scaleFactor);
TIppStatus ippiSubC_8u_C3IRSfs(const uint8_t value[3], uint8_t* srcDst, int32_t step, TIppSize size,
                               int32_t scaleFactor);
TIppStatus ippiSubC_8u_C4IRSfs(const uint8_t value[4], uint8_t* srcDst, int32_t step, TIppSize size,
                               int32_t scaleFactor);
TIppStatus ippiMulC_8u_C3IRSfs(const uint8_t value[3], uint8_t* srcDst, int32_t step, TIppSize size,
                               int32_t scaleFactor);

/// colour = colour × alpha ÷ 255, rounded to nearest.
TIppStatus ippiAlphaPremul_8u_AC4IR(uint8_t* srcDst, int32_t step, TIppSize size);

/// dst = `src1` ⟨type⟩ `src2`, each image having one constant alpha; all channels are treated alike.
TIppStatus ippiAlphaCompC_8u_C3R(const uint8_t* src1, int32_t src1Step, uint8_t alpha1, const uint8_t* src2,
                                 int32_t src2Step, uint8_t alpha2, uint8_t* dst, int32_t dstStep, TIppSize size,
                                 TIppAlphaType type);
TIppStatus ippiAlphaCompC_8u_C4R(const uint8_t* src1, int32_t src1Step, uint8_t alpha1, const uint8_t* src2,
                                 int32_t src2Step, uint8_t alpha2, uint8_t* dst, int32_t dstStep, TIppSize size,
                                 TIppAlphaType type);

/// Each pixel becomes the rounded mean of the `mask` laid over the unfiltered image with its `anchor` on that pixel.
/// The pixels that the mask reaches outside the region must exist.
TIppStatus ippiFilterBox_8u_C3IR(uint8_t* srcDst, int32_t step, TIppSize size, TIppSize mask, TIppPoint anchor);
TIppStatus ippiFilterBox_8u_C4IR(uint8_t* srcDst, int32_t step, TIppSize size, TIppSize mask, TIppPoint anchor);

/// The bytes of work space that a resize between these regions needs.
TIppStatus ippiResizeGetBufSize(TIppRect srcRoi, TIppRect dstRoi, int32_t channels, int32_t interpolation,
                                int32_t* bufferSize);

/// Maps the source by x' = xFactor × x + xShift (likewise y), pixel n spanning n to n + 1. Here `src` and `dst` address
/// pixel (0, 0) of their images. Nothing outside `srcRoi` is read: its edge pixels repeat. Written are the pixels of
/// `dstRoi` whose centres the mapped `srcRoi` covers; when there are none the answer is `ippStsNoOperation`.
TIppStatus ippiResizeSqrPixel_8u_C1R(const uint8_t* src, TIppSize srcSize, int32_t srcStep, TIppRect srcRoi,
                                     uint8_t* dst, int32_t dstStep, TIppRect dstRoi, double xFactor, double yFactor,
                                     double xShift, double yShift, int32_t interpolation, uint8_t* buffer);
TIppStatus ippiResizeSqrPixel_8u_C3R(const uint8_t* src, TIppSize srcSize, int32_t srcStep, TIppRect srcRoi,
                                     uint8_t* dst, int32_t dstStep, TIppRect dstRoi, double xFactor, double yFactor,
                                     double xShift, double yShift, int32_t interpolation, uint8_t* buffer);
TIppStatus ippiResizeSqrPixel_8u_C4R(const uint8_t* src, TIppSize srcSize, int32_t srcStep, TIppRect srcRoi,
                                     uint8_t* dst, int32_t dstStep, TIppRect dstRoi, double xFactor, double yFactor,
                                     double xShift, double yShift, int32_t interpolation, uint8_t* buffer);

}  // extern "C"

}  // namespace evo
