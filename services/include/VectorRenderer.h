// The binary interface of the vector renderer in the shared signal-processing DLL.
// The order of the virtual operations and the values of the enumerators are part of it.

#pragma once

#include <cstdint>

namespace evo {

class TDIB;

/// 0xAABBGGRR with straight alpha: a class-library colour with its opacity in the top byte. Not the pixel order.
using TVectorColor = uint32_t;

/// The two paints. Each is either a colour or a gradient, whichever was set last.
enum TVectorPaint : int32_t { vpLine = 0, vpFill = 1 };

/// What `DrawPath` draws, and with which paint.
enum TVectorDrawing : int32_t {
  vdFill = 0,               ///< the inside, with the fill paint
  vdOutline = 1,            ///< the stroke or stroke band, with the line paint
  vdFillWithLinePaint = 3,  ///< the inside, with the line paint
  vdOutlineThenFill = 5,    ///< `vdOutline`, then `vdFill` over it
};

/// How paint is composed into the premultiplied pixels.
enum TVectorBlendMode : int32_t {
  vbScreen = 15,
  vbOverlay = 16,
  vbHardLight = 21,
  vbNormal = 28,    ///< source over destination
  vbReplace = 129,  ///< all four bytes move to the paint by the coverage: a translucent paint leaves translucent pixels
};

/// The ends of an open stroke.
enum TVectorLineCap : int32_t { vcButt = 0, vcSquare = 1, vcRound = 2 };

/// The corners of a stroke or stroke band (the "draw mode"). The sharp two differ only in very acute corners.
enum TVectorLineJoin : int32_t {
  vjSharp = 0,         ///< a point reaching over four times the half width is cut off there
  vjSharpOrBevel = 1,  ///< such a point is left out
  vjRound = 2,
};

/// A sense of turning as seen on the screen, where y grows downward.
enum TVectorDirection : int32_t { vtCounterClockwise = 0, vtClockwise = 1 };

/// Which of the two arcs between its end points `ArcTo` takes.
enum TVectorArcSize : int32_t { vaSmallArc = 0, vaLargeArc = 1 };

constexpr int kGradientTableSize = 256;
/// An entry of a gradient table is four channels: red, green, blue and straight alpha.
constexpr int kGradientChannels = 4;
/// A channel holds its 8-bit value times this; what lies outside 0..255 is clamped when it is drawn.
constexpr int kGradientChannelUnit = 128;

/// The only focus an elliptic gradient has.
constexpr double kCentredFocus = 0;

/// Half a pixel's diagonal: how far a stroke band must reach under a fill for no seam to show between the two.
constexpr double kSeamOverlap = 0.70710678118;

/// An antialiasing 2-D renderer into 32-bit premultiplied pixels (bytes B, G, R, A). User-interface thread only.
///
/// Coordinates are pixels, with the centre of pixel (0, 0) at (0.5, 0.5). Paths, line widths and gradients all pass
/// through the transform that is current when they are drawn. Angles are radians from the x axis toward the y axis,
/// which is clockwise on the screen. Insides are found by non-zero winding, so figures of opposite directions cut
/// holes. A shape with a coordinate that is not finite, or with a negative radius, draws nothing.
///
/// A new renderer has opaque black paints, `vbNormal`, the identity transform and the style of `ResetLineStyle`.
class TVectorRenderer {
 public:
  /// Destroys the renderer.
  virtual void Release() noexcept = 0;
  /// Names the pixels to draw into (null for none) and opens the clip box to all of them. `stride` is in bytes; rows
  /// too short for `width` 32-bit pixels count as none.
  virtual void AttachBits(void* bits, int32_t width, int32_t height, int32_t stride) noexcept = 0;

  virtual void SetBlendMode(TVectorBlendMode mode) noexcept = 0;
  /// Makes the fill paint a colour, which cancels its gradient.
  virtual void SetFillColor(TVectorColor color) noexcept = 0;
  /// A centred stroke one pixel wide with round caps and joins.
  virtual void ResetLineStyle() noexcept = 0;
  /// Makes the line paint a colour, which cancels its gradient.
  virtual void SetLineColor(TVectorColor color) noexcept = 0;
  /// Makes both paints opaque black.
  virtual void ResetPaint() noexcept = 0;
  /// Outlines become strokes of this width centred on the path, which cancels a stroke band.
  virtual void SetLineWidth(double width) noexcept = 0;
  virtual void SetLineCap(TVectorLineCap cap) noexcept = 0;
  virtual void SetDrawMode(TVectorLineJoin join) noexcept = 0;

