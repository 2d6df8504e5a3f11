/*
 * Drives a push button through real mouse, key and touch input and checks its state, clicks, hover
 * effect and glyphs. ButtonTest makes the fixture's button spring back, and tests that need a
 * toggle turn StayDown on again. ButtonEffectTest adds a fade with two speeds and counts the steps
 * of the manual clock until it rests. ButtonGlyphTest gives each cell of a strip its own colour,
 * so that one pixel tells which cell was drawn. Several tests end by checking that no clock
 * callback is left behind.
 */
#include "classlib/ScopeExit.h"
#include "graphics/BmpLists.h"
#include "tests/kit/FakeTouch.h"
#include "tests/widgets/ButtonFixture.h"
#include "toolkit/Painting.h"

namespace evo {
namespace {

class ButtonTest : public TButtonFixture<TQuickBtn> {
 protected:
  ButtonTest() { FButton->SetStayDown(false); }
};

TEST_F(ButtonTest, IsDownOnlyWhilePressedAndInsideAndClicksThere) {
  MoveMouse(Inside());
  PressMouse();
  EXPECT_TRUE(FButton->Down());
  EXPECT_EQ(FButton->Value(), 1);
  MoveMouse(Outside());
  EXPECT_FALSE(FButton->Down());
  ReleaseMouse();
  EXPECT_EQ(FClicks, 0);

  // Both presses of a double-click count, so a quick user loses no click.
  DoubleClickAt(Inside());
  EXPECT_EQ(FClicks, 2);
  EXPECT_FALSE(FButton->Down());
  ClickAt(Inside(), mbRight);
  EXPECT_EQ(FClicks, 2);
}

TEST_F(ButtonTest, OptionsDecideWhenItClicksAndWhetherItRises) {
  // ClicksAtPress is counted while the mouse button is still held and Clicks after the release, so
  // a direct click shows 1 in both. In "toggle taken back" the pointer leaves before the release,
  // and the button returns to the state it started in.
  const struct {
    const char* Name;
    TTransBtnOptions Options;
    bool StayDown, StartsDown, LeavesBeforeRelease;
    int ClicksAtPress, Clicks;
    bool EndsDown;
  } cases[] = {
      {"toggles on", {}, true, false, false, 0, 1, true},
      {"toggles off", {}, true, true, false, 0, 1, false},
      {"toggle taken back", {}, true, true, true, 0, 0, true},
      {"direct", {tbDirectClick}, false, false, false, 1, 1, false},
      {"direct toggle", {tbDirectClick}, true, false, true, 1, 1, true},
      {"no release", {tbNoRelease}, true, true, false, 0, 0, true},
      {"no lost focus", {tbNoLostFocus}, true, false, true, 0, 1, true},
      {"on over", {tbOnOver}, false, false, false, 0, 1, true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Name);
    FClicks = 0;
    FButton->SetOptions(test.Options);
    FButton->SetStayDown(test.StayDown);
    // Comes after the count is cleared, so the check at the press also shows that setting the
    // state in code is no click.
    FButton->SetDown(test.StartsDown);
    MoveMouse(Inside());
    PressMouse();
    EXPECT_EQ(FClicks, test.ClicksAtPress);
    if (test.LeavesBeforeRelease) MoveMouse(Outside());
    ReleaseMouse();
    EXPECT_EQ(FClicks, test.Clicks);
    EXPECT_EQ(FButton->Down(), test.EndsDown);
  }
}

TEST_F(ButtonTest, AReleaseWithoutItsPressIsNoClick) {
  MoveMouse(Outside());
  PressMouse();
  // The press went to the form, which holds the mouse. Letting go of it lets the button notice the
  // pointer while the mouse button is still down.
  ReleaseCapture();
  MoveMouse(Inside());
  ASSERT_TRUE(FButton->Hot());
  ReleaseMouse();
  EXPECT_EQ(FClicks, 0);
}

TEST_F(ButtonTest, LosingTheMouseTakesThePressBack) {
  FButton->SetStayDown(true);
  MoveMouse(Inside());
  PressMouse();
  // The press would have toggled the button down for good. Without the mouse it falls back to up,
  // and the release that follows means nothing to it.
  ReleaseCapture();
  ReleaseMouse();
  EXPECT_FALSE(FButton->Down());

  PressMouse();
  FButton->SetEnabled(false);
  ReleaseMouse();
  EXPECT_FALSE(FButton->Down());
  EXPECT_EQ(FClicks, 0);

  // As a handler does that opens a dialog.
  auto takeMouse = [](TObject*) { ReleaseCapture(); };
  FButton->SetEnabled(true);
  FButton->SetStayDown(false);
  FButton->SetOption(tbDirectClick, true);
  FButton->OnClick = takeMouse;
  // With a direct click the handler runs inside the press and gives the mouse away, so the button
  // must be up before any release.
  PressMouse();
  EXPECT_FALSE(FButton->Down());
  ReleaseMouse();
}

TEST_F(ButtonTest, AClickMayDestroyIt) {
  auto destroy = [&](TObject*) { FButton->Free(); };
  for (const bool direct : {false, true}) {
    // The first pass destroys the fixture's button, which empties the watch, so the second needs a
    // new one. The passes differ in whether the button dies during the release or during the
    // press.
    if (!FButton) FButton = Place<TQuickBtn>(FForm.get(), Bounds(60, 60, 120, 24));
    FButton->SetFXType(FX_Blend);
    FButton->SetOption(tbDirectClick, direct);
    FButton->OnClick = destroy;
    ClickAt(Inside());
    EXPECT_FALSE(FButton);
    EXPECT_EQ(FClock.CallbackCount(), 0);
  }
}

TEST_F(ButtonTest, TheValueIsTheStateAndChoosesTheCaption) {
  auto name = [](TObject*, int value, std::wstring& text) { text = value ? L"On" : L"Off"; };
  FButton->OnGetText = name;
  FButton->BeginLoading();
  // The end of loading makes the button ask the handler for its caption, before any value has been
  // set.
  FButton->EndLoading();
  EXPECT_EQ(FButton->Caption(), L"Off");
  FButton->SetValue(7);
  EXPECT_EQ(FButton->Caption(), L"On");
  EXPECT_EQ(FClicks, 0);
  // The first reset brings the button up and counts as a click. The second finds nothing to
  // change.
  FButton->ResetToDefault();
  FButton->ResetToDefault();
  EXPECT_FALSE(FButton->Down());
  EXPECT_EQ(FClicks, 1);
}

TEST_F(ButtonTest, AcceleratorsNeedAnAccelKey) {
  FButton->SetCaption(L"&Go");
  SetFocus(FForm->Handle());
  TypeText(L"g");
  EXPECT_EQ(FClicks, 0);
  FButton->SetAccelKey('x');
  // Once the button has an accelerator key, the caption's letter works too: g and x click, y does
  // not.
  TypeText(L"gxy");
  EXPECT_EQ(FClicks, 2);

  FButton->SetStayDown(true);
  // The key is not released in between, as when it repeats. Two toggles would leave the button up.
  PressKey('X');
  PressKey('X');
  ReleaseKey('X');
  EXPECT_EQ(FClicks, 3) << "a repeat is no second press";
  EXPECT_TRUE(FButton->Down());
}

TEST_F(ButtonTest, ATouchClicksOnceAndFlashesTheHoverEffect) {
  TFakeTouch touch;
  FButton->ControlStyle().Include(csTouch);
  FButton->SetFXType(FX_Blend);
  FButton->SetFXWhen(FX_OnOver);
  touch.Send(*FForm, {TouchInput(1, TOUCHEVENTF_DOWN, Inside())});
  EXPECT_TRUE(FButton->Down());
  touch.Send(*FForm, {TouchInput(1, TOUCHEVENTF_UP, Inside())});
  // Windows follows a touch with mouse messages of its own. Marked as touch, they must not add a
  // second click.
  FButton->MouseDown(mbLeft, {ssLeft, ssTouch}, 5, 5);
  FButton->MouseUp(mbLeft, {ssTouch}, 5, 5);
  EXPECT_EQ(FClicks, 1);
  EXPECT_FALSE(FButton->Hot());

  float peak = 0;
  // A finger does not hover, so the effect is played once instead: it must reach 1 and be back at
  // 0 within these frames.
  for (int frame = 0; frame < 1000; ++frame, FClock.Step()) peak = std::max(peak, FButton->EffectFraction());
  EXPECT_EQ(peak, 1);
  EXPECT_EQ(FButton->EffectFraction(), 0);
}

TEST_F(ButtonTest, APreciseHitTestFollowsTheOutline) {
  FButton->SetAllCorners(BC_Rounded_Full);
  // With a corner radius of half the height, 12, the point {1, 1} lies about 15.6 from the
  // corner's centre at {12, 12} and so outside the outline. It clicks only until the precise test
  // is on. {3, 12} is 9 from that centre, inside.
  ClickAt(FButton->ClientToScreen({1, 1}));
  FButton->SetPreciseHitTest(true);
  ClickAt(FButton->ClientToScreen({1, 1}));
  EXPECT_EQ(FClicks, 1);
  ClickAt(FButton->ClientToScreen({3, 12}));
  EXPECT_EQ(FClicks, 2);
}

// The effect

class ButtonEffectTest : public ButtonTest {
 protected:
  ButtonEffectTest() {
    FButton->SetFXType(FX_Blend);
    // Full speed covers the whole range in one step, so the effect rises by 1/4 a step and falls
    // by 1/8.
    FButton->SetFXAttack(kMaxFXSpeed / 4);
    FButton->SetFXRelease(kMaxFXSpeed / 8);
  }

