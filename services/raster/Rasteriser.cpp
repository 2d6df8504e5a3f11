// Each edge adds, to the cells it crosses, the change in covered area from one pixel to the next. A running sum along
// the row then gives every pixel's coverage. A bit for each four cells tells where edges passed, so the sum skips the
// stretches between them and hands these out as runs. Rows that only upright edges pass through repeat the row above.

#include "services/raster/Rasteriser.h"

#include <emmintrin.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace evo::raster {
namespace {

constexpr int kSubpixelBits = 8;
constexpr int32_t kSubpixels = 1 << kSubpixelBits;
/// Areas are doubled, which saves halving each trapezoid.
constexpr int kAreaBits = 2 * kSubpixelBits + 1;
constexpr int kCoverageBits = 8;
constexpr int kSlopeBits = 32;

constexpr int kGroupCells = 4;
constexpr int kGroupsPerWord = 64;
/// Tall shapes are swept in bands of about this many cells, which stay in the cache.
constexpr int kBandCells = 32 * 1024;
constexpr int kMinBandRows = 4;

/// A bit for each row of a band, and one to spare for the row below it.
using TRowSet = uint64_t;
constexpr int kMaxBandRows = 63;

TRowSet RowRange(int first, int last) { return (TRowSet{2} << last) - (TRowSet{1} << first); }

enum TLayer : uint8_t { lyShape, lyCutOut };

/// `rise` over `run` with `kSlopeBits` of fraction.
int64_t Slope(int32_t rise, int32_t run) {
  return static_cast<int64_t>(static_cast<double>(rise) * (int64_t{1} << kSlopeBits) / run);
}

int32_t Along(int64_t slope, int32_t distance) {
  return static_cast<int32_t>((slope * distance + (int64_t{1} << (kSlopeBits - 1))) >> kSlopeBits);
}

template <typename T>
void GrowTo(std::vector<T>& buffer, size_t size) {
  if (buffer.size() < size) buffer.resize(size);
}

/// Sums the cells of one layer along a row, four at a time.
class TRunningArea {
 public:
  /// Returns the areas of the next four pixels and clears their cells.
  __m128i Advance(uint32_t* cells) {
    __m128i areas = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(cells), _mm_setzero_si128());
    areas = _mm_add_epi32(areas, _mm_slli_si128(areas, 4));
    areas = _mm_add_epi32(areas, _mm_slli_si128(areas, 8));
    areas = _mm_add_epi32(areas, FCarry);
    FCarry = _mm_shuffle_epi32(areas, _MM_SHUFFLE(3, 3, 3, 3));
    return areas;
  }

 private:
  __m128i FCarry = _mm_setzero_si128();
};

/// Four coverages in the low four bytes. `mirrorMask` is all ones where counter-clockwise areas count too.
__m128i ToCoverage(__m128i areas, __m128i mirrorMask) {
  const __m128i negative = _mm_and_si128(_mm_srai_epi32(areas, 31), mirrorMask);
  areas = _mm_sub_epi32(_mm_xor_si128(areas, negative), negative);
  const __m128i times255Over256 = _mm_sub_epi32(areas, _mm_srai_epi32(areas, kCoverageBits));
  constexpr int kDroppedBits = kAreaBits - kCoverageBits;
  const __m128i rounded = _mm_add_epi32(times255Over256, _mm_set1_epi32(1 << (kDroppedBits - 1)));
  const __m128i words = _mm_packs_epi32(_mm_srai_epi32(rounded, kDroppedBits), _mm_setzero_si128());
  return _mm_packus_epi16(words, words);
}

class TMaskWriter final : public TSpanSink {
 public:
  TMaskWriter(const TBox& bounds, uint8_t* mask, ptrdiff_t stride) : FBounds(bounds), FMask(mask), FStride(stride) {}

  void TakeRow(int y, std::span<const TSpan> spans) noexcept override {
    for (const TSpan& span : spans) {
      uint8_t* target = FMask + (y - FBounds.Top) * FStride + (span.X - FBounds.Left);
      if (span.Mask)
        std::copy_n(span.Mask, span.Length, target);
      else
        std::fill_n(target, span.Length, span.Coverage);
    }
  }

 private:
  TBox FBounds;
  uint8_t* FMask;
  ptrdiff_t FStride;
};

}  // namespace

