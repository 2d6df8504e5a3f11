// The geometry of the corner styles.

#include <algorithm>

#include "graphics/DIBmp.h"
#include "services/include/VectorRenderer.h"
#include "toolkit/BtnFrames.h"

namespace evo {
namespace {

// How far a slanted side reaches along the edge, for each pixel that it crosses.
constexpr double kArrowInSlope = 0.37091717720031736;
constexpr double kArrowOutSlope = 0.824260393778483;
constexpr double kSkewSlope = 0.6590990320875273;
constexpr double kAltSkewSlope = 0.7121320427833697;

constexpr float kTwoThirds = 2.0f / 3;
constexpr float kBeanCurve = 0.15f;

struct THalfSize {
  explicit THalfSize(const TRectF& rect) : Width(rect.Width() / 2), Height(rect.Height() / 2) {}

  float Shorter() const { return std::min(Width, Height); }

  float Width;
  float Height;
};

float NotchDepth(float halfSide) { return float(Round(halfSide * kArrowInSlope)); }
float TipLength(float halfSide) { return float(Round(halfSide * kArrowOutSlope)); }

TPathCorner MeasureCorner(TBtnCornerStyle style, const TRectF& rect, const TDispMetrics& metrics) {
  constexpr float kNotchEasing = 0.15f;
  const THalfSize half(rect);
  const float shorter = half.Shorter();
  const float width = rect.Width();
  const float height = rect.Height();
  // Never negative: a frame too small for a pad's corner gets a square one, not one bent inward.
  const float padExtent = std::max(0.0f, shorter - float(metrics.ScaleInt(1)));
  const float bulge = float(metrics.ScaleInt(4));
  const float dropWidth = std::min(half.Height * kTwoThirds, half.Width);
  const float dropHeight = std::min(half.Width * kTwoThirds, half.Height);
  const float beanLimit = metrics.ScaleF(11);
  const auto even = [](float extent, float curve = 1, TCornerKind kind = ckCircular) {
    return TPathCorner{extent, extent, curve, kind};
  };

  switch (style) {
    case BC_Square: break;
    case BC_Rounded_Light: return even(metrics.Scale / 3);
    case BC_Rounded_Medium: return even(metrics.ScaleF(3.5f));
    case BC_Rounded_Full:
    case BC_Rounded_Full_MoreRoom: return even(shorter);
    case BC_Rounded_Full_H: return even(half.Height);
    case BC_Rounded_Full_V: return even(half.Width);
    case BC_Rounded_Rel_Light: return even(shorter / 16);
    case BC_Balloon_Light: return even(shorter / 3, 0);
    case BC_Balloon_Medium: return even(shorter * kTwoThirds, 0);
    case BC_Balloon_Full: return {half.Width, half.Height, 0.5f, ckCircular};
    case BC_CRT: return {half.Width, half.Height, 0, ckCircular};
    case BC_Pad_Soft: return even(padExtent, 0.92f, ckPadSoft);
    case BC_Pad_Light: return even(padExtent, 0.92f, ckPad);
    case BC_Pad_Medium: return even(padExtent, 0.84f, ckPad);
    case BC_Pad_Full: return even(padExtent, 0.76f, ckPad);
    case BC_Pad_Cut: return even(shorter * 0.4f, 1.0f / 3, ckPadSoft);
    case BC_Bulge_H: return {bulge, shorter, kTwoThirds, ckCircular};
    case BC_Bulge_V: return {shorter, bulge, kTwoThirds, ckCircular};
    case BC_Drop_H: return {dropWidth, half.Height, 1, ckCircular};
    case BC_Drop_V: return {half.Width, dropHeight, 1, ckCircular};
    case BC_Bean: return {half.Width, half.Height, kBeanCurve, ckCircular};
    case BC_Bean_H: return {dropWidth, half.Height, kBeanCurve, ckCircular};
    case BC_Bean_V: return {half.Width, dropHeight, kBeanCurve, ckCircular};
    case BC_Bean_Alt_H: return {std::min(shorter, beanLimit), std::min(half.Height, beanLimit), kBeanCurve, ckCircular};
    case BC_Cushion_Light_H: return {std::min(half.Height * 0.4f, half.Width), half.Height, 0, ckCircular};
    case BC_Cushion_Medium_H: return {std::min(half.Height * 0.5f, half.Width), half.Height, 0.1f, ckCircular};
    case BC_Drop_In_H: return {-dropWidth, half.Height, 1, ckCircular};
    case BC_Arrow_In_H: return {kNotchEasing - NotchDepth(half.Height), half.Height, 0.45f, ckArrowInH};
    case BC_Arrow_In_V: return {half.Width, kNotchEasing - NotchDepth(half.Width), 0.45f, ckArrowInV};
    case BC_Arrow_Out_H: return {TipLength(half.Height), half.Height, 0.225f, ckArrowOutH};
    case BC_Arrow_Out_V: return {half.Width, TipLength(half.Width), 0.225f, ckArrowOutV};
    case BC_Skew_H: return {float(height * kSkewSlope), height, 0.3f, ckSkewH};
    case BC_Skew_V: return {width, float(width * kSkewSlope), 0.3f, ckSkewV};
    case BC_AltSkew_H: return {float(height * kAltSkewSlope), height, 0.3f, ckAltSkewH};
    case BC_AltSkew_V: return {width, float(width * kAltSkewSlope), 0.3f, ckAltSkewV};
    case BC_SharpSkew_H: return {height / 2, height, 1, ckCut};
    case BC_SharpSkew_V: return {width, width / 2, 1, ckCut};
  }
  return {};
}

/// How far content keeps from the two edges that meet in a corner.
TPointF ContentInset(TBtnCornerStyle style, const TRectF& rect) {
  constexpr float kSkewInset = 0.3f;
  const THalfSize half(rect);
  const float shorter = half.Shorter();
  switch (style) {
    case BC_Rounded_Full: return {shorter / 4, shorter / 4};
    case BC_Rounded_Full_MoreRoom: return {shorter / 10, shorter / 10};
    case BC_Rounded_Full_H:
    case BC_Arrow_Out_H: return {half.Height / 4, 0};
    case BC_Rounded_Full_V:
    case BC_Arrow_Out_V: return {0, half.Width / 3};
    case BC_Drop_H: return {shorter * kTwoThirds / 4, 0};
    case BC_Drop_V: return {0, shorter * kTwoThirds / 4};
    case BC_Drop_In_H: return {shorter * kTwoThirds, 0};
    case BC_Arrow_In_H: return {NotchDepth(half.Height), 0};
    case BC_Arrow_In_V: return {0, NotchDepth(half.Width)};
    case BC_Skew_H:
    case BC_AltSkew_H:
    case BC_SharpSkew_H: return {rect.Height() * kSkewInset, 0};
    case BC_Skew_V:
    case BC_AltSkew_V:
    case BC_SharpSkew_V: return {0, rect.Width() * kSkewInset};
    default: return {};
  }
}

/// The share of a corner's extent that is lost to an edge's inner span.
float SpanLoss(TBtnCornerStyle style) {
  if (style >= BC_Bean && style <= BC_Bean_Alt_H) return 0;
  return style == BC_Arrow_Out_H ? 0.85f : 1;
}

}  // namespace

TRoundRectPath TBtnShape::ComputeCorners() const {
  TRoundRectPath path{Rect, {}};
  TRectF& edges = path.Rect;
  for (const TPathCornerIndex index : {pcTopLeft, pcTopRight, pcBottomRight, pcBottomLeft}) {
    const TBtnCornerStyle style = Corners[index];
    const TPathCorner corner = path.Corners[index] = MeasureCorner(style, Rect, Metrics);

    // The corners of a hollow side reach outward from it, so the side moves in to make room for them.
    if (style == BC_Drop_In_H || style == BC_Arrow_In_H) {
      if (index == pcTopLeft || index == pcBottomLeft)
        edges.Left = std::max(edges.Left, Rect.Left - corner.HorizontalExtent);
      else
        edges.Right = std::min(edges.Right, Rect.Right + corner.HorizontalExtent);
    } else if (style == BC_Arrow_In_V) {
      if (index == pcTopLeft || index == pcTopRight)
        edges.Top = std::max(edges.Top, Rect.Top - corner.VerticalExtent);
      else
        edges.Bottom = std::min(edges.Bottom, Rect.Bottom + corner.VerticalExtent);
    }
  }
  return path;
}

void TBtnShape::AddPath(TDIB& dib) const { dib.AddRoundRectPath(ComputeCorners()); }

bool TBtnShape::HitTest(TDIB& dib, int x, int y) const {
  AddPath(dib);
  return dib.GetVectorRenderer().PathContainsPoint(x, y) != 0;
}

void TBtnShape::GetContentRect() {
  // An edge that falls on half a pixel then rounds inward.
  constexpr float kNudge = 0x1p-16f;
  const auto inset = [this](TPathCornerIndex index) { return ContentInset(Corners[index], Rect); };
  const TPointF topLeft = inset(pcTopLeft);
  const TPointF topRight = inset(pcTopRight);
  const TPointF bottomRight = inset(pcBottomRight);
  const TPointF bottomLeft = inset(pcBottomLeft);
  Rect.Left += std::max(topLeft.X, bottomLeft.X) + kNudge;
  Rect.Right -= std::max(topRight.X, bottomRight.X) + kNudge;
  Rect.Top += std::max(topLeft.Y, topRight.Y) + kNudge;
  Rect.Bottom -= std::max(bottomLeft.Y, bottomRight.Y) + kNudge;
}

TInnerSpan TBtnShape::GetInnerSpan(TSpanEdge edge) const {
  const auto inset = [&](TPathCornerIndex index) {
    const TPathCorner corner = MeasureCorner(Corners[index], Rect, Metrics);
    return (edge == seRightEdge ? corner.VerticalExtent : corner.HorizontalExtent) * SpanLoss(Corners[index]);
  };
  if (edge == seRightEdge) return {Rect.Top + inset(pcTopRight), Rect.Bottom - inset(pcBottomRight)};
  return {Rect.Left + inset(pcBottomLeft), Rect.Right - inset(pcBottomRight)};
}

}  // namespace evo
