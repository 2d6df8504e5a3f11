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
