/*
 * Draws the characters of a symbol font as mouse cursors and hands them to `Screen` under their
 * cursor ids. `InitQuickCursors` builds the set once and leaves a hook by which it can be built
 * again. For each glyph the ink is measured, a square image laid out around it, and shadow,
 * outline and fill are painted in that order before the pixels become an HCURSOR. The font and the
 * cursor size are shared by the whole set and last until `FinalizeQuickCursors`.
 */
#include "toolkit/QuickCursors.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "classlib/Colors.h"
#include "classlib/Rounding.h"
#include "classlib/Screen.h"
#include "graphics/QuickFont.h"
#include "graphics/QuickFont_Util.h"
#include "graphics/ScratchDIB.h"
#include "support/ColorTools.h"
#include "toolkit/Hooks.h"
#include "toolkit/QuickDispMetrics.h"

namespace evo {
namespace {

struct TCursorGlyph {
  TCursor Id;
  wchar_t Glyph;
};

constexpr wchar_t kPointerGlyph = L'Z';
constexpr wchar_t kTouchPointerGlyph = L'u';

/// The characters are drawn in artwork/cursors.py. That of `crDefault` depends on the input device.
constexpr TCursorGlyph CursorGlyphs[] = {
    {crStepLeft, L'C'},
    {crStepRight, L'D'},
    {crStepUp, L'E'},
    {crStepDown, L'F'},
    {crPencil, L'V'},
    {crZoom, L'm'},
    {crCollapse, L'W'},
    {crAdd, L'Q'},
    {crWhatsThis, L'R'},
    {crRaise, L'P'},
    {crRotate, L't'},
    {crTouch, kTouchPointerGlyph},
    {crMenu, L'v'},
    {crSizeAll, L'M'},
    {crHandPoint, L'U'},
    {crHelp, L'R'},
    {crNo, L'l'},
    {crMultiDrag, L's'},
    {crVSplit, L'J'},
    {crHSplit, L'I'},
    {crNoDrop, L'q'},
    {crDrag, L'n'},
    {crUpArrow, L'P'},
    {crSizeWE, L'G'},
    {crSizeNWSE, L'O'},
    {crSizeNS, L'H'},
    {crSizeNESW, L'N'},
    {crCross, L'A'},
    {crArrow, kPointerGlyph},
};

constexpr int kStandardPPI = 96;
constexpr int kStandardCursorSide = 32;
constexpr int kLeastGlyphHeight = 16;
constexpr int kMostGlyphHeight = 64;
/// The side of a cursor's image is a multiple of this.
constexpr int kSideStep = 16;

constexpr TPixel kOutlineColor = 0xFF000000;
constexpr float kOutlineWeight = 1.25f;

constexpr int kShadowAlpha = 64;
constexpr TPoint kShadowOffset{2, 1};
/// The room that the blurred shadow takes on each side of the glyph.
constexpr TRect kShadowMargins{1, 1, 4, 4};

constexpr TTextFlags kAtOrigin = tfNoPrefix | tfBaseline;

// A width of 0 means not worked out yet. Once set, the size is kept, so later builds use it too
// until it is cleared.
TSize CursorSize;
std::unique_ptr<TQuickFont> CursorFont;
bool CursorsBuilt = false;

TSize WantedCursorSize() {
  // From 96 PPI up the side grows with the resolution: 144 gives 144 * 32 / 96 = 48. Below that
  // the system's own size is taken.
  if (CursorsPPI() < kStandardPPI) return {GetSystemMetrics(SM_CXCURSOR), GetSystemMetrics(SM_CYCURSOR)};
  const int side = CursorsPPI() * kStandardCursorSide / kStandardPPI;
  return {side, side};
}

int GlyphHeight() {
  if (CursorSize.Width == 0) CursorSize = WantedCursorSize();
  // The glyph gets half the smaller side: 48 gives 24. The clamp keeps it from 16 to 64, however
  // small or large the cursor is.
  return std::clamp(std::min(CursorSize.Width, CursorSize.Height) / 2, kLeastGlyphHeight, kMostGlyphHeight);
}

TQuickFont& SharedCursorFont() {
  if (!CursorFont) {
    CursorFont = std::make_unique<TQuickFont>();
    CursorFont->SetFontFile(ResolveFontFile(L"QZCursors.qzfont"));
    CursorFont->SetFaceFlags(CursorFont->FaceFlags() | ffSymbols);
    CursorFont->SetWeightAspect(1);
    CursorFont->SetHinting(QFH_Internal);
  }
  return *CursorFont;
}

/// The font cache stands a text font in for a file that it cannot open, and letters make poor cursors. Unlike letters,
/// the glyphs of the cursor font have no advance.
bool IsSubstitute(const TQuickFont& cursorFont) {
  return cursorFont.MeasureTextF({&kPointerGlyph, 1}, tfNoPrefix).Width > 0;
}

/// A square image, and where in it the glyph's origin lies.
struct TCursorLayout {
  TPoint Origin;
  int Side = 0;

