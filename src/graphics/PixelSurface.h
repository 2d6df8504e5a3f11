// Drawing into rows of pixels: origin, clip, pen modes, fills and antialiased shapes. It is the half of `TDIB` that
// needs no device context.
//
// Coordinates are relative to the origin, and every primitive stays inside the clip and the pixels. A pixel's centre
// lies at whole coordinates. Integer alphas run to `kFullAlpha`, real ones to 1. Everything is fast at 24 and 32 bits
// per pixel; at other depths a colour is reduced to the nearest that the bitmap has.

#pragma once

#include <cstddef>
#include <cstdint>

#include "classlib/Set.h"
#include "classlib/Types.h"
#include "graphics/CoverageCurves.h"
#include "graphics/PixelFormat.h"

namespace evo {

enum TPenMode : uint8_t {
  pmCopy,      ///< Writes the colour, or blends toward it.
  pmAdd,       ///< Saturating.
  pmSubtract,  ///< Saturating.
  pmChannel,   ///< Like `pmCopy`, for the byte that `SetChannel` chose.
  pmModulate,  ///< `GlowEllipseAA` multiplies the whole clip by its glow; fills draw nothing.
};

/// Whether a change of clip or origin is passed on to the vector renderer. A new origin resets its transform.
enum TVectorSync : uint8_t { vsPixelsOnly, vsWithRenderer };

enum TGradientFlag : uint8_t {
  gfEndsOutside,       ///< The two colours belong to the rows just above and below the rectangle.
  gfQuadratic,         ///< Instead of linear.
  gfKeepDitherOrigin,  ///< Otherwise the dither starts at the rectangle's corner, and its origin is reset afterwards.
};
using TGradientFlags = TSet<TGradientFlag>;

enum TPatternKind : uint8_t { pkCheckers, pkStripes, pkWeave, pkLattice, pkDots };

/// How far each end of a thick line is pulled in, in 255ths of its half width.
struct TEndTrims {
  /// A trim of the whole half width.
  static constexpr int kWhole = 255;

  uint8_t Start = 0;
  uint8_t End = 0;
};

/// What is done to a ring's wave, in this order.
enum TRingFlag : uint8_t {
  rfLinear,      ///< The triangle wave around the ring is taken as it is, not squared.
  rfSquare,      ///< Squared (once more), after `Shape`.
  rfBump,        ///< Rounded off at its crests.
  rfFadeCenter,  ///< Faded out toward the centre.
  rfGrooves,     ///< Dimmed by a triangle wave along the radius.
  rfAxes,        ///< In place of the triangle wave: 0 on the vertical axis, 1 on the horizontal one.
};
using TRingFlags = TSet<TRingFlag>;

struct TRingPattern {
  /// Periods in a turn.
  int Count = 0;
  TRingFlags Flags;
  /// Added to the angle, which grows counter-clockwise from straight up.
  float Phase = 0;
  /// The grooves: half periods in a pixel, and depth.
  float RadialFrequency = 0;
  float RadialAmplitude = 0;
  /// Above 0 it lifts the wave, below 0 it narrows the crests.
  float Shape = 0;
};

/// Rows that somebody else owns.
struct TPixelBuffer {
  /// The top row; null when there is nothing to draw on.
  uint8_t* Bits = nullptr;
  int Width = 0;
  int Height = 0;
  /// Negative when the rows lie bottom-up.
  ptrdiff_t Stride = 0;
  int BitCount = 0;
  TBitFields BitFields;
  /// Wanted at 8 bits per pixel and less.
  const TColorTable* ColorTable = nullptr;
};

class TPixelSurface {
 public:
  explicit TPixelSurface(const TPixelBuffer& buffer = {});
  TPixelSurface(const TPixelSurface&) = delete;
  TPixelSurface& operator=(const TPixelSurface&) = delete;
  virtual ~TPixelSurface() = default;

  // Geometry

  const TPixelBuffer& Buffer() const { return FBuffer; }
  int Width() const { return FBuffer.Width; }
  int Height() const { return FBuffer.Height; }
  ptrdiff_t Stride() const { return FBuffer.Stride; }
  int BitCount() const { return FBuffer.BitCount; }
  int BytesPerPixel() const { return FBuffer.BitCount / 8; }
  const TBitFields& BitFields() const { return FBuffer.BitFields; }
  /// Not shifted by the origin.
  TRect GetBounds() const { return {0, 0, Width(), Height()}; }
  /// The pixels that exist, relative to the origin; empty when there are no rows.
  TRect PixelBounds() const;

