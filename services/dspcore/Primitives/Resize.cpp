// Resizing, one axis after the other: the source rows that a destination row draws on are blended into one row of
// floats, which is then resampled along its length.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <numbers>

#include "services/dspcore/Primitives/Arguments.h"
#include "services/dspcore/Primitives/ByteVectors.h"

namespace evo {
namespace {

constexpr int32_t kLanczosLobes = 3;
// Sizes both the local sums in KernelTaps and the weights in the caller's buffer. A kernel with a
// larger radius than Lanczos must raise it.
constexpr int32_t kMaxKernelTaps = 2 * kLanczosLobes;
constexpr size_t kLanes = 4;

// Valid for distances from 0 to 1, the range that KernelTaps produces for a radius of 1.
double Tent(double distance) { return 1 - distance; }

// Two cubic pieces, for distances up to 1 and from 1 to 2. Halfway between pixels the weights are
// −0.0625, 0.5625, 0.5625 and −0.0625. The negative ones can push a result outside 0 to 255, which
// ResampleRow clips.
double CatmullRom(double distance) {
  return distance < 1 ? (1.5 * distance - 2.5) * distance * distance + 1
                      : ((2.5 - 0.5 * distance) * distance - 4) * distance + 2;
}

double Lanczos(double distance) {
  const double angle = std::numbers::pi * distance;
  // The formula would be 0 ÷ 0 at the centre, where its limit is 1.
  return angle < 1e-6 ? 1 : kLanczosLobes * std::sin(angle) * std::sin(angle / kLanczosLobes) / (angle * angle);
}

// Radius counts the source pixels taken on each side of the sampling point. A null Kernel marks
// the methods that TAxis::Taps handles itself.
struct TInterpolation {
  int32_t Code;
  int32_t Radius;
  double (*Kernel)(double distance);
};

constexpr TInterpolation kInterpolations[] = {
    {kIppInterNearest, 0, nullptr},
    {kIppInterSuper, 0, nullptr},
    {kIppInterLinear, 1, Tent},
    {kIppInterCubic, 2, CatmullRom},
    {kIppInterLanczos, kLanczosLobes, Lanczos},
};

const TInterpolation* FindInterpolation(int32_t interpolation) {
  // The edge flag affects only which destination pixels are covered, so it is removed before the
  // lookup. Any other extra bit makes the search fail and yields null.
  const auto* found = std::ranges::find(kInterpolations, interpolation & ~kIppSubpixelEdge, &TInterpolation::Code);
  return found != std::end(kInterpolations) ? found : nullptr;
}

/// A run of pixels along one axis.
struct TRun {
  int32_t First, Count;
};

/// The pixels of `within` from `begin` up to `end`, both whole numbers.
TRun Cut(double begin, double end, TRun within) {
  // Worked out in double, so that First + Count cannot overflow, and capped so that the casts
  // below stay in range. Cutting −2 to 5 by {0, 3} gives {0, 3}; cutting 7 to 9 gives the empty
  // run {3, 0}.
  const double limit = std::min<double>(std::numeric_limits<int32_t>::max(), 1.0 * within.First + within.Count);
  begin = std::clamp<double>(begin, within.First, limit);
  return {static_cast<int32_t>(begin), static_cast<int32_t>(std::clamp(end, begin, limit) - begin)};
}

/// One axis of the mapping: which destination pixels are written, and what each takes from the source.
class TAxis {
 public:
  // A source position p lands at p × factor + shift in the destination. The interpolation is held
  // by reference and must outlive the axis; FindInterpolation returns entries of a static table.
  TAxis(TRun source, double factor, double shift, const TInterpolation& interpolation)
      : FLength(source.Count), FFactor(factor), FStart(shift + factor * source.First), FInterpolation(interpolation) {}

  TRun Covered(TRun within, bool partlyCoveredToo) const {
    // Keeps a rounding error in the factor from counting as a partly covered pixel.
    constexpr double kSliver = 1e-7;
    const double end = FStart + FFactor * FLength;
    // For a region that lands on 0.6 to 3.4, the partly covered rule takes pixels 0 to 3. The
    // other rule takes pixels whose centres lie inside, here 1 and 2, so regions that meet at an
    // edge do not both write the same pixel.
    return partlyCoveredToo ? Cut(std::floor(FStart + kSliver), std::ceil(end - kSliver), within)
                            : Cut(std::ceil(FStart - 0.5), std::ceil(end - 0.5), within);
  }

