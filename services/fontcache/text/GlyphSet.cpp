#include "services/fontcache/text/GlyphSet.h"

#include <cmath>

#include "classlib/Rounding.h"
#include "services/raster/Stroker.h"

namespace evo::text {
namespace {

/// For the shapes of one face, and again for its images.
constexpr size_t kByteBudget = 2 << 20;
/// Larger text is sharp enough with its stems wherever the spacing puts them.
constexpr double kLargestStemFit = 17;
/// Weight is added in a space stretched by the inverse of its aspect, which therefore cannot be quite 0.
constexpr double kLeastWeightAspect = 1.0 / 64;
constexpr double kSlantOfItalic = 1.0 / 3;

// In ems.
constexpr double kFixedPitch = 0.6;
constexpr double kMiddleOfLowerCase = 0.25;
/// Where a face has no letter to measure.
constexpr double kUsualXHeight = 0.5;
constexpr double kUsualCapHeight = 0.7;

float Within(float value, float least, float most, float fallback) {
  return std::isnan(value) ? fallback : std::clamp(value, least, most);
}

TFontCacheParams Sanitised(TFontCacheParams params) {
  const TFontCacheParams defaults;
  params.Height = Within(params.Height, 1, 1000, defaults.Height);
  params.Aspect = Within(params.Aspect, 0.05f, 8, defaults.Aspect);
  params.Weight = Within(params.Weight, -8, 8, defaults.Weight);
  params.WeightAspect = Within(params.WeightAspect, 0, 4, defaults.WeightAspect);
  params.Italic = Within(params.Italic, -6, 6, defaults.Italic);
  params.Sharpness = Within(params.Sharpness, 0.25f, 16, defaults.Sharpness);
  if (params.Filter > QFF_OutGlow) params.Filter = defaults.Filter;
  if (params.Hinting > QFH_LCD) params.Hinting = defaults.Hinting;
  return params;
}

TVector GrowthOf(const TFontCacheParams& params) {
  const double growth = params.Weight * params.Height / kFontUnitHeight / 2;
  return {growth, growth * std::max<double>(params.WeightAspect, kLeastWeightAspect)};
}

/// Letters lean about the middle of the lower case, so that they stay in their cells.
raster::TMatrix SlantOf(const TFontCacheParams& params) {
  const double slant = params.Italic * kSlantOfItalic;
  return {{1, 0}, {-slant, 1}, {-slant * params.Height * kMiddleOfLowerCase, 0}};
}

/// Small letters are more legible too tall than too short.
double FittedHeight(double height) { return std::max(Floor(height + 0.62), 1); }

/// Centres a glyph in a cell, and narrows it if it would touch its neighbours.
void SetInCell(TOutline& outline, double cell) {
  const double squeeze = std::min(1.0, cell / std::max(outline.Advance, cell));
  const double margin = (cell - outline.Advance * squeeze) / 2;
  outline.Shape = MovePoints(outline.Shape, [&](TVector point) {
    return TVector{margin + point.X * squeeze, point.Y};
  });
  outline.Advance = cell;
}

size_t BytesOf(const TGlyph& glyph) {
  size_t bytes = sizeof glyph;
  for (const TPolygons::TContour& contour : glyph.Outline.Shape.Contours())
    bytes += contour.Count * sizeof(raster::TVertex);
  return bytes;
}

}  // namespace

TGlyphSet::TGlyphSet(TChosenTypeface font, const TFontCacheParams& params, TTypefaceStore& store)
    : FFont(std::move(font)),
      FParams(Sanitised(params)),
      FStore(store),
      FFilter(FParams),
      FGrowth(GrowthOf(FParams)),
      FSlant(SlantOf(FParams)),
      FFitsStems(FParams.Hinting == QFH_Default && FParams.Italic == 0 && FParams.Height <= kLargestStemFit),
      FWholeColumns(FFitsStems || FParams.Hinting == QFH_Internal) {
  if (FitsAutomatically()) FindZones();
  FMetrics = MeasureLine();
}

void TGlyphSet::FindZones() {
  FZones.push_back({0, 0, false});
  if (IsSymbolic()) return;

  const auto extentOf = [&](wchar_t letter) {
    const TGlyphIndex index = Typeface().GlyphOf(letter);
    return index == kMissingGlyph ? TExtent() : ExtentOf(Typeface().Outline(index, FParams.Height).Shape);
  };
  for (const wchar_t letter : {L'x', L'H', L'l'}) {
    if (const TExtent extent = extentOf(letter); !extent.IsEmpty())
      FZones.push_back({extent.Top, -FittedHeight(-extent.Top), true});
  }
  if (const TExtent extent = extentOf(L'p'); !extent.IsEmpty())
    FZones.push_back({extent.Bottom, FittedHeight(extent.Bottom), false});
}

TLineMetrics TGlyphSet::MeasureLine() {
  const double designed = Typeface().Ascent() + Typeface().Descent();
  const double ascentShare = designed > 0 ? Typeface().Ascent() / designed : 1;
  const double height = (FParams.FaceFlags & ffEmLine) || designed <= 0 ? FParams.Height : designed * FParams.Height;
  const auto heightOf = [&](wchar_t letter, double usualEms) {
    const TExtent extent = IsSymbolic() ? TExtent() : ExtentOf(Glyph(letter).Outline.Shape);
    return extent.IsEmpty() ? usualEms * FParams.Height : -extent.Top;
  };

  // Fonts reserve more room above their letters than below, so the ascent is the one that is rounded down readily.
  constexpr double kAscentDownBias = 0.3;
  const double ascent = Round(height * ascentShare - (IsSymbolic() ? 0 : kAscentDownBias));
  const TLineMetrics metrics{ascent, height, heightOf(L'x', kUsualXHeight), heightOf(L'H', kUsualCapHeight)};
  if (!OnWholeRows()) return metrics;
  return {ascent, double(std::max(Round(height), 1)), double(Round(metrics.XHeight)), double(Round(metrics.CapHeight))};
}

TGlyph& TGlyphSet::FindOrShape(wchar_t character) {
  auto entry = FGlyphs.find(character);
  if (entry == FGlyphs.end()) {
    entry = FGlyphs.emplace(character, Shape(character)).first;
    FShapeBytes += BytesOf(entry->second);
    if (size_t(character) < FLatin.size()) FLatin[size_t(character)] = &entry->second;
  }
  return entry->second;
}

TGlyph TGlyphSet::Shape(wchar_t character) {
  const TGlyphIndex index = Typeface().GlyphOf(character);
  const auto lender = index == kMissingGlyph && !IsSymbolic() ? FStore.FindLender(character) : nullptr;

  TGlyph glyph;
  glyph.Outline = lender ? ScaledOutline(*lender, lender->GlyphOf(character)) : ScaledOutline(Typeface(), index);
  if (FFont.ImitatesFixedPitch) SetInCell(glyph.Outline, kFixedPitch * FParams.Height * FParams.Aspect);
  if (FitsAutomatically()) FitHeights(glyph.Outline.Shape, {FParams.Height, FGrowth.Y}, FZones);

  // Columns must line up, and a changing number must not jiggle: their glyphs keep to equal cells.
  const bool digit = character >= L'0' && character <= L'9';
  if (FFitsStems && IsFixedPitch())
    FitIntoCell(glyph, {});
  else if (FFitsStems && digit && character != L'0')
    FitIntoCell(glyph, Glyph(L'0').Shifts);
  else if (FFitsStems)
    glyph.Shifts = FitStems(glyph.Outline.Shape, {FParams.Height, FGrowth.X});
  if (!IsFixedPitch() && !digit && !IsSymbolic()) glyph.Index = index;

  const TVector growth{std::max(FGrowth.X, 0.0), FParams.WeightAspect > 0 ? std::max(FGrowth.Y, 0.0) : 0};
  glyph.Ink = ExtentOf(glyph.Outline.Shape, FSlant).Inflated(growth.X + std::abs(FSlant.YAxis.X) * growth.Y, growth.Y);
  return glyph;
}

/// Fits a glyph's stems so that it comes as near as it can to the side shifts that it is to share with others.
void TGlyphSet::FitIntoCell(TGlyph& glyph, TSideShifts shared) const {
  TPolygons& shape = glyph.Outline.Shape;
  const TExtent extent = ExtentOf(shape);
  glyph.Shifts = shared;
  if (!(extent.Left < extent.Right)) return;

  shape = MovePoints(shape, [&](TVector point) {
    const double across = (point.X - extent.Left) / (extent.Right - extent.Left);
    return TVector{point.X + std::lerp(shared.Left, shared.Right, across), point.Y};
  });
  const TSideShifts own = FitStems(shape, {FParams.Height, FGrowth.X});
  const TVector back{-double(Round((own.Left + own.Right) / 2)), 0};
  shape = MovePoints(shape, [&](TVector point) { return point + back; });
}

TOutline TGlyphSet::ScaledOutline(const TTypeface& typeface, TGlyphIndex index) const {
  const TOutline outline = FParams.Hinting == QFH_Internal && typeface.HasInstructions()
                               ? typeface.InstructedOutline(index, FParams.Height)
                               : typeface.Outline(index, FParams.Height);
  return {MovePoints(outline.Shape,
                     [&](TVector point) {
                       return TVector{point.X * FParams.Aspect, point.Y};
                     }),
          outline.Advance * FParams.Aspect};
}

const TGlyphImage& TGlyphSet::Image(TGlyph& glyph, TImageKey key) {
  for (const auto& [known, image] : glyph.Images) {
    if (known == key) return image;
  }
  if (FImageBytes > kByteBudget) {
    for (auto& [character, other] : FGlyphs) other.Images.clear();
    FImageBytes = 0;
  }
  const TGlyphImage& image = glyph.Images.emplace_back(key, Render(glyph, key)).second;
  FImageBytes += image.Bytes();
  return image;
}

TGlyphImage TGlyphSet::Render(const TGlyph& glyph, TImageKey key) const {
  const TPolygons shape = key.Silhouette ? WithoutHoles(glyph.Outline.Shape) : glyph.Outline.Shape;
  const raster::TMatrix toPixels =
      FSlant.Then(raster::TMatrix::Translation(double(key.PhaseX) / kPhases, double(key.PhaseY) / kPhases));
  if (FGrowth.X == 0) return FFilter.Render(shape, toPixels, raster::frNonZero);

  constexpr double kTolerance = 0.02;
  const double aspect = FGrowth.Y / FGrowth.X;
  TPolygons grown;
  raster::Grow(MovePoints(shape,
                          [&](TVector point) {
                            return TVector{point.X, point.Y / aspect};
                          }),
               FGrowth.X, raster::jnRound, kTolerance, grown);
  // Without an aspect, the trace of height that the stretch has added is taken off again.
  if (FParams.WeightAspect == 0) {
    const TExtent extent = ExtentOf(shape);
    grown = MovePoints(grown, [&](TVector point) {
      return TVector{point.X, std::clamp(point.Y, extent.Top / aspect, extent.Bottom / aspect)};
    });
  }
  return FFilter.Render(grown, raster::TMatrix::Scaling(1, aspect).Then(toPixels), raster::frClockwise);
}

void TGlyphSet::Trim() {
  if (FShapeBytes <= kByteBudget) return;
  FLatin = {};
  FGlyphs.clear();
  FShapeBytes = FImageBytes = 0;
}

double TGlyphSet::Tracking(double xSpacing) const {
  if (!std::isfinite(xSpacing)) return 0;
  const double tracking = xSpacing * FParams.Height / kFontUnitHeight;
  // Weight eats the room between letters; it is given back to a caller who has not seen to that.
  return tracking >= 0 && !IsSymbolic() ? std::max(tracking, 2 * FGrowth.X) : tracking;
}

double TGlyphSet::Advance(const TGlyph& glyph) const {
  return FWholeColumns ? Round(glyph.Outline.Advance + glyph.Shifts.Right) : glyph.Outline.Advance;
}

double TGlyphSet::Step(const TGlyph& left, const TGlyph& right, double tracking) const {
  double step = left.Outline.Advance + tracking;
  if (left.Index != kMissingGlyph && right.Index != kMissingGlyph)
    step += Typeface().Kerning(left.Index, right.Index) * FParams.Height * FParams.Aspect;
  return step + left.Shifts.Right - right.Shifts.Left;
}

}  // namespace evo::text
