/*
 * Works out for one tab at a time which corners it gets, how much width they add and how far the
 * next tab moves into it. `ShapeTab` starts a `TTabShaper` from the corners it is given, and
 * `Shape` picks the routine for the selector's style. The routines name corners as if the tab
 * stood upright, and `Corner` turns them over for one that hangs. What a routine leaves unset
 * keeps its default: no extra width, no overlap, a plain rectangle for the mouse.
 */
#include "widgets/QuickTabSelector/TabShapes.h"

namespace evo {
namespace {

/// The share of a slope's width that a caption cannot use.
constexpr double kSlopeLoss = 0.6;

class TTabShaper {
 public:
  TTabShaper(const TQuickCustomTabSelector& selector, const TTabPlace& place, const TBtnCorners& corners)
      : FSelector(selector), FPlace(place), FShape{.Corners = corners} {}

  TTabShape Shape();

 private:
  /// The corner of a tab that stands upright: one that hangs has its top and bottom exchanged.
  TBtnCornerStyle& Corner(TPathCornerIndex index) {
    return FShape.Corners[FSelector.Options().Has(tsBottomUp) ? pcBottomLeft - index : index];
  }
  void SetLeftSide(TBtnCornerStyle style) { Corner(pcTopLeft) = Corner(pcBottomLeft) = style; }
  void SetRightSide(TBtnCornerStyle style) { Corner(pcTopRight) = Corner(pcBottomRight) = style; }
  double HalfHeight() const { return FPlace.InnerHeight / 2.0; }

  void RoundEnds();
  void Slant(TBtnCornerStyle slope);
  void SlopeOneSide(TPathCornerIndex corner);
  void SlopeBothSides(TBtnCornerStyle slope, bool endsToo);
  void Point(bool lastToo);

  // Both are references, so a shaper must not outlive the call that made it.
  const TQuickCustomTabSelector& FSelector;
  const TTabPlace& FPlace;
  TTabShape FShape;
};

TTabShape TTabShaper::Shape() {
  switch (FSelector.Style()) {
    case tsNormal: break;
    case tsRoundEnds: RoundEnds(); break;
    case tsAltNormalLeft:
      if (FPlace.Last) SlopeOneSide(pcTopRight);
      break;
    case tsAltNormalRight:
      if (FPlace.Leading) SlopeOneSide(pcTopLeft);
      break;
    case tsItalic: Slant(BC_Skew_H); break;
    case tsAltItalic: Slant(BC_AltSkew_H); break;
    case tsClassic: SlopeBothSides(BC_Skew_H, true); break;
    case tsClassicClipped: SlopeBothSides(BC_Skew_H, false); break;
    case tsAltClassic: SlopeBothSides(BC_AltSkew_H, true); break;
    // A hybrid only adds its rounded corner, which takes no width, and then shares the slope of
    // its square counterpart.
    case tsHybridLeft: Corner(pcTopLeft) = BC_Rounded_Medium; [[fallthrough]];
    case tsHybrid2Left: SlopeOneSide(pcTopRight); break;
    case tsHybridRight: Corner(pcTopRight) = BC_Rounded_Medium; [[fallthrough]];
    case tsHybrid2Right: SlopeOneSide(pcTopLeft); break;
    case tsArrow: Point(false); break;
    case tsArrowEndless: Point(true); break;
  }
  return FShape;
}

void TTabShaper::RoundEnds() {
  if (FPlace.Leading) SetLeftSide(BC_Rounded_Rel_Light);
  if (FPlace.Last) SetRightSide(BC_Rounded_Rel_Light);
}

void TTabShaper::Slant(TBtnCornerStyle slope) {
  // Closer than this, eased corners would leave holes between the tabs.
  constexpr int kLeastEasedGap = 5;
  const TDispMetrics& metrics = FSelector.Metrics();
  // The selector scales its gap, so the limit is scaled before the two are compared.
  const TBtnCornerStyle joint = FSelector.BtnGap() < metrics.ScaleInt(kLeastEasedGap) ? BC_SharpSkew_H : slope;
  if (!FPlace.First) Corner(pcBottomLeft) = joint;
  // Nothing joins the last tab on the right, so its slope is eased whatever the gap.
  Corner(pcTopRight) = FPlace.Last ? slope : joint;
  // One slanted side for the first tab, two for the others: an inner height of 20 gives 7 and 14.
  FShape.ExtraWidth = Round((HalfHeight() * kSlopeLoss + 1) * (FPlace.First ? 1 : 2));
  // The row's width subtracts every overlap, so one on the last tab would cut the row short.
  if (!FPlace.Last) FShape.Overlap = Floor(HalfHeight() - metrics.LineWidthF * 4.0 / 3);
  FShape.Shaped = true;
}

void TTabShaper::SlopeOneSide(TPathCornerIndex corner) {
  Corner(corner) = corner == pcTopRight ? BC_AltSkew_H : BC_Skew_H;
  FShape.ExtraWidth = Round(Floor(HalfHeight()) * kSlopeLoss) + 1;
  FShape.Shaped = true;
}

void TTabShaper::SlopeBothSides(TBtnCornerStyle slope, bool endsToo) {
  if (endsToo || !FPlace.Leading) Corner(pcTopLeft) = slope;
  if (endsToo || !FPlace.Last) Corner(pcTopRight) = slope;
  // Clipped ends get the same allowance as the rest, though one side is not sloped. An inner
  // height of 20 gives 13 + 2 = 15.
  FShape.ExtraWidth = Round(FPlace.InnerHeight * 2.0 / 3) + 2;
  FShape.Shaped = true;
}

void TTabShaper::Point(bool lastToo) {
  constexpr double kNotchDepth = 0.371;
  const double tipLoss = HalfHeight() / 4;
  const bool pointed = lastToo || !FPlace.Last;
  if (!FPlace.First) SetLeftSide(BC_Arrow_In_H);
  if (pointed) SetRightSide(BC_Arrow_Out_H);
  // With an inner height of 24 the notch takes 4 and the tip 3: a first tab gets 3, a middle one
  // 7, and a last one without a point 4.
  FShape.ExtraWidth = Round((FPlace.First ? 0 : Round(HalfHeight() * kNotchDepth)) + (pointed ? tipLoss : 0));
  if (!FPlace.Last) FShape.Overlap = Round(tipLoss);
  FShape.Shaped = true;
}

}  // namespace

TTabShape ShapeTab(const TQuickCustomTabSelector& selector, const TTabPlace& place, const TBtnCorners& corners) {
  return TTabShaper(selector, place, corners).Shape();
}

}  // namespace evo