/// Takes contours to pixels and to fixed point, and keeps the edges that can matter inside the clip.
class TRasteriser::TEdgeBuilder {
 public:
  TEdgeBuilder(TRasteriser& owner, const TMatrix& toPixels, TLayer layer)
      : FOwner(owner), FToPixels(toPixels), FLayer(layer), FUpwardWinding(toPixels.Determinant() < 0 ? -1 : 1) {}

  void AddContours(const TPolygons& polygons) {
    for (const TPolygons::TContour& contour : polygons.Contours()) {
      const std::span<const TVertex> vertices = polygons.Vertices(contour);
      TVector from = FToPixels.Apply(vertices.back().Point);
      for (const TVertex& vertex : vertices) {
        const TVector to = FToPixels.Apply(vertex.Point);
        if (IsInReach(from) && IsInReach(to))
          AddEdge(ToFixed(from), ToFixed(to));
        else
          AddFarEdge(from, to);
        from = to;
      }
    }
  }

 private:
  static bool IsInReach(TVector point) { return std::abs(point.X) <= kReach && std::abs(point.Y) <= kReach; }

  static TVector Clamped(TVector point, double limit) {
    return {std::clamp(point.X, -limit, limit), std::clamp(point.Y, -limit, limit)};
  }

  /// The bias makes the conversion, which truncates, round to nearest on both sides of zero in any rounding mode.
  static TFixedPoint ToFixed(TVector point) {
    constexpr int32_t kBias = 2 * kReach * kSubpixels;
    const auto convert = [](double pixels) {
      return static_cast<int32_t>(pixels * kSubpixels + (kBias + 0.5)) - kBias;
    };
    return {convert(point.X), convert(point.Y)};
  }

  void AddEdge(TFixedPoint from, TFixedPoint to) {
    const bool upward = from.Y > to.Y;
    const TFixedPoint top = upward ? to : from;
    const TFixedPoint bottom = upward ? from : to;
    const TBox& clip = FOwner.FClip;
    if (top.Y == bottom.Y || bottom.Y <= clip.Top * kSubpixels || top.Y >= clip.Bottom * kSubpixels) return;

    const int32_t left = std::min(top.X, bottom.X);
    FOwner.FMin = {std::min(FOwner.FMin.X, left), std::min(FOwner.FMin.Y, top.Y)};
    FOwner.FMax = {std::max({FOwner.FMax.X, top.X, bottom.X}), std::max(FOwner.FMax.Y, bottom.Y)};
    if (left >= clip.Right * kSubpixels) return;

    TEdge& edge = FOwner.FEdges.emplace_back();
    edge.Top = top;
    edge.Bottom = bottom;
    edge.Winding = static_cast<int8_t>(upward ? FUpwardWinding : -FUpwardWinding);
    edge.Layer = FLayer;
  }

  /// Cuts the edge where it crosses the limits of reach and presses the outer pieces onto them, which leaves the
  /// winding within reach as it was.
  void AddFarEdge(TVector from, TVector to) {
    if (!IsFinite(from) || !IsFinite(to)) {
      FOwner.FFinite = false;
      return;
    }
    constexpr double kSafeToMultiply = 1e100;
    from = Clamped(from, kSafeToMultiply);
    to = Clamped(to, kSafeToMultiply);

    AddPieces(from, to, &TVector::Y, [this](TVector start, TVector end) {
      AddPieces(start, end, &TVector::X,
                [this](TVector a, TVector b) { AddEdge(ToFixed(Clamped(a, kReach)), ToFixed(Clamped(b, kReach))); });
    });
  }

  /// Hands on the pieces into which the two limits of reach along `axis` cut a segment.
  static void AddPieces(TVector from, TVector to, double TVector::*axis, auto addPiece) {
    const double firstLimit = from.*axis < to.*axis ? -kReach : kReach;
    TVector start = from;
    for (const double limit : {firstLimit, -firstLimit}) {
      if ((from.*axis < limit) == (to.*axis < limit)) continue;
      // Measured from the nearer end, where less is lost to rounding.
      const TVector base = std::abs(from.*axis) < std::abs(to.*axis) ? from : to;
      TVector cut = base + (to - from) * ((limit - base.*axis) / (to.*axis - from.*axis));
      cut.*axis = limit;
      addPiece(start, cut);
      start = cut;
    }
    addPiece(start, to);
  }