  TRect Area() const { return {0, 0, Side, Side}; }
  TRectD GlyphPlace(TPoint offset = {}) const {
    return {double(Origin.X + offset.X), double(Origin.Y + offset.Y), double(Side + offset.X), double(Side + offset.Y)};
  }
  TPoint Hotspot() const { return {Origin.X, Origin.Y + 1}; }
};

// The ink box is relative to the glyph's origin, so ink to the left of it or above it is negative
// and pushes the origin inwards. Ink of (-1.5, -0.5, 14.2, 20.3) without margins puts the origin
// at (2, 1) and needs 17 by 22 pixels, which rounds up to a side of 32.
TCursorLayout LayOut(const TRectD& ink, const TRect& margins) {
  const TPoint origin{Ceil(-ink.Left) + margins.Left, Ceil(-ink.Top) + margins.Top};
  const int width = origin.X + Ceil(ink.Right) + margins.Right;
  const int height = origin.Y + Ceil(ink.Bottom) + margins.Bottom;
  return {origin, (std::max(width, height) + kSideStep - 1) / kSideStep * kSideStep};
}

void PaintShadow(TDIB& image, const TCursorLayout& layout, const TQuickFont& font, std::wstring_view text) {
  for (const TPoint offset : {TPoint{}, kShadowOffset})
    image.DrawTextF(font, text, layout.GlyphPlace(offset), kAtOrigin | tfSilhouette, kOutlineColor, kShadowAlpha);
  // A second pass over the first gives a softer edge than a single small box would.
  for (int pass = 0; pass < 2; ++pass) image.BoxBlur(layout.Area(), {3, 3}, {1, 1});
}

HCURSOR DrawCursor(TQuickFont& font, std::wstring_view text, TColor color) {
  // The weight is set before measuring, so that the ink box takes in the outline. Both settings
  // are changed again for the fill and not put back, which also holds for a font that the caller
  // passed in.
  font.SetWeight(kOutlineWeight);
  font.SetFilter(QFF_None);
  const TRectD ink = font.PlaceText(text, {0, 0, kUnboundedText, kUnboundedText}, kAtOrigin | tfSilhouette | tfInkBox);
  // A glyph without ink gives no image to build, and the caller gets null.
  if (ink.Right <= ink.Left || ink.Bottom <= ink.Top) return nullptr;

  const bool hasShadow = SystemServices.CursorsHaveShadow();
  const TCursorLayout layout = LayOut(ink, hasShadow ? kShadowMargins : TRect{});
  const TScratchDIB image(layout.Side, layout.Side, skMemoryOnly);
  const TPenModeScope pen(*image, pmCopy);
  // What no later step paints has to stay at alpha 0, because the mask is made from that.
  image->FillRect(layout.Area(), 0);
  if (hasShadow) PaintShadow(*image, layout, font, text);
  image->DrawTextF(font, text, layout.GlyphPlace(), kAtOrigin | tfSilhouette, kOutlineColor, kFullAlpha);

  font.SetWeight(0);
  font.SetFilter(QFF_Sharper);
  // Drawn without the added weight, the fill covers the middle of the silhouette and leaves its
  // rim as the outline.
  image->DrawTextF(font, text, layout.GlyphPlace(), kAtOrigin, ColorToPixel(color), kFullAlpha);

  // Painting leaves the colors multiplied by their alpha, while a cursor's bitmap takes them
  // unmultiplied.
  image->Unpremultiply(layout.Area());
  return CreateCursorFromDIB(*image, layout.Side, layout.Side, layout.Hotspot());
}

}  // namespace

HCURSOR CreateCursorFromDIB(const TDIB& dib, int width, int height, TPoint hotspot) {
  if (width <= 0 || height <= 0) return nullptr;

  // Where alpha cannot be shown the system goes by the mask, whose set bits let the screen through.
  const int maskStride = (width + 15) / 16 * 2;
  // Rows of a one-bit bitmap are padded to 16 bits: a width of 33 needs 6 bytes. The bits start
  // out as 0, which is opaque.
  std::vector<uint8_t> maskBits(size_t(maskStride) * size_t(height));
  std::vector<TPixel> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const TPixel pixel = pixels.emplace_back(dib.GetPixel(x, y));
      // The leftmost pixel is the highest bit of its byte: x = 10 sets 0x20 in byte 1. Only pixels
      // of alpha 0 are let through, and faint ones count as opaque.
      if (pixel >> 24 == 0) maskBits[size_t(y * maskStride + x / 8)] |= uint8_t(0x80 >> x % 8);
    }
  }

  const TGdiObject<HBITMAP> mask(CreateBitmap(width, height, 1, 1, maskBits.data()));
  const TGdiObject<HBITMAP> colors(CreateBitmap(width, height, 1, 32, pixels.data()));
  if (!mask || !colors) return nullptr;
  // `fIcon` FALSE makes this a cursor, for which the hotspot counts. It is clamped to the image,
  // so a point outside moves to the nearest edge.
  ICONINFO description{.fIcon = FALSE,
                       .xHotspot = DWORD(std::clamp(hotspot.X, 0, width - 1)),
                       .yHotspot = DWORD(std::clamp(hotspot.Y, 0, height - 1)),
                       .hbmMask = mask.get(),
                       .hbmColor = colors.get()};
  // The system copies both bitmaps, so they can go at the end of this function.
  return CreateIconIndirect(&description);
}