  /// Neither is checked: the pixel must lie in `PixelBounds`.
  uint8_t* RowPtr(int y) const { return PixelPtr(0, y); }
  uint8_t* PixelPtr(int x, int y) const {
    return FBuffer.Bits + ((y + FOrigin.Y) * Stride() + ptrdiff_t{x + FOrigin.X} * BytesPerPixel());
  }

  // Origin and clip

  TPoint Origin() const { return FOrigin; }
  /// The clip goes on covering the same pixels.
  void MoveOrigin(int dx, int dy, TVectorSync sync = vsWithRenderer);

  /// The clip as it was set, which may reach beyond the pixels.
  TRect GetClip() const { return FClip; }
  /// The part of the clip that has pixels: where drawing goes.
  TRect DrawableClip() const { return FDrawableClip; }
  void SetClip(const TRect& rect, TVectorSync sync = vsWithRenderer);
  /// Both answer whether anything is left; if not, the clip is all zeros.
  bool SetClipIntersection(const TRect& rect, const TRect& base, TVectorSync sync = vsWithRenderer);
  bool IntersectClip(const TRect& rect, TVectorSync sync = vsWithRenderer);
  /// To the whole bitmap.
  void ResetClip();

  bool ClipEmpty() const { return FClip.IsEmpty(); }
  bool RectVisible(const TRect& rect) const;
  bool RectCoversClip(const TRect& rect) const;
  /// Cuts a rectangle to the drawable clip; answers whether anything is left.
  bool ClipRect(TRect& rect) const;
  /// Cuts the copy of `source` to (x, y) of `dest` down to the pixels that this surface has and `dest` lets through.
  /// The source is cut too, so that a caller's rectangle that reaches past the pixels reads nothing outside them.
  bool ClipBlit(const TPixelSurface& dest, int& x, int& y, TRect& source) const;

  // Pen

  TPenMode PenMode() const { return FPenMode; }
  void SetPenMode(TPenMode mode);
  TChannel Channel() const { return FChannel; }
  void SetChannel(TChannel channel) { FChannel = channel; }

  /// Where the 4 x 4 cells of dithers and patterns start. The low eight bits are kept.
  TPoint DitherOrigin() const { return FDitherOrigin; }
  void SetDitherOrigin(int x, int y) { FDitherOrigin = {x & 0xFF, y & 0xFF}; }
  void ResetDitherOrigin() { FDitherOrigin = {}; }

  /// The pen's three routines, which do not clip. Below 32 bits a pixel reads with an alpha of 0.
  TPixel GetPixel(int x, int y) const { return FPen.Get(*this, x, y); }
  void SetPixel(int x, int y, TPixel color) { FPen.Set(*this, x, y, color); }
  void BlendPixel(int x, int y, TPixel color, int weight) { FPen.BlendRun(*this, x, y, 1, color, &weight); }

  // Fills

  void PutPixel(int x, int y, TPixel color);
  void FillRect(TRect rect, TPixel color, int alpha = kFullAlpha);
  /// Edges may lie within a pixel: (0, 0, 1, 1) is the first one.
  void FillRectF(const TRectF& rect, TPixel color, int alpha = kFullAlpha, TCoverageCurve curve = ccLinear);
  void FrameRect(const TRect& rect, TPixel color, int alpha = kFullAlpha, int thickness = 1);
  /// A one-pixel bevel, light at the top and left.
  void Frame3D(const TRect& rect, TPixel lightColor, TPixel darkColor, int alpha = kFullAlpha);
  void FramedRect(const TRect& rect, TPixel frameColor, TPixel fillColor, int alpha = kFullAlpha, int thickness = 1);
  /// From top to bottom, dithered.
  void GradientRect(const TRect& rect, TPixel topColor, TPixel bottomColor, int alpha = kFullAlpha,
                    TGradientFlags flags = {});
  void PatternFill(TRect rect, TPixel color1, TPixel color2, TPixel color3, TPatternKind kind);

  // Colour operations

  void MakeOpaque(TRect rect);
  /// At 32 bits, the alpha too.
  void ScaleColors(TRect rect, float factor);
  /// These two ignore the clip, and leave other depths than 32 bits alone. They are cut to the pixels, so that a
  /// rectangle past the edges changes nothing outside them.
  void Premultiply(TRect rect);
  void Unpremultiply(TRect rect);

  // Antialiased shapes. Coverage fades over the last pixel inside an outer radius or half width, and over the last
  // pixel outside an inner radius.

