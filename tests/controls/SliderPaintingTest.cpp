#include <algorithm>

#include "controls/CommonQuickControls/VectorSlider.h"
#include "tests/controls/WheelPictures.h"
#include "tests/kit/Printers.h"

namespace evo {
namespace {

struct TSliderOwner {
  void FillFromTheTop(TObject*, TParams_VectorSlider& params) { params.FillFrom = 6; }
  void MoveFilling(TObject*, TColor&, TColor&, TRect& rect) { Offered = std::exchange(rect, {0, 10, 1, 50}); }

  TRect Offered;
};

/// Of the marks in the fill colour inside `area`, in pixels, each weighed by its coverage.
TPointF InkCentre(const TDIB& picture, const TRect& area) {
  constexpr int kBackgroundRed = kWheelBackground >> 16 & 0xFF;
  double x = 0, y = 0, total = 0;
  for (int row = area.Top; row < area.Bottom; ++row) {
    for (int column = area.Left; column < area.Right; ++column) {
      const int ink = std::max(int(picture.GetPixel(column, row) >> 16 & 0xFF) - kBackgroundRed, 0);
      x += ink * column;
      y += ink * row;
      total += ink;
    }
  }
  return total > 0 ? TPointF{float(x / total), float(y / total)} : TPointF{-1000, -1000};
}

class SliderPainting : public TWheelPictures<TVectorSlider> {
 protected:
  /// A pixel for each value: value v is at row 126 - v, or at column 6 + v.
  TOwned<TVectorSlider> Bare(TTrackBarOrientation orientation, TWheelOptions options, int value) {
    return Make(orientation == trVertical ? TSize{40, 133} : TSize{133, 40}, [&](TVectorSlider& slider) {
      slider.SetOrientation(orientation);
      slider.SetOptions(options);
      slider.SetValue(value);
      slider.SetHandleSize(13);
      slider.SetHandleStyle(VSH_None);
    });
  }

  using TValues = std::pair<int, int>;

  /// The lowest and the highest value at which a line along the slider is as red as the fill.
  TValues LitValues(TVectorSlider& slider, int across = 20) {
    const TDIB& picture = Picture(slider);
    TValues lit{-1, -1};
    for (int value = 0; value <= 120; ++value) {
      const TPixel pixel =
          slider.IsVertical() ? picture.GetPixel(across, 126 - value) : picture.GetPixel(6 + value, across);
      if ((pixel >> 16 & 0xFF) >= 0xFC) lit = {lit.first < 0 ? value : lit.first, value};
    }
    return lit;
  }