// With `kNoValue` as the id the cursor is only returned. Otherwise the result is set on the screen
// even when it is null. Only the shared font is tested for a substitute; a font passed in is used
// as it is, and its height is changed.
HCURSOR MakeGlyphCursor(wchar_t glyph, TCursor id, TColor color, TQuickFont* font) {
  TQuickFont& glyphs = font ? *font : SharedCursorFont();
  glyphs.SetHeight(float(GlyphHeight()));
  const HCURSOR cursor = !font && IsSubstitute(glyphs) ? nullptr : DrawCursor(glyphs, {&glyph, 1}, color);
  if (id != kNoValue) Screen().SetCursors(id, cursor);
  return cursor;
}

void BuildCursors() {
  for (const auto& [id, glyph] : CursorGlyphs) MakeGlyphCursor(glyph, id, clWhite);
  // The default cursor is left out of the table, as its glyph is chosen by the input device at
  // each build.
  MakeGlyphCursor(InputDeviceType() == idMouse ? kPointerGlyph : kTouchPointerGlyph, crDefault, clWhite);
}

void FreeCursors() {
  for (const TCursorGlyph& entry : CursorGlyphs) Screen().SetCursors(entry.Id, nullptr);
}

void InitQuickCursors() {
  // The exchange tests and sets the mark in one step, so a second call does nothing until
  // `FinalizeQuickCursors` clears it.
  if (std::exchange(CursorsBuilt, true)) return;
  ToolkitHooks.BuildCursors = BuildCursors;
  BuildCursors();
}

void FinalizeQuickCursors() {
  // The hook goes first, so that nothing can ask for a new build, and with it a new font, while
  // the set is taken down.
  ToolkitHooks.BuildCursors = nullptr;
  if (std::exchange(CursorsBuilt, false)) FreeCursors();
  CursorFont.reset();
  // Forgotten too, so that a library started again takes the settings as they are then.
  CursorSize = {};
}

}  // namespace evo
