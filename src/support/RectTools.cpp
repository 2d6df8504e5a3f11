#include "support/RectTools.h"

#include <cstdint>
#include <cstdlib>

namespace evo {
namespace {

using TEdge = decltype(&TRect::Left);

struct TSnapAxis {
  TEdge Start;
  TEdge End;
  int& Reach;
};

class TSnapper {
 public:
  TSnapper(TRect& result, const TRect& moving, const TRect& other) : FResult(result), FMoving(moving), FOther(other) {}

  /// Puts the windows edge to edge along one axis and, when they meet, lines them up along the other.
  void Adjoin(const TSnapAxis& along, const TSnapAxis& across) {
    const bool follows = SnapEdge(along, along.Start, along.End);
    const bool precedes = SnapEdge(along, along.End, along.Start);
    if (!follows && !precedes) return;
    SnapEdge(across, across.Start, across.Start);
    SnapEdge(across, across.End, across.End);
  }

 private:
  bool SnapEdge(const TSnapAxis& axis, TEdge own, TEdge target) {
    const int distance = std::abs(FMoving.*own - FOther.*target);
    if (distance >= axis.Reach) return false;
    const int shift = FOther.*target - FResult.*own;
    FResult.*axis.Start += shift;
    FResult.*axis.End += shift;
    axis.Reach = distance;
    return true;
  }

  TRect& FResult;
  const TRect& FMoving;
  const TRect& FOther;
};

}  // namespace

void RectScale(TRect& rect, int numerator, int denominator) {
  // The product is taken in 64 bits, so that a far edge times a large numerator does not wrap round.
  const auto scale = [=](int edge) { return static_cast<int>(int64_t{edge} * numerator / denominator); };
  rect = {scale(rect.Left), scale(rect.Top), scale(rect.Right), scale(rect.Bottom)};
}

void SnapRectToRect(TRect& result, TRect moving, const TRect& other, int& reachX, int& reachY) {
  TRect neighbourhood = other;
  RectInflate(neighbourhood, reachX, reachY);
  if (!RectsOverlap(moving, neighbourhood)) return;

  const TSnapAxis horizontal{&TRect::Left, &TRect::Right, reachX};
  const TSnapAxis vertical{&TRect::Top, &TRect::Bottom, reachY};
  TSnapper snapper(result, moving, other);
  snapper.Adjoin(horizontal, vertical);
  snapper.Adjoin(vertical, horizontal);
}

}  // namespace evo
