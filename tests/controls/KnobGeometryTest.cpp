/*
 * Checks the knob's geometry and derived colours by calling the wheel directly and reading back
 * numbers, mostly without painting. The fixture supplies a wheel on a form, and the tests change
 * its angles, bounds or options before they ask for values, arcs, zones or rectangles. Positions
 * are relative to the wheel, whose circle has the smaller side as its diameter and lies at the top
 * of bounds that are too tall.
 */
#include "support/ColorTools.h"
#include "tests/controls/WheelTest.h"

namespace evo {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

class KnobGeometry : public TWheelTest<> {
 protected:
  // Equal angles make a full turn that starts and ends at the bottom.
  void MakeFullCircle() {
    FWheel->SetStartAngle(1.5f * kPi);
    FWheel->SetEndAngle(1.5f * kPi);
  }
  // Calls the handler itself, so no window messages are involved, and returns the value that the
  // angle of the point stands for.
  int RightClick(int x, int y) {
    FWheel->MouseDown(mbRight, {}, x, y);
    return Value();
  }
};

TEST_F(KnobGeometry, ARightClickReadsTheAngleAroundThePaintedCentre) {
  SetRange(0, 100, 0);
  EXPECT_EQ(RightClick(20, 0), 50);
  EXPECT_EQ(RightClick(0, 20), 21);
  EXPECT_EQ(RightClick(18, 40), 100) << "the gap counts as the end";

  MakeFullCircle();
  // In each of these sizes the circle is 41 across with its middle in row 20, so ten pixels left
  // and right of it are a quarter and three quarters of the turn.
  for (const TSize size : {TSize{41, 41}, TSize{81, 41}, TSize{41, 81}}) {
    FWheel->SetBounds(0, 0, size.Width, size.Height);
    EXPECT_EQ(RightClick(size.Width / 2 - 10, 20), 25);
    EXPECT_EQ(RightClick(size.Width / 2 + 10, 20), 75);
  }
}

TEST_F(KnobGeometry, TheOptionsSayWhereTheFillBegins) {
  MakeFullCircle();
  const struct {
    TWheelOptions Options;
    float FromInPi, ToInPi;
  } fills[] = {
      {{}, 1.5f, 1}, {{wwCentered, wwRight}, 0.5f, 1}, {{wwRight}, 1, -0.5f}, {{wwEndless, wwCentered}, 0.9f, 1.1f}};
  for (const auto& fill : fills) {
    FWheel->SetOptions(fill.Options);
    // A quarter of the full turn is 0.5 pi, taken downwards from 1.5 pi, so the position lies at
    // pi. The plain fill comes from the start, the centred one from 0.5 pi and the right one runs
    // on to -0.5 pi. An endless fill ignores the centring and spans 0.1 pi to both sides of the
    // position.
    const TFillArc arc = FWheel->GetFillArc(0.25, 0.1f * kPi);
    EXPECT_NEAR(arc.From / kPi, fill.FromInPi, 1e-5);
    EXPECT_NEAR(arc.To / kPi, fill.ToInPi, 1e-5);
  }
}

TEST_F(KnobGeometry, ThePreciseHitTestIsRoundAndStretchedByTheHotSides) {
  const auto hits = [&](int x, int y) { return FForm->ControlAtPos({60 + x, 60 + y}, false) == FWheel; };
  EXPECT_TRUE(hits(2, 2));
  FWheel->SetPreciseHitTest(true);
  EXPECT_FALSE(hits(2, 2));
  EXPECT_TRUE(hits(0, 20));
  EXPECT_FALSE(hits(-3, 20));
  // The circle becomes an ellipse with half axes of 24 and 20. At (-3, 20) the point is 23 out and
  // inside; at (-3, 8) it is also 12 up, and 0.92 + 0.36 exceeds 1.
  FWheel->SetHotSideX(4);
  EXPECT_TRUE(hits(-3, 20));
  EXPECT_FALSE(hits(-3, 8));
}

TEST_F(KnobGeometry, TheIncrementZonesAreThoseOfTheDrawnCircle) {
  AddOptions({wwIncMode});
  FWheel->SetBounds(0, 0, 40, 100);
  FWheel->SetHotSideY(4);
  // The zones begin two rows inside the circle of 40, whatever the height of 100, and count one
  // more step for each row further out: 2 - y above and 37 - y below.
  for (const auto& [y, count] : {std::pair(-4, 6), {1, 1}, {2, 0}, {37, 0}, {38, -1}, {43, -6}}) {
    EXPECT_EQ(FWheel->GetIncZone(y), count) << y;
  }
}

TEST_F(KnobGeometry, ScalingKeepsTheParityOfTheWidth) {
  // Sizes of 30 and 29 would become 45 and 43.5, but an even width must stay even and an odd one
  // odd, so they give 44 and 45. The hot side of 7.5 is cut to 7.
  for (const auto& [size, scaled] : {std::pair(30, 44), {28, 42}, {29, 45}}) {
    FWheel->SetBounds(0, 0, size, size);
    FWheel->SetHotSideX(5);
    FWheel->ScaleBy(3, 2);
    EXPECT_EQ(FWheel->BoundsRect(), Bounds(0, 0, scaled, scaled));
    EXPECT_EQ(FWheel->HotRect(), (TRect{-7, 0, scaled + 7, scaled}));
  }
}

TEST_F(KnobGeometry, ARaisedCapSinksToTheKnobsSize) {
  FWheel->SetVectorOptions({vwRaiseCap});
  FWheel->SetCapSize(1.2f);
  FWheel->SetBounds(0, 0, 30, 30);
  // The cap would be 30 x 1.2 = 36 wide. The 6 pixels that stick out become the dent, as a share
  // of those 36.
  EXPECT_FLOAT_EQ(FWheel->DentSize(), 6.0f / 36);
}

TEST_F(KnobGeometry, TheRailFollowsTheParentAndTheOutlineTheRail) {
  FWheel->SetVectorOptions({vwAutoRailColor});
  FForm->SetColor(clWhite);
  EXPECT_EQ(FWheel->RailColor(), 0xF8F8F8u);
  EXPECT_EQ(FWheel->GearShadeA(), 0xFFABABABu);
  EXPECT_NEAR(ColorLuma(FWheel->GearShadeB()), 0xAB + 74, 1);

  // Replaces the options, so the rail no longer follows the parent from here on.
  FWheel->SetVectorOptions({vwAutoGearOutColor});
  FWheel->SetColor(0x808080);
  EXPECT_EQ(FWheel->GearColor(), 0xFF808080u);
  // The wheel's own new colour leaves the outline as it was; it is worked out again when the
  // parent's colour changes.
  EXPECT_EQ(FWheel->GearShadeA(), 0xFFABABABu);
  FForm->SetColor(0x404040);
  EXPECT_EQ(FWheel->GearShadeA(), ColorDarkenToLuma(0x808080, 0x808080, 60, 90));
  FWheel->SetGearStyle(VWG_Cog);
  FForm->SetColor(0x303030);
  EXPECT_LT(ColorLuma(FWheel->GearShadeA()), 0x30);
}

}  // namespace
}  // namespace evo
