/*
 * Draws button frames, bevels and arrows into small in-memory sheets and compares single pixels,
 * the box of changed pixels or whole sheets. A shape describes the frame; computing its corners
 * gives the path, and drawing it also turns its rectangle into the content rectangle, which later
 * checks read. Vector styles go through DrawBtnFrame and the older pixel styles through
 * PaintOldFrame, while bevels are drawn both directly and through GDI. Most expected values are
 * worked out from one brown on one grey background.
 */
#include "toolkit/BtnFrames.h"

#include <gtest/gtest.h>

#include <numbers>

#include "graphics/DIBmp.h"
#include "services/include/VectorRenderer.h"
#include "support/RectTools.h"
#include "tests/kit/Printers.h"
#include "toolkit/Bevels.h"

namespace evo {
namespace {

constexpr TPixel kBack = 0xFF606060;
// A TColor has red in its lowest byte and a TPixel has blue there, so this brown is the pixel
// 0xFF805030.
constexpr TColor kBrown = 0x305080;
constexpr TRect kFrame{0, 0, 60, 30};

/// Large enough for a frame and a margin around it.
class TSheet : public TDIB {
 public:
  static constexpr int kMargin = 10;

  explicit TSheet(TStoreKind kind = skMemoryOnly) : TDIB(80, 50, 32, kind) {
    FillRect(GetBounds(), kBack);
    // From here (0, 0) is the frame's corner, and the sheet reaches from -10 to 69 across and from
    // -10 to 39 down. Painting that spills over the frame's edge therefore lands in the margin,
    // where Painted finds it.
    MoveOrigin(kMargin, kMargin);
  }

  /// The box around the pixels that are no longer the background.
  TRect Painted() const {
    // The box starts inside out, so the first changed pixel sets all four edges. Right and bottom
    // are exclusive: a lone pixel at (3, 4) gives {3, 4, 4, 5}.
    TRect box{kNoValue, kNoValue, -kNoValue, -kNoValue};
    const TRect all = PixelBounds();
    for (int y = all.Top; y < all.Bottom; ++y) {
      for (int x = all.Left; x < all.Right; ++x) {
        if (GetPixel(x, y) == kBack) continue;
        box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1), std::max(box.Bottom, y + 1)};
      }
    }
    // An untouched left edge means that no pixel differed, and the inside-out box must not get
    // out.
    return box.Left == kNoValue ? TRect() : box;
  }

  /// Of the colours; GDI leaves no alpha.
  bool LooksLike(const TSheet& other, TPoint offset = {}) const {
    // Only the frame's own 60 by 30 pixels are compared, not the margin. The offset applies to the
    // other sheet alone.
    for (int y = kFrame.Top; y < kFrame.Bottom; ++y)
      for (int x = kFrame.Left; x < kFrame.Right; ++x)
        if ((GetPixel(x, y) ^ other.GetPixel(x + offset.X, y + offset.Y)) & 0xFFFFFF) return false;
    return true;
  }
};

TBtnShape Shape(TBtnFrameStyle style, TQuickBorderStyle border = bsSingle, float amount = 0) {
  return {.Color = kBrown,
          .BackColor = kBack,
          .Amount = amount,
          .Rect = ToRectF(kFrame),
          .Style = style,
          .BorderEx = BorderStyleToEx(border)};
}

// The shape is taken by value because drawing changes its rectangle; the caller can pass the same
// shape again for another point.
TPixel PixelOf(TBtnShape shape, TPoint point) {
  TSheet sheet;
  DrawBtnFrame(shape, sheet);
  return sheet.GetPixel(point.X, point.Y);
}

void ExpectNear(const TRectF& actual, const TRectF& expected) {
  for (const auto edge : {&TRectF::Left, &TRectF::Top, &TRectF::Right, &TRectF::Bottom})
    EXPECT_NEAR(actual.*edge, expected.*edge, 1e-3);
}

TEST(BorderStyles, TraitsLeadBackToTheirStyle) {
  // None and Unknown come before bsRaised and are left out of the round trip; they are checked
  // singly below.
  for (int style = bsRaised; style < kBorderStyleCount; ++style)
    EXPECT_EQ(BorderStyleFromEx(BorderStyleToEx(TQuickBorderStyle(style))), style);
  EXPECT_EQ(BorderStyleFromEx(TQuickBorderStyleEx::FromBits(0x28)), bsOutlineDouble);
  EXPECT_EQ(BorderStyleFromEx({}), bsNone);
  // Two traits that contradict each other make no known style, yet the set still has a width, that
  // of the single line.
  EXPECT_EQ(BorderStyleFromEx({bsxSingle, bsxDouble}), bsUnknown);
  EXPECT_EQ(BorderStyleExWidth({bsxSingle, bsxDouble}), 1);
  // By index, the first three styles take no room, the next ten take one unit and the last seven
  // take two.
  EXPECT_EQ(BorderStyleWidths, (std::array{0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2}));
}

