#include "controls/CommonQuickControls/VectorWheel.h"
#include "services/include/VectorRenderer.h"
#include "tests/controls/WheelPictures.h"
#include "tests/kit/Printers.h"

namespace evo {
namespace {

struct TKnobOwner {
  void TurnRed(TObject*, TParams_VectorWheel& params) { params.FillColor = 0x0000FF; }
  void GhostLastQuarter(TObject*, TColor& color, float& start, float& end, float&) {
    color = 0xFF00FF00;
    start = 0;
    end = -std::numbers::pi_v<float> / 2;
  }
};

class KnobPainting : public TWheelPictures<TVectorWheel> {
 protected:
  static constexpr TPixel kRailPixel = 0xFF454E56;
  // On the rail of a `Gauge`, by the hours of a clock.
  static constexpr TPoint kEight{6, 28}, kTen{6, 11}, kTwo{33, 11}, kFour{33, 28};

  /// A full circle from the bottom, with a rail wide enough to sample.
  TOwned<TVectorWheel> Gauge(TWheelOptions options, int value) {
    return Make({40, 40}, [&](TVectorWheel& knob) {
      knob.SetOptions(options);
      knob.SetValue(value);
      knob.SetStartAngle(1.5f * std::numbers::pi_v<float>);
      knob.SetEndAngle(knob.StartAngle());
      knob.SetRailStyle(VWR_FlatGauge);
      knob.SetPauseStepStyle(VWPS_Ruler);
      knob.SetGearSize(0.5f);
    });
  }

  TPixel PixelOf(TVectorWheel& knob, TPoint point) { return Picture(knob).GetPixel(point.X, point.Y); }