  float Fraction() const { return FButton->EffectFraction(); }
};

TEST_F(ButtonEffectTest, FollowsThePointerAtItsTwoSpeedsAndThenRests) {
  FButton->SetFXWhen(FX_OnOver);
  MoveMouse(Inside());
  // The change itself takes the first step, without waiting for the clock. That is why the fall of
  // eight steps below needs only seven more.
  EXPECT_EQ(Fraction(), 0.25f);
  // Two periods pass in one leap and count as two steps, so progress follows the time and not the
  // number of callbacks.
  FClock.Leap(2);
  EXPECT_EQ(Fraction(), 0.75f);
  EXPECT_EQ(FClock.StepUntilIdle(), 1);
  MoveMouse(Outside());
  EXPECT_EQ(FClock.StepUntilIdle(), 7);
  EXPECT_EQ(Fraction(), 0);
}

TEST_F(ButtonEffectTest, BlinksForAsLongAsTheButtonIsDown) {
  FButton->SetFXBlink(FX_BlinkOnPress);
  FButton->SetDown(true);
  // The press gives 1/4, three steps bring it to 1 and eight take it down to 0. The blink then
  // starts over.
  FClock.Step(3 + 8);
  EXPECT_EQ(Fraction(), 0);
  FClock.Step(4);
  EXPECT_EQ(Fraction(), 1);
  // Six steps down leave 1 - 6/8 = 1/4, from where two more would do. The eight counted below are
  // a whole fall from 1.
  FClock.Step(6);
  FButton->SetDown(false);
  EXPECT_EQ(FClock.StepUntilIdle(), 8) << "a release falls all the way";
}

TEST_F(ButtonEffectTest, JumpsWhenNobodyWouldSeeIt) {
  FButton->SetDown(true);
  FClock.StepUntilIdle();
  FButton->SetEnabled(false);
  EXPECT_EQ(Fraction(), 0);
  FButton->SetEnabled(true);
  FClock.StepUntilIdle();

  FButton->Hide();
  FButton->SetDown(true);
  EXPECT_EQ(Fraction(), 1);
  // With this option a hidden button animates as a visible one does.
  FButton->SetOption(tbHiddenAnim, true);
  FButton->SetDown(false);
  EXPECT_EQ(FClock.StepUntilIdle(), 7);

  const TStillLook still;
  FButton->SetDown(true);
  EXPECT_EQ(Fraction(), 1);
  FButton->BlinkEffect();
  EXPECT_EQ(Fraction(), 0);
  EXPECT_EQ(FClock.CallbackCount(), 0);
}

TEST_F(ButtonEffectTest, HighVisibilityHoldsItUp) {
  SetGlobalHighVisibility(true);
  // The setting is global, so it must not outlast this test.
  const TScopeExit restore([] { SetGlobalHighVisibility(false); });
  const TStillLook still;
  FButton->SetFXWhen(FX_OnDemand);
  FButton->SetDown(true);
  // Asks the effect to fall, but while the button is down high visibility keeps it at 1.
  FButton->StartEffect(false);
  EXPECT_EQ(Fraction(), 1);
  FButton->SetDown(false);
  EXPECT_EQ(Fraction(), 0);
  // Now it is held even while the button is up, where a blink would otherwise end at 0.
  FButton->SetHighVisibility(HV_Always);
  FButton->BlinkEffect();
  EXPECT_EQ(Fraction(), 1);
}

TEST_F(ButtonTest, TheArrowsSpinRunsOutWithoutAnEffect) {
  // The arrow's spin shrinks by a factor of 100 in 650 ms, so a factor of 4096 takes ln 4096 / ln
  // 100 = 1.806 times as long, 1174 ms. The result is a whole number of periods, hence the
  // tolerance.
  FButton->SetOption(tbDownArrow, true);
  FButton->SetDown(true);
  // From 1 to 1/4096 at a hundredth in 650 ms.
  EXPECT_NEAR(FClock.StepUntilIdle() * TManualClock::kPeriodMs, 1174, 2 * TManualClock::kPeriodMs);
  EXPECT_EQ(FButton->EffectFraction(), 0);
}

// Glyphs

class ButtonGlyphTest : public ButtonTest {
 protected:
  // The first two cells differ only in blue, 0x10 and 0xF0, so a fade caught half way shows 0x80.
  static constexpr TPixel kCells[] = {0xFF000010, 0xFF0000F0, 0xFF003000, 0xFF400000};