  TRasteriser& FOwner;
  const TMatrix FToPixels;
  TLayer FLayer;
  int FUpwardWinding;
};

/// The cells of some rows of the shape's bounds. Their sums wrap round, so that no input can overflow them.
class TRasteriser::TBand {
 public:
  TBand(TRasteriser& owner, const TBox& bounds)
      : FLeft(bounds.Left),
        FWidth(bounds.Width()),
        FLayerCells((FWidth / kGroupCells + 1) * kGroupCells),
        FRowCells(FLayerCells * (owner.FHasCutOut ? 2 : 1)),
        FRowWords(FLayerCells / (kGroupCells * kGroupsPerWord) + 1),
        FRows(std::min(bounds.Height(), std::clamp(kBandCells / FRowCells, kMinBandRows, kMaxBandRows))) {
    GrowTo(owner.FCells, static_cast<size_t>(FRows * FRowCells));
    GrowTo(owner.FTouched, static_cast<size_t>(FRows * FRowWords));
    GrowTo(owner.FRowMask, static_cast<size_t>(FLayerCells));
    GrowTo(owner.FRowSpans, static_cast<size_t>(FLayerCells / kGroupCells + 1));
    FCells = owner.FCells.data();
    FTouched = owner.FTouched.data();
    FRowMask = owner.FRowMask.data();
    FRowSpans = owner.FRowSpans.data();
  }

  int Rows() const { return FRows; }

  /// Makes this the band of the pixel rows `top` up to `bottom`, and adds what lies in it of the edges. Answers which
  /// of its rows may differ from the one above; the others get no cells.
  TRowSet AddEdges(std::span<const TEdge> edges, int top, int bottom) {
    FTopY = top * kSubpixels;
    FBottomY = bottom * kSubpixels;
    TRowSet changing = RowRange(0, 0);
    for (const TEdge& edge : edges) {
      const TStretch stretch = StretchOf(edge);
      if (stretch.IsEmpty()) continue;
      const int first = stretch.FirstRow();
      const int last = stretch.LastRow();
      if (edge.Top.X == edge.Bottom.X) {
        changing |= RowRange(first, first + 1) | RowRange(last, last + 1);
      } else {
        changing |= RowRange(first, last + 1);
        AddSlanted(edge, stretch);
      }
    }
    for (const TEdge& edge : edges)
      if (edge.Top.X == edge.Bottom.X) AddUpright(edge, changing);
    return changing;
  }

  /// Turns a row's cells into spans and leaves them cleared.
  template <bool HasCutOut>
  std::span<const TSpan> TakeSpans(int rowIndex, TFillRule rule) const {
    const TRow row = Row(rowIndex, lyShape);
    const __m128i mirrorMask = _mm_set1_epi32(rule == frNonZero ? -1 : 0);
    TRunningArea shape;
    TRunningArea cutOut;
    TSpan* next = FRowSpans;
    int x = 0;
    uint8_t runCoverage = 0;
    const auto addRunUpTo = [&](int end) {
      if (runCoverage != 0 && end > x) *next++ = {FLeft + x, end - x, nullptr, runCoverage};
    };

    for (int word = 0; word < FRowWords; ++word) {
      for (uint64_t touched = std::exchange(row.Touched[word], 0); touched != 0;) {
        const int firstGroup = std::countr_zero(touched);
        const int groups = std::countr_one(touched >> firstGroup);
        touched &= touched + (uint64_t{1} << firstGroup);
        const int start = (word * kGroupsPerWord + firstGroup) * kGroupCells;
        const int end = start + groups * kGroupCells;
        addRunUpTo(start);

        uint32_t four = 0;
        for (x = start; x < end; x += kGroupCells) {
          __m128i coverage = ToCoverage(shape.Advance(row.Cells + x), mirrorMask);
          if constexpr (HasCutOut)
            coverage = _mm_subs_epu8(coverage, ToCoverage(cutOut.Advance(row.Cells + FLayerCells + x), mirrorMask));
          four = static_cast<uint32_t>(_mm_cvtsi128_si32(coverage));
          std::memcpy(FRowMask + x, &four, sizeof four);
        }
        runCoverage = static_cast<uint8_t>(four >> 24);
        if (start < FWidth) *next++ = {FLeft + start, std::min(end, FWidth) - start, FRowMask + start, 0};
      }
    }
    addRunUpTo(FWidth);
    return {FRowSpans, next};
  }