  /// The source pixels, counted from the region's first, that make destination pixel `target`; writes their weights.
  TRun Taps(int32_t target, float* weights) const {
    const double begin = ToSource(target);
    const double end = ToSource(target + 1.0);
    const double centre = ToSource(target + 0.5);
    if (FInterpolation.Kernel) return KernelTaps(centre, weights);
    // A destination pixel that lies wholly outside the region has both ends clamped to the same
    // point. Averaging would then divide by zero, so it falls through to the nearest pixel.
    if (FInterpolation.Code == kIppInterSuper && begin < end) return AreaTaps(begin, end, weights);
    weights[0] = 1;
    // The clamped centre can equal FLength, one past the last pixel.
    return {std::min(static_cast<int32_t>(centre), FLength - 1), 1};
  }

 private:
  double ToSource(double position) const { return std::clamp<double>((position - FStart) / FFactor, 0, FLength); }

  TRun AreaTaps(double begin, double end, float* weights) const {
    const TRun run = Cut(std::floor(begin), std::ceil(end), {0, FLength});
    for (int32_t i = 0; i < run.Count; ++i) {
      const double pixel = run.First + i;
      // Each weight is the share of the span that falls on that pixel. With a factor of 0.4,
      // destination pixel 0 spans 0 to 2.5 and gets the weights 0.4, 0.4 and 0.2.
      weights[i] = static_cast<float>((std::min(end, pixel + 1) - std::max(begin, pixel)) / (end - begin));
    }
    return run;
  }

  /// Taps beyond the region fall on its edge pixels.
  TRun KernelTaps(double centre, float* weights) const {
    // Pixel centres lie at half positions. For centre 2.3 and radius 2 this gives pixels 0 to 3,
    // two on each side, at distances 1.8, 0.8, 0.2 and 1.2.
    const int32_t first = static_cast<int32_t>(std::floor(centre + 0.5)) - FInterpolation.Radius;
    const int32_t end = first + 2 * FInterpolation.Radius;
    const TRun run = Cut(first, end, {0, FLength});
    double sums[kMaxKernelTaps] = {};
    double total = 0;
    for (int32_t pixel = first; pixel < end; ++pixel) {
      const double weight = FInterpolation.Kernel(std::abs(pixel + 0.5 - centre));
      // With the linear kernel and centre 0.25, pixel −1 has weight 0.25 and pixel 0 has 0.75;
      // both land on pixel 0, which ends up with 1.
      sums[std::clamp(pixel - run.First, 0, run.Count - 1)] += weight;
      total += weight;
    }
    // Dividing by the total makes the weights sum to 1, which the Lanczos samples alone do not
    // quite do. Without it, flat areas would change brightness.
    for (int32_t i = 0; i < run.Count; ++i) weights[i] = static_cast<float>(sums[i] / total);
    return run;
  }

