/*
 * Turns a glyph's outline into coverage masks and applies the face's filter to them. Render
 * rasterises the shape, passes the coverage through a contrast table built once in the
 * constructor, and then softens, blurs, or adds a halo or shadow. For striped text it rasterises
 * three times as wide instead, and groups the samples into the channels of each pixel. Masks carry
 * their own position, so each step that widens one also moves its left and top edges.
 */
#include "services/fontcache/text/GlyphImage.h"

#include <cmath>
#include <numeric>
#include <span>

#include "classlib/Rounding.h"

namespace evo::text {
namespace {

constexpr int kStripes = 3;

/// Spreads each stripe over a pixel's width, which keeps the colours of an edge in balance.
constexpr int kStripeKernel[] = {8, 77, 86, 77, 8};
// The weights add up to 14, so a lone sample of 255 becomes 219 in one pass, with 18 on either
// side.
constexpr int kSofteningKernel[] = {1, 12, 1};

double ContrastOf(TQFFilter filter) {
  switch (filter) {
    case QFF_Sharper: return 1.5;
    case QFF_Default:
    case QFF_LightShadow:
    case QFF_StrongShadow:
    case QFF_Glow: return 1.15;
    default: return 1;
  }
}

TMask Blank(int left, int top, int width, int height) {
  return {left, top, width, height, 1, std::vector<uint8_t>(size_t(width) * size_t(height))};
}

/// With blank borders; each is a number of pixels.
TMask Padded(const TMask& mask, int left, int top, int right, int bottom) {
  TMask padded = Blank(mask.Left - left, mask.Top - top, mask.Width + left + right, mask.Height + top + bottom);
  for (int y = 0; y < mask.Height; ++y) std::copy_n(mask.Row(y), mask.Width, padded.Row(y + top) + left);
  return padded;
}

TMask Padded(const TMask& mask, int border) { return Padded(mask, border, border, border, border); }

TMask Rasterised(const TPolygons& shape, const raster::TMatrix& toPixels, raster::TFillRule rule) {
  raster::TRasteriser rasteriser;
  rasteriser.Reset();
  rasteriser.Add(shape, toPixels);
  const raster::TBox box = rasteriser.Bounds();
  // A shape without area, such as a space, gives a mask of no size.
  if (box.IsEmpty()) return {};
  TMask mask = Blank(box.Left, box.Top, box.Width(), box.Height());
  rasteriser.RenderMask(rule, mask.Coverage.data(), mask.Width);
  return mask;
}

/// Convolves the `count` samples that lie `step` apart.
void ConvolveLine(uint8_t* samples, int count, ptrdiff_t step, std::span<const int> kernel, std::vector<int>& line) {
  const int total = std::reduce(kernel.begin(), kernel.end());
  const size_t reach = kernel.size() / 2;
  // Works from a copy, since the results overwrite the samples. The zeros at both ends let the
  // kernel run past the edges; starting at i puts its middle on sample i.
  line.assign(size_t(count) + 2 * reach, 0);
  for (int i = 0; i < count; ++i) line[size_t(i) + reach] = samples[i * step];
  for (int i = 0; i < count; ++i)
    samples[i * step] = uint8_t(std::inner_product(kernel.begin(), kernel.end(), line.begin() + i, total / 2) / total);
}

// Adds no room of its own, so whatever would spread past the ends of a row is lost unless the
// caller has padded the mask.
void ConvolveRows(TMask& mask, std::span<const int> kernel) {
  std::vector<int> line;
  for (int y = 0; y < mask.Height; ++y) ConvolveLine(mask.Row(y), mask.Width, 1, kernel, line);
}

TMask Convolved(const TMask& mask, std::span<const int> kernel) {
  TMask result = Padded(mask, int(kernel.size() / 2));
  ConvolveRows(result, kernel);
  std::vector<int> line;
  // Walks down a column by stepping a whole row at a time, which holds only while the mask has one
  // channel.
  for (int x = 0; x < result.Width; ++x) ConvolveLine(result.Row(0) + x, result.Height, result.Width, kernel, line);
  return result;
}

TMask Blurred(const TMask& mask, int radius) {
  std::vector<int> tent;
  // For a radius of 2 the weights are 1, 2, 3, 2, 1.
  for (int i = -radius; i <= radius; ++i) tent.push_back(radius + 1 - std::abs(i));
  return Convolved(mask, tent);
}

TMask Amplified(TMask mask, double gain) {
  for (uint8_t& coverage : mask.Coverage) coverage = uint8_t(std::min(Round(coverage * gain), 255));
  return mask;
}

/// Groups the samples of a mask that was rasterised `kStripes` times as wide into pixels.
TMask InStripes(const TMask& samples) {
  // The extra pixel on each side makes room for the kernel's reach of two samples. Samples 4 to 8
  // give left 0 and right 4: four blank samples before, three after, 12 in all.
  const int left = Floor(double(samples.Left) / kStripes) - 1;
  const int right = Ceil(double(samples.Left + samples.Width) / kStripes) + 1;
  TMask mask = Padded(samples, samples.Left - left * kStripes, 0, right * kStripes - samples.Left - samples.Width, 0);
  ConvolveRows(mask, kStripeKernel);
  return {left, mask.Top, right - left, mask.Height, kStripes, std::move(mask.Coverage)};
}

/// Dims the halo where the ink is, and lays `inkShare` (0 or 1) of the ink over it.
TMask Surround(TMask halo, const TMask& ink, int inkShare) {
  // The halo must enclose the ink, as Halo's blur ensures. Coverage 128 over a halo of 100 gives
  // 49 + 128 = 177 with the ink laid over it, and 49 without.
  for (int y = 0; y < ink.Height; ++y) {
    uint8_t* under = halo.Row(y + ink.Top - halo.Top) + (ink.Left - halo.Left);
    for (int x = 0; x < ink.Width; ++x) {
      const int coverage = ink.Row(y)[x];
      under[x] = uint8_t(under[x] * (255 - coverage) / 255 + coverage * inkShare);
    }
  }
  return halo;
}

}  // namespace

// Striping depends on the order of the filter values: those after QFF_Sharper are never striped.
// The radius grows with the text, so a height of 48 gives 2, and 200 is held at 8.
TGlyphFilter::TGlyphFilter(const TFontCacheParams& params)
    : FFilter(params.Filter),
      FStriped(params.Hinting == QFH_LCD && params.Filter <= QFF_Sharper),
      FRadius(std::clamp(Round(params.Height / 20), 1, 8)) {
  // An S-curve that leaves none, half and full coverage where they are.
  const double contrast = ContrastOf(FFilter) * params.Sharpness;
  // With a contrast of 2, coverage 64 becomes 26 and 191 becomes 229. A contrast of 1 changes
  // nothing.
  for (int coverage = 0; coverage < 256; ++coverage) {
    const double covered = std::pow(coverage / 255.0, contrast);
    const double bare = std::pow(1 - coverage / 255.0, contrast);
    FContrast[coverage] = uint8_t(Round(255 * covered / (covered + bare)));
  }
}

// Must agree with what Render does. A shadow is blurred by one radius and dropped by another, and
// a halo is blurred by two, hence the same figure for both.
int TGlyphFilter::Spread() const {
  switch (FFilter) {
    case QFF_Smoother: return 1;
    case QFF_Blur: return FRadius;
    case QFF_LightShadow:
    case QFF_StrongShadow:
    case QFF_Glow:
    case QFF_OutGlow: return 2 * FRadius;
    default: return FStriped ? 1 : 0;
  }
}

TGlyphImage TGlyphFilter::Render(const TPolygons& shape, const raster::TMatrix& toPixels,
                                 raster::TFillRule rule) const {
  if (FStriped)
    return {Sharpened(InStripes(Rasterised(shape, toPixels.Then(raster::TMatrix::Scaling(kStripes, 1)), rule)))};

  // Contrast comes before the filters, so it firms up the edge of the ink and leaves blurs and
  // halos soft.
  const TMask ink = Sharpened(Rasterised(shape, toPixels, rule));
  switch (FFilter) {
    case QFF_Smoother: return {Convolved(ink, kSofteningKernel)};
    case QFF_Blur: return {Blurred(ink, FRadius)};
    case QFF_LightShadow: return {ink, Shadow(ink, 0.5)};
    case QFF_StrongShadow: return {ink, Shadow(ink, 1.5)};
    case QFF_Glow: return {Surround(Halo(ink, 0.6), ink, 1)};
    case QFF_OutGlow: return {Surround(Halo(ink, 1.3), ink, 0)};
    default: return {ink};
  }
}

TMask TGlyphFilter::Sharpened(TMask mask) const {
  for (uint8_t& coverage : mask.Coverage) coverage = FContrast[coverage];
  return mask;
}

TMask TGlyphFilter::Halo(const TMask& ink, double gain) const { return Amplified(Blurred(ink, 2 * FRadius), gain); }

TMask TGlyphFilter::Shadow(const TMask& ink, double gain) const {
  TMask shadow = Amplified(Blurred(ink, FRadius), gain);
  // The blur has moved the top up by one radius, so this brings it level with the ink's, and the
  // shadow reaches two radii below.
  shadow.Top += FRadius;
  return shadow;
}

}  // namespace evo::text
