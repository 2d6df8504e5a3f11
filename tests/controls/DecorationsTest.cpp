// The paint box, the bevel and the bordered control.

#include <gtest/gtest.h>

#include "controls/QuickBorderedControl.h"
#include "controls/QuickPaintBox.h"
#include "controls/VectorBevel.h"
#include "tests/kit/Gallery.h"
#include "tests/kit/RealInput.h"
#include "tests/kit/ScreenPixels.h"
#include "tests/toolkit/Swatches.h"

namespace evo {
namespace {

using PaintBoxTest = TEmbeddedFormTest;
using BevelTest = TEmbeddedFormTest;
using BorderedControlTest = TEmbeddedFormTest;

constexpr TRect kPlace = Bounds(20, 20, 40, 30);

// Metrics for a display with the given multiple of the base resolution, so that tests don't depend
// on the real screen.
TDispMetrics MetricsAt(int scale) {
  TDispMetrics metrics;
  metrics.SetPPI(TDispMetrics::kBasePPI * scale, TDispMetrics::kBasePPI);
  return metrics;
}

// A double border is two pixels wide here, so a box at (20, 20) reaches out to (18, 18), while
// (17, 18) must keep the form's own colour.
TEST_F(PaintBoxTest, ItsBorderGivesTheOwnerRoomOutsideTheBounds) {
  const TWindowPixels bare = ReadWindowPixels(FForm->Handle());
  auto* box = Add<TQuickPaintBox>(kPlace);
  // Fills far more than the box and its border, so the painted area shows where the clipping lies.
  auto flood = [&](TObject*) { box->DIB()->FillRect({-9, -9, 99, 99}, 0xFF00FF00); };
  box->OnPaint = flood;
  box->SetBorderStyle(bsDouble);
  PumpMessages();
  EXPECT_EQ(box->GetRect_Opacity(), (TRect{-2, -2, 42, 32}));
  EXPECT_EQ(ReadWindowPixels(FForm->Handle()).At(18, 18), 0x00FF00u);
  EXPECT_EQ(ReadWindowPixels(FForm->Handle()).At(17, 18), bare.At(17, 18));

  // Without the border, the strip outside the bounds has to be repainted by the form, or green
  // would be left at (18, 18).
  box->SetBorderStyle(bsNone);
  PumpMessages();
  EXPECT_EQ(ReadWindowPixels(FForm->Handle()).At(18, 18), bare.At(18, 18));
}

TEST(PaintBox, ItsBorderFollowsTheScale) {
  const TDispMetrics metrics = MetricsAt(4);
  // With a line width of 1, the expectation below couldn't tell a scaled border from a fixed one.
  ASSERT_GT(metrics.ThinLineWidth, 1);
  const auto box = CreateOwned<TQuickPaintBox>();
  box->SetBorderStyle(bsDouble);
  SetControlDispMetrics(box.get(), metrics);
  box->ScaleBy(4, 1);
  EXPECT_EQ(box->GetRect_Outside(), RectInflated(TRect{0, 0, 256, 256}, 2 * metrics.ThinLineWidth));
}

// The bevel lies exactly over a swatch. The click at its centre has to reach the swatch, even in
// the opaque style.
TEST_F(BevelTest, OnlyThePlainStyleIsOpaqueAndNoneTakesTheMouse) {
  auto* below = Add<TSwatch>(kPlace);
  auto* bevel = Add<TVectorBevel>(kPlace);
  int clicks = 0;
  auto count = [&](TObject*) { ++clicks; };
  below->OnClick = count;

  bevel->SetStyle(VB_Plain);
  EXPECT_EQ(bevel->GetRect_Opacity(), GetLocalRect(bevel));
  ClickAt(CenterOf(*bevel));
  EXPECT_EQ(clicks, 1);

  // A single bevel isn't opaque, so the swatch beneath must be painted and show through. The mask
  // drops the alpha byte, which the window's pixels lack.
  bevel->SetStyle(VB_Single);
  PumpMessages();
  EXPECT_EQ(ReadWindowPixels(FForm->Handle()).At(20, 20), below->Light & 0xFFFFFF);
}

TEST(BevelGallery, Styles) {
  // Indexed by the value of the style, so the names must keep the order of the enumerators.
  const wchar_t* const names[] = {L"Single",           L"OpaqueSingle", L"Plain",         L"ShadowSplit_Up",
                                  L"ShadowSplit_Down", L"PlainRounded", L"OpaqueDouble",  L"DoubleRounded",
                                  L"SingleRounded",    L"RoundedTop",   L"RoundedBottom", L"RoundedGradient"};
  TGallerySheet sheet("bevels", {112, 48}, 6);
  for (int style = VB_OpaqueSingle; style <= VB_PlainRoundedGradient; ++style) {
    // Captures the loop's style by reference, so the lambda may only be called during its own turn
    // of the loop.
    sheet.Add(names[style], [&](TDIB& dib, int scale) {
      const TDispMetrics metrics = MetricsAt(scale);
      const auto bevel = CreateOwned<TVectorBevel>();
      SetControlDispMetrics(bevel.get(), metrics);
      bevel->SetColor(0xB8AC9C);
      bevel->SetStyle(TVectorBevelStyle(style));
      // The empty and the one pixel size only have to be survived. The background is filled again
      // before each, so the sheet keeps just the last one, which with its margins of 8 fills the
      // cell of 112 by 48.
      for (const TSize size : {TSize{0, 0}, {1, 1}, {96 * scale, 32 * scale}}) {
        dib.FillRect(dib.GetBounds(), TGallerySheet::kDefaultBackground);
        bevel->SetBounds(0, 0, size.Width, size.Height);
        RenderControlToDIBmp(bevel.get(), dib, 8 * scale, 8 * scale);
      }
    });
  }
  sheet.ExpectAllDistinct();
}

// An ordinary control keeps its full 40 by 30 as content. As a host it gives up two pixels on each
// side for a double border, which leaves 36 by 26, but nothing for a raised one.
TEST_F(BorderedControlTest, OnlyAHostHasItsBorderOutsideTheClientArea) {
  auto* control = Add<TQuickBorderedControl>(kPlace);
  control->SetBorderStyle(bsSingle);
  EXPECT_EQ(control->GetContentRect(), (TRect{0, 0, 40, 30}));

  SetCompositionHost(control, true);
  control->SetBorderStyle(bsDouble);
  const HWND window = control->Handle();
  EXPECT_EQ(control->GetContentRect(), (TRect{0, 0, 36, 26}));
  // Setting the same style again must not recreate the window, so the handle stays the same.
  control->SetBorderStyle(bsDouble);
  EXPECT_EQ(control->Handle(), window);
  control->SetBorderStyle(bsRaised);
  EXPECT_EQ(control->GetContentRect(), (TRect{0, 0, 40, 30}));
}

TEST_F(BorderedControlTest, TheBevelFollowsTheParentsColourAndTakesTheMouse) {
  auto* control = Add<TSwatchOf<TQuickBorderedControl>>(kPlace);
  SetCompositionHost(control, true);
  control->SetBorderStyle(bsDouble);
  // The second colour shows that the bevel is drawn again when the parent changes under an
  // existing window.
  for (const TColor color : {0x808080, 0x4080C0}) {
    FForm->SetColor(color);
    PumpMessages();
    TColorShade shade;
    shade.Init(color, kDefaultBevelDepth);
    const TWindowPixels pixels = ReadWindowPixels(control->Handle());
    // Pixels are read from the window's corner, so rows 0 and 29 are the outermost of the border
    // and (2, 2) is the first of the client area. TColor keeps red in its low byte and the pixels
    // keep blue there, hence the swap.
    EXPECT_EQ(pixels.At(9, 0), SwapRedBlue(shade.Darker));
    EXPECT_EQ(pixels.At(9, 1), 0u);
    EXPECT_EQ(pixels.At(2, 2), control->Light & 0xFFFFFF);
    EXPECT_EQ(pixels.At(9, 29), SwapRedBlue(shade.Lighter));
  }

  TPoint pressed;
  auto note = [&](TObject*, TMouseButton, TShiftState, int x, int y) { pressed = {x, y}; };
  control->OnMouseDown = note;
  // Two pixels left of the client area is the border's outer column. The press is still reported,
  // with a negative x.
  ClickAt(control->ClientToScreen({-2, 5}));
  EXPECT_EQ(pressed, (TPoint{-2, 5}));
}

}  // namespace
}  // namespace evo