 private:
  struct TRow {
    uint32_t* Cells;
    uint64_t* Touched;

    /// Records that the cells from `first` to `last` may have changed.
    void Touch(unsigned first, unsigned last) const {
      constexpr unsigned kWordCells = kGroupCells * kGroupsPerWord;
      uint64_t groups = ~uint64_t{0} << (first / kGroupCells % kGroupsPerWord);
      for (unsigned word = first / kWordCells; word < last / kWordCells; ++word)
        Touched[word] |= std::exchange(groups, ~uint64_t{0});
      Touched[last / kWordCells] |= groups & ((uint64_t{2} << (last / kGroupCells % kGroupsPerWord)) - 1);
    }

    /// A piece of edge of signed `height` between two offsets from the column's left side.
    void AddPiece(int column, int32_t left, int32_t right, int32_t height) const {
      const int32_t uncovered = height * (left + right);
      Cells[column] += static_cast<uint32_t>(height * 2 * kSubpixels - uncovered);
      Cells[column + 1] += static_cast<uint32_t>(uncovered);
    }
  };

  /// The heights between which an edge is in the band, in subpixels from the band's top.
  struct TStretch {
    int32_t Start;
    int32_t End;

    bool IsEmpty() const { return Start >= End; }
    int FirstRow() const { return Start >> kSubpixelBits; }
    int LastRow() const { return (End - 1) >> kSubpixelBits; }
  };

  TStretch StretchOf(const TEdge& edge) const {
    return {std::max(edge.Top.Y, FTopY) - FTopY, std::min(edge.Bottom.Y, FBottomY) - FTopY};
  }

  TRow Row(int index, int layer) const {
    return {FCells + index * FRowCells + layer * FLayerCells, FTouched + index * FRowWords};
  }

  void AddUpright(const TEdge& edge, TRowSet rows) const {
    const TStretch stretch = StretchOf(edge);
    if (stretch.IsEmpty()) return;
    const int32_t x = edge.Top.X - FLeft * kSubpixels;
    for (rows &= RowRange(stretch.FirstRow(), stretch.LastRow()); rows != 0; rows &= rows - 1) {
      const int index = std::countr_zero(rows);
      const int32_t height =
          std::min(stretch.End, (index + 1) * kSubpixels) - std::max(stretch.Start, index * kSubpixels);
      AddRowCrossing(Row(index, edge.Layer), FWidth, x, x, height, edge.Winding);
    }
  }

  /// Each crossing is worked out from the edge's own top, so it is the same wherever the band begins.
  void AddSlanted(const TEdge& edge, TStretch stretch) const {
    const int64_t slope = Slope(edge.Bottom.X - edge.Top.X, edge.Bottom.Y - edge.Top.Y);
    const int32_t topX = edge.Top.X - FLeft * kSubpixels;
    const int32_t topY = edge.Top.Y - FTopY;
    const int winding = edge.Winding;
    TRow row = Row(stretch.FirstRow(), edge.Layer);
    int32_t x = topX + Along(slope, stretch.Start - topY);
    for (int32_t y = stretch.Start; y < stretch.End; row.Cells += FRowCells, row.Touched += FRowWords) {
      const int32_t nextY = std::min((y | (kSubpixels - 1)) + 1, stretch.End);
      const int32_t nextX = topX + Along(slope, nextY - topY);
      AddRowCrossing(row, FWidth, std::min(x, nextX), std::max(x, nextX), nextY - y, winding);
      x = nextX;
      y = nextY;
    }
  }

  /// The part of an edge within one row, from `left` to `right` in subpixels from the left of the bounds.
  /// What lies left of the bounds counts as running down their side.
  [[gnu::always_inline]] static void AddRowCrossing(TRow row, int width, int32_t left, int32_t right, int32_t height,
                                                    int winding) {
    if (right <= 0) left = right = 0;
    const int column = left >> kSubpixelBits;
    if (column >= width) return;
    const int32_t columnX = column * kSubpixels;
    if (right - columnX > kSubpixels) return AddShallowCrossing(row, width, left, right, height, winding);
    row.AddPiece(column, left - columnX, right - columnX, height * winding);
    row.Touch(column, column + 1);
  }