  int32_t FLength;
  double FFactor;
  double FStart;  ///< where the source region begins in the destination
  const TInterpolation& FInterpolation;
};

/// The parts of the caller's buffer, as offsets from its first aligned byte.
struct TWorkLayout {
  size_t ColumnTaps, ColumnWeights, RowWeights, BlendedRow, Size;
};

// Used both to report the buffer size and to divide the buffer up, so the two cannot disagree. It
// works from the regions before clipping, which can only shrink them, so the parts are always
// large enough.
TWorkLayout LayOutWork(TIppRect srcRoi, TIppRect dstRoi, size_t channels) {
  const auto sourceWidth = static_cast<size_t>(srcRoi.Width);
  const auto targetWidth = static_cast<size_t>(dstRoi.Width);
  TWorkLayout layout{};
  layout.ColumnWeights = targetWidth * sizeof(TRun);
  // Kernels have a fixed number of taps; areas tile the source and share only their end pixels.
  layout.RowWeights = layout.ColumnWeights + (targetWidth * kMaxKernelTaps + sourceWidth) * sizeof(float);
  // Row weights are kept for one destination row at a time, so they need room for one kernel or
  // for the whole source height.
  layout.BlendedRow = layout.RowWeights + (kMaxKernelTaps + static_cast<size_t>(srcRoi.Height)) * sizeof(float);
  // The kLanes extra floats let ResampleRow load a full vector at the last pixel. The final
  // alignof(float) bytes make up for those that WorkPart skips to align the start.
  layout.Size = layout.BlendedRow + (sourceWidth * channels + kLanes) * sizeof(float) + alignof(float);
  return layout;
}

template <class TElement>
TElement* WorkPart(uint8_t* buffer, size_t offset) {
  // Rounds the buffer's address up to a multiple of alignof(float). The offsets are themselves
  // multiples of it, so every part stays aligned for its element type.
  return reinterpret_cast<TElement*>(buffer + -reinterpret_cast<uintptr_t>(buffer) % alignof(float) + offset);
}

void AddWeightedRow(const uint8_t* row, float weight, float* sums, size_t count) {
  size_t i = 0;
  for (; i + kLanes <= count; i += kLanes) {
    // Loads exactly four bytes and widens them to 32-bit integers, so nothing past the row is
    // read.
    const __m128i bytes = _mm_unpacklo_epi16(LowWords(_mm_loadu_si32(row + i)), _mm_setzero_si128());
    _mm_storeu_ps(sums + i, _mm_loadu_ps(sums + i) + _mm_cvtepi32_ps(bytes) * weight);
  }
  for (; i < count; ++i) sums[i] += row[i] * weight;
}

/// A pixel's channels lie side by side in one vector; `blended` is padded so that the spare lanes can be read.
template <size_t Channels>
void ResampleRow(const float* blended, const TRun* taps, const float* weights, uint8_t* target, int32_t width) {
  for (int32_t x = 0; x < width; ++x, target += Channels) {
    const float* source = blended + static_cast<size_t>(taps[x].First) * Channels;
    // Starting from a half turns the truncation below into rounding to nearest: 99.6 becomes 100.1
    // and then 100.
    __m128 sum = _mm_set1_ps(0.5f);
    // `weights` runs on from pixel to pixel, so the runs must lie in the order in which
    // MeasureColumns wrote them.
    for (int32_t i = 0; i < taps[x].Count; ++i, source += Channels) sum += _mm_loadu_ps(source) * *weights++;
    const __m128i words = _mm_packs_epi32(_mm_cvttps_epi32(sum), _mm_setzero_si128());
    // The two packs saturate, which clips overshoot from kernels with negative weights to 0 and
    // 255.
    const int32_t pixel = _mm_cvtsi128_si32(_mm_packus_epi16(words, words));
    // Copies only this pixel's channels, leaving the bytes beyond the row alone.
    std::memcpy(target, &pixel, Channels);
  }
}

struct TMapping {
  double XFactor, YFactor, XShift, YShift;