TEST(BtnShape, CornersShapeThePathTheContentAndTheSpan) {
  // A positive extent is cut from the right side: 15 leaves a bottom span that ends at 60 - 15 =
  // 45. A negative one pulls the path in and lets the span run out: -10 gives a path edge at 50
  // and a span end at 70. The bean has an extent of 10 but keeps its whole span.
  const struct {
    TBtnCornerStyle RightCorners;
    TPointF Extents;
    float PathRight;
    TRectF Content;
    float SpanEnd;
  } cases[] = {
      {BC_Square, {0, 0}, 60, {0, 0, 60, 30}, 60},
      {BC_Rounded_Full, {15, 15}, 60, {0, 3.75f, 56.25f, 26.25f}, 45},
      {BC_Arrow_Out_H, {12, 15}, 60, {0, 0, 56.25f, 30}, 49.8f},
      {BC_Arrow_In_H, {-5.85f, 15}, 54.15f, {0, 0, 54, 30}, 65.85f},
      {BC_Drop_In_H, {-10, 15}, 50, {0, 0, 50, 30}, 70},
      {BC_Bean_H, {10, 15}, 60, {0, 0, 60, 30}, 60},
      {BC_SharpSkew_H, {15, 30}, 60, {0, 0, 51, 30}, 45},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(int{expected.RightCorners});
    TBtnShape shape = Shape(FS_Sober);
    shape.Corners[pcTopRight] = shape.Corners[pcBottomRight] = expected.RightCorners;
    const TRoundRectPath path = shape.ComputeCorners();
    EXPECT_FLOAT_EQ(path.Corners[pcTopRight].HorizontalExtent, expected.Extents.X);
    EXPECT_FLOAT_EQ(path.Corners[pcTopRight].VerticalExtent, expected.Extents.Y);
    ExpectNear(path.Rect, {0, 0, expected.PathRight, 30});
    // The span is read before GetContentRect, since that call overwrites the shape's rectangle.
    EXPECT_FLOAT_EQ(shape.GetInnerSpan(seBottomEdge).End, expected.SpanEnd);
    shape.GetContentRect();
    ExpectNear(shape.Rect, expected.Content);
  }
}

TEST(BtnShape, IsHitByItsOutlineWithoutPixels) {
  TBtnShape shape = Shape(FS_Sober);
  // The skew is 15 wide over the full height of 30, so the right side runs from x = 45 at the top
  // to 60 at the bottom. At y = 28 it stands at 59 and 56 is inside; at y = 2 it stands at 46 and
  // 56 is outside.
  shape.Corners[pcTopRight] = BC_SharpSkew_H;
  TDIB empty;
  EXPECT_TRUE(shape.HitTest(empty, 0, 0));
  EXPECT_TRUE(shape.HitTest(empty, 56, 28));
  EXPECT_FALSE(shape.HitTest(empty, 56, 2));
  // The bottom edge is exclusive, so y = 30 already misses.
  EXPECT_FALSE(shape.HitTest(empty, 20, 30));
}

TEST(VectorFrames, TheBorderSetsTheContentRectangleAndFillsTheRest) {
  for (const TQuickBorderStyle border : {bsNone, bsSingle, bsBlack, bsOpaqueDouble, bsOutlineDouble}) {
    TSheet sheet;
    TBtnShape shape = Shape(FS_Sober, border);
    DrawBtnFrame(shape, sheet);
    // With bsSingle the content is {1, 1, 59, 29}; with no border it stays the whole frame.
    ExpectNear(shape.Rect, ToRectF(RectInflated(kFrame, -BorderStyleWidths[border])));
    // The unit of slack on either side lets a spill show: the width would then be 61 or 62. A
    // border that left its outer column unpainted would give less than 60.
    EXPECT_EQ(RectIntersection(sheet.Painted(), RectInflated(kFrame, 1)).Width(), kFrame.Width()) << int{border};
  }
}

