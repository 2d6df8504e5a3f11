#include "graphics/RoundRectPath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "services/include/VectorRenderer.h"

namespace evo {
namespace {

/// A cubic is closest to a quarter circle with its control points this share of the radius from the corner.
constexpr float kCircularControl = 1 - (std::numbers::sqrt2_v<float> - 1) * 4 / 3;

constexpr float kNegligible = 1.0f / 65536;

/// Where the two control points on one edge lie, from the corner's end on that edge, in lengths of the easing.
struct TEdgeControls {
  float EndToCorner;
  float JointToCorner;
  float Outward;
};

struct TCornerCurve {
  TEdgeControls Horizontal;
  TEdgeControls Vertical;
};

constexpr TCornerCurve kCornerCurves[] = {
    {{1, 1, 0}, {0.5f, 0.5f, 0}},  // ckArrowOutH
    {{0.5f, 0.5f, 0}, {1, 1, 0}},  // ckArrowOutV
    {{0, 0, -1}, {1, 1, 0}},       // ckArrowInH
    {{1, 1, 0}, {0, 0, -1}},       // ckArrowInV
    {{0, 0, -1}, {0, 0, 1}},       // ckTwistH
    {{0, 0, 1}, {0, 0, -1}},       // ckTwistV
    {{1, 1, 0}, {0.5f, 0.5f, 0}},  // ckSkewH
    {{0.5f, 0.5f, 0}, {1, 1, 0}},  // ckSkewV
    {{1, 1, 0}, {0, 0, 0}},        // ckAltSkewH
    {{0, 0, 0}, {1, 1, 0}},        // ckAltSkewV
    {{1, 1, 0}, {1, 1, 0}},        // ckPadSoft
    {{0, 1, 0}, {0, 1, 0}},        // ckPad
};
static_assert(std::size(kCornerCurves) == ckPad - ckArrowOutH + 1);

bool Coincide(TPointF a, TPointF b) { return std::abs(a.X - b.X) <= kNegligible && std::abs(a.Y - b.Y) <= kNegligible; }

/// One of the two edges that meet in a corner.
struct TCornerEdge {
  TPointF Corner;
  /// Unit vectors: along the edge away from the corner, and across it out of the rectangle.
  TPointF Along;
  TPointF Outward;
  float Extent;
  TEdgeControls TCornerCurve::*Controls;

  TPointF At(float shareOfExtent) const { return Corner + Along * (Extent * shareOfExtent); }
  TPointF End() const { return At(1); }

  TPointF EndControl(const TCornerCurve& curve, float easing) const {
    return Control((curve.*Controls).EndToCorner * easing, (curve.*Controls).Outward * easing);
  }
  TPointF JointControl(const TCornerCurve& curve, float easing) const {
    return Control((curve.*Controls).JointToCorner * easing, (curve.*Controls).Outward * easing);
  }
  TPointF Control(float toCorner, float outward) const {
    return End() - Along * (Extent < 0 ? -toCorner : toCorner) + Outward * outward;
  }
};

struct TCornerEdges {
  TCornerEdge Arriving;
  TCornerEdge Leaving;
};

TCornerEdges EdgesOf(const TRoundRectPath& path, TPathCornerIndex index) {
  const bool left = index == pcTopLeft || index == pcBottomLeft;
  const bool top = index == pcTopLeft || index == pcTopRight;
  const TPointF point{left ? path.Rect.Left : path.Rect.Right, top ? path.Rect.Top : path.Rect.Bottom};
  const TPointF inwardX{left ? 1.0f : -1.0f, 0};
  const TPointF inwardY{0, top ? 1.0f : -1.0f};
  const TPathCorner& corner = path.Corners[index];
  const TCornerEdge horizontal{point, inwardX, inwardY * -1, corner.HorizontalExtent, &TCornerCurve::Horizontal};
  const TCornerEdge vertical{point, inwardY, inwardX * -1, corner.VerticalExtent, &TCornerCurve::Vertical};
  return left == top ? TCornerEdges{vertical, horizontal} : TCornerEdges{horizontal, vertical};
}

/// Leaves out segments that go nowhere: they have no direction for an outline to follow.
class TOutlineWriter {
 public:
  TOutlineWriter(TVectorRenderer& renderer, TPointF start) : FRenderer(renderer), FCurrent(start) {
    renderer.BeginPath();
    renderer.MoveTo(start.X, start.Y);
  }

  void LineTo(TPointF end) {
    if (Advance(end)) FRenderer.LineTo(end.X, end.Y);
  }

  void CurveTo(TPointF control1, TPointF control2, TPointF end) {
    if (Advance(end)) FRenderer.CurveTo4(control1.X, control1.Y, control2.X, control2.Y, end.X, end.Y);
  }

  void CornerTo(const TPathCorner& corner, const TCornerEdges& edges, TPointF end) {
    if (corner.Kind == ckCircular) {
      const float share = corner.CurveFactor * kCircularControl;
      CurveTo(edges.Arriving.At(share), edges.Leaving.At(share), end);
    } else if (corner.Kind >= ckArrowOutH && corner.Kind <= ckPad) {
      const TCornerCurve& curve = kCornerCurves[corner.Kind - ckArrowOutH];
      const float easing =
          std::min(std::abs(corner.HorizontalExtent), std::abs(corner.VerticalExtent)) * corner.CurveFactor;
      const TPointF beforeJoint = edges.Arriving.JointControl(curve, easing);
      const TPointF afterJoint = edges.Leaving.JointControl(curve, easing);
      CurveTo(edges.Arriving.EndControl(curve, easing), beforeJoint, (beforeJoint + afterJoint) * 0.5f);
      CurveTo(afterJoint, edges.Leaving.EndControl(curve, easing), end);
    } else {
      LineTo(end);
    }
  }

 private:
  bool Advance(TPointF end) {
    if (Coincide(FCurrent, end)) return false;
    FCurrent = end;
    return true;
  }

  TVectorRenderer& FRenderer;
  TPointF FCurrent;
};

}  // namespace

void TRoundRectPath::AddTo(TVectorRenderer& renderer) const {
  const TPointF start = EdgesOf(*this, pcTopLeft).Arriving.End();
  TOutlineWriter outline(renderer, start);
  for (const TPathCornerIndex index : {pcTopLeft, pcTopRight, pcBottomRight, pcBottomLeft}) {
    const TCornerEdges edges = EdgesOf(*this, index);
    const TPointF end = edges.Leaving.End();
    outline.LineTo(edges.Arriving.End());
    outline.CornerTo(Corners[index], edges, index == pcBottomLeft && Coincide(end, start) ? start : end);
  }
  renderer.ClosePath();
}

}  // namespace evo
