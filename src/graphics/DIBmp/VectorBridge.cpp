// The bitmap's side of its vector renderer: keeping it in step, transforms about a point, and gradient tables.

#include <algorithm>
#include <utility>

#include "graphics/ColorFloats.h"
#include "graphics/DIBmp.h"
#include "graphics/RoundRectPath.h"
#include "graphics/VectorRenderers.h"

namespace evo {
namespace {

static_assert(kMaxGradientEntries == kGradientTableSize);

/// A colour in the units of a gradient table, with `shade` added to all channels but alpha.
TFloats4 TableChannels(TColor color, float shade = 0) {
  // The shade is added before the scaling, so it is in the units of ColorToFloats and not in those
  // of the table.
  return ScaleFloats4(AddRGBFloats(ColorToFloats(color), shade), kGradientChannelUnit);
}

/// Fills the entries from `first` up to `end`.
void FillEntries(int16_t* table, int first, int end, const TFloats4& from, const TFloats4& to, float curve,
                 TRampFlags flags) {
  // An empty range is normal: SetVectorGradient3 asks for one when its middle lies at either end
  // of the table.
  if (first == end) return;
  const TFloats4 delta = SubFloats4(to, from);
  BuildGradientTable(table + first * kGradientChannels, end - first, from, delta, curve, flags);
}

/// Lets `change` act about a point given relative to the origin, then shifts the result.
void TransformAbout(TDIB& dib, TPointF point, TPointF shift, auto change) {
  TVectorRenderer& renderer = dib.GetVectorRenderer();
  // Adding the origin turns the point into bitmap pixels, which is what the transform yields after
  // SyncOrigin. With an origin of 10 and a point at 5 the pivot is column 15: a scale of 2 takes
  // column 17 to 2, then 4, then 19, while column 15 stays in place until the shift.
  const double x = double{point.X} + dib.Origin().X;
  const double y = double{point.Y} + dib.Origin().Y;
  renderer.Translate(-x, -y);
  change(renderer);
  renderer.Translate(x + shift.X, y + shift.Y);
}

}  // namespace

TVectorRenderer& TDIB::GetVectorRenderer() {
  if (!FRenderer) CreateVectorRenderer();
  return *FRenderer;
}

void TDIB::CreateVectorRenderer() {
  // Has to be set first, since both calls below do nothing without a renderer.
  FRenderer = &NewVectorRenderer(*this);
  AttachRendererBits();
  SyncOrigin();
}

void TDIB::FreeVectorRenderer() {
  // The pointer is cleared before the release, so a second call finds nothing to release.
  if (FRenderer) std::exchange(FRenderer, nullptr)->Release();
}

void TDIB::AttachRendererBits() {
  if (!FRenderer) return;
  // The renderer writes 32-bit pixels, so rows of another depth are not handed to it to be overrun.
  FRenderer->AttachBits(BitCount() == 32 ? Buffer().Bits : nullptr, Width(), Height(), int32_t(Stride()));
  // New bits can mean a new size, and with it another drawable area.
  SyncClip();
}

void TDIB::SyncClip() {
  if (!FRenderer) return;
  // The clip is relative to the origin but the renderer's box counts from the bitmap's corner:
  // with an origin of 10, a clip from 0 to 50 becomes 10 to 60.
  const TRect clip = DrawableClip();
  const auto [x, y] = Origin();
  FRenderer->SetClipBox(clip.Left + x, clip.Top + y, clip.Right + x, clip.Bottom + y);
}

void TDIB::SyncOrigin() {
  if (!FRenderer) return;
  // Discards scaling and rotation as well, so moving the origin by this route also ends the effect
  // of VectorScaleAbout and VectorRotateAbout.
  FRenderer->ResetTransform();
  FRenderer->Translate(Origin().X, Origin().Y);
}

void TDIB::ResetVectorTransform() { SyncOrigin(); }

void TDIB::VectorScaleAbout(float x, float y, float sx, float sy, float dx, float dy) {
  TransformAbout(*this, {x, y}, {dx, dy}, [=](TVectorRenderer& renderer) { renderer.Scale(sx, sy); });
}

void TDIB::VectorRotateAbout(float x, float y, float angle, float dx, float dy) {
  TransformAbout(*this, {x, y}, {dx, dy}, [=](TVectorRenderer& renderer) { renderer.Rotate(angle); });
}

void TDIB::AddRoundRectPath(const TRoundRectPath& path) { path.AddTo(GetVectorRenderer()); }

void TDIB::VectorRimDisc(double cx, double cy, double radius, double rimWidth) {
  TVectorRenderer& renderer = GetVectorRenderer();
  const auto addCircle = [&](double circleRadius, TVectorDirection direction) {
    renderer.AddEllipse(cx, cy, circleRadius, circleRadius, direction);
  };
  renderer.BeginPath();
  addCircle(radius + rimWidth, vtClockwise);
  // The opposite direction cancels the winding of the outer circle and leaves a hole. The hole is
  // smaller than the disc by the overlap, so that no seam shows between two antialiased edges; the
  // disc is drawn second and covers that overlap.
  addCircle(radius - kSeamOverlap, vtCounterClockwise);
  renderer.DrawPath(vdFillWithLinePaint);

  renderer.BeginPath();
  addCircle(radius, vtClockwise);
  renderer.DrawPath(vdFill);
}

void TDIB::SetVectorGradient(TColor color1, TColor color2, float curve, TRampFlags flags, TVectorPaint paint) {
  FillEntries(GetVectorRenderer().GetGradientTable(paint), 0, kGradientTableSize, TableChannels(color1),
              TableChannels(color2), curve, flags);
}

void TDIB::SetVectorGradient3(TColor color1, TColor color2, TColor color3, int mid, float curve1, float curve2,
                              TRampFlags flags, TVectorPaint paint) {
  int16_t* const table = GetVectorRenderer().GetGradientTable(paint);
  // At 0 the whole table runs from the second colour to the third, and at kGradientTableSize from
  // the first to the second.
  mid = std::clamp(mid, 0, kGradientTableSize);
  FillEntries(table, 0, mid, TableChannels(color1), TableChannels(color2), curve1, flags);
  FillEntries(table, mid, kGradientTableSize, TableChannels(color2), TableChannels(color3), curve2, flags);
}

void TDIB::SetVectorShadeGradient(TColor color, float from, float to, float curve, TRampFlags flags,
                                  TVectorPaint paint) {
  // Both ends are the same colour with different shades, so alpha is equal at the two ends.
  FillEntries(GetVectorRenderer().GetGradientTable(paint), 0, kGradientTableSize, TableChannels(color, from),
              TableChannels(color, to), curve, flags);
}

void TDIB::SetVectorShadeGradientFlat(TColor color, float from, float to, int flatCount, float curve,
                                      TVectorPaint paint) {
  int16_t* const table = GetVectorRenderer().GetGradientTable(paint);
  // At least one entry is left for the ramp, because the flat part is copied from the ramp's first
  // entry.
  flatCount = std::clamp(flatCount, 0, kGradientTableSize - 1);
  FillEntries(table, flatCount, kGradientTableSize, TableChannels(color, from), TableChannels(color, to), curve,
              {rpExponential});
  // Runs after the ramp is built, as it reads from it: a count of 3 makes entries 0 to 2 repeat
  // entry 3.
  for (int entry = 0; entry < flatCount; ++entry)
    std::copy_n(table + flatCount * kGradientChannels, kGradientChannels, table + entry * kGradientChannels);
}

}  // namespace evo
