// The scanline rasteriser: from polygons to the exact share of each pixel that they cover.

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "services/raster/Geometry.h"
#include "services/raster/Polygons.h"

namespace evo::raster {

/// Whole pixels; right and bottom are exclusive.
struct TBox {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
};

enum TFillRule : uint8_t {
  frNonZero,
  frClockwise,  ///< only what is wound clockwise before the transform: for the results of `Grow`
};

/// A run of pixels in one row. Coverage is 0..255.
struct TSpan {
  int X;
  int Length;
  /// One coverage a pixel, readable up to the next multiple of four; null when all pixels have `Coverage`.
  const uint8_t* Mask;
  uint8_t Coverage;
};

class TSpanSink {
 public:
  /// Rows come from top to bottom, their spans from left to right.
  virtual void TakeRow(int y, std::span<const TSpan> spans) noexcept = 0;

 protected:
  ~TSpanSink() = default;
};

/// Call `Reset`, `Add` the shape, then `Sweep` or `RenderMask`. Memory is kept, so an object that is used again stops
/// allocating.
///
/// Vertices are placed to 1/256 pixel and all that follows is integer arithmetic that does not depend on the clip, so a
/// pixel's coverage is the same under any clip and any whole-pixel translation. Coverage is the area weighted by its
/// winding number, which is exact unless the edges of overlapping figures meet within the pixel.
class TRasteriser {
 public:
  /// No pixel lies further than this from the origin; geometry may.
  static constexpr int kReach = 1 << 21;
  static constexpr TBox kUnclipped{-kReach, -kReach, kReach, kReach};

  /// Starts an empty shape.
  void Reset(const TBox& clip = kUnclipped);
  /// Adds the contours, all taken as closed. A coordinate that is not finite empties the shape until the next `Reset`.
  void Add(const TPolygons& polygons, const TMatrix& toPixels = {});
  /// Takes away a shape that lies within the one added. The fill rule is applied to each of the two by itself.
  void CutOut(const TPolygons& polygons, const TMatrix& toPixels = {});

  /// The pixels inside the clip that the shape can touch.
  TBox Bounds() const;

  void Sweep(TFillRule rule, TSpanSink& sink);
  /// Writes every byte of a coverage image the size of `Bounds()`, whose top-left pixel is `mask[0]`.
  void RenderMask(TFillRule rule, uint8_t* mask, ptrdiff_t stride);

 private:
  /// In 1/256 pixel.
  struct TFixedPoint {
    int32_t X;
    int32_t Y;
  };

  struct TEdge {
    TFixedPoint Top;
    TFixedPoint Bottom;
    int8_t Winding;
    uint8_t Layer;
  };

  class TEdgeBuilder;
  class TBand;

  TBox FClip;
  TFixedPoint FMin{};
  TFixedPoint FMax{};
  bool FFinite = true;
  bool FHasCutOut = false;
  std::vector<TEdge> FEdges;

  // All zero between sweeps.
  std::vector<uint32_t> FCells;
  std::vector<uint64_t> FTouched;

  std::vector<uint8_t> FRowMask;
  std::vector<TSpan> FRowSpans;
};

}  // namespace evo::raster