TEST(VectorFrames, TheBorderIsDarkerThanRimAndBackground) {
  constexpr TPoint kOnBorder{30, 0};
  // The rim's luma of 90 less 60/256 is 69, which is below the background's 96 less as much.
  EXPECT_EQ(PixelOf(Shape(FS_SoberPlain, bsOpaqueSingle), kOnBorder), 0xFF464646);
  EXPECT_NEAR(PixelOf(Shape(FS_SoberPlain, bsSingle), kOnBorder) & 0xFF, 0x46, 1);
  // Each channel is 0x15 below the body's 0x805030, so the border keeps the hue.
  EXPECT_EQ(PixelOf(Shape(FS_SoberPlain, bsColorSingle), kOnBorder), 0xFF6B3B1B);
  // This border takes up its unit of room but draws nothing there.
  EXPECT_EQ(PixelOf(Shape(FS_SoberPlain, bsRoomSingle), kOnBorder), kBack);
  EXPECT_EQ(PixelOf(Shape(FS_SoberPlain, bsBlack), kOnBorder), 0xFF000000);

  TBtnShape black = Shape(FS_SoberPlain);
  black.Color = clBlack;
  EXPECT_EQ(PixelOf(black, kOnBorder), 0xFF000000) << "the full alpha must not wrap round to none";
  black.BackColor = clBlack;
  // The sheet is still filled with grey, so finding that grey means that no line is drawn where
  // rim and background are both black.
  EXPECT_EQ(PixelOf(black, kOnBorder), kBack);
}

TEST(VectorFrames, BodiesHaveTheirStylesColour) {
  constexpr TPoint kMiddle{30, 15};
  EXPECT_EQ(PixelOf(Shape(FS_SoberFlat), kMiddle), ColorToPixel(kBrown));
  EXPECT_EQ(PixelOf(Shape(FS_SoberFlat, bsSingle, 1), kMiddle), ColorToPixel(ColorBrighten(kBrown, -7)));
  // At full amount each channel is one and a half times the brown's: 0x80, 0x50 and 0x30 become
  // 0xC0, 0x78 and 0x48.
  EXPECT_EQ(PixelOf(Shape(FS_SoberLightFill, bsSingle, 1), kMiddle), 0xFFC07848);
  // Half faded in, blue lies midway between the background's 0x60 and the brown's 0x30.
  EXPECT_NEAR(PixelOf(Shape(FS_SoberPlainFadeIn, bsNone, 0.5f), kMiddle) & 0xFF, 0x48, 1);
  EXPECT_EQ(PixelOf(Shape(FS_SoberOutline), kMiddle), kBack);
  EXPECT_GT(PixelOf(Shape(FS_Sober), {30, 4}), PixelOf(Shape(FS_Sober), {30, 25})) << "lit from above";
}

TEST(VectorFrames, SomeStatesDrawNothing) {
  TSheet sheet;
  TBtnShape outline = Shape(FS_SoberOutline, bsNone);
  // Its amount is left at 0, so neither body nor border has begun to show.
  TBtnShape fadeIn = Shape(FS_SoberPlainFadeIn);
  outline.Corners = fadeIn.Corners = UniformCorners(BC_Rounded_Full_H);
  DrawBtnFrame(outline, sheet);
  DrawBtnFrame(fadeIn, sheet);
  EXPECT_EQ(sheet.Painted(), TRect());
  // The content rectangle must be worked out even when nothing is drawn, or a caption would move
  // as soon as the frame appears.
  ExpectNear(outline.Rect, ToRectF(kFrame));
  ExpectNear(fadeIn.Rect, {3.5f, 0, 56.5f, 30});
}

TEST(VectorFrames, TheTwoColorPadShowsOneHalfAtEachEnd) {
  const auto red = [](TPixel pixel) { return pixel >> 16 & 0xFF; };
  const auto blue = [](TPixel pixel) { return pixel & 0xFF; };
  for (const bool down : {false, true}) {
    TBtnShape shape = Shape(FS_Pad2Color, bsSingle, down);
    // In TColor order this is red and the extra colour below is blue. Pressed, the upper half
    // lights up in red; released, the lower half does in blue.
    shape.Color = 0x0000C0;
    shape.ExtraColor = 0xC00000;
    EXPECT_EQ(red(PixelOf(shape, {30, 8})) > 0xA0, down);
    EXPECT_EQ(blue(PixelOf(shape, {30, 22})) > 0xA0, !down);
  }
}

