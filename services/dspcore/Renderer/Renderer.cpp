// The vector renderer that the DLL hands out: its state, and the way from a path to the compositor.

#include <algorithm>
#include <new>
#include <optional>

#include "services/dspcore/Renderer/Compositor.h"
#include "services/include/VectorRenderer.h"
#include "services/raster/Path.h"
#include "services/raster/Stroker.h"

namespace evo {
namespace {

using namespace raster;

/// How far a flattened curve may stray, in pixels, at a resolution factor of one.
constexpr double kCurveTolerance = 0.04;
constexpr double kDefaultResolutionFactor = 2;
constexpr int64_t kPixelBytes = 4;

/// No exception may leave the DLL, and the only one that drawing can raise is for lack of memory.
bool Attempt(auto action) noexcept {
  // Any exception other than std::bad_alloc would run into the noexcept and end the process.
  try {
    action();
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

class TRenderer final : public TVectorRenderer {
 public:
  // Matches the new in AggCreateInstance; the object must not be touched after this call.
  void Release() noexcept override { delete this; }

  void AttachBits(void* bits, int32_t width, int32_t height, int32_t stride) noexcept override {
    // Worked out in 64 bits, so neither the smallest stride nor a huge width can overflow. A
    // negative stride is accepted, with `bits` pointing at row 0.
    const bool usable = bits && width > 0 && height > 0 && std::abs(int64_t{stride}) >= width * kPixelBytes;
    FTarget.Bits = static_cast<std::byte*>(bits);
    FTarget.Stride = stride;
    // Unusable bits give an empty clip, so nothing is drawn. The clip is reset as well, so
    // SetClipBox has to be called after this. The pixels are not copied and must outlive the
    // drawing.
    FClip = FBitmap = usable ? TBox{0, 0, width, height} : TBox{};
  }

  void SetClipBox(int32_t left, int32_t top, int32_t right, int32_t bottom) noexcept override {
    // Cut to the bitmap because Compose requires the clip to lie within the target. The new box
    // replaces the old one; the two are not intersected.
    FClip = {std::max(left, 0), std::max(top, 0), std::min(right, FBitmap.Right), std::min(bottom, FBitmap.Bottom)};
  }

  void SetResolutionFactor(double factor) noexcept override {
    // Zero, negative and NaN factors leave the old one in place, as Tolerance divides by it.
    if (factor > 0) FResolutionFactor = factor;
  }

  // Paints

  void SetBlendMode(TVectorBlendMode mode) noexcept override { FTarget.BlendMode = mode; }
  void SetFillColor(TVectorColor color) noexcept override { FFillPaint.SetColor(color); }
  void SetLineColor(TVectorColor color) noexcept override { FLinePaint.SetColor(color); }

  void ResetPaint() noexcept override {
    // Only the kind and colour change: the gradient tables and the blend mode are left as they
    // are.
    FFillPaint.SetColor(TPaint::kInitialColor);
    FLinePaint.SetColor(TPaint::kInitialColor);
  }

  // The pointer leads into the paint itself, so it is valid as long as the renderer, and what is
  // written through it counts from the next drawing on.
  int16_t* GetGradientTable(TVectorPaint paint) noexcept override { return Paint(paint).Table(); }

  void SetLinearGradient(double x1, double y1, double x2, double y2, TVectorPaint paint) noexcept override {
    Paint(paint).SetLinear({x1, y1}, {x2, y2});
  }

  void SetRadialGradient(double cx, double cy, double radius, TVectorPaint paint) noexcept override {
    Paint(paint).SetElliptic({cx, cy}, {radius, radius});
  }

  void SetEllipticGradient(double cx, double cy, double radius, double, double aspect,
                           TVectorPaint paint) noexcept override {
    // The aspect stretches the horizontal radius only: radius 10 with aspect 2 gives 20 by 10. The
    // fourth number is ignored.
    Paint(paint).SetElliptic({cx, cy}, {radius * aspect, radius});
  }

  // Line style

  void ResetLineStyle() noexcept override {
    FStroke = {};
    FBand.reset();
  }

  void SetLineWidth(double width) noexcept override {
    FStroke.Width = width;
    // Width and band exclude each other in DrawPath, so the later of the two calls decides.
    FBand.reset();
  }

  // Used by DrawPath alone; StrokeLine and StrokeArc keep to the line width.
  void SetStrokeBand(double outside, double depth) noexcept override { FBand = {outside, depth}; }

  void SetLineCap(TVectorLineCap cap) noexcept override {
    FStroke.Cap = cap == vcButt ? cpButt : cap == vcSquare ? cpSquare : cpRound;
  }

  void SetDrawMode(TVectorLineJoin join) noexcept override {
    FStroke.Join = join == vjSharp ? jnMitreClipped : join == vjSharpOrBevel ? jnMitreOrBevel : jnRound;
  }

  // Transform

  void ResetTransform() noexcept override { FTransform = {}; }
  // Each new step applies after those already there: Translate(10, 0) and then Scale(2, 2) moves
  // the origin to (20, 0).
  void Rotate(double angle) noexcept override { FTransform = FTransform.Then(TMatrix::Rotation(angle)); }
  void Scale(double sx, double sy) noexcept override { FTransform = FTransform.Then(TMatrix::Scaling(sx, sy)); }
  void Translate(double dx, double dy) noexcept override { FTransform.Origin = FTransform.Origin + TVector{dx, dy}; }

  // Shapes drawn at once

  void StrokeLine(double x1, double y1, double x2, double y2) noexcept override {
    StrokeShape([&](TPath& shape) {
      shape.MoveTo({x1, y1});
      shape.LineTo({x2, y2});
    });
  }

  void FillRect(double x1, double y1, double x2, double y2) noexcept override {
    FillShape([&](TPath& shape) { shape.AddRect({x1, y1}, {x2, y2}); });
  }

  void FillRoundRect(double x1, double y1, double x2, double y2, double radius) noexcept override {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // The corners are sorted first, so half the sides are not negative. A radius of 15 in a 40 by
    // 20 rectangle becomes 10, and a negative one is raised to 0 below.
    radius = std::min({radius, (x2 - x1) / 2, (y2 - y1) / 2});
    FillShape([&](TPath& shape) { shape.AddRoundRect({x1, y1}, {x2, y2}, std::max(radius, 0.0)); });
  }

  void FillEllipse(double cx, double cy, double rx, double ry) noexcept override {
    if (rx > 0 && ry > 0) FillShape([&](TPath& shape) { shape.AddEllipse({cx, cy}, {rx, ry}, true); });
  }

  void StrokeArc(double cx, double cy, double rx, double ry, double start, double sweep) noexcept override {
    if (rx >= 0 && ry >= 0) StrokeShape([&](TPath& shape) { shape.Arc({cx, cy}, {rx, ry}, start, sweep); });
  }

  // The path

  void BeginPath() noexcept override {
    FPath.Clear();
    // The only place where the path becomes usable again after a piece was lost.
    FPathIsWhole = true;
  }

  void MoveTo(double x, double y) noexcept override {
    ExtendPath([&] { FPath.MoveTo({x, y}); });
  }

  void LineTo(double x, double y) noexcept override {
    ExtendPath([&] { FPath.LineTo({x, y}); });
  }

  void HLineTo(double x) noexcept override { LineTo(x, FPath.CurrentPoint().Y); }

  void ArcTo(double rx, double ry, double angle, TVectorArcSize size, TVectorDirection direction, double x,
             double y) noexcept override {
    ExtendPath([&] { FPath.ArcTo({rx, ry}, angle, size != vaSmallArc, direction != vtCounterClockwise, {x, y}); });
  }

  void CurveTo3(double cx, double cy, double x, double y) noexcept override {
    ExtendPath([&] { FPath.QuadraticTo({cx, cy}, {x, y}); });
  }

  void CurveTo4(double c1x, double c1y, double c2x, double c2y, double x, double y) noexcept override {
    ExtendPath([&] { FPath.CubicTo({c1x, c1y}, {c2x, c2y}, {x, y}); });
  }

  void AddEllipse(double cx, double cy, double rx, double ry, TVectorDirection direction) noexcept override {
    if (rx > 0 && ry > 0) ExtendPath([&] { FPath.AddEllipse({cx, cy}, {rx, ry}, direction != vtCounterClockwise); });
  }

  void ClosePath() noexcept override {
    ExtendPath([&] { FPath.Close(); });
  }

  void DrawPath(TVectorDrawing drawing) noexcept override {
    if (!FPathIsWhole || FClip.IsEmpty()) return;
    Attempt([&] {
      FPath.Flatten(Tolerance(), FFlattened);
      // The line is drawn first, so the fill covers its inner part. Stroke and band write to
      // FOutline, which leaves FFlattened intact for the fill that follows.
      if (drawing == vdOutline || drawing == vdOutlineThenFill) FBand ? DrawBand(*FBand) : DrawStroke();
      if (drawing == vdFill || drawing == vdOutlineThenFill) Fill(FFlattened, FFillPaint);
      if (drawing == vdFillWithLinePaint) Fill(FFlattened, FLinePaint);
    });
  }

  int32_t PathContainsPoint(int32_t x, int32_t y, int32_t) noexcept override {
    // Tests the centre of the unit square at (x, y) in path coordinates; the transform is not
    // applied. The winding is read only if flattening succeeded, and a lost piece or lack of
    // memory answers 0.
    return FPathIsWhole && Attempt([&] { FPath.Flatten(kCurveTolerance, FFlattened); }) &&
           FFlattened.Winding({x + 0.5, y + 0.5}) != 0;
  }

 private:
  struct TStrokeBand {
    double Outside;
    double Depth;
  };

  TPaint& Paint(TVectorPaint paint) { return paint == vpLine ? FLinePaint : FFillPaint; }

  /// In path coordinates.
  double Tolerance() const { return kCurveTolerance / (FResolutionFactor * FTransform.Magnification()); }

  // The && stops at the first failure, so later pieces are not even tried until BeginPath.
  void ExtendPath(auto extend) { FPathIsWhole = FPathIsWhole && Attempt(extend); }

  void FlattenShape(auto build) {
    // The shapes drawn at once are built here and not in FPath, so they leave a path under
    // construction alone.
    FShape.Clear();
    build(FShape);
    FShape.Flatten(Tolerance(), FFlattened);
  }

  void FillShape(auto build) {
    Attempt([&] {
      FlattenShape(build);
      Fill(FFlattened, FFillPaint);
    });
  }

  void StrokeShape(auto build) {
    Attempt([&] {
      FlattenShape(build);
      DrawStroke();
    });
  }

  void Fill(const TPolygons& polygons, const TPaint& paint) {
    // The rasteriser is shared, so it must be emptied before each use. Points stay in path
    // coordinates until Add applies the transform.
    FRasteriser.Reset(FClip);
    FRasteriser.Add(polygons, FTransform);
    Compose(FRasteriser, frNonZero, paint, FTransform, FTarget);
  }

  void DrawStroke() {
    // The outline is made before the transform, so the line's width scales along with the shape.
    Stroke(FFlattened, FStroke, Tolerance(), FOutline);
    Fill(FOutline, FLinePaint);
  }

  /// The shape grown to the band's outer edge, less the shape grown to its inner one.
  void DrawBand(const TStrokeBand& band) {
    FRasteriser.Reset(FClip);
    Grow(FFlattened, band.Outside, FStroke.Join, Tolerance(), FOutline);
    FRasteriser.Add(FOutline, FTransform);
    // A negative depth leaves the inside uncut, so the whole grown shape is painted.
    if (!(band.Depth < 0)) {
      // Outside 3 with depth 5 grows the inner shape by -2: the band reaches from 3 outside the
      // edge to 2 inside it.
      Grow(FFlattened, band.Outside - band.Depth, FStroke.Join, Tolerance(), FOutline);
      FRasteriser.CutOut(FOutline, FTransform);
    }
    Compose(FRasteriser, frClockwise, FLinePaint, FTransform, FTarget);
  }

  TRenderTarget FTarget;
  TBox FBitmap;
  TBox FClip;
  // Read when something is drawn, not while the path is built, so a change in between moves the
  // whole path.
  TMatrix FTransform;
  double FResolutionFactor = kDefaultResolutionFactor;
  TPaint FLinePaint;
  TPaint FFillPaint;
  TStrokeStyle FStroke;
  std::optional<TStrokeBand> FBand;
  TPath FPath;
  /// False once a piece was lost for lack of memory: no shape is better than a wrong one.
  bool FPathIsWhole = true;

  // Scratch, kept for its memory.
  TPath FShape;
  TPolygons FFlattened;
  TPolygons FOutline;
  TRasteriser FRasteriser;
};

}  // namespace

// Returns null when there is no memory. The bitmap argument is ignored: nothing shows until
// AttachBits is called. The caller frees the object through Release.
TVectorRenderer* AggCreateInstance(TDIB*) noexcept { return new (std::nothrow) TRenderer; }

}  // namespace evo
