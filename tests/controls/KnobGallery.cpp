// Every style of the knob, at rest and glowing.

#include "controls/CommonQuickControls/VectorWheel.h"
#include "tests/controls/WheelPictures.h"

namespace evo {
namespace {

class KnobGallery : public TWheelPictures<TVectorWheel> {
 protected:
  static constexpr TSize kSize{52, 52};

  // The common base of the pictures with a gear. It also sets the gear and rail styles, so a
  // caller that wants others must set them afterwards.
  static void WithGear(TVectorWheel& knob) {
    knob.SetGearStyle(VWG_Smooth);
    knob.SetRailStyle(VWR_None);
    knob.SetDentSize(0.15f);
  }
};

// Lays out the rails with a gap and as a full circle, then the pause marks and some special
// gauges. The names given to ShowAll stand in the order of the style's values, so a new style
// needs its name at the matching place.
TEST_F(KnobGallery, Rails) {
  TGallerySheet sheet("knob-rails", CellFor(kSize), 6, kWheelBackground);
  for (const bool fullCircle : {false, true}) {
    sheet.Heading(fullCircle ? L"Full circle, centred" : L"With a gap");
    ShowAll(sheet, kSize, &TVectorWheel::SetRailStyle,
            {fullCircle ? L"" : L"None", L"RulerIn", L"RulerOut", L"InterFillIn", L"InterFill", L"SolidRulerIn",
             L"SolidRulerOut", L"Gauge", L"FlatGauge", L"Line", L"RulerInBrisa"},
            [&](TVectorWheel& knob) {
              knob.SetVectorOptions({vwFillRuler});
              knob.SetRailRingColor(0x40382F);
              knob.SetGearSize(0.68f);
              // The pictures with a gap keep the default angles.
              if (!fullCircle) return;
              knob.SetOptions({wwCentered});
              knob.SetStartAngle(1.5f * std::numbers::pi_v<float>);
              // An end equal to the start means a full turn, not an empty one. The start must be
              // set first, since it is read back here.
              knob.SetEndAngle(knob.StartAngle());
              knob.SetValue(20);
            });
  }
  sheet.Heading(L"Pauses");
  // The marks only show with pauses set, so five are placed on one and the same rail, and the
  // style of the marks is the only difference between the cells.
  ShowAll(sheet, kSize, &TVectorWheel::SetPauseStepStyle, {L"InRuler", L"None", L"Dot", L"Arc", L"Arrow", L"Ruler"},
          [](TVectorWheel& knob) {
            knob.SetRailStyle(VWR_RulerOut);
            knob.SetGearSize(0.68f);
            knob.SetPauses({20, 40, 60, 80, 100});
          });
  sheet.Heading(L"Gauges");
  // Angles fall as the value rises, so an end 0.5 radians above the start leaves a gap of about 29
  // degrees and lets the rail run round the rest.
  Show(sheet, L"Narrow gap", kSize, [](TVectorWheel& knob) { knob.SetEndAngle(knob.StartAngle() + 0.5f); });
  Show(sheet, L"Right", kSize, [](TVectorWheel& knob) { knob.SetOptions({wwRight}); });
  Show(sheet, L"Disabled", kSize, [](TVectorWheel& knob) { knob.SetOptions({wwShowDisabled}); });
  Show(sheet, L"Endless", kSize, [](TVectorWheel& knob) {
    knob.SetEndAngle(knob.StartAngle());
    knob.SetOptions({wwEndless});
  });
  // Compares across the headings too, so a rail with a gap may not look like its full circle.
  sheet.ExpectAllDistinct();
}

TEST_F(KnobGallery, Gears) {
  TGallerySheet sheet("knob-gears", CellFor(kSize), 6, kWheelBackground);
  for (const bool pointed : {false, true}) {
    sheet.Heading(pointed ? L"With a pointing tooth, a gap and five teeth" : L"Shapes");
    // WithGear sets a gear style itself, so the cells can only differ because ShowAll applies its
    // own style after this lambda.
    ShowAll(sheet, kSize, &TVectorWheel::SetGearStyle, {L"", L"Smooth", L"Cog", L"Dented"}, [&](TVectorWheel& knob) {
      WithGear(knob);
      // The second pass adds the pointing tooth, the gap and the low count on top of the same
      // gear.
      if (!pointed) return;
      knob.SetPointerDentSize(0.8f);
      knob.SetDentGap(0.3f);
      knob.SetDentCount(5);
    });
  }
  sheet.Heading(L"Textures");
  ShowAll(sheet, kSize, &TVectorWheel::SetGearTexture,
          {L"Glossy", L"AltGlossy", L"BrightGlossy", L"HardGlossy", L"SmoothGlossy", L"MidGlossy", L"LinearGlossy",
           L"UnderColor", L"Glass", L"Glow", L"Plain", L"BevelledGlossy"},
          [](TVectorWheel& knob) {
            // Gear and cap are the same in each cell, which leaves the texture as the only
            // difference.
            WithGear(knob);
            knob.SetCapSize(0.7f);
          });
  sheet.ExpectAllDistinct();
}

TEST_F(KnobGallery, Caps) {
  for (const bool geared : {false, true}) {
    // Each pass has a sheet of its own under its own name. A cap is thus compared with the other
    // caps on the same base, not with itself on the other one.
    TGallerySheet sheet(geared ? "knob-caps-on-gear" : "knob-caps", CellFor(kSize), 6, kWheelBackground);
    ShowAll(sheet, kSize, &TVectorWheel::SetCapStyle,
            {L"None",        L"Nothing",    L"SoftBump",   L"SoftBump2",     L"GearBumpIn", L"GearBumpOut",
             L"GearHole",    L"GearChrome", L"SofterBump", L"Bevelled",      L"GearGlow",   L"GearGlass",
             L"GearOutline", L"Chrome",     L"Chrome2",    L"Chrome3",       L"Chrome4",    L"Chrome5",
             L"Chrome6",     L"ColorRing",  L"LEDRing",    L"BevelledBrisa", L"Flat"},
            [&](TVectorWheel& knob) {
              // Applies to both passes, as WithGear leaves the size alone. The caps therefore
              // differ between the sheets by the gear and the missing rail, not by the room they
              // get.
              knob.SetGearSize(0.85f);
              if (geared) WithGear(knob);
            });
    sheet.ExpectAllDistinct();
  }
}

TEST_F(KnobGallery, Pointers) {
  TGallerySheet sheet("knob-pointers", CellFor(kSize), 6, kWheelBackground);
  sheet.Heading(L"On the cap");
  // The plain knob needs no adjusting, so the lambda is empty.
  ShowAll(sheet, kSize, &TVectorWheel::SetPointerStyle,
          {L"None", L"Dot", L"GlowDot", L"ShortLine", L"LongLine", L"LongestLine", L"BevelledLine", L"Hole",
           L"LongLineBrisa"},
          [](TVectorWheel&) {});
  sheet.Heading(L"On the gear");
  ShowAll(sheet, kSize, &TVectorWheel::SetPointerStyle,
          {L"None", L"Dot", L"GlowDot", L"ShortLine", L"LongLine", L"LongestLine", L"BevelledLine", L"Hole",
           L"LongLineBrisa"},
          [](TVectorWheel& knob) {
            // Both sections use the same names, so the exceptions below have to give the heading
            // as well.
            WithGear(knob);
            knob.SetCapSize(0.6f);
          });
  // The gear takes neither the longest nor the bevelled line.
  sheet.ExpectAllDistinct({{L"On the gear", {L"None", L"LongestLine", L"BevelledLine"}}});
}

}  // namespace
}  // namespace evo