TEST(VectorFrames, WithoutAShapeTheCallersPathIsDrawn) {
  TSheet sheet;
  // The path is put on the sheet beforehand. With kNoShape the frame fills that path and adds none
  // from its own rectangle, so only the 10 by 10 square is painted.
  sheet.AddRoundRectPath({{10, 10, 20, 20}, {}});
  TBtnShape shape = Shape(FS_SoberPlain, bsNone);
  shape.Corners = kNoShape;
  DrawBtnFrame(shape, sheet);
  EXPECT_EQ(sheet.Painted(), (TRect{10, 10, 20, 20}));
}

TEST(VectorFrames, NoStyleDependsOnItsPlaceOrOnWhatWasDrawnBefore) {
  constexpr TPoint kOffset{8, 8};
  // One sheet serves all styles and borders, so a paint, path or clip that one drawing left behind
  // would show up against the fresh sheet of the next.
  TSheet used;
  for (int style = FS_Sober; style < kFrameStyleCount; ++style) {
    for (const TQuickBorderStyle border : {bsMiterSingle, bsDouble, bsOutlineDouble}) {
      TBtnShape shape = Shape(TBtnFrameStyle(style), border, 0.5f);
      shape.ExtraColor = 0x40A040;
      TBtnShape moved = shape;
      moved.Rect = ToRectF(RectMoved(kFrame, kOffset));
      TSheet fresh;
      // Translucent parts would otherwise blend with the previous frame.
      used.FillRect(used.PixelBounds(), kBack);
      DrawBtnFrame(shape, fresh);
      DrawBtnFrame(moved, used);
      EXPECT_TRUE(fresh.LooksLike(used, kOffset)) << "style " << style << ", border " << int{border};
    }
  }
}

TEST(Frames, TinyOnesStayNearTheirRectangle) {
  TColorShade shade;
  shade.Init(kBrown, kDefaultBevelDepth);
  for (int style = 0; style < kFrameStyleCount; ++style) {
    for (const TRect& rect : {TRect{}, {0, 0, 1, 1}, {0, 0, 20, 1}, {0, 0, 2, 20}, {0, 0, 4, 4}, {0, 0, 7, 7}}) {
      TSheet sheet;
      TBtnShape shape = Shape(TBtnFrameStyle(style), bsDouble, 0.5f);
      shape.Rect = ToRectF(rect);
      shape.Corners = UniformCorners(BC_Pad_Full);
      const bool vector = IsVectorStyle(shape.Style);
      // The pixel styles may not leave their rectangle at all, while vector ones get 3 pixels for
      // borders and smoothing. The odd widths 1 and 7 are drawn pressed, the others at rest.
      vector ? DrawBtnFrame(shape, sheet) : PaintOldFrame(shape.Style, sheet, rect, shade, rect.Width() % 2);
      const TRect painted = sheet.Painted();
      EXPECT_EQ(RectIntersection(painted, RectInflated(rect, vector ? 3 : 0)), painted) << "style " << style;
    }
  }
}

TEST(PixelFrames, CoverTheirRectangleInEitherState) {
  TColorShade shade;
  shade.Init(kBrown, kDefaultBevelDepth);
  for (int style = FS_Classic3D; style <= FS_ClassicFlatOld; ++style) {
    for (const bool down : {false, true}) {
      TSheet sheet;
      TSheet overWhite;
      overWhite.FillRect(kFrame, 0xFFFFFFFF);
      PaintOldFrame(TBtnFrameStyle(style), sheet, kFrame, shade, down);
      PaintOldFrame(TBtnFrameStyle(style), overWhite, kFrame, shade, down);
      // Equal results over grey and over white mean that no background shows through anywhere in
      // the rectangle.
      EXPECT_TRUE(sheet.LooksLike(overWhite)) << "style " << style << ", down " << down;
    }
  }
}

TEST(PixelFrames, TheClassicBodyPixelByPixel) {
  TColorShade shade;
  shade.Init(kBrown, kDefaultBevelDepth);
  TSheet sheet;
  PaintOldFrame(FS_ClassicFlat2, sheet, {0, 0, 7, 7}, shade, false);
  // From the top left corner inwards: the light outer line, the body falling from +5 to -4, the
  // inner shade and the dark outer line. The dark line also owns the top right corner, as (6, 0)
  // shows.
  const TColor diagonal[] = {shade.Shade(1.65f),
                             ColorBrighten(kBrown, 5),
                             ColorBrighten(kBrown, 5),
                             ColorBrighten(kBrown, -2),
                             ColorBrighten(kBrown, -4),
                             shade.Shade(0.55f),
                             shade.Darker};
  for (int step = 0; step < 7; ++step) EXPECT_EQ(sheet.GetPixel(step, step), ColorToPixel(diagonal[step])) << step;
  EXPECT_EQ(sheet.GetPixel(3, 0), ColorToPixel(shade.Lighter));
  EXPECT_EQ(sheet.GetPixel(6, 0), ColorToPixel(shade.Darker));
}

