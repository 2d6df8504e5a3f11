/*
 * Exercises how a form composes its child controls into its own pixels: what a change makes
 * pending, which controls then paint, and what ends up on the screen. The swatches record the
 * rectangles they paint, so a test clears the record, causes a change, pumps messages and
 * compares. Screen pixels are read from the form's window, in form coordinates, whereas recorded
 * rectangles are in the control's own. Later cases cover nested hosts, rendering without a window,
 * scrolling and deferred alignment.
 */
#include "tests/kit/ScreenPixels.h"
#include "tests/toolkit/Swatches.h"

namespace evo {
namespace {

using Composition = TEmbeddedFormTest;
using TRects = std::vector<TRect>;

constexpr TPixel kRed = 0xFFFF0000;

TEST_F(Composition, AChangeRepaintsOnlyItsVisiblePart) {
  auto* lower = Add<TSwatch>({10, 10, 110, 110});
  auto* upper = Add<TSwatchPanel>({60, 0, 160, 160});
  // What was painted while the controls were being added must not count.
  lower->Paints.clear();
  FForm->Paints.clear();

  lower->Invalidate();
  // The upper panel covers everything from x = 60, which leaves 50 by 100 of the lower control.
  // The same area is {0, 0, 50, 100} in that control's own coordinates.
  EXPECT_EQ(PendingBox(), (TRect{10, 10, 60, 110}));
  PumpMessages();
  EXPECT_EQ(lower->Paints, (TRects{{0, 0, 50, 100}}));
  EXPECT_TRUE(upper->Paints.empty());
  EXPECT_TRUE(FForm->Paints.empty());
}

TEST_F(Composition, ACoveredControlCostsNothingUntilItsCoverIsTranslucent) {
  auto* lower = Add<TSwatch>({20, 20, 40, 40});
  auto* upper = Add<TSwatch>({10, 10, 50, 50});
  lower->Invalidate();
  EXPECT_TRUE(PendingBox().IsEmpty());
  FForm->Repaint();
  EXPECT_TRUE(lower->Paints.empty());

  // Even 255 counts as translucent, so the control beneath has to be painted again. At 0 the cover
  // itself is skipped.
  upper->SetPaintAlpha(255);
  upper->Update();
  EXPECT_EQ(lower->Paints.size(), 1u);

  upper->Paints.clear();
  upper->SetPaintAlpha(0);
  upper->Update();
  EXPECT_TRUE(upper->Paints.empty());
}

TEST_F(Composition, EachRectanglePaintingSkipsWhatIsCovered) {
  auto* lower = Add<TSwatch>({0, 0, 90, 30});
  Add<TSwatch>({30, 0, 60, 30});
  // The cover cuts the visible part in two. With the flag the control paints once for each piece
  // instead of once for a box around both.
  lower->SetQuickFlag(qfPaintEachRect, true);
  lower->Paints.clear();
  lower->Repaint();
  EXPECT_EQ(lower->Paints, (TRects{{0, 0, 30, 30}, {60, 0, 90, 30}}));
}

TEST_F(Composition, AnOverlayIsPaintedLastAndHidesNothing) {
  auto* child = Add<TSwatch>({10, 10, 50, 50});
  child->Light = kRed;
  FForm->SetQuickFlag(qfOverlay, true);
  FForm->OverlayPasses.clear();
  FForm->Repaint();
  // The form paints twice, first beneath its children and then, with true, above them.
  EXPECT_EQ(FForm->OverlayPasses, (std::vector{false, true}));
  EXPECT_EQ(child->Paints.size(), 1u);
  // The child is red here, so the grey comes from the overlay pass.
  EXPECT_EQ(ReadWindowPixels(FForm->Handle()).At(10, 10), 0x808080u);
}

TEST_F(Composition, AnOpaqueWindowThatOnlyMovesTakesItsPixelsAlong) {
  auto* panel = Add<TSwatchPanel>({10, 10, 50, 50});
  panel->Light = kRed;
  panel->Repaint();
  panel->Paints.clear();
  panel->SetLeft(100);
  // Only the place it left is pending; the pixels at its new place were moved there, which is why
  // the panel records no paint.
  EXPECT_EQ(PendingBox(), (TRect{10, 10, 50, 50}));
  PumpMessages();
  EXPECT_TRUE(panel->Paints.empty());
  EXPECT_EQ(ReadWindowPixels(FForm->Handle()).At(100, 10), 0xFF0000u);
}

TEST_F(Composition, AWindowPlacedBeforeItExistsShowsWhereItWasPlaced) {
  auto* narrow = Add<TSwatchPanel>({100, 100, 160, 160});
  auto* bar = Place<TSwatchPanel>(narrow, {0, 0, 60, 10});
  bar->SetAlign(alTop);
  bar->Light = kRed;
  PumpMessages();
  // Its new parent aligns it while its window is still to be made.
  bar->SetParent(FForm.get());
  PumpMessages();
  ASSERT_EQ(bar->BoundsRect(), (TRect{0, 0, 200, 10}));
  // The point lies beyond the old width of 60, so it is red only if the window has taken the size
  // from its new parent.
  EXPECT_EQ(ReadWindowPixels(FForm->Handle()).At(150, 0), 0xFF0000u);
}

TEST_F(Composition, AHostInsideAHostPaintsItselfUntilItIsComposedAgain) {
  auto* panel = Add<TSwatchPanel>({10, 10, 50, 50});
  const auto clipsChildren = [&] { return (GetWindowLongW(panel->Handle(), GWL_STYLE) & WS_CLIPCHILDREN) != 0; };
  SetCompositionHost(panel, true);
  // As a host the panel composes its children into its own surface, so its window no longer clips
  // them out.
  EXPECT_FALSE(clipsChildren());
  panel->Light = kRed;
  panel->Repaint();
  PumpMessages();
  panel->Paints.clear();
  InvalidateAreaInHost(FForm.get(), GetLocalRect(FForm.get()));
  PumpMessages();
  // The outer form leaves the inner host's area alone: no paint is recorded, and the red from
  // before is still there.
  EXPECT_TRUE(panel->Paints.empty());
  EXPECT_EQ(ReadWindowPixels(FForm->Handle()).At(10, 10), 0xFF0000u);

  SetCompositionHost(panel, false);
  EXPECT_TRUE(clipsChildren());
  FForm->Repaint();
  // Once the panel is no host, the form's repaint includes it again.
  EXPECT_EQ(panel->Paints.size(), 1u);
}

TEST_F(Composition, ControlsInsideAWindowWithoutACanvasPaintThemselves) {
  auto* plain = Add<TQuickWinControl>({10, 10, 110, 110});
  auto* buffered = Place<TSwatch>(plain, {0, 0, 20, 20});
  auto* direct = Place<TSwatch>(plain, {20, 0, 40, 20});
  auto* panel = Place<TSwatchPanel>(plain, {40, 0, 60, 20});
  buffered->SetNoFlicker(true);
  PumpMessages();

  buffered->Light = panel->Light = kRed;
  buffered->Invalidate();
  panel->Invalidate();
  PumpMessages();
  const TWindowPixels pixels = ReadWindowPixels(FForm->Handle());
  // The plain window starts at 10, so the buffered swatch lies at x = 10 and the panel at 10 + 40
  // = 50.
  EXPECT_EQ(pixels.At(10, 10), 0xFF0000u);
  EXPECT_EQ(pixels.At(50, 10), 0xFF0000u);
  EXPECT_EQ(direct->Paints.back(), TRect()) << "It has a device context only.";
}

TEST_F(Composition, ATransparentControlOnItsOwnHasItsParentPaintFirst) {
  auto* plain = Add<TCustomControl>({0, 0, 100, 100});
  plain->SetColor(0x00FF00);
  auto* swatch = Place<TSwatch>(plain, {20, 20, 40, 40});
  swatch->SetQuickFlags({qfNoFlicker, qfTransparent, qfPaintEachRect});
  PumpMessages();
  const TWindowPixels pixels = ReadWindowPixels(FForm->Handle());
  // The swatch's own grey is at its corner. Five pixels further on it leaves a gap, and the
  // parent's green must already be there to show through.
  EXPECT_EQ(pixels.At(20, 20), 0x808080u);
  EXPECT_EQ(pixels.At(25, 20), 0x00FF00u);
}

TEST_F(Composition, TheDeviceContextSharesTheControlsOriginAndClip) {
  auto* panel = Add<TSwatchPanel>({30, 30, 80, 80});
  auto* swatch = Place<TSwatch>(panel, {10, 10, 20, 20});
  panel->SetPaintAlpha(255);
  // The fill is deliberately larger than the swatch. Its x of 5 starts at 30 + 10 + 5 = 45 on the
  // form, and the clip must cut it to columns 45 to 49 and rows 40 to 49.
  auto paintWhite = [&] { PatBlt(swatch->Canvas()->Handle(), 5, -100, 100, 200, WHITENESS); };
  swatch->OnPainted = paintWhite;
  PumpMessages();
  const TWindowPixels pixels = ReadWindowPixels(FForm->Handle());
  // The panel has an alpha of 255, which still counts as translucent, so white is tested with some
  // tolerance.
  const auto isWhite = [&](int x, int y) { return (pixels.At(x, y) & 0xFF) > 0xF0; };
  EXPECT_TRUE(isWhite(45, 40) && isWhite(49, 49));
  EXPECT_FALSE(isWhite(44, 40) || isWhite(50, 49) || isWhite(45, 39));
  // The handle and the bitmap were lent for the paint only.
  EXPECT_FALSE(swatch->Canvas()->HandleAllocated() || swatch->DIB());
}

TEST_F(Composition, APaintMayDestroyControlsOrThrow) {
  auto* first = Add<TSwatch>({0, 0, 20, 20});
  const TWatch second(Add<TSwatchPanel>({20, 0, 40, 20}));
  auto freeSecond = [&] {
    if (second) second->Free();
    first->Invalidate();
    // The invalidation above causes another paint of this control, which must not run the callback
    // again.
    first->OnPainted = nullptr;
  };
  first->OnPainted = freeSecond;
  FForm->Repaint();
  EXPECT_FALSE(second);

  auto fail = [] { throw std::runtime_error("paint"); };
  // A throw during a paint must not leave the form unable to paint, which the red pixel below
  // proves.
  first->OnPainted = fail;
  FForm->Repaint();
  first->OnPainted = nullptr;
  first->Light = kRed;
  first->Repaint();
  EXPECT_EQ(ReadWindowPixels(FForm->Handle()).At(0, 0), 0xFF0000u);
}

TEST(Rendering, NeedsNoWindowAndPutsTheControlWhereItIsAsked) {
  const auto host = CreateOwned<TSwatchPanel>();
  host->SetBounds(500, 500, 100, 100);
  SetCompositionHost(host.get(), true);
  auto* swatch = Place<TSwatch>(Place<TSwatchPanel>(host.get(), {10, 10, 90, 90}), {5, 5, 10, 10});
  swatch->Light = kRed;

  TDIB bitmap(20, 20);
  // The swatch's corner is placed at (3, 4). The pixel to its left is neither red nor empty, as
  // the parents behind the swatch are rendered too.
  RenderHostToDIB(swatch, bitmap, 3, 4);
  EXPECT_EQ(bitmap.GetPixel(3, 4), kRed);
  EXPECT_NE(bitmap.GetPixel(2, 4), kRed);
  EXPECT_NE(bitmap.GetPixel(2, 4), 0u);
  // The clip set for rendering is undone afterwards.
  EXPECT_EQ(bitmap.GetClip(), bitmap.GetBounds());
  EXPECT_FALSE(host->HandleAllocated());

  TDIB alone(20, 20);
  RenderControlToDIBmp(swatch, alone, 3, 4);
  EXPECT_EQ(alone.GetPixel(3, 4), kRed);
  // Rendered alone, the swatch brings no parent along, so its neighbour stays empty.
  EXPECT_EQ(alone.GetPixel(2, 4), 0u);
}

TEST_F(Composition, ACopyIsPaintedInChildOrderWithoutTheList) {
  auto* lower = Add<TSwatch>({20, 20, 40, 40});
  Add<TSwatch>({10, 10, 50, 50})->Light = kRed;
  FForm->ControlState().Include(csPaintCopy);
  TDIB bitmap(60, 60);
  RenderHostToDIB(FForm.get(), bitmap);
  // The control is hidden under the red one and would be skipped on the screen; a copy paints it
  // in full and then covers it.
  EXPECT_EQ(lower->Paints, (TRects{{0, 0, 20, 20}}));
  EXPECT_EQ(bitmap.GetPixel(20, 20), kRed);
}

TEST_F(Composition, WhatIsPaintedOverAScrolledControlStaysPut) {
  auto* box = Add<TSwatchPanel>({20, 20, 120, 120});
  Place<TSwatch>(box, {0, 0, 100, 300});
  // One opaque, which leaves a visible part that is no rectangle; one translucent, which hides nothing.
  TControl* const covers[] = {Add<TSwatchPanel>({100, 100, 160, 160}), Add<TSwatchPanel>({0, 0, 30, 30})};
  SetPaintAlpha(covers[1], 128);
  for (TControl* cover : covers) {
    // Raising the box first and then one cover leaves the other cover behind the box, so each is
    // tried alone.
    box->BringToFront();
    cover->BringToFront();
    PumpMessages();
    for (const TScrollFlags flags : {TScrollFlags{sfKeepUpdateRegion}, {}}) {
      ScrollControlRect(box, GetLocalRect(box), 0, -7, flags);
      ScrollChildren(box, 0, -7);
      PumpMessages();
      const TWindowPixels scrolled = ReadWindowPixels(FForm->Handle());
      FForm->Repaint();
      // The moved pixels must equal a complete repaint; a cover's pixels dragged along with the
      // content would differ.
      EXPECT_TRUE(scrolled == ReadWindowPixels(FForm->Handle())) << flags.Bits();
    }
  }
}

TEST_F(Composition, ScrollingMovesThePixelsAndPaintsOnlyTheGap) {
  auto* box = Add<TSwatchPanel>({20, 20, 120, 120});
  auto* content = Place<TSwatch>(box, {0, 0, 100, 300});
  auto* inner = Place<TSwatchPanel>(box, {10, 50, 40, 80});
  auto* pinned = Place<TSwatch>(box, {400, 0, 420, 20});
  pinned->SetNoScroll(true);
  inner->Light = kRed;
  PumpMessages();
  // The pinned control at x = 400 does not scroll and therefore adds nothing to the extents.
  EXPECT_EQ(box->GetControlExtents(), (TRect{0, 0, 100, 300}));

  const auto scroll = [&](TScrollFlags flags) {
    // The first call moves the pixels and the second the controls; the picture agrees with the
    // layout only after both.
    ScrollControlRect(box, GetLocalRect(box), 0, -7, flags);
    ScrollChildren(box, 0, -7);
  };
  const auto showsAFreshPaint = [&] {
    PumpMessages();
    const TWindowPixels scrolled = ReadWindowPixels(FForm->Handle());
    FForm->Repaint();
    return scrolled == ReadWindowPixels(FForm->Handle());
  };
  scroll({sfKeepUpdateRegion});
  // Moving up by 7 opens a gap of 7 rows at the bottom of the box, 113 to 120 on the form.
  EXPECT_EQ(PendingBox(), (TRect{20, 113, 120, 120}));
  EXPECT_TRUE(showsAFreshPaint());

  for (const TScrollFlags flags : {TScrollFlags{sfKeepUpdateRegion}, {sfInvalidate}, {}}) {
    // The new colour makes the pixels on the screen stale. With flags the change is pending before
    // the scroll and has to survive it; without flags it is announced afterwards.
    inner->Light ^= 0xFF;
    if (!flags.IsEmpty()) inner->Invalidate();
    scroll(flags);
    if (flags.IsEmpty()) inner->Invalidate();
    EXPECT_TRUE(showsAFreshPaint()) << flags.Bits();
  }
  // Four scrolls of -7 make -28, which takes the inner panel from 50 to 22 and leaves the pinned
  // control at 0.
  EXPECT_EQ(std::tuple(content->Top(), inner->Top(), pinned->Top()), std::tuple(-28, 22, 0));
}

TEST_F(Composition, AHostAlignUpdateDefersTheLayoutAndTheListUntilItEnds) {
  auto* panel = Add<TSwatchPanel>({0, 0, 100, 100});
  auto* bar = Place<TSwatch>(panel, {0, 50, 10, 60});
  ASSERT_TRUE(PaintListUsable(FForm.get()));

  BeginHostAlignUpdate(panel);
  bar->SetAlign(alTop);
  // The alignment is only noted: the bar stays at 50, and the list cannot be used while its layout
  // is out of date.
  EXPECT_EQ(bar->Top(), 50);
  EXPECT_FALSE(PaintListUsable(FForm.get()));
  EndHostAlignUpdate(panel);

  EXPECT_EQ(bar->BoundsRect(), (TRect{0, 0, 100, 10}));
  EXPECT_TRUE(PaintListUsable(FForm.get()));
  bar->Light = kRed;
  bar->Invalidate();
  PumpMessages();
  // The bar has moved from 50 to the top, so a red pixel there shows that the rebuilt list has its
  // new place.
  EXPECT_EQ(ReadWindowPixels(FForm->Handle()).At(0, 0), 0xFF0000u);
}

}  // namespace
}  // namespace evo
