/*
 * Blends arranged text into the 32-bit pixels of a request, clipped to their bounds. Paint turns
 * colour and alpha into a pen, a table from mask coverage to blend share, then walks the layout's
 * lines and cells: shadow first, ink over it, underlines last. For each glyph that can show, the
 * glyph set gives a mask for its subpixel phase, which the target clips and blends row by row. The
 * layout must come from the same glyph set, because its cells point at glyphs.
 */
#include "services/fontcache/text/TextPainter.h"

#include "classlib/Rounding.h"
#include "support/ColorTools.h"

namespace evo::text {
namespace {

constexpr uint32_t kFullShare = 256;
constexpr uint32_t kOpaque = 0xFF000000;
// Alpha counts in 256ths: 256 is opaque, and more strengthens faint coverage until the share
// reaches its limit. The cap also keeps the products in TTextPen::Prepare within an int.
constexpr int kMostAlpha = 1024;

/// Where the channels of a pixel value lie, from its lowest byte.
enum TPixelChannel : int { pcBlue, pcGreen, pcRed };

constexpr uint32_t ChannelMask(TPixelChannel channel) { return uint32_t{0xFF} << 8 * channel; }

/// Blending works on encoded values, where a partly covered pixel comes out darker than its coverage: light text
/// would look starved. This is the make-up, in 256ths, at half coverage times four.
int BodyOf(uint32_t color) {
  constexpr int kForBlack = 16;
  constexpr int kForWhite = 112;
  const int luma =
      (2 * ColorChannel(color, pcRed) + 5 * ColorChannel(color, pcGreen) + ColorChannel(color, pcBlue)) / 8;
  return kForBlack + (kForWhite - kForBlack) * luma / 255;
}

/// All four bytes, two at a time.
uint32_t Blend(uint32_t pixel, uint32_t color, uint32_t share) {
  // Each word carries two channels in 16-bit lanes. The two shares add up to 256, so a lane
  // reaches at most 255 * 256 + 128 = 65408 and cannot carry into its neighbour. A share above 256
  // would break this.
  constexpr uint32_t kLanes = 0x00FF00FF;
  constexpr uint32_t kHalves = 0x00800080;
  const uint32_t rest = kFullShare - share;
  const uint32_t even = ((color & kLanes) * share + (pixel & kLanes) * rest + kHalves) >> 8;
  const uint32_t odd = (color >> 8 & kLanes) * share + (pixel >> 8 & kLanes) * rest + kHalves;
  return (even & kLanes) | (odd & ~kLanes);
}

void BlendRow(uint32_t* pixels, const uint8_t* coverage, int count, const TTextPen& pen) {
  const uint32_t color = pen.Color();
  for (int x = 0; x < count; ++x) pixels[x] = Blend(pixels[x], color, pen.Share(coverage[x]));
}

/// One alpha cannot hold three coverages, so only opaque pixels are drawn by stripes. They run red, green, blue.
void BlendStripedRow(uint32_t* pixels, const uint8_t* stripes, int count, const TTextPen& pen) {
  for (int x = 0; x < count; ++x, stripes += 3) {
    const auto blended = [&](int coverage) { return Blend(pixels[x], pen.Color(), pen.Share(uint8_t(coverage))); };
    // Below kOpaque the alpha byte is under 255, and the pixel takes the mean of its stripes.
    pixels[x] = pixels[x] < kOpaque
                    ? blended((stripes[0] + stripes[1] + stripes[2]) / 3)
                    : kOpaque | (blended(stripes[0]) & ChannelMask(pcRed)) |
                          (blended(stripes[1]) & ChannelMask(pcGreen)) | (blended(stripes[2]) & ChannelMask(pcBlue));
  }
}

/// The pixels of a request.
class TTarget {
 public:
  explicit TTarget(const TFontCacheTextRequest& request)
      : FPixels(static_cast<uint8_t*>(request.Pixels)),
        FStride(request.Stride),
        FWidth(request.Width),
        FHeight(request.Height) {}

  bool Meets(const TExtent& box) const {
    return box.Right > 0 && box.Bottom > 0 && box.Left < FWidth && box.Top < FHeight;
  }

  void Draw(const TMask& mask, int originX, int originY, const TTextPen& pen) const {
    const int left = originX + mask.Left;
    const int top = originY + mask.Top;
    // A mask 10 wide that starts at column -3 draws 7 columns from column 0 and skips 3 * Channels
    // bytes of each mask row.
    const int firstColumn = std::max(left, 0);
    const int count = std::min(left + mask.Width, FWidth) - firstColumn;
    if (count <= 0) return;
    for (int y = std::max(top, 0); y < std::min(top + mask.Height, FHeight); ++y) {
      const uint8_t* coverage = mask.Row(y - top) + (firstColumn - left) * mask.Channels;
      if (mask.Channels == 1)
        BlendRow(Row(y) + firstColumn, coverage, count, pen);
      else
        BlendStripedRow(Row(y) + firstColumn, coverage, count, pen);
    }
  }