  /// A `width` of 2 gives a line two pixels wide, any other one pixel.
  void LineAA(float x1, float y1, float x2, float y2, int width, TPixel color);
  /// With round ends.
  void ThickLineAA(float x1, float y1, float x2, float y2, float halfWidth, TPixel color, TEndTrims trims = {},
                   float alpha = 1);
  /// A piece of a column, solid from `topInner` to `bottomInner` and fading out toward `top` and `bottom`.
  void VSpanAA(int x, float top, float topInner, float bottom, float bottomInner, TPixel color, TCoverageCurve curve,
               int alpha);
  /// A ring; with an `inner` of 0, a disc.
  void CircleAA(float cx, float cy, float inner, float outer, TPixel color, float alpha = 1);
  /// Draws each colour channel a third of a pixel apart. Leaves the pen in `pmCopy`.
  void CircleAASubpixel(float cx, float cy, float inner, float outer, TPixel color, float alpha = 1);
  /// Full at `inner` and gone at `outer`; the higher `falloff`, the sooner it fades.
  void GlowCircleAA(float cx, float cy, float inner, float outer, TPixel color, float alpha, float falloff);
  /// Full at the centre. `radius` is horizontal, times `aspect` it is vertical. A `falloff` of 0 is linear.
  void GlowEllipseAA(float cx, float cy, float radius, float aspect, TPixel color, float alpha, float falloff);
  /// Clear at `inner` and full at the rim; `hard` keeps it close to the rim.
  void FadeRingAA(float cx, float cy, float inner, float outer, TPixel color, float alpha, bool hard);
  /// A ring or disc whose coverage varies with the angle.
  void PatternRingAA(float cx, float cy, float inner, float outer, TPixel color, float alpha,
                     const TRingPattern& pattern);

  /// Blends a run of pixels of one row, each with its own weight; those of weight 0 and less stay. Does not clip.
  void BlendRun(int x, int y, int count, TPixel color, const int* weights) {
    FPen.BlendRun(*this, x, y, count, color, weights);
  }

 protected:
  /// Keeps origin and pen mode, and resets the clip.
  void SetBuffer(const TPixelBuffer& buffer);

  /// Called for a change made `vsWithRenderer`.
  virtual void SyncClip() {}
  virtual void SyncOrigin() {}

 private:
  /// Chosen once for a pen mode and depth.
  struct TPen {
    TPixel (*Get)(const TPixelSurface&, int x, int y);
    void (*Set)(const TPixelSurface&, int x, int y, TPixel color);
    void (*BlendRun)(const TPixelSurface&, int x, int y, int count, TPixel color, const int* weights);
  };

  template <class TDepth>
  static TPen SelectPen(TPenMode mode);

  TPixelBuffer FBuffer;
  TPoint FOrigin;
  TRect FClip;
  TRect FDrawableClip;
  TPoint FDitherOrigin;
  TPenMode FPenMode = pmCopy;
  TChannel FChannel = chBlue;
  TPen FPen{};
};

/// Narrows the clip for the length of a scope: `if (const TClipScope clip{dib, area}) Paint();`
class [[nodiscard]] TClipScope {
 public:
  /// Only restores the clip.
  explicit TClipScope(TPixelSurface& surface) : FSurface(surface), FSaved(surface.GetClip()) {}
  TClipScope(TPixelSurface& surface, const TRect& area) : TClipScope(surface) { surface.IntersectClip(area); }
  TClipScope(const TClipScope&) = delete;
  TClipScope& operator=(const TClipScope&) = delete;
  ~TClipScope() { FSurface.SetClip(FSaved); }

  /// Whether there is anything to paint.
  explicit operator bool() const { return !FSurface.ClipEmpty(); }
  const TRect& Saved() const { return FSaved; }

 private:
  TPixelSurface& FSurface;
  TRect FSaved;
};

/// Moves the origin for the length of a scope.
class [[nodiscard]] TOriginScope {
 public:
  TOriginScope(TPixelSurface& surface, TPoint offset) : FSurface(surface), FOffset(offset) {
    surface.MoveOrigin(offset.X, offset.Y);
  }
  TOriginScope(const TOriginScope&) = delete;
  TOriginScope& operator=(const TOriginScope&) = delete;
  ~TOriginScope() { FSurface.MoveOrigin(-FOffset.X, -FOffset.Y); }

 private:
  TPixelSurface& FSurface;
  TPoint FOffset;
};

/// Sets the pen mode for the length of a scope.
class [[nodiscard]] TPenModeScope {
 public:
  TPenModeScope(TPixelSurface& surface, TPenMode mode) : FSurface(surface), FSaved(surface.PenMode()) {
    surface.SetPenMode(mode);
  }
  TPenModeScope(const TPenModeScope&) = delete;
  TPenModeScope& operator=(const TPenModeScope&) = delete;
  ~TPenModeScope() { FSurface.SetPenMode(FSaved); }

 private:
  TPixelSurface& FSurface;
  TPenMode FSaved;
};

}  // namespace evo