  ButtonGlyphTest() {
    FStrip.SetILCount(4);
    for (int cell = 0; cell < 4; ++cell) FStrip.FillRect(FStrip.GetCellRect(cell), kCells[cell]);
    FButton->SetStyle(FS_Bitmap);
  }

  /// 0 where the button paints nothing.
  static TPixel Shown(TControl* button) {
    TDIB picture(button->Width(), button->Height());
    RenderControlToDIBmp(button, picture);
    return picture.GetPixel(button->Width() / 2, button->Height() / 2);
  }

  TDIBmp FStrip{40, 8};
};

TEST_F(ButtonGlyphTest, EachStateHasItsCell) {
  FButton->SetOptions({tbAutoSize, tbHasDownGlyph, tbHasDisabledGlyph, tbHasOnOverGlyph});
  FButton->SetGlyph(&FStrip);
  EXPECT_EQ(FButton->BoundsRect(), Bounds(60, 60, 10, 8));
  EXPECT_EQ(Shown(FButton), kCells[0]);
  // The states pile up from here: the button is still hovered when it is pressed. Pressed wins
  // over hovered, and disabled over both.
  FButton->SetHot(true);
  EXPECT_EQ(Shown(FButton), kCells[3]);
  FButton->SetDown(true);
  EXPECT_EQ(Shown(FButton), kCells[1]);
  FButton->SetEnabled(false);
  EXPECT_EQ(Shown(FButton), kCells[2]);
  FButton->SetFXType(FX_Blend);
  EXPECT_EQ(Shown(FButton), kCells[2]);

  FButton->SetEnabled(true);
  FButton->SetFXAttack(kMaxFXSpeed / 2);
  FClock.StepUntilIdle();
  FButton->SetDown(true);
  EXPECT_NEAR(Shown(FButton) & 0xFF, 0x80, 1);

  FButton->SetFXType(FX_None);
  FButton->SetOptions({tbHasOnOverGlyph});
  FButton->SetILIndex(2);
  EXPECT_EQ(Shown(FButton), kCells[3]) << "the hover cell stands in for the pressed one";
}

TEST_F(ButtonGlyphTest, ATransparentButtonShrinksToItsGlyphButKeepsItsReach) {
  const TPoint corner = FButton->ClientToScreen({1, 1});
  FButton->SetOptions({tbTransparent});
  FButton->SetGlyph(&FStrip);
  // The glyph is centred in the old bounds: 60 + (120 - 10) / 2 = 115 and 60 + (24 - 8) / 2 = 68.
  // The click below lands on the old corner, outside these bounds, and still counts.
  EXPECT_EQ(FButton->BoundsRect(), Bounds(115, 68, 10, 8));
  ClickAt(corner);
  EXPECT_EQ(FClicks, 1);
}

TEST_F(ButtonGlyphTest, ABorrowedStripGoesWithItsOwner) {
  auto list = CreateOwned<TDIBmpList>();
  list->SetGlyph(&FStrip);
  FButton->SetBmpList(list.get());
  auto middle = CreateOwned<TQuickBtn>();
  const auto last = CreateOwned<TQuickBtn>();
  middle->SetSourceButton(FButton);
  // This would close a ring, as middle already borrows from FButton. The strip from the list must
  // stay in force all the same.
  FButton->SetSourceButton(middle.get());
  last->SetSourceButton(middle.get());
  last->SetOptions({tbAutoSize});
  last->BeginLoading();
  last->EndLoading();
  // Removes the link between last and FButton. The last button must still reach the strip.
  middle.reset();

  last->SetDown(true);
  // Has no effect while the strip is borrowed: the source's four cells count.
  last->SetNumGlyphs(2);
  EXPECT_EQ(last->Width(), 10);
  EXPECT_EQ(last->NumGlyphs(), 4);
  EXPECT_EQ(Shown(last.get()), kCells[1]) << "the source's order of cells holds";
  list.reset();
  EXPECT_EQ(Shown(FButton), 0u);
  FButton->Free();
  EXPECT_EQ(Shown(last.get()), 0u);
}

}  // namespace
}  // namespace evo
