// The glyphs of one font at one set of parameters: shaped when first laid out, rasterised when first drawn.

#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "classlib/Rounding.h"
#include "services/fontcache/text/GlyphImage.h"
#include "services/fontcache/text/GridFit.h"
#include "services/fontcache/text/TypefaceStore.h"

namespace evo::text {

/// Glyphs that do not stand on whole pixels are drawn at this many places within one.
inline constexpr int kPhases = 4;

/// The nearest place where a glyph can be drawn.
struct TPhasedPosition {
  explicit TPhasedPosition(double position) {
    // The nudge keeps a position that lies between two phases on one side, whatever whole number is added to it.
    const int phases = Floor(position * kPhases + 0.5001);
    Phase = uint8_t(phases & (kPhases - 1));
    Pixel = (phases - Phase) / kPhases;
  }

  double Value() const { return Pixel + double(Phase) / kPhases; }

  int Pixel;
  uint8_t Phase;
};

/// Which of a glyph's images is meant.
struct TImageKey {
  uint8_t PhaseX = 0;
  uint8_t PhaseY = 0;
  bool Silhouette = false;

  friend bool operator==(TImageKey, TImageKey) = default;
};

struct TGlyph {
  /// Fitted, but still upright and without synthetic weight.
  TOutline Outline;
  /// Of the finished shape; empty for a space.
  TExtent Ink;
  TSideShifts Shifts;
  /// For kerning; `kMissingGlyph` when the glyph keeps its distance whatever its neighbour.
  TGlyphIndex Index = kMissingGlyph;
  std::vector<std::pair<TImageKey, TGlyphImage>> Images;
};

struct TLineMetrics {
  double Ascent = 0;
  double Height = 0;
  double XHeight = 0;
  double CapHeight = 0;
};

class TGlyphSet {
 public:
  /// `font` has a typeface; `store` outlives the set.
  TGlyphSet(TChosenTypeface font, const TFontCacheParams& params, TTypefaceStore& store);

  const TLineMetrics& Metrics() const { return FMetrics; }
  const TGlyphFilter& Filter() const { return FFilter; }
  bool OnWholeColumns() const { return FWholeColumns; }
  /// Whether glyphs are fitted to the pixels one by one, and not to equal cells.
  bool FitsProportionally() const { return FFitsStems && !IsFixedPitch(); }
  bool OnWholeRows() const { return FParams.Hinting != QFH_None; }
  size_t Bytes() const { return FShapeBytes + FImageBytes; }

  /// Stays valid until `Trim`.
  TGlyph& Glyph(wchar_t character) {
    TGlyph* known = size_t(character) < FLatin.size() ? FLatin[size_t(character)] : nullptr;
    return known ? *known : FindOrShape(character);
  }
  /// Stays valid until the next image is asked for.
  const TGlyphImage& Image(TGlyph& glyph, TImageKey key);
  /// Forgets all glyphs if they have come to take too much memory.
  void Trim();

  /// The pixels that go between two characters for a request's XSpacing.
  double Tracking(double xSpacing) const;
  /// The room that a glyph takes when nothing follows it.
  double Advance(const TGlyph& glyph) const;
  /// From the origin of `left` to that of `right`, for the gap between their fitted shapes to be as designed.
  double Step(const TGlyph& left, const TGlyph& right, double tracking) const;

 private:
  const TTypeface& Typeface() const { return *FFont.Typeface; }
  bool IsFixedPitch() const { return FFont.ImitatesFixedPitch || Typeface().IsFixedPitch(); }
  bool IsSymbolic() const { return (FParams.FaceFlags & ffSymbols) != 0; }
  bool FitsAutomatically() const { return OnWholeRows() && FParams.Hinting != QFH_Internal; }

  void FindZones();
  TLineMetrics MeasureLine();
  TGlyph& FindOrShape(wchar_t character);
  TGlyph Shape(wchar_t character);
  void FitIntoCell(TGlyph& glyph, TSideShifts shared) const;
  TOutline ScaledOutline(const TTypeface& typeface, TGlyphIndex index) const;
  TGlyphImage Render(const TGlyph& glyph, TImageKey key) const;

  TChosenTypeface FFont;
  TFontCacheParams FParams;
  TTypefaceStore& FStore;
  TGlyphFilter FFilter;
  /// How far synthetic weight moves the edges outward.
  TVector FGrowth;
  raster::TMatrix FSlant;
  bool FFitsStems;
  bool FWholeColumns;
  std::vector<TZone> FZones;
  TLineMetrics FMetrics;

  std::unordered_map<wchar_t, TGlyph> FGlyphs;
  std::array<TGlyph*, 256> FLatin{};
  size_t FShapeBytes = 0;
  size_t FImageBytes = 0;
};

}  // namespace evo::text