  /// A crossing that passes through several columns.
  static void AddShallowCrossing(TRow row, int width, int32_t left, int32_t right, int32_t height, int winding) {
    const int64_t slope = Slope(height, right - left);
    int32_t heightDone = 0;
    if (left < 0) {
      heightDone = Along(slope, -left);
      row.AddPiece(0, 0, 0, heightDone * winding);
    }
    const int first = std::max(left, 0) >> kSubpixelBits;
    const int end = std::min((right + kSubpixels - 1) >> kSubpixelBits, width);
    for (int column = first; column < end; ++column) {
      const int32_t columnX = column * kSubpixels;
      const int32_t pieceRight = std::min(columnX + kSubpixels, right);
      const int32_t heightSoFar = Along(slope, pieceRight - left);
      row.AddPiece(column, std::max(left - columnX, 0), pieceRight - columnX, (heightSoFar - heightDone) * winding);
      heightDone = heightSoFar;
    }
    row.Touch(first, end);
  }

  const int FLeft;
  const int FWidth;
  /// At least one more than the width: the last column spills into its neighbour.
  const int FLayerCells;
  const int FRowCells;
  const int FRowWords;
  const int FRows;
  int32_t FTopY = 0;
  int32_t FBottomY = 0;
  uint32_t* FCells;
  uint64_t* FTouched;
  uint8_t* FRowMask;
  TSpan* FRowSpans;
};

void TRasteriser::Reset(const TBox& clip) {
  const auto inReach = [](int coordinate) { return std::clamp(coordinate, -kReach, kReach); };
  FClip = {inReach(clip.Left), inReach(clip.Top), inReach(clip.Right), inReach(clip.Bottom)};
  FMin = {kReach * kSubpixels, kReach * kSubpixels};
  FMax = {-kReach * kSubpixels, -kReach * kSubpixels};
  FFinite = true;
  FHasCutOut = false;
  FEdges.clear();
}

void TRasteriser::Add(const TPolygons& polygons, const TMatrix& toPixels) {
  TEdgeBuilder(*this, toPixels, lyShape).AddContours(polygons);
}

void TRasteriser::CutOut(const TPolygons& polygons, const TMatrix& toPixels) {
  FHasCutOut = true;
  TEdgeBuilder(*this, toPixels, lyCutOut).AddContours(polygons);
}

TBox TRasteriser::Bounds() const {
  const TBox bounds{std::max(FMin.X >> kSubpixelBits, FClip.Left), std::max(FMin.Y >> kSubpixelBits, FClip.Top),
                    std::min((FMax.X + kSubpixels - 1) >> kSubpixelBits, FClip.Right),
                    std::min((FMax.Y + kSubpixels - 1) >> kSubpixelBits, FClip.Bottom)};
  return FFinite && !bounds.IsEmpty() ? bounds : TBox{};
}

void TRasteriser::Sweep(TFillRule rule, TSpanSink& sink) {
  const TBox bounds = Bounds();
  if (bounds.IsEmpty()) return;

  TBand band(*this, bounds);
  for (int top = bounds.Top; top < bounds.Bottom; top += band.Rows()) {
    const int rows = std::min(band.Rows(), bounds.Bottom - top);
    const TRowSet changing = band.AddEdges(FEdges, top, top + rows);
    std::span<const TSpan> spans;
    for (int row = 0; row < rows; ++row) {
      if (changing >> row & 1) spans = FHasCutOut ? band.TakeSpans<true>(row, rule) : band.TakeSpans<false>(row, rule);
      if (!spans.empty()) sink.TakeRow(top + row, spans);
    }
  }
}

void TRasteriser::RenderMask(TFillRule rule, uint8_t* mask, ptrdiff_t stride) {
  const TBox bounds = Bounds();
  for (int y = 0; y < bounds.Height(); ++y) std::fill_n(mask + y * stride, bounds.Width(), uint8_t{0});
  TMaskWriter writer(bounds, mask, stride);
  Sweep(rule, writer);
}

}  // namespace evo::raster
