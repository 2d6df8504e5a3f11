// Every style of the slider in both orientations, at rest and glowing.

#include <algorithm>
#include <functional>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "controls/CommonQuickControls/VectorSlider.h"
#include "tests/controls/WheelPictures.h"

namespace evo {
namespace {

// Fixture for galleries that are described once and drawn twice. InBothOrientations makes the
// sheet, passes the orientation and the common look to the test as a set-up function, and compares
// the cells after the test has filled them.
class SliderGallery : public TWheelPictures<TVectorSlider> {
 protected:
  /// Hands `show` a sheet, a slider's size and its set-up, for each orientation; `alike` names the cells of the
  /// sheet of an orientation (vertical or not) that look alike.
  void InBothOrientations(const std::string& name, int length, auto show,
                          const std::function<std::vector<TGallerySheet::TAlike>(bool)>& alike = {}) {
    for (const bool vertical : {true, false}) {
      // `length` runs along the travel and 40 across it, so 97 gives 40 x 97 upright and 97 x 40
      // lying.
      const TSize size = vertical ? TSize{40, length} : TSize{length, 40};
      TGallerySheet sheet(name + (vertical ? "-vertical" : "-horizontal"), CellFor(size), vertical ? 8 : 4,
                          kWheelBackground);
      show(sheet, size, [=](TVectorSlider& slider) {
        slider.SetOrientation(vertical ? trVertical : trHorizontal);
        Dress(slider);
      });
      // Calling an empty std::function throws, so a test that names no look-alikes gets an empty
      // list here and has no cells excused from differing.
      sheet.ExpectAllDistinct(alike ? alike(vertical) : std::vector<TGallerySheet::TAlike>{});
    }
  }

  // The look shared by the galleries. A test that wants another value has to set it after this has
  // run, as the later setter wins.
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
      // Copies `dress` and `more`, because `more` is bound to a temporary lambda in the calls
      // below. It runs last, so a cell can override what is set before it.
      return [=](TVectorSlider& slider) {
        dress(slider);
        // The handle covers 13 of the 97 pixels instead of 37, which leaves more of the track in
        // view.
        slider.SetHandleSize(13);
        slider.SetHandleSizeAspect(1.2f);
        more(slider);
      };
    };
    sheet.Heading(L"Rails");
    // A caption is tied to its style by nothing but its place in the list, so the captions have to
    // follow the order of the enumeration.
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
  // The index of a name is cast to TVectorSliderPointerStyle below, so a new style needs its name
  // at the same position.
  const std::vector<std::wstring> kNames = {L"None",     L"CarvedLine", L"FullCarvedLine", L"CarvedLine2", L"Band",
                                            L"FullBand", L"Opening",    L"Opening2",       L"SideDots",    L"Grid",
                                            L"Holes",    L"ColorLine",  L"ColorDots"};
  struct THandle {
    const wchar_t* Name;
    TVectorSliderHandleStyle Style;
    /// The pointers that it draws; the others look as no pointer does.
    std::vector<std::wstring> Drawn;
  };
  // Leaves out the first name and the last, None and ColorDots, which keeps 11 of the 13. A name
  // added at the end would change what this list means.
  const std::vector<std::wstring> kAllButColorDots(kNames.begin() + 1, kNames.end() - 1);
  const std::vector<std::wstring> kAllButNone(kNames.begin() + 1, kNames.end());
  const THandle kUpright[] = {
      {L"Classic", VSH_Classic, kAllButColorDots},
      {L"Knob", VSH_SoftBumpKnob, kAllButNone},
      {L"Mixer", VSH_Mixer, {L"CarvedLine", L"FullCarvedLine", L"CarvedLine2", L"SideDots", L"ColorLine"}},
  };
  // Lying handles draw fewer pointers: the mixer has two here against five upright, and the knob
  // has ColorLine alone.
  const THandle kLying[] = {
      {L"Classic", VSH_Classic, kAllButColorDots},
      {L"Mixer", VSH_Mixer, {L"FullCarvedLine", L"ColorLine"}},
      {L"PointUp", VSH_PointUp, {L"FullCarvedLine", L"ColorLine"}},
      {L"Knob", VSH_SoftBumpKnob, {L"ColorLine"}},
  };
  // The two arrays differ in length and so in type; the span gives both branches one type. It
  // refers to the arrays above, which outlive the calls.
  const auto handlesOf = [&](bool vertical) { return vertical ? std::span<const THandle>(kUpright) : kLying; };
  InBothOrientations(
      "slider-pointers", 46,
      [&](TGallerySheet& sheet, TSize size, const TSetUp& dress) {
        // The orientation is read back from the size: 40 x 46 is upright, 46 x 40 lying. This
        // works as long as the length passed above stays over 40.
        for (const THandle& handle : handlesOf(size.Height > size.Width)) {
          sheet.Heading(handle.Name);
          for (size_t style = 0; style < kNames.size(); ++style) {
            Show(sheet, kNames[style], size, [&](TVectorSlider& slider) {
              dress(slider);
              slider.SetHandleStyle(handle.Style);
              slider.SetPointerStyle(TVectorSliderPointerStyle(style));
            });
          }
        }
      },
      [&](bool vertical) {
        std::vector<TGallerySheet::TAlike> alike;
        for (const THandle& handle : handlesOf(vertical)) {
          // Takes the same name as the heading that the cells of this handle are shown under.
          TGallerySheet::TAlike undrawn{handle.Name, {}};
          std::ranges::copy_if(kNames, std::back_inserter(undrawn.Captions), [&](const std::wstring& name) {
            return std::ranges::find(handle.Drawn, name) == handle.Drawn.end();
          });
          // None is missing from the Drawn lists, so it is in each group. The upright knob leaves
          // None alone, and one cell has nothing to be like; the upright Classic leaves None and
          // ColorDots, which makes a pair.
          if (undrawn.Captions.size() > 1) alike.push_back(std::move(undrawn));
        }
        return alike;
      });
}

}  // namespace
}  // namespace evo