  TKnobOwner FOwner;
};

TEST_F(KnobPainting, FillsTheArcThatTheOptionsAskFor) {
  const struct {
    TWheelOptions Options;
    int Value;
    std::string Filled;
  } cases[] = {{{}, 0, "...."},          {{}, 60, "##.."},           {{}, 120, "####"},
               {{wwRight}, 30, ".###"},  {{wwCentered}, 90, "..#."}, {{wwCentered}, 30, ".#.."},
               {{wwEndless}, 81, "..#."}};
  for (const auto& [options, value, expected] : cases) {
    const TOwned<TVectorWheel> knob = Gauge(options, value);
    std::string filled;
    for (const TPoint point : {kEight, kTen, kTwo, kFour}) {
      const TPixel pixel = PixelOf(*knob, point);
      filled += pixel == kFillPixel ? '#' : pixel == kRailPixel ? '.' : '?';
    }
    EXPECT_EQ(filled, expected) << "at " << value;
  }
}

TEST_F(KnobPainting, TheFillGlowsUnlessItRestsOnAPauseAndTheOwnerHasTheLastWord) {
  const TOwned<TVectorWheel> knob = Gauge({}, 60);
  Light(*knob);
  EXPECT_EQ(PixelOf(*knob, kTen), kPressedFillPixel);
  knob->SetPauses({60});
  EXPECT_EQ(PixelOf(*knob, kTen), kFillPixel);
  knob->OnAdjustParams = Bind<&TKnobOwner::TurnRed>(&FOwner);
  EXPECT_EQ(PixelOf(*knob, kTen), 0xFFFF0000);
}

TEST_F(KnobPainting, AGhostArcLiesOnTheRail) {
  const TOwned<TVectorWheel> knob = Gauge({}, 0);
  knob->SetRailStyle(VWR_Gauge);
  const TPixel rail = PixelOf(*knob, kTwo);
  knob->OnGhostVectorCircle = Bind<&TKnobOwner::GhostLastQuarter>(&FOwner);
  EXPECT_EQ(PixelOf(*knob, kFour), 0xFF00FF00);
  EXPECT_EQ(PixelOf(*knob, kTwo), rail);
}

TEST_F(KnobPainting, TheOutsideRectGrowsForIndicatorsAndShadows) {
  const TOwned<TVectorWheel> knob = Gauge({}, 0);
  EXPECT_EQ(knob->GetRect_Outside(), (TRect{0, 0, 40, 40}));
  knob->SetPauses({60});
  EXPECT_EQ(knob->GetRect_Outside(), (TRect{-6, -6, 46, 46}));
  knob->SetGearSize(0.85f);
  knob->SetCapShadowSize(0.5f);
  knob->SetPauses({});
  EXPECT_EQ(knob->GetRect_Outside(), (TRect{0, 0, 40, 43}));
}

// Without a rail or a gear the cap's radius is round(60.5 x 0.8) = 48, and the pointer's span ends at 46.26. The dot
// lies 0.975 of the span's length from the centre, less one and a half line widths and its own radius, however far
// from the centre the cap lets the span begin; only the Brisa cap, whose span is a narrow band near its rim, counts
// from where the span begins.
TEST_F(KnobPainting, ADotOnTheCapLiesAsFarFromTheCentreAsItsSpanIsLong) {
  const struct {
    TVectorWheelCapStyle Cap;
    /// The span begins at 0, at 0.31 x 47 and at 0.71 x 47.
    float Distance;
  } cases[] = {{VWC_SoftBump, 40.71f}, {VWC_Bevelled, 27.42f}, {VWC_BevelledBrisa, 33.37f + 10.07f}};
  for (const auto& [cap, distance] : cases) {
    SCOPED_TRACE(testing::Message() << "cap " << int(cap));
    const TOwned<TVectorWheel> knob = Make({121, 121}, [&](TVectorWheel& k) {
      k.SetStartAngle(1.5f * std::numbers::pi_v<float>);
      k.SetEndAngle(k.StartAngle());
      k.SetValue(60);
      k.SetRailStyle(VWR_None);
      k.SetGearSize(0.8f);
      k.SetCapStyle(cap);
    });
    // Straight up from the centre, which is pixel (60, 60), the dot's middle is among the pixels nearest to its colour.
    const TDIB& picture = Picture(*knob);
    const auto unlikeFill = [&](int row) {
      const TPixel pixel = picture.GetPixel(60, row);
      int difference = 0;
      for (const int shift : {0, 8, 16})
        difference += std::abs(int(pixel >> shift & 0xFF) - int(kFillPixel >> shift & 0xFF));
      return difference;
    };
    int closest = unlikeFill(0);
    for (int row = 1; row < 60; ++row) closest = std::min(closest, unlikeFill(row));
    int rows = 0, sum = 0;
    for (int row = 0; row < 60; ++row) {
      if (unlikeFill(row) != closest) continue;
      ++rows;
      sum += row;
    }
    EXPECT_NEAR(60 - float(sum) / float(rows), distance, 0.5f);
  }
}

TEST_F(KnobPainting, LeavesTheRenderersLinesRound) {
  const TOwned<TVectorWheel> knob = Make({40, 40}, [](TVectorWheel& k) { k.SetPointerStyle(VWP_LongLineBrisa); });
  TDIB dib(100, 50);
  PaintWheel(*knob, dib, {5, 5});
  TVectorRenderer& renderer = dib.GetVectorRenderer();
  renderer.SetLineColor(0xFFFFFFFF);
  renderer.SetLineWidth(20);
  renderer.StrokeLine(70, 20, 80, 20);
  EXPECT_EQ(dib.GetPixel(88, 20), 0xFFFFFFFF);
  EXPECT_EQ(dib.GetPixel(89, 29), 0u);
}

// The counts of the styles share few factors, so counting through all at once tries most pairs.
TEST_F(KnobPainting, PaintsAtAnySizeAndRangeAndKeepsToItsOutsideRect) {
  for (int turn = 0; turn < 1200; ++turn) {
    SCOPED_TRACE(turn);
    const int size = turn % 47;
    const TOwned<TVectorWheel> knob = Make({size, size + turn % 3}, [&](TVectorWheel& k) {
      k.SetRailStyle(TVectorWheelRailStyle(turn % 11));
      k.SetCapStyle(TVectorWheelCapStyle(turn % 23));
      k.SetPointerStyle(TVectorWheelPointerStyle(turn % 9));
      k.SetGearStyle(TVectorWheelGearStyle(turn % 4));
      k.SetGearTexture(TVectorWheelGearTexture(turn / 4 % 12));
      k.SetPauseStepStyle(TVectorWheelPauseStepStyle(turn / 5 % 6));
      k.SetDentCount(turn % 29);
      k.SetDentSize(turn % 7 == 0 ? 0.75f : 0.1f);
      k.SetMax(turn % 13 == 0 ? 0 : turn % 17 == 0 ? -5 : 120);
      k.SetValue(turn % 121);
      k.SetPauses({0, 60});
    });
    if (turn % 5 < 2) Light(*knob);
    const bool roomy = size >= 20;
    if (roomy) {
      Picture(*knob);
    } else {
      PaintCramped(*knob);
    }
  }
}

}  // namespace
}  // namespace evo