TEST(Bevels, AreTheSameInABitmapAndOnADeviceContext) {
  TColorShade shade;
  // With the alpha byte in the base colour, the shades below need only red and blue swapped to be
  // compared as pixels.
  shade.Init(kBrown | 0xFF000000, kDefaultBevelDepth);
  for (int index = 0; index < kBorderStyleCount; ++index) {
    const auto style = TQuickBorderStyle(index);
    TSheet direct;
    TSheet throughGDI(skDIBSection);
    DrawBevelDIB(style, direct, kFrame, shade);
    // The device context does not share the sheet's moved origin, so the rectangle is shifted by
    // hand.
    DrawBevelGDI(style, throughGDI.GetCanvas(), RectMoved(kFrame, throughGDI.Origin()), shade);
    // GDI may hold drawing calls back in a batch; they must be carried out before the bitmap's
    // bits are read directly.
    GdiFlush();
    EXPECT_TRUE(direct.LooksLike(throughGDI)) << index;
  }

  TSheet sheet;
  DrawBevelDIB(bsDouble, sheet, kFrame, shade);
  EXPECT_EQ(sheet.GetPixel(5, 0), SwapRedBlue(shade.Darker));
  EXPECT_EQ(sheet.GetPixel(5, 1), 0xFF000000);
  EXPECT_EQ(sheet.GetPixel(5, 2), kBack);
  EXPECT_EQ(sheet.GetPixel(59, 29), SwapRedBlue(shade.Shade(1.75f)));
}

TEST(Bevels, PlainFillsOfADeviceContext) {
  TDIB dib(6, 3, 32, skDIBSection);
  FrameAndFillDC(dib.GetCanvas(), {0, 0, 3, 3}, 0x0000FF, 0x00FF00);
  GradientRowsDC(dib.GetCanvas(), {3, 0, 6, 3}, 0x808080, clBlack);
  GdiFlush();
  EXPECT_EQ(dib.GetPixel(2, 2), 0xFF0000u);
  EXPECT_EQ(dib.GetPixel(1, 1), 0x00FF00u);
  // The rows come out as 0, 0x404040 and 0x808080, so both end colours are reached and the first
  // one lies at the bottom.
  for (int row = 0; row < 3; ++row) EXPECT_EQ(dib.GetPixel(4, row), 0x404040u * row);

  TGdiObject<HBRUSH> brush;
  // The second pass replaces the brush of the first, and the alpha byte must not reach the GDI
  // colour.
  for (const TColor color : {0x0000FF, 0x00FF00}) ReplaceSolidBrush(brush, ColorWithAlpha(color, 255));
  LOGBRUSH made{};
  GetObjectW(brush.get(), sizeof made, &made);
  EXPECT_EQ(made.lbColor, 0x00FF00u);
}

TEST(Arrows, SitOnWholePixelsAndPointAlongTheirAngle) {
  constexpr TPixel kRed = 0xFFFF0000;
  TSheet right;
  right.DrawArrow(20, 20, 7, 1, 0, 0, kRed);
  // The arrow is 9 high and 4 wide, with its tip in column 22. Turned by three quarters it points
  // down, and the box below has the two sizes exchanged.
  EXPECT_EQ(right.Painted(), (TRect{19, 16, 23, 25}));
  EXPECT_EQ(right.GetPixel(19, 18), kRed);
  EXPECT_EQ(right.GetPixel(22, 18), kBack);

  TSheet down;
  down.GetVectorRenderer().SetFillColor(0xFF00FF00);
  // With arKeepPaint the fill colour set on the renderer wins over the red passed here.
  down.DrawArrow(20, 20, 7, 1, 0, float(1.5 * std::numbers::pi), kRed, {arKeepPaint});
  EXPECT_EQ(down.Painted(), (TRect{16, 19, 25, 23}));
  EXPECT_EQ(down.GetPixel(18, 19), 0xFF00FF00);
}

}  // namespace
}  // namespace evo
