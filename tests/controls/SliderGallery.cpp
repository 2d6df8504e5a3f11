// Every style of the slider in both orientations, at rest and glowing.

#include "controls/CommonQuickControls/VectorSlider.h"
#include "tests/controls/WheelPictures.h"

namespace evo {
namespace {

class SliderGallery : public TWheelPictures<TVectorSlider> {
 protected:
  /// Hands `show` a sheet, a slider's size and its set-up, for each orientation.
  void InBothOrientations(const std::string& name, int length, auto show) {
    for (const bool vertical : {true, false}) {
      const TSize size = vertical ? TSize{40, length} : TSize{length, 40};
      TGallerySheet sheet(name + (vertical ? "-vertical" : "-horizontal"), CellFor(size), vertical ? 8 : 4,
                          kWheelBackground);
      show(sheet, size, [=](TVectorSlider& slider) {
        slider.SetOrientation(vertical ? trVertical : trHorizontal);
        Dress(slider);
      });
      sheet.ExpectAllDistinct();
    }
  }

  static void Dress(TVectorSlider& slider) {
    slider.SetHandleSize(37);
    slider.SetHandleSizeAspect(0.62f);
    slider.SetHandlePinch(0.15f);
    slider.SetHandleBorder(0.05f);
    slider.SetHandleCornerSize(0.1f);
    slider.SetShadowSize(0.1f);
    slider.SetRailPressedSize(4);
  }
};

TEST_F(SliderGallery, Tracks) {
  InBothOrientations("slider-tracks", 97, [&](TGallerySheet& sheet, TSize size, const TSetUp& dress) {
    const auto with = [&](const TSetUp& more) {
      return [=](TVectorSlider& slider) {
        dress(slider);
        slider.SetHandleSize(13);
        slider.SetHandleSizeAspect(1.2f);
        more(slider);
      };
    };
    sheet.Heading(L"Rails");
    ShowAll(sheet, size, &TVectorSlider::SetRailStyle,
            {L"None", L"Line", L"Gauge", L"AltGauge", L"Carved", L"DarkCenter", L"DarkCenterAlt"},
            with([](TVectorSlider&) {}));
    sheet.Heading(L"Rulers");
    ShowAll(sheet, size, &TVectorSlider::SetRulerStyle,
            {L"None", L"Transparent", L"RulerIn", L"RulerOut", L"InterFillIn", L"InterFill"},
            with([](TVectorSlider& slider) { slider.SetVectorOptions(slider.VectorOptions() + vwFillRuler); }));
    Show(sheet, L"Pan 1", size, with([](TVectorSlider& slider) {
           slider.SetRulerPan(1);
           slider.SetPauses({40});
         }));
    Show(sheet, L"Pan -0.5", size, with([](TVectorSlider& slider) { slider.SetRulerPan(-0.5f); }));
    sheet.Heading(L"Pauses");
    ShowAll(sheet, size, &TVectorSlider::SetPauseStepStyle,
            {L"InRuler", L"None", L"Dot", L"Bar", L"Ruler", L"HorseShoe"}, with([](TVectorSlider& slider) {
              slider.SetPauses({20, 40, 80});
            }));
  });
}

TEST_F(SliderGallery, Handles) {
  InBothOrientations("slider-handles", 70, [&](TGallerySheet& sheet, TSize size, const TSetUp& dress) {
    ShowAll(sheet, size, &TVectorSlider::SetHandleStyle,
            {L"None", L"Classic", L"ClassicAlt", L"ClassicChromed", L"Mixer", L"Flat", L"SoftBumpKnob", L"ChromeKnob",
             L"ChromeKnob2", L"SimpleEqKnob", L"PointUp"},
            dress);
  });
}

TEST_F(SliderGallery, Pointers) {
  InBothOrientations("slider-pointers", 46, [&](TGallerySheet& sheet, TSize size, const TSetUp& dress) {
    const auto on = [&](const wchar_t* heading, TVectorSliderHandleStyle handle,
                        std::initializer_list<const wchar_t*> names) {
      sheet.Heading(heading);
      ShowAll(sheet, size, &TVectorSlider::SetPointerStyle, names, [&](TVectorSlider& slider) {
        dress(slider);
        slider.SetHandleStyle(handle);
      });
    };
    on(L"Classic", VSH_Classic,
       {L"None", L"CarvedLine", L"FullCarvedLine", L"CarvedLine2", L"Band", L"FullBand", L"Opening", L"Opening2",
        L"SideDots", L"Grid", L"Holes", L"ColorLine"});
    if (size.Height > size.Width) {
      on(L"Knob", VSH_SoftBumpKnob,
         {L"None", L"CarvedLine", L"FullCarvedLine", L"CarvedLine2", L"Band", L"FullBand", L"Opening", L"Opening2",
          L"SideDots", L"Grid", L"Holes", L"ColorLine", L"ColorDots"});
      on(L"Mixer", VSH_Mixer,
         {L"None", L"CarvedLine", L"FullCarvedLine", L"CarvedLine2", L"", L"", L"", L"", L"SideDots", L"", L"",
          L"ColorLine"});
    } else {
      const auto upright = {L"None", L"", L"FullCarvedLine", L"", L"", L"", L"", L"", L"", L"", L"", L"ColorLine"};
      on(L"Mixer", VSH_Mixer, upright);
      on(L"PointUp", VSH_PointUp, upright);
      on(L"Knob", VSH_SoftBumpKnob, {L"None", L"", L"", L"", L"", L"", L"", L"", L"", L"", L"", L"ColorLine"});
    }
  });
}

}  // namespace
}  // namespace evo