  TSliderOwner FOwner;
};

TEST_F(SliderPainting, FillsTheStretchThatTheOptionsAskFor) {
  for (const TTrackBarOrientation orientation : {trVertical, trHorizontal}) {
    EXPECT_EQ(LitValues(*Bare(orientation, {}, 80)), TValues(0, 80));
    EXPECT_EQ(LitValues(*Bare(orientation, {wwRight}, 80)), TValues(80, 120));
    EXPECT_EQ(LitValues(*Bare(orientation, {wwCentered}, 80)), TValues(60, 80));
    EXPECT_EQ(LitValues(*Bare(orientation, {wwCentered}, 25)), TValues(25, 60));
  }
}

TEST_F(SliderPainting, TheOwnerMovesTheEndsOfTheFillButNotItsSides) {
  const TOwned<TVectorSlider> slider = Bare(trVertical, {}, 80);
  slider->OnAdjustParams = Bind<&TSliderOwner::FillFromTheTop>(&FOwner);
  EXPECT_EQ(LitValues(*slider), TValues(0, 120));
  slider->OnAdjustFilling = Bind<&TSliderOwner::MoveFilling>(&FOwner);
  EXPECT_EQ(LitValues(*slider), TValues(77, 116));
  EXPECT_EQ(FOwner.Offered, (TRect{19, 6, 21, 127}));
}

TEST_F(SliderPainting, TheRulerLightsThePauseOrTheFill) {
  for (const TTrackBarOrientation orientation : {trVertical, trHorizontal}) {
    const TOwned<TVectorSlider> slider = Bare(orientation, {}, 80);
    slider->SetPauseStepStyle(VSPS_InRuler);
    slider->SetPauses({40});
    EXPECT_EQ(LitValues(*slider, 14), TValues(-1, -1));
    slider->SetValue(40);
    EXPECT_EQ(LitValues(*slider, 14), TValues(40, 40));
    slider->SetVectorOptions(slider->VectorOptions() + vwFillRuler);
    EXPECT_EQ(LitValues(*slider, 14), TValues(0, 40));
  }
}

// A pause's row is the handle's row at its value: 86 at 100 %, and round(254 - 242 / 3) = 173 at 200 %. A dot is
// centred on that row's pixels, as far beyond the first pixel outside the span as it is wide with its gap, less its
// radius, whatever the width of thin lines; a bar is centred on the row's upper edge, and covers parts of pixels where
// its thickness asks for it, and so is an arc, whose ink lies outward of its centre; a ruler's mark is a thin line on
// the row, as the ruler's ticks are.
TEST_F(SliderPainting, PauseIndicatorsLieBesideTheSpanOnThePausesRow) {
  const struct {
    TVectorSliderPauseStepStyle Style;
    int Scale;
    /// 4 makes thin lines two pixels wide.
    float LineScale;
    /// The middles of the ink in pixels: across before the span and after it, and along from the slider's top.
    float Before, After, Along;
  } cases[] = {{VSPS_Dot, 1, 1, -3, 42, 86},
               {VSPS_Dot, 2, 2, -5.5f, 84.5f, 173},
               {VSPS_Dot, 2, 4, -5.5f, 84.5f, 173},
               {VSPS_Bar, 1, 1, -2, 41, 85.5f},
               {VSPS_Bar, 2, 2, -3.5f, 82.5f, 172.5f},
               {VSPS_Ruler, 1, 1, -2.5f, 41.5f, 86},
               {VSPS_Ruler, 2, 4, -4.5f, 83.5f, 172.5f},
               {VSPS_HorseShoe, 1, 1, -2.24f, 41.24f, 85.5f},
               {VSPS_HorseShoe, 2, 2, -3.98f, 82.98f, 172.5f}};
  for (const auto& [style, scale, lineScale, before, after, along] : cases) {
    FDoubled.SetLineScale(lineScale);
    for (const TTrackBarOrientation orientation : {trVertical, trHorizontal}) {
      SCOPED_TRACE(testing::Message() << "style " << int(style) << " at " << scale << " x, lines " << lineScale
                                      << " x, vertical " << (orientation == trVertical));
      const bool vertical = orientation == trVertical;
      const TOwned<TVectorSlider> slider = Make(
          vertical ? TSize{40, 133} : TSize{133, 40},
          [&](TVectorSlider& s) {
            s.SetOrientation(orientation);
            s.SetValue(40);
            s.SetPauses({40});
            s.SetPauseStepStyle(style);
            s.SetHandleSize(13);
            s.SetHandleStyle(VSH_None);
            s.SetRailStyle(VSR_None);
            s.SetRulerStyle(VSRU_None);
          },
          scale);
      const TDIB& picture = Picture(*slider);
      const int length = 133 * scale;
      const auto inkAt = [&](int acrossFrom, int acrossTo) {
        const int row = Round(along);
        const TPointF ink = vertical ? InkCentre(picture, {acrossFrom, row - 12, acrossTo, row + 12})
                                     : InkCentre(picture, {length - row - 13, acrossFrom, length - row + 11, acrossTo});
        return vertical ? ink : TPointF{ink.Y, float(length - 1) - ink.X};
      };
      const TPointF first = inkAt(-kMargin, 0);
      const TPointF second = inkAt(40 * scale, 40 * scale + kMargin);
      EXPECT_NEAR(first.X, before, 0.05f);
      EXPECT_NEAR(second.X, after, 0.05f);
      EXPECT_NEAR(first.Y, along, 0.05f);
      EXPECT_NEAR(second.Y, along, 0.05f);
    }
  }
}

TEST_F(SliderPainting, AMixerHandleMirrorsTheFillOnTheSlopeThatFacesIt) {
  const TOwned<TVectorSlider> slider = Bare(trVertical, {}, 60);
  slider->SetHandleStyle(VSH_Mixer);
  const TPixel upper = Picture(*slider).GetPixel(20, 61);
  const TPixel lower = Picture(*slider).GetPixel(20, 71);
  slider->SetVectorOptions(slider->VectorOptions() + vwReflection);
  EXPECT_EQ(Picture(*slider).GetPixel(20, 61), upper);
  EXPECT_NE(Picture(*slider).GetPixel(20, 71), lower);
}

TEST_F(SliderPainting, AnEmptyRangeHasNoHandle) {
  const TOwned<TVectorSlider> slider = Bare(trVertical, {}, 0);
  slider->SetHandleStyle(VSH_Flat);
  EXPECT_NE(Picture(*slider).GetPixel(17, 130), kWheelBackground);
  slider->SetMax(0);
  EXPECT_EQ(Picture(*slider).GetPixel(17, 130), kWheelBackground);
}

// The counts of the styles share no factors, so counting through all at once tries every pair.
TEST_F(SliderPainting, PaintsAtAnySizeAndRangeAndKeepsToItsOutsideRect) {
  for (int turn = 0; turn < 1200; ++turn) {
    SCOPED_TRACE(turn);
    const TOwned<TVectorSlider> slider = Make({turn % 61, turn % 59}, [&](TVectorSlider& s) {
      s.SetOrientation(turn % 5 < 2 ? trHorizontal : trVertical);
      s.SetHandleSize(turn % 31);
      s.SetHandleStyle(TVectorSliderHandleStyle(turn % 11));
      s.SetPointerStyle(TVectorSliderPointerStyle(turn % 13));
      s.SetRailStyle(TVectorSliderRailStyle(turn % 7));
      s.SetRulerStyle(TVectorSliderRulerStyle(turn % 6));
      s.SetPauseStepStyle(TVectorSliderPauseStepStyle(turn / 6 % 6));
      s.SetRulerPan(float(turn / 3 % 5 - 2) / 2);
      s.SetMax(turn % 19 == 0 ? 0 : turn % 23 == 0 ? -5 : 120);
      s.SetValue(turn % 4 * 40);
      s.SetPauses({s.Value()});
    });
    if (turn % 3 == 0) Light(*slider);
    const bool roomy = slider->CurrentLayout().Extent < 0 && slider->HandleSize() >= 12 &&
                       slider->HandleSize() < std::min(slider->Width(), slider->Height());
    if (roomy) {
      Picture(*slider);
    } else {
      PaintCramped(*slider);
    }
  }
}

}  // namespace
}  // namespace evo