  virtual void ResetTransform() noexcept = 0;
  /// Like `Scale` and `Translate`, acts after the transform so far. A quarter turn takes (x, y) to (-y, x).
  virtual void Rotate(double angle) noexcept = 0;
  virtual void Scale(double sx, double sy) noexcept = 0;
  virtual void Translate(double dx, double dy) noexcept = 0;

  // These five draw at once and leave the path alone. Their strokes are always centred.
  virtual void StrokeLine(double x1, double y1, double x2, double y2) noexcept = 0;
  virtual void FillRect(double x1, double y1, double x2, double y2) noexcept = 0;
  /// The radius is held to half the shorter side.
  virtual void FillRoundRect(double x1, double y1, double x2, double y2, double radius) noexcept = 0;
  virtual void FillEllipse(double cx, double cy, double rx, double ry) noexcept = 0;
  /// From (cx + rx cos start, cy + ry sin start) through `sweep`, which may be negative and is held to a full turn.
  virtual void StrokeArc(double cx, double cy, double rx, double ry, double start, double sweep) noexcept = 0;

  /// Empties the path. Nothing else does: a path can be drawn many times.
  virtual void BeginPath() noexcept = 0;
  virtual void MoveTo(double x, double y) noexcept = 0;
  virtual void LineTo(double x, double y) noexcept = 0;
  virtual void HLineTo(double x) noexcept = 0;
  /// The SVG arc: radii too small to reach the end point grow, a zero radius gives a line, their signs do not count.
  virtual void ArcTo(double rx, double ry, double angle, TVectorArcSize size, TVectorDirection direction, double x,
                     double y) noexcept = 0;
  /// A quadratic curve.
  virtual void CurveTo3(double cx, double cy, double x, double y) noexcept = 0;
  /// A cubic curve.
  virtual void CurveTo4(double c1x, double c1y, double c2x, double c2y, double x, double y) noexcept = 0;
  /// Adds a closed figure of its own; a radius that is not positive adds none.
  virtual void AddEllipse(double cx, double cy, double rx, double ry, TVectorDirection direction) noexcept = 0;
  virtual void ClosePath() noexcept = 0;
  virtual void DrawPath(TVectorDrawing drawing) noexcept = 0;

  /// The paint's `kGradientTableSize` entries of `kGradientChannels` channels, for the caller to fill. They are read
  /// when something is drawn, so table and geometry can be given in either order.
  virtual int16_t* GetGradientTable(TVectorPaint paint) noexcept = 0;
  /// Makes the paint a gradient from the first entry at (x1, y1) to the last at (x2, y2). Every gradient continues its
  /// end entries outward, and one without extent is its last entry everywhere.
  virtual void SetLinearGradient(double x1, double y1, double x2, double y2, TVectorPaint paint) noexcept = 0;
  /// From the first entry at the centre to the last at the radius.
  virtual void SetRadialGradient(double cx, double cy, double radius, TVectorPaint paint) noexcept = 0;
  /// `radius` is the vertical one and `radius` x `aspect` the horizontal one; `focus` is `kCentredFocus`.
  virtual void SetEllipticGradient(double cx, double cy, double radius, double focus, double aspect,
                                   TVectorPaint paint) noexcept = 0;

  /// In the bitmap's pixels, whatever the transform; right and bottom are exclusive. Cut to the bitmap.
  virtual void SetClipBox(int32_t left, int32_t top, int32_t right, int32_t bottom) noexcept = 0;
  /// Non-zero when the centre of pixel (x, y) is inside the path, in the path's own coordinates: neither the transform
  /// nor the clip box counts.
  virtual int32_t PathContainsPoint(int32_t x, int32_t y, int32_t reserved = 0) noexcept = 0;
  /// How finely curves are followed: 2 at first, and less is coarser, for screens whose pixels are too small to see.
  virtual void SetResolutionFactor(double factor) noexcept = 0;
  /// Outlines become a band along the edge of the filled shape, until the next `SetLineWidth`. Its outer edge lies
  /// `outside` beyond that edge, whichever way the path winds, and it runs `depth` inward from there; a negative depth
  /// takes in the whole inside. Open figures count as closed.
  virtual void SetStrokeBand(double outside, double depth) noexcept = 0;

 protected:
  ~TVectorRenderer() = default;
};

/// The depth of a stroke band that fills the inside.
constexpr double kBandFillsInside = -1;

/// A new renderer without pixels, or null when there is no memory. The bitmap is opaque to the DLL, which learns of
/// its pixels through `AttachBits`. A renderer's buffers only grow: once it has seen its largest shape it allocates
/// nothing.
extern "C" TVectorRenderer* AggCreateInstance(TDIB* bitmap) noexcept;

}  // namespace evo
