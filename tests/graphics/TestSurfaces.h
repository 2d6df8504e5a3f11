// Pixels with guard bytes around every row, and a scene that uses every primitive of a surface.

#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "graphics/PixelSurface.h"

namespace evo {

/// The pixels start as zeros. Fails the test if, in the end, anything outside the rows has changed.
class TGuardedPixels {
 public:
  // `FRowBytes` rounds up to whole bytes: 83 pixels of 1 bit take 11. Whatever `RowStride` adds
  // beyond that counts as guard too, followed by 32 more bytes per row and four full rows above
  // and below. Spare bits within a row's last byte are not watched.
  TGuardedPixels(TSize size, int bitCount, bool bottomUp = false)
      : FRowBytes((size.Width * bitCount + 7) / 8), FStep(RowStride(size.Width, bitCount) + kGuardBytes) {
    // The factor is odd, so different indices give different low 24 bits, and a wrong index shows
    // as a wrong colour.
    for (TPixel i = 0; i < FColors.size(); ++i) FColors[i] = i * 0x6B3511 & ~kAlphaMask;
    FBytes.assign(FStep * (size.Height + 2 * kGuardRows), kGuard);
    // In a bottom-up buffer the top row lies last in memory and the stride is negative. With a
    // height of 61, row 0 sits at memory row 64 and row 60 at memory row 4, just after the leading
    // guard rows.
    uint8_t* const top = &FBytes[FStep * (kGuardRows + (bottomUp ? size.Height - 1 : 0))];
    FBuffer = {top,     size.Width, size.Height, bottomUp ? -FStep : FStep, bitCount, TBitFields::Default(bitCount),
               &FColors};
    FillRows(0);
  }
  // `FBuffer` points into this object's own bytes and colour table, so a copy would draw into the
  // original.
  TGuardedPixels(const TGuardedPixels&) = delete;
  TGuardedPixels& operator=(const TGuardedPixels&) = delete;

  ~TGuardedPixels() {
    // The rows are overwritten with the guard value first, so every byte of the block has to equal
    // it afterwards. A stray write goes unnoticed only if it stores that same value.
    FillRows(kGuard);
    EXPECT_EQ(size_t(std::ranges::count(FBytes, kGuard)), FBytes.size()) << "guard bytes were overwritten";
  }

  const TPixelBuffer& Buffer() const { return FBuffer; }

 private:
  static constexpr uint8_t kGuard = 0xA5;
  static constexpr int kGuardBytes = 32;
  static constexpr int kGuardRows = 4;

  void FillRows(uint8_t value) {
    for (int y = 0; y < FBuffer.Height; ++y) std::fill_n(FBuffer.Bits + y * FBuffer.Stride, FRowBytes, value);
  }

  // Signed, because `FStep` is negated for bottom-up buffers and row offsets may be negative.
  ptrdiff_t FRowBytes;
  ptrdiff_t FStep;
  TColorTable FColors;
  std::vector<uint8_t> FBytes;
  TPixelBuffer FBuffer;
};

// The order of the bases matters: the pixels must exist before `TPixelSurface` gets their buffer,
// and the guards are checked after the surface is gone.
class TTestSurface : private TGuardedPixels, public TPixelSurface {
 public:
  TTestSurface(TSize size, int bitCount = 32, TPixel background = 0, bool bottomUp = false)
      : TGuardedPixels(size, bitCount, bottomUp), TPixelSurface(TGuardedPixels::Buffer()) {
    FillRect(GetBounds(), background);
  }

