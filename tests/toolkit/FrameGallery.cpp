// Sheets of the frame styles, corner styles, borders, bevels and arrows.

#include <gtest/gtest.h>

#include <numbers>

#include "graphics/DIBmp.h"
#include "support/RectTools.h"
#include "tests/kit/Gallery.h"
#include "toolkit/Bevels.h"
#include "toolkit/BtnFrames.h"

namespace evo {
namespace {

// Room for two frames of 50 by 28, from 6 to 56 and from 60 to 110, with a margin for borders that
// reach outwards.
constexpr TSize kCell{116, 44};
// The sheet's background is a pixel and the shapes want a TColor, so red and blue trade places.
// The two must stay the same colour, since a frame mixes its border from the background it is told
// of.
constexpr TColor kBackColor = SwapRedBlue(TGallerySheet::kDefaultBackground);
constexpr TColor kGrey = 0x7A7166;
constexpr TColor kOrange = 0x2C8CE0;

// Indexed by TBtnFrameStyle, so the names must follow the order of its values. A name too many
// does not compile, but one too few leaves a null pointer at the end.
constexpr const wchar_t* kFrameNames[kFrameStyleCount] = {L"Bitmap",          L"Transparent",    L"Classic3D",
                                                          L"Classic3D2",      L"ClassicFlat",    L"ClassicFlat2",
                                                          L"ClassicGradient", L"Raised",         L"Engraved",
                                                          L"Plain",           L"FlatBorder",     L"Glass",
                                                          L"Glass2",          L"ClassicFlatOld", L"VectorTransparent",
                                                          L"Sober",           L"SoberCombo",     L"SoberDarkBottom",
                                                          L"SoberFlat",       L"SoberLight",     L"SoberLightFill",
                                                          L"SoberGlass",      L"SoberPlain",     L"Pad",
                                                          L"TitleBar",        L"DigiWheel",      L"SoberSunken",
                                                          L"SoberOutline",    L"OutlineColor",   L"OutlineTransparent",
                                                          L"OutlineSwitch",   L"OutlineFill",    L"SoberPlainFadeIn",
                                                          L"Channel",         L"PanelTab",       L"DistinctArrow",
                                                          L"ColorBtn",        L"Pad2Color"};

// Indexed by TBtnCornerStyle. The names are more than captions: the corner sheet picks a tall cell
// for those ending in _V.
constexpr const wchar_t* kCornerNames[kCornerStyleCount] = {L"Square",           L"Rounded_Light",
                                                            L"Rounded_Medium",   L"Rounded_Full",
                                                            L"Full_MoreRoom",    L"Rounded_Full_H",
                                                            L"Rounded_Full_V",   L"Rounded_Rel_Light",
                                                            L"Balloon_Light",    L"Balloon_Medium",
                                                            L"Balloon_Full",     L"CRT",
                                                            L"Pad_Soft",         L"Pad_Light",
                                                            L"Pad_Medium",       L"Pad_Full",
                                                            L"Pad_Cut",          L"Bulge_H",
                                                            L"Bulge_V",          L"Drop_H",
                                                            L"Drop_V",           L"Bean",
                                                            L"Bean_H",           L"Bean_V",
                                                            L"Bean_Alt_H",       L"Cushion_Light_H",
                                                            L"Cushion_Medium_H", L"Drop_In_H",
                                                            L"Arrow_In_H",       L"Arrow_In_V",
                                                            L"Arrow_Out_H",      L"Arrow_Out_V",
                                                            L"Skew_H",           L"Skew_V",
                                                            L"AltSkew_H",        L"AltSkew_V",
                                                            L"SharpSkew_H",      L"SharpSkew_V"};

// Indexed by TQuickBorderStyle, and used for the frame borders and the classic bevels alike.
constexpr const wchar_t* kBorderNames[kBorderStyleCount] = {
    L"None",         L"Unknown",          L"Raised",       L"Rounded",       L"Black",
    L"Single",       L"FlatSingle",       L"OpaqueSingle", L"MiterSingle",   L"OpaqueMiterSingle",
    L"ColorSingle",  L"ColorMiterSingle", L"RoomSingle",   L"Double",        L"FlatDouble",
    L"OpaqueDouble", L"MiterDouble",      L"ColorDouble",  L"OutlineDouble", L"OpaqueDoubleAlt"};

TRect Scaled(TRect rect, int scale) {
  // The factor is scale over 1: at scale 2, {6, 8, 56, 36} becomes {12, 16, 112, 72}.
  RectScale(rect, scale, 1);
  return rect;
}

TBtnShape ShapeIn(const TRect& rect, int scale, TBtnFrameStyle style, TBtnCornerStyle corners) {
  TBtnShape shape{.Color = kGrey,
                  .BackColor = kBackColor,
                  .Rect = ToRectF(Scaled(rect, scale)),
                  .Corners = UniformCorners(corners),
                  .Style = style,
                  .BorderEx = {bsxSingle}};
  // The resolution grows by the same factor as the rectangle, so a shape at scale 2 is told of
  // twice the base resolution as well as twice the size. Measures taken from the resolution then
  // keep their proportion to the frame.
  shape.Metrics.SetPPI(TDispMetrics::kBasePPI * scale, TDispMetrics::kBasePPI);
  return shape;
}

/// The left half of a cell is at rest, the right half pressed.
TRect HalfCell(bool down) { return Bounds(down ? 60 : 6, 8, 50, 28); }

TEST(FrameGallery, PixelStyles) {
  TGallerySheet sheet("frames-pixel", kCell, 6);
  TColorShade shade;
  shade.Init(0x9A9186, kDefaultBevelDepth);
  // These are the styles that PaintOldFrame draws; the vector styles have a sheet of their own.
  for (int style = FS_Classic3D; style <= FS_ClassicFlatOld; ++style) {
    sheet.Add(kFrameNames[style], [&](TDIB& dib, int scale) {
      for (const bool down : {false, true})
        PaintOldFrame(TBtnFrameStyle(style), dib, Scaled(HalfCell(down), scale), shade, down);
      // Done once both halves are drawn, so the cell ends up opaque whatever alpha the painters
      // left in it.
      dib.MakeOpaque(dib.GetBounds());
    });
  }
  // The two share one drawing.
  sheet.ExpectAllDistinct({{L"", {L"Classic3D", L"Classic3D2"}}});
}

TEST(FrameGallery, VectorStyles) {
  TGallerySheet sheet("frames-vector", kCell, 6);
  // Adds one cell with the style at rest and pressed. The adjust callback runs after the defaults
  // are set and before drawing, so it can override any of them, the amount included.
  const auto add = [&](std::wstring caption, TBtnFrameStyle style, auto adjust) {
    // The drawing refers to the parameters of this call, which are gone once it returns, so it
    // relies on being run within Add.
    sheet.Add(std::move(caption), [&](TDIB& dib, int scale) {
      for (const bool down : {false, true}) {
        TBtnShape shape = ShapeIn(HalfCell(down), scale, style, BC_Rounded_Medium);
        // The flag becomes an amount of 0 at rest and 1 when pressed.
        shape.Amount = down;
        adjust(shape);
        DrawBtnFrame(shape, dib);
      }
    });
  };
  for (int style = FS_Sober; style < kFrameStyleCount; ++style) {
    add(kFrameNames[style], TBtnFrameStyle(style), [](TBtnShape& shape) {
      // This style shows a second colour, which has to differ from the grey for both halves to be
      // told apart.
      if (shape.Style == FS_Pad2Color) shape.ExtraColor = kOrange;
      // The colour behind the frame is changed here, although the sheet itself keeps its
      // background.
      if (shape.Style == FS_SoberOutlineFill) shape.BackColor = kOrange;
      // It differs from the transparent outline in the colours that a button gives it.
      if (shape.Style == FS_SoberOutlineSwitch) shape.Color = kOrange;
    });
  }
  sheet.Heading(L"Variants");
  for (const TQuickBorderStyle border : {bsNone, bsSingle, bsDouble, bsOutlineDouble}) {
    // The border is captured by value and chosen through its traits, in place of the single line
    // that ShapeIn sets.
    add(std::wstring(L"Pad, ") + kBorderNames[border], FS_Pad, [=](TBtnShape& shape) {
      shape.Color = kOrange;
      shape.ExtraColor = kGrey;
      shape.Corners = UniformCorners(BC_Pad_Medium);
      shape.BorderEx = BorderStyleToEx(border);
    });
  }
  add(L"Pad, tinted", FS_Pad, [](TBtnShape& shape) {
    shape.ExtraColor = kGrey;
    // The extra colour is the same as in the variants above; the tint of a half is what must make
    // this cell differ.
    shape.Tint = 0.5f;
  });
  // The value is left alone in the loop above, so this cell shows what a value of 1 adds to the
  // same style.
  add(L"DigiWheel, lit", FS_DigiWheel, [](TBtnShape& shape) { shape.Value = 1; });
  add(L"Outline, double", FS_SoberOutline, [](TBtnShape& shape) { shape.BorderEx = {bsxDouble}; });
  add(L"Gradient border", FS_SoberDarkBottom, [](TBtnShape& shape) {
    // The traits are given directly, as a set of three, instead of being derived from a named
    // border style.
    shape.BorderEx = {bsxDouble, bsxColor, bsxGradient};
  });
  // No exceptions are listed, so a new style or variant that looks like one already on the sheet
  // fails here.
  sheet.ExpectAllDistinct();
}

TEST(FrameGallery, Corners) {
  // The cell is higher than on the other sheets, to hold the upright shapes of 32 by 62 as well as
  // the lying ones of 84 by 36.
  TGallerySheet sheet("frames-corners", {96, 68}, 8);
  for (int index = 0; index < kCornerStyleCount; ++index) {
    const auto style = TBtnCornerStyle(index);
    // Vertical styles work along the height, so they get the upright rectangle, in which their
    // shape has room to show.
    const bool tall = std::wstring_view(kCornerNames[style]).ends_with(L"_V");
    sheet.Add(kCornerNames[style], [&](TDIB& dib, int scale) {
      TBtnShape shape = ShapeIn(tall ? Bounds(32, 3, 32, 62) : Bounds(6, 16, 84, 36), scale, FS_Sober, style);
      // A skew takes a whole side, so two opposite corners have it.
      if (style >= BC_Skew_H) shape.Corners[pcTopRight] = shape.Corners[pcBottomLeft] = BC_Square;
      // Drawing replaces the shape's rectangle with the content rectangle, so the faint orange
      // fill that follows marks the room left for a caption. Filled before the drawing, it would
      // cover the whole frame.
      DrawBtnFrame(shape, dib);
      dib.FillRectF(shape.Rect, ColorToPixel(kOrange), 24);
    });
  }
  sheet.ExpectAllDistinct();
}

TEST(FrameGallery, Borders) {
  // The background is the pixel form of the colour 0x827A70 that the shapes are given below; the
  // two must be changed together.
  TGallerySheet sheet("frames-borders", kCell, 7, 0xFF707A82);
  for (int border = 0; border < kBorderStyleCount; ++border) {
    sheet.Add(kBorderNames[border], [&](TDIB& dib, int scale) {
      for (const bool down : {false, true}) {
        TBtnShape shape = ShapeIn(HalfCell(down), scale, FS_Sober, BC_Square);
        // The left corners stay square and the right ones are rounded, so each cell shows the
        // border along both.
        shape.Corners[pcTopRight] = shape.Corners[pcBottomRight] = BC_Rounded_Medium;
        shape.Color = kOrange;
        shape.BackColor = 0x827A70;
        shape.Amount = down;
        shape.BorderEx = BorderStyleToEx(TQuickBorderStyle(border));
        DrawBtnFrame(shape, dib);
      }
    });
  }
  sheet.Heading(L"Classic bevels");
  TColorShade shade;
  // The same colour as the sheet's background, so a bevel stands out by its light and dark edges
  // alone. The alpha byte is set here because nothing makes these cells opaque afterwards.
  shade.Init(0xFF827A70, kDefaultBevelDepth);
  // Only a selection is drawn as bevels, in one state and across the full width of the cell, 6 to
  // 110.
  for (const TQuickBorderStyle border : {bsRaised, bsBlack, bsSingle, bsFlatSingle, bsDouble, bsFlatDouble}) {
    sheet.Add(kBorderNames[border], [&](TDIB& dib, int scale) {
      // The style goes to the bevel as it is, not as traits, so borders that look alike around a
      // frame can differ here.
      DrawBevelDIB(border, dib, Scaled({6, 8, 110, 36}, scale), shade);
    });
  }
  // The frames leave the classic traits to the bevels, and draw any other set that has neither room nor a black fill
  // as one line, or as two with a double trait.
  sheet.ExpectAllDistinct({{L"", {L"None", L"Unknown"}},
                           {L"", {L"Raised", L"Rounded", L"Single", L"FlatSingle"}},
                           {L"", {L"Double", L"FlatDouble"}}});
}

TEST(FrameGallery, Arrows) {
  TGallerySheet sheet("arrows", kCell, 6);
  // Size, aspect and indent are given for scale 1; the drawing enlarges those that are lengths.
  const auto add = [&](std::wstring caption, float size, float aspect, float indent, TArrowFlags flags) {
    sheet.Add(std::move(caption), [&](TDIB& dib, int scale) {
      const float zoom = float(scale);
      // Quarter turns at x = 19, 45, 71 and 97, halfway down the cell of 44. Together they show
      // whether an arrow keeps its shape in each direction.
      for (int quarter = 0; quarter < 4; ++quarter) {
        // With arOutline the indent is a length and grows with the scale, so the chevron's 1.5
        // becomes 3 at scale 2. Otherwise it is a proportion of the arrow, and the hollowed one's
        // 0.7 stays as it is.
        dib.DrawArrow(float(19 + 26 * quarter) * zoom, 22 * zoom, size * zoom, aspect,
                      flags.Has(arOutline) ? indent * zoom : indent, float(quarter * std::numbers::pi / 2),
                      ColorToPixel(kOrange), flags);
      }
    });
  };
  add(L"Small", 7, 1, 0, {});
  add(L"Large", 18, 1, 0, {});
  add(L"Narrow", 18, 0.5f, 0, {});
  // The same as the large arrow but for the indent, so a difference between the two cells comes
  // from the indent alone.
  add(L"Hollowed", 18, 1, 0.7f, {});
  add(L"Chevron", 12, 1, 1.5f, {arOutline});
  // Half a pixel more than the small arrow; the flag is what allows a size that is not made up of
  // whole pixels.
  add(L"Sub-pixel", 7.5f, 1, 0, {arSubPixel});
  sheet.ExpectAllDistinct();
}

}  // namespace
}  // namespace evo
