/*
 * Drives the vector renderer through a sheet that owns pixels, then reads back single pixels,
 * alphas or the total covered area. The expected values are worked out by hand, except in the last
 * test, which compares the renderer with itself tile by tile. Colours go in with straight alpha
 * and red in the low byte, while pixels come out premultiplied with blue in the low byte, so the
 * same constant means a different colour on each side.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "tests/kit/VectorSheet.h"
#include "tests/renderer/Scene.h"

namespace evo {
namespace {

using std::numbers::pi;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Starts at the low corner and visits the same four corners either way round. Clockwise is meant
// as seen with y pointing down: right first, then down.
void AddSquare(const TVectorSheet& sheet, double low, double high, TVectorDirection direction) {
  sheet->MoveTo(low, low);
  if (direction == vtClockwise)
    sheet->HLineTo(high);
  else
    sheet->LineTo(low, high);
  sheet->LineTo(high, high);
  if (direction == vtClockwise)
    sheet->HLineTo(low);
  else
    sheet->LineTo(high, low);
  sheet->ClosePath();
}

/// A row's alphas: '#' full, '.' none, '+' between.
std::string RowPicture(const TVectorSheet& sheet, int y, int width) {
  std::string picture;
  for (int x = 0; x < width; ++x) picture += sheet.Alpha(x, y) == 255 ? '#' : sheet.Alpha(x, y) == 0 ? '.' : '+';
  return picture;
}

TEST(Renderer, TakesStraightColoursWithRedLowAndWritesPremultipliedPixels) {
  const TVectorSheet sheet(3, 1);
  sheet->SetFillColor(0x800040FF);
  sheet->FillRect(0, 0, 1.5, 1);
  // Red FF at alpha 80 premultiplies to 80 and green 40 to 20. The second pixel is half covered,
  // which halves all channels again.
  EXPECT_EQ(sheet.Pixels(), (std::vector<uint32_t>{0x80802000, 0x40401000, 0}));
}

TEST(Renderer, BlendModes) {
  constexpr uint32_t kBackdrop = 0xFF4080C0;
  // The half-covered value lies midway between backdrop and full result: for normal red, (E0 + 40)
  // / 2 = 90. Replace also mixes alpha, (40 + FF) / 2 = 9F, so an opaque backdrop becomes
  // translucent. A colour with zero alpha must leave the backdrop as it was.
  const struct {
    TVectorBlendMode Mode;
    TVectorColor Color;
    uint32_t Covered;
    uint32_t HalfCovered;
  } cases[] = {
      {vbNormal, 0xFF2040E0, 0xFFE04020, 0xFF906070},  {vbScreen, 0xFF2040E0, 0xFFE8A0C8, 0xFF9490C4},
      {vbOverlay, 0xFF2040E0, 0xFF704191, 0xFF5860A8}, {vbHardLight, 0xFF2040E0, 0xFFD14030, 0xFF886078},
      {vbReplace, 0x400000FF, 0x40400000, 0x9F404060}, {vbNormal, 0x00FFFFFF, kBackdrop, kBackdrop},
      {vbHardLight, 0x00FFFFFF, kBackdrop, kBackdrop},
  };
  for (const auto& test : cases) {
    const TVectorSheet sheet(3, 1, kBackdrop);
    sheet->SetBlendMode(test.Mode);
    sheet->SetFillColor(test.Color);
    sheet->FillRect(0, 0, 1.5, 1);
    // Compares channel by channel, because a rounding difference of 1 is allowed in each.
    for (int shift = 0; shift < 32; shift += 8) {
      EXPECT_NEAR(uint8_t(sheet.Pixel(0, 0) >> shift), uint8_t(test.Covered >> shift), 1) << test.Mode;
      EXPECT_NEAR(uint8_t(sheet.Pixel(1, 0) >> shift), uint8_t(test.HalfCovered >> shift), 1) << test.Mode;
    }
    EXPECT_EQ(sheet.Pixel(2, 0), kBackdrop) << test.Mode;
  }
}

TEST(Renderer, APathOutlivesDrawingAndTakesTheTransformAndPaintOfTheMoment) {
  const TVectorSheet sheet(8, 8);
  sheet->BeginPath();
  sheet->MoveTo(2, 0);
  sheet->HLineTo(3);
  sheet->LineTo(3, 1);
  sheet->HLineTo(2);
  sheet->SetFillColor(0xFF0000FF);
  sheet->SetLineColor(0xFFFF0000);
  sheet->DrawPath(vdFill);
  // Lies off the sheet, so it adds no pixels. It is here to show that drawing another shape leaves
  // the current path in place.
  sheet->FillEllipse(-9, -9, 1, 1);
  sheet->Rotate(pi / 2);
  // The move applies after the rotation: (x, y) becomes (5 - y, 1 + x), which takes the square at
  // (2, 0) to pixel (4, 3).
  sheet->Translate(5, 1);
  sheet->DrawPath(vdFillWithLinePaint);
  EXPECT_EQ(sheet.Pixel(2, 0), 0xFFFF0000);
  EXPECT_EQ(sheet.Pixel(4, 3), 0xFF0000FF);
  EXPECT_EQ(sheet.CoveredArea(), 2);

  // The query uses the path's own coordinates and ignores the current transform, so (4, 3) is
  // outside although it was just painted. The left edge counts as inside and the right edge does
  // not.
  EXPECT_TRUE(sheet->PathContainsPoint(2, 0));
  EXPECT_FALSE(sheet->PathContainsPoint(3, 0));
  EXPECT_FALSE(sheet->PathContainsPoint(4, 3));
}

TEST(Renderer, OnlyAFigureOfTheOppositeDirectionCutsAHole) {
  for (const TVectorDirection inner : {vtClockwise, vtCounterClockwise}) {
    const TVectorSheet sheet(20, 20);
    AddSquare(sheet, 0, 20, vtClockwise);
    sheet->AddEllipse(10, 10, 5, 5, inner);
    sheet->DrawPath(vdFill);
    EXPECT_EQ(sheet.Alpha(10, 10), inner == vtClockwise ? 255 : 0);
    EXPECT_EQ(sheet->PathContainsPoint(10, 10) != 0, inner == vtClockwise);
  }
}

TEST(Renderer, StrokeBandsLieWhereTheyAreToldWhateverTheWinding) {
  // Outside is how far the band's outer edge lies beyond the path, negative for within it, and
  // Depth is how far the band reaches inwards from there. For the square from 4 to 12, {-1, 2}
  // starts at 5 and covers columns 5 and 6, then 9 and 10 on the far side. A depth past the middle
  // fills the interior. An inset of 5 exceeds half the side of 8 and leaves nothing.
  const struct {
    double Outside;
    double Depth;
    const char* MiddleRow;
  } cases[] = {
      {1, 1, "...#........#..."},
      {1, 1 + kSeamOverlap, "...#+......+#..."},
      {3, 1, ".#............#."},
      {-1, 2, ".....##..##....."},
      {-1, kBandFillsInside, ".....######....."},
      {2, 50, "..############.."},
      {-5, 1, "................"},
      {1, 0, "................"},
  };
  for (const auto& test : cases) {
    for (const TVectorDirection direction : {vtClockwise, vtCounterClockwise}) {
      const TVectorSheet sheet(16, 16);
      AddSquare(sheet, 4, 12, direction);
      sheet->SetStrokeBand(test.Outside, test.Depth);
      sheet->DrawPath(vdOutline);
      EXPECT_EQ(RowPicture(sheet, 8, 16), test.MiddleRow) << test.Outside << ", " << test.Depth;
    }
  }
}

TEST(Renderer, BandCornersFollowTheDrawModeAndALineWidthEndsTheBand) {
  // Each call uses a fresh sheet, so the settings of one case cannot leak into the next. The
  // set-up runs after the band is set, which lets it override the band.
  const auto outlineArea = [](auto setUp) {
    const TVectorSheet sheet(20, 20);
    AddSquare(sheet, 5, 15, vtClockwise);
    sheet->SetStrokeBand(4, 4);
    setUp(sheet.Renderer());
    sheet->DrawPath(vdOutline);
    return sheet.CoveredArea();
  };
  // Four sides of 10 by 4 give 160. Round corners add four quarter circles of radius 4, and sharp
  // ones add four squares of 16.
  EXPECT_NEAR(outlineArea([](auto&) {}), 160 + pi * 16, 0.5);
  EXPECT_EQ(outlineArea([](auto& renderer) { renderer.SetDrawMode(vjSharp); }), 160 + 64);
  EXPECT_EQ(outlineArea([](auto& renderer) { renderer.SetDrawMode(vjSharpOrBevel); }), 160 + 64);
  // A centred line of width 2 replaces the band: 40 + pi outside the square and 100 - 64 = 36
  // inside it. After the reset the width is 1, which gives 20 + pi / 4 and 100 - 81 = 19.
  EXPECT_NEAR(outlineArea([](auto& renderer) { renderer.SetLineWidth(2); }), 76 + pi, 0.2);
  EXPECT_NEAR(outlineArea([](auto& renderer) { renderer.ResetLineStyle(); }), 39 + pi / 4, 0.2);
}

TEST(Renderer, TheFillGoesOverTheOutlineAndNoSeamShows) {
  const TVectorSheet sheet(40, 40);
  sheet->AddEllipse(20, 20, 14.3, 14.3, vtClockwise);
  sheet->SetLineColor(0xFF0000FF);
  sheet->SetFillColor(0xFFFF0000);
  // The band starts 3 outside the edge and runs slightly past it under the fill. If both merely
  // met at the edge, two half-covered layers would leave a quarter of the background showing.
  sheet->SetStrokeBand(3, 3 + kSeamOverlap);
  sheet->DrawPath(vdOutlineThenFill);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      // Measured from the pixel's centre, hence 19.5. A pixel reaches at most 0.71 further out, so
      // the limits 16.5 and 13.5 keep it within the band's radius of 17.3 and the fill's 14.3.
      const double distance = std::hypot(x - 19.5, y - 19.5);
      EXPECT_TRUE(distance > 16.5 || sheet.Alpha(x, y) >= 245) << x << ", " << y;
      EXPECT_TRUE(distance > 13.5 || sheet.Pixel(x, y) == 0xFF0000FF) << x << ", " << y;
    }
  }
}

TEST(Renderer, GradientsPadClampTheirEntriesAndYieldToAColour) {
  const TVectorSheet sheet(300, 3);
  // Spans 255 units between pixel centres, so pixel x takes entry x - 10: pixel 17 reads entry 7
  // and pixel 110 reads entry 100, which is 0x64.
  sheet->SetLinearGradient(10.5, 0, 265.5, 0, vpFill);
  sheet.SetRamp(vpFill, 0xFF000000, 0xFF0000FF);
  // Edits entry 7 in place after the ramp is written. Values out of range must clamp to 00 and FF
  // when drawn, while the entry's red of 7 stays.
  int16_t* const entry = sheet->GetGradientTable(vpFill) + 7 * kGradientChannels;
  entry[1] = -9000;
  entry[2] = 32767;
  sheet->FillRect(0, 0, 300, 1);
  EXPECT_EQ(sheet.Pixel(0, 0), 0xFF000000);
  EXPECT_EQ(sheet.Pixel(17, 0), 0xFF0700FF);
  EXPECT_EQ(sheet.Pixel(110, 0), 0xFF640000);
  EXPECT_EQ(sheet.Pixel(299, 0), 0xFFFF0000);

  sheet->SetFillColor(0xFF00FF00);
  sheet->FillRect(0, 1, 300, 2);
  EXPECT_EQ(sheet.Pixel(110, 1), 0xFF00FF00);

  sheet->SetRadialGradient(0, 0, 100, vpFill);
  sheet->ResetPaint();
  sheet->FillRect(0, 2, 300, 3);
  // This pixel lies beyond the radius of 100, where padding would give the last entry. Opaque
  // black shows that ResetPaint dropped the gradient.
  EXPECT_EQ(sheet.Pixel(110, 2), 0xFF000000);
}

TEST(Renderer, AGradientWithoutExtentIsItsLastEntry) {
  void (*const setUps[])(TVectorRenderer&) = {
      [](TVectorRenderer& r) { r.SetLinearGradient(2, 2, 2, 2, vpFill); },
      [](TVectorRenderer& r) { r.SetLinearGradient(kNaN, 0, 4, 4, vpFill); },
      [](TVectorRenderer& r) { r.SetRadialGradient(2.5, 2.5, 0, vpFill); },
      [](TVectorRenderer& r) { r.SetRadialGradient(2, 2, -9, vpFill); },
      [](TVectorRenderer& r) { r.SetEllipticGradient(2, 2, 9, kCentredFocus, kInfinity, vpFill); },
  };
  for (const auto setUp : setUps) {
    const TVectorSheet sheet(5, 5);
    // The ramp goes in before the gradient is set, so each set-up must also leave the table's
    // contents intact.
    sheet.SetRamp(vpFill, 0xFF000000, 0xFFFFFFFF);
    setUp(sheet.Renderer());
    sheet->FillRect(0, 0, 5, 5);
    EXPECT_EQ(sheet.Pixels(), std::vector<uint32_t>(25, 0xFFFFFFFF));
  }
}

TEST(Renderer, AbsurdGeometryDrawsWhatItMeansOrNothing) {
  // Areas are for a sheet of 10 by 10. NaN, infinite ends and negative sizes draw nothing, but
  // swapped rectangle corners are put in order and a negative corner radius counts as none, hence
  // 81. Huge finite shapes are clipped correctly: the rectangle from y = 2 covers 8 rows of 10,
  // and the vast triangle covers half the sheet. That last case also begins its path with LineTo.
  const struct {
    void (*Draw)(TVectorRenderer&);
    double Area;
  } cases[] = {
      {[](TVectorRenderer& r) { r.FillRect(0, 0, kNaN, 5); }, 0},
      {[](TVectorRenderer& r) { r.FillRoundRect(0, 0, 9, 9, kNaN); }, 0},
      {[](TVectorRenderer& r) { r.FillRoundRect(9, 9, 0, 0, -3); }, 81},
      {[](TVectorRenderer& r) { r.FillEllipse(5, 5, -3, -3); }, 0},
      {[](TVectorRenderer& r) { r.StrokeArc(5, 5, 3, 3, 0, kNaN); }, 0},
      {[](TVectorRenderer& r) { r.StrokeLine(0, 0, kInfinity, 5); }, 0},
      {[](TVectorRenderer& r) { r.SetLineWidth(-2), r.StrokeLine(0, 0, 9, 9); }, 0},
      {[](TVectorRenderer& r) { r.Scale(kNaN, 1), r.FillRect(0, 0, 5, 5); }, 0},
      {[](TVectorRenderer& r) { r.Scale(0, 0), r.FillEllipse(5, 5, 3, 3); }, 0},
      {[](TVectorRenderer& r) { r.FillRect(-1e300, 2, 1e300, 1e300); }, 80},
      {[](TVectorRenderer& r) { r.FillEllipse(5, 5, 1e30, 1e30); }, 100},
      {[](TVectorRenderer& r) { r.StrokeLine(-1e12, 4.5, 1e12, 4.5); }, 10},
      {[](TVectorRenderer& r) { r.LineTo(0, 0), r.LineTo(1e9, 1e9), r.LineTo(0, 1e9), r.DrawPath(vdFill); }, 50},
  };
  for (const auto& test : cases) {
    const TVectorSheet sheet(10, 10);
    test.Draw(sheet.Renderer());
    EXPECT_NEAR(sheet.CoveredArea(), test.Area, 0.05) << "case " << &test - cases;
  }
}

TEST(Renderer, StaysInsideItsPixelsAndLeavesShallowRowsAlone) {
  constexpr uint32_t kGuard = 0x12345678;
  std::vector<uint32_t> memory(7 * 4, kGuard);
  const TVectorSheet sheet(1, 1);
  // A row of 5 pixels needs 20 bytes and this stride has 16, so rows would overlap. Nothing may be
  // drawn.
  sheet->AttachBits(&memory[2 * 7 + 1], 5, 2, 5 * 3 + 1);
  sheet->FillRect(-9, -9, 99, 99);
  EXPECT_EQ(memory, std::vector<uint32_t>(7 * 4, kGuard));

  // The negative stride makes the bitmap run upwards: its row 0 is memory row 2 and its row 1 is
  // memory row 1. The oversized clip box must still be cut down to the bitmap, leaving the guard
  // columns and rows untouched.
  sheet->AttachBits(&memory[2 * 7 + 1], 5, 2, -7 * 4);
  sheet->SetClipBox(-5, -5, 50, 50);
  sheet->FillRect(-9, -9, 99, 99);
  for (int i = 0; i < 7 * 4; ++i) {
    const bool inside = i % 7 >= 1 && i % 7 <= 5 && i / 7 >= 1 && i / 7 <= 2;
    EXPECT_EQ(memory[i], inside ? 0xFF000000 : kGuard) << i;
  }
}

TEST(Renderer, ClippedTilesAtAMovedOriginEqualTheWhole) {
  constexpr uint32_t kBackground = 0xFF808080;
  // The margin is real bitmap around the clip box, so drawing that escapes the clip lands in
  // readable pixels and is caught.
  constexpr int kTileWidth = 53, kTileHeight = 37, kMargin = 3;
  const TVectorSheet whole(kSceneWidth, kSceneHeight, kBackground);
  DrawScene(whole, 0, 0);

  for (int top = 0; top + kTileHeight <= kSceneHeight; top += kTileHeight) {
    for (int left = 0; left + kTileWidth <= kSceneWidth; left += kTileWidth) {
      const TVectorSheet tile(kTileWidth + 2 * kMargin, kTileHeight + 2 * kMargin, kBackground);
      tile->SetClipBox(kMargin, kMargin, kMargin + kTileWidth, kMargin + kTileHeight);
      // Shifts the scene so that its point (left, top) falls on the clip box's corner.
      DrawScene(tile, kMargin - left, kMargin - top);
      for (int y = -kMargin; y < kTileHeight + kMargin; ++y) {
        for (int x = -kMargin; x < kTileWidth + kMargin; ++x) {
          const bool inside = x >= 0 && x < kTileWidth && y >= 0 && y < kTileHeight;
          // Equality is exact: antialiasing, gradients and curves may not depend on the clip or on
          // a move by whole pixels.
          ASSERT_EQ(tile.Pixel(x + kMargin, y + kMargin), inside ? whole.Pixel(left + x, top + y) : kBackground)
              << left + x << ", " << top + y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace evo
