// The binary interface of the font cache in SharedFontCache_x64.dll. The layout of the records, the order of the
// virtual operations and the values of the enumerators are part of it. Any thread may call; no call throws.

#pragma once

#include <cstddef>
#include <cstdint>

#include "services/include/TextFlags.h"

namespace evo {

/// What is done to the exact coverage of a glyph.
enum TQFFilter : uint16_t {
  QFF_None,
  QFF_Default,       ///< a little more contrast and body, for legibility
  QFF_Sharper,       ///< much more contrast
  QFF_Smoother,      ///< softened edges
  QFF_Greyscale,     ///< the body of `QFF_Default` without its contrast, and never coloured by `QFH_LCD`
  QFF_Blur,          ///< out of focus
  QFF_LightShadow,   ///< over a faint black shadow
  QFF_StrongShadow,  ///< over a dense one
  QFF_Glow,          ///< in a halo of its own colour
  QFF_OutGlow,       ///< the halo alone
};

/// How outlines are fitted to the pixels.
enum TQFHinting : uint16_t {
  QFH_None,      ///< not at all: text glides by quarter pixels both ways
  QFH_Default,   ///< heights and bars, and in small upright text the stems too
  QFH_Light,     ///< heights and bars only
  QFH_Internal,  ///< by the font's own instructions, if it has any; glyphs stand on whole pixels
  QFH_LCD,       ///< as `QFH_Light`, and drawn by thirds of a pixel where the background is opaque
};

/// Bits of `TFontCacheParams::FaceFlags`.
enum TFaceFlag : int32_t {
  ffSymbols = 0x20,  ///< pictures, not letters: no kerning, and no glyphs borrowed from other fonts
  ffEmLine = 0x100,  ///< a line is exactly Height tall, whatever the font says
};

/// Weight and XSpacing are pixels in a font of this height and grow with it, so scaled text keeps its looks.
inline constexpr float kFontUnitHeight = 12;

/// Characters in this range steer nothing here: they are invisible and have no width.
inline constexpr wchar_t kFirstMarkupChar = 0xE400;
inline constexpr wchar_t kLastMarkupChar = 0xE5FF;

#pragma pack(push, 4)

struct TFontCacheParams {
  int32_t Reserved = 0;
  float Height = 16;       ///< of the em square, in pixels
  float Aspect = 1;        ///< scales the widths
  float Weight = 0;        ///< added to the width of every stem, half on each side; negative thins
  float WeightAspect = 0;  ///< the share of Weight that horizontal bars get
  float Italic = 0;        ///< 1 leans by a third of the height
  float Sharpness = 1;     ///< scales the contrast of the edges
  TQFFilter Filter = QFF_Default;
  TQFHinting Hinting = QFH_Default;
  int32_t FaceFlags = 0;

  friend bool operator==(const TFontCacheParams&, const TFontCacheParams&) = default;
};

/// In pixels. Line height and x-height are whole numbers unless hinting is off.
struct TFontCacheMetrics {
  int32_t Reserved = 0;
  int32_t Ascent = 0;  ///< from the top of a line to its baseline
  float LineHeight = 0;
  float XHeight = 0;
};

/// Where one UTF-16 unit went. A line break, and whatever else is not drawn, has no width.
struct TCharBox {
  float Left = 0;
  float Right = 0;
  float Top = 0;  ///< of its line
};

struct TFontCacheTextRequest {
  int32_t Reserved = 0;

  /// Premultiplied 32-bit pixels, which take the text's alpha too. Not needed with `tfNoDraw`.
  void* Pixels = nullptr;
  int32_t Stride = 0;
  int32_t Width = 0;
  int32_t Height = 0;

  /// The rectangle to place the text in, relative to `Pixels`. A layout mode replaces it by that of the placed text.
  double Left = 0;
  double Top = 0;
  double Right = 0;
  double Bottom = 0;

  const wchar_t* Text = nullptr;  ///< zero-terminated
  uint32_t Color = 0;             ///< 0xAARRGGBB; the top byte is not read
  int32_t Alpha = 0;              ///< 256 is opaque; more gives the edges more body, and saturates
  TTextFlags Flags = tfNone;

  double XSpacing = 0;     ///< added between characters, which get at least the weight
  double YSpacing = 1;     ///< lines are round(line height * YSpacing) apart
  double MaxXSpacing = 0;  ///< pixels; see `tfFillWidth`

  /// With `tfCharBoxes`: room for one box a UTF-16 unit, and one more for the place after the text. After a closing
  /// line break that place is the start of a further line, which does not count in the text's height.
  TCharBox* Boxes = nullptr;
};

#pragma pack(pop)

static_assert(sizeof(TFontCacheParams) == 36 && offsetof(TFontCacheMetrics, XHeight) == 12 && sizeof(TCharBox) == 12);
static_assert(offsetof(TFontCacheTextRequest, Left) == 24 && offsetof(TFontCacheTextRequest, Boxes) == 100);

/// A font file at one set of parameters. Equal acquisitions share one face.
class TFontCacheFace {
 public:
  /// Once for each acquisition.
  virtual void Release() noexcept = 0;
  virtual void Reserved2() noexcept {}
  virtual void Reserved3() noexcept {}
  /// Lays the text out and draws it. Answers the number of lines; 0 when the request could not be met.
  virtual int32_t RenderText(TFontCacheTextRequest* request) noexcept = 0;
  virtual void GetMetrics(TFontCacheMetrics* metrics) noexcept = 0;

 protected:
  ~TFontCacheFace() = default;
};

struct TFontCacheStats {
  int32_t FacesInUse = 0;
  int32_t IdleFaces = 0;
  int64_t GlyphBytes = 0;
};

// The exports:
//
//   TFontCacheFace* FontCache_AcquireFont(const char* file, const TFontCacheParams* params)
//     `file` is in the system code page. One that cannot be opened is looked for by name in Artwork\Fonts beside the
//     DLL, then replaced by the most alike Open Sans from there, then by the system's face.
//   void FontCache_CleanUp()
//     Frees the faces that nobody holds.
//   void FontCache_GetStats(TFontCacheStats* stats)

}  // namespace evo