  bool IsValid() const {
    constexpr double kHuge = 1e100;
    // Comparisons with NaN are false, so NaN is refused along with infinities and factors that are
    // zero or negative.
    return XFactor > 0 && YFactor > 0 && XFactor + YFactor + std::abs(XShift) + std::abs(YShift) < kHuge;
  }
};

/// The source columns that make each destination column, and their weights, one run after another.
void MeasureColumns(const TAxis& across, TRun columns, TRun* taps, float* weights) {
  // Column weights do not depend on the row, so they are measured once and reused. Runs differ in
  // length, hence the running pointer.
  for (int32_t x = 0; x < columns.Count; ++x) {
    taps[x] = across.Taps(columns.First + x, weights);
    weights += taps[x].Count;
  }
}

bool HasPixels(TIppRect roi) { return roi.Width > 0 && roi.Height > 0; }

template <size_t Channels>
TIppStatus Resize(TSourceRows source, TIppSize srcSize, TIppRect srcRoi, TTargetRows target, TIppRect dstRoi,
                  TMapping mapping, int32_t interpolationFlags, uint8_t* buffer) {
  if (const TIppStatus refusal = Refusal(srcSize, source.First, target.First, buffer)) return refusal;
  if (!HasPixels(srcRoi) || !HasPixels(dstRoi)) return ippStsSizeErr;
  if (!mapping.IsValid()) return ippStsResizeFactorErr;
  const TInterpolation* const interpolation = FindInterpolation(interpolationFlags);
  if (!interpolation) return ippStsInterpolationErr;

  const TRun sourceColumns = Cut(srcRoi.X, 1.0 * srcRoi.X + srcRoi.Width, {0, srcSize.Width});
  const TRun sourceRows = Cut(srcRoi.Y, 1.0 * srcRoi.Y + srcRoi.Height, {0, srcSize.Height});
  const TAxis across(sourceColumns, mapping.XFactor, mapping.XShift, *interpolation);
  const TAxis down(sourceRows, mapping.YFactor, mapping.YShift, *interpolation);
  const bool subpixelEdge = interpolationFlags & kIppSubpixelEdge;
  const TRun columns = across.Covered({dstRoi.X, dstRoi.Width}, subpixelEdge);
  const TRun rows = down.Covered({dstRoi.Y, dstRoi.Height}, subpixelEdge);
  // Clipping can leave nothing to do. Returning here leaves the target and buffer untouched, and
  // guarantees that both axes have at least one source pixel, which the clamps in TAxis rely on.
  if (!sourceColumns.Count || !sourceRows.Count || !columns.Count || !rows.Count) return ippStsNoOperation;

  const TWorkLayout layout = LayOutWork(srcRoi, dstRoi, Channels);
  auto* const columnTaps = WorkPart<TRun>(buffer, layout.ColumnTaps);
  auto* const columnWeights = WorkPart<float>(buffer, layout.ColumnWeights);
  auto* const rowWeights = WorkPart<float>(buffer, layout.RowWeights);
  auto* const blended = WorkPart<float>(buffer, layout.BlendedRow);

  MeasureColumns(across, columns, columnTaps, columnWeights);

  const size_t rowBytes = static_cast<size_t>(sourceColumns.Count) * Channels;
  // Starts at the clipped region's first pixel, because Taps counts from there.
  const TSourceRows region{source[sourceRows.First] + static_cast<size_t>(sourceColumns.First) * Channels, source.Step};
  for (int32_t y = rows.First; y < rows.First + rows.Count; ++y) {
    const TRun taps = down.Taps(y, rowWeights);
    // Clears the sums of the previous row, and the spare lanes as well, so that reading past the
    // last pixel finds zeros.
    std::fill_n(blended, rowBytes + kLanes, 0.0f);
    for (int32_t i = 0; i < taps.Count; ++i) AddWeightedRow(region[taps.First + i], rowWeights[i], blended, rowBytes);
    // Rows and columns count from `dst` itself, not from the corner of dstRoi. The signed cast
    // keeps the offset correct when the region starts at a negative column.
    uint8_t* const first = target[y] + columns.First * static_cast<ptrdiff_t>(Channels);
    ResampleRow<Channels>(blended, columnTaps, columnWeights, first, columns.Count);
  }
  return ippStsNoErr;
}

}  // namespace

TIppStatus ippiResizeGetBufSize(TIppRect srcRoi, TIppRect dstRoi, int32_t channels, int32_t interpolation,
                                int32_t* bufferSize) {
  if (!bufferSize) return ippStsNullPtrErr;
  if (!HasPixels(srcRoi) || !HasPixels(dstRoi)) return ippStsSizeErr;
  if (channels != 1 && channels != 3 && channels != 4) return ippStsNumChannelsErr;
  if (!FindInterpolation(interpolation)) return ippStsInterpolationErr;
  const size_t size = LayOutWork(srcRoi, dstRoi, static_cast<size_t>(channels)).Size;
  // A size that does not fit the 32-bit result is refused. On every error *bufferSize is left
  // unwritten.
  if (size > std::numeric_limits<int32_t>::max()) return ippStsSizeErr;
  *bufferSize = static_cast<int32_t>(size);
  return ippStsNoErr;
}

TIppStatus ippiResizeSqrPixel_8u_C1R(const uint8_t* src, TIppSize srcSize, int32_t srcStep, TIppRect srcRoi,
                                     uint8_t* dst, int32_t dstStep, TIppRect dstRoi, double xFactor, double yFactor,
                                     double xShift, double yShift, int32_t interpolation, uint8_t* buffer) {
  return Resize<1>({src, srcStep}, srcSize, srcRoi, {dst, dstStep}, dstRoi, {xFactor, yFactor, xShift, yShift},
                   interpolation, buffer);
}

TIppStatus ippiResizeSqrPixel_8u_C3R(const uint8_t* src, TIppSize srcSize, int32_t srcStep, TIppRect srcRoi,
                                     uint8_t* dst, int32_t dstStep, TIppRect dstRoi, double xFactor, double yFactor,
                                     double xShift, double yShift, int32_t interpolation, uint8_t* buffer) {
  return Resize<3>({src, srcStep}, srcSize, srcRoi, {dst, dstStep}, dstRoi, {xFactor, yFactor, xShift, yShift},
                   interpolation, buffer);
}

TIppStatus ippiResizeSqrPixel_8u_C4R(const uint8_t* src, TIppSize srcSize, int32_t srcStep, TIppRect srcRoi,
                                     uint8_t* dst, int32_t dstStep, TIppRect dstRoi, double xFactor, double yFactor,
                                     double xShift, double yShift, int32_t interpolation, uint8_t* buffer) {
  return Resize<4>({src, srcStep}, srcSize, srcRoi, {dst, dstStep}, dstRoi, {xFactor, yFactor, xShift, yShift},
                   interpolation, buffer);
}

}  // namespace evo