  int Blue(int x, int y) const { return ChannelOf(GetPixel(x, y), chBlue); }
};

/// Compares what both surfaces have in `area`, each from its own origin.
inline testing::AssertionResult SameIn(const TRect& area, const TPixelSurface& a, const TPixelSurface& b) {
  for (int y = area.Top; y < area.Bottom; ++y) {
    for (int x = area.Left; x < area.Right; ++x) {
      if (a.GetPixel(x, y) == b.GetPixel(x, y)) continue;
      // An `AssertionResult` formats each streamed item on its own, so `std::hex` has to share one
      // `Message` with both pixels to affect them.
      return testing::AssertionFailure() << "at " << x << ", " << y << ": "
                                         << (testing::Message()
                                             << std::hex << a.GetPixel(x, y) << " and " << b.GetPixel(x, y));
    }
  }
  return testing::AssertionSuccess();
}

// Both sides are primes, so tiles of other sizes above 1 leave cut ones at the right and bottom.
inline constexpr TRect kSceneArea{0, 0, 83, 61};

/// Draws in the current pen mode. Its shapes cross every edge of `kSceneArea`.
inline void PaintScene(TPixelSurface& surface) {
  // The order is part of the picture: later shapes blend with earlier ones, and the last two calls
  // work on the pixels already there.
  surface.GradientRect({-3, -5, 90, 70}, 0x80102030, 0xFF605040, 200, {gfQuadratic});
  surface.PatternFill({61, -2, 88, 14}, 0xFF102030, 0x80403020, 0x20204010, pkStripes);
  surface.FramedRect({-2, 40, 21, 66}, 0xFF204060, 0xFF603010, 150, 3);
  surface.Frame3D({5, 3, 30, 20}, 0xFF808080, 0xFF101010, 220);
  surface.FillRectF({20.3f, -1.5f, 41.8f, 9.25f}, 0xFF507030, 190, ccMedium);
  surface.FillRectF({45.2f, 7.5f, 45.9f, 70.1f}, 0xFFA07030);
  // The first of these two is the last pixel of the area, the second lies one column outside it
  // and must be clipped.
  surface.PutPixel(82, 60, 0xFF123456);
  surface.PutPixel(83, 60, 0xFF123456);
  surface.LineAA(-10.4f, 3.3f, 95.7f, 50.1f, 1, 0xFFC08040);
  surface.LineAA(70.2f, 66.6f, 50.9f, -7.1f, 1, 0xFF4080C0);
  surface.LineAA(90.5f, -2.2f, -4.1f, 37.8f, 2, 0xFF40C080);
  surface.LineAA(8.6f, -6.0f, 22.2f, 64.9f, 2, 0xFFC04080);
  surface.ThickLineAA(-3, 55.5f, 60.2f, 21.7f, 3.3f, 0xFF806020, {100, 255}, 0.8f);
  surface.ThickLineAA(30.4f, 30, 86, 30, 1.7f, 0xFF206080);
  surface.VSpanAA(33, -4.5f, 11.2f, 65.3f, 40, 0xFFE0E040, ccSlight, 230);
  surface.CircleAA(76.3f, 52.8f, 0, 15.4f, 0xFF7040A0, 0.6f);
  surface.CircleAA(10.5f, 10.5f, 13, 14.5f, 0xFFA0A0A0);
  surface.CircleAA(44.1f, 48.6f, 6, 17, 0xFF309050, 0.7f);
  surface.GlowCircleAA(58, 9, 4, 19, 0xFFA05010, 0.9f, 8);
  surface.GlowEllipseAA(40, 33, 50, 0.3f, 0x30303030, 0.9f, 2);
  surface.FadeRingAA(5, 35, 0, 12.5f, 0xFF6060F0, 1, true);
  surface.PatternRingAA(66, 30, 0, 20, 0xFFFFFFFF, 0.4f, {5, {rfBump, rfGrooves}, 0.3f, 0.8f, 0.3f, -0.1f});
  surface.PatternRingAA(24.5f, 27.5f, 9, 14, 0xFF80C0FF, 0.8f, {.Flags = {rfAxes}});
  surface.ScaleColors({50, 35, 70, 70}, 1.3f);
  surface.MakeOpaque({-5, 20, 9, 29});
}

/// Calls `paint` once for each tile of the scene's area, with the clip narrowed to it.
void PaintInTiles(TPixelSurface& surface, TSize tile, auto paint) {
  // A tile may overhang the area: at a width of 16 the last one spans 80 to 96. Both sides must be
  // positive, or the loops would not advance.
  for (int y = 0; y < kSceneArea.Bottom; y += tile.Height) {
    for (int x = 0; x < kSceneArea.Right; x += tile.Width) {
      const TClipScope clip(surface, Bounds(x, y, tile.Width, tile.Height));
      paint();
    }
  }
}

}  // namespace evo