  /// The pixels whose centres lie in the box.
  void Fill(const TExtent& box, const TTextPen& pen) const {
    if (!Meets(box)) return;
    // Both edges round alike, so boxes that share an edge do not paint a pixel twice, which would
    // show at partial alpha. Edges at 10.4 and 12.4 give rows 10 and 11.
    for (int y = std::max(Floor(box.Top + 0.5), 0); y < std::min(Floor(box.Bottom + 0.5), FHeight); ++y) {
      for (int x = std::max(Floor(box.Left + 0.5), 0); x < std::min(Floor(box.Right + 0.5), FWidth); ++x)
        Row(y)[x] = Blend(Row(y)[x], pen.Color(), pen.Share(255));
    }
  }

 private:
  uint32_t* Row(int y) const { return reinterpret_cast<uint32_t*>(FPixels + y * FStride); }

  uint8_t* FPixels;
  ptrdiff_t FStride;
  int FWidth;
  int FHeight;
};

/// Draws one of the two masks of every glyph that can be seen.
void DrawGlyphs(const TTextLayout& layout, TGlyphSet& glyphs, const TTarget& target, TMask TGlyphImage::*mask,
                bool silhouette, const TTextPen& pen) {
  // The test below uses the exact origin but the mask is drawn at a phased one, so a pixel is
  // added to the filter's spread. Too small a margin would drop visible edges.
  const double spread = glyphs.Filter().Spread() + 1;
  for (const TLine& line : layout.Lines()) {
    const double baseline = layout.Baseline(line);
    for (const TCell& cell : layout.Cells(line)) {
      const double origin = line.Left + cell.X;
      if (!cell.Glyph || !target.Meets(cell.Glyph->Ink.Moved(origin, baseline).Inflated(spread, spread))) continue;
      const TPhasedPosition x(origin);
      const TPhasedPosition y(baseline);
      target.Draw(glyphs.Image(*cell.Glyph, {x.Phase, y.Phase, silhouette}).*mask, x.Pixel, y.Pixel, pen);
    }
  }
}

void DrawUnderlines(const TTextLayout& layout, const TTarget& target, const TTextPen& pen) {
  for (const TLine& line : layout.Lines()) {
    for (const TCell& cell : layout.Cells(line)) {
      if (cell.Underlined) target.Fill(layout.Underline(cell).Moved(line.Left, layout.Baseline(line)), pen);
    }
  }
}

}  // namespace

void TTextPen::Prepare(uint32_t color, int alpha, bool addsBody) {
  // A colour with full alpha is its own premultiplied form, so Blend can treat all four bytes
  // alike. The request's alpha acts through the shares instead.
  FColor = color | kOpaque;
  const int body = addsBody ? BodyOf(color) : 0;
  // The colour affects the table only through its body, so a new colour alone seldom costs a
  // rebuild.
  if (alpha == FAlpha && body == FBody) return;
  FAlpha = alpha;
  FBody = body;
  for (int coverage = 0; coverage < 256; ++coverage) {
    // The added term is zero at coverage 0 and 255, so only partial coverage gains. At alpha 256,
    // coverage 128 gives a share of 129 with body 0 and 156 with body 112; coverage 255 gives
    // exactly alpha.
    const int enriched = coverage * 256 + coverage * (255 - coverage) * body / 255;
    FShares[size_t(coverage)] = uint16_t(std::min<int>((enriched * alpha + 255 * 128) / (255 * 256), kFullShare));
  }
}

void TTextPainter::Paint(const TTextLayout& layout, TGlyphSet& glyphs, const TFontCacheTextRequest& request) {
  if (!request.Pixels || request.Width <= 0 || request.Height <= 0 || request.Alpha <= 0) return;
  const TTarget target(request);
  const int alpha = std::min(request.Alpha, kMostAlpha);
  const bool silhouette = (request.Flags & tfSilhouette) != 0;

  if (glyphs.Filter().HasShadow()) {
    FShadowPen.Prepare(kOpaque, alpha, false);
    DrawGlyphs(layout, glyphs, target, &TGlyphImage::Shadow, silhouette, FShadowPen);
  }
  FInkPen.Prepare(request.Color, alpha, glyphs.Filter().AddsBody());
  DrawGlyphs(layout, glyphs, target, &TGlyphImage::Ink, silhouette, FInkPen);
  // With tfNoPrefix the layout underlines no cell, so the walk would find nothing.
  if (!(request.Flags & tfNoPrefix)) DrawUnderlines(layout, target, FInkPen);
}

}  // namespace evo::text
