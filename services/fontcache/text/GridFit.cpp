#include "services/fontcache/text/GridFit.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "classlib/Rounding.h"

namespace evo::text {
namespace {

constexpr double kSteepestFlat = 0.15;

/// A glyph with more, like "%", has no room for a pixel each.
constexpr size_t kMostStems = 3;

// In ems.
constexpr double kShortestEdge = 0.025;
constexpr double kSameEdge = 0.014;
constexpr double kZoneReach = 0.024;
constexpr double kWidestStem = 0.22;

/// The coordinate that is fitted, and the one that edges run along.
struct TAxis {
  double TVector::*Across;
  double TVector::*Along;
  /// The sign of the direction in which a clockwise contour runs where ink begins.
  double OpeningDirection;
};

constexpr TAxis kHorizontal{&TVector::X, &TVector::Y, -1};
constexpr TAxis kVertical{&TVector::Y, &TVector::X, 1};

struct TEdge {
  double Position = 0;
  double Start = 0;
  double End = 0;
  double Length = 0;
  /// Ink begins here: it is a top or a left edge.
  bool Opens = false;

  /// From the edge to where weight will put it.
  double Outward(double growth) const { return Opens ? -growth : growth; }

  void Absorb(const TEdge& other) {
    Start = std::min(Start, other.Start);
    End = std::max(End, other.End);
    Length += other.Length;
  }
};

struct TStem {
  TEdge Opening;
  TEdge Closing;

  double Width(double growth) const { return Closing.Position - Opening.Position + 2 * growth; }
  double Centre() const { return (Opening.Position + Closing.Position) / 2; }
};

/// Each run of nearly flat segments is an edge, which lies where its flattest segment does.
void AddContourEdges(std::span<const raster::TVertex> contour, const TAxis& axis, bool clockwise,
                     std::vector<TEdge>& edges) {
  bool inRun = false;
  double flattest = 0;
  for (size_t i = 0; i < contour.size(); ++i) {
    const TVector from = contour[i].Point;
    const TVector to = contour[(i + 1) % contour.size()].Point;
    const double run = to.*axis.Along - from.*axis.Along;
    const double rise = std::abs(to.*axis.Across - from.*axis.Across);
    if (rise >= std::abs(run) * kSteepestFlat) {
      inRun = false;
      continue;
    }

    const double slope = rise / std::abs(run);
    const TEdge piece{(from.*axis.Across + to.*axis.Across) / 2, std::min(from.*axis.Along, to.*axis.Along),
                      std::max(from.*axis.Along, to.*axis.Along), std::abs(run),
                      (run * axis.OpeningDirection > 0) == clockwise};
    if (!inRun || edges.back().Opens != piece.Opens) {
      edges.push_back(piece);
      flattest = slope;
    } else {
      edges.back().Absorb(piece);
      if (slope < flattest) edges.back().Position = piece.Position;
      flattest = std::min(flattest, slope);
    }
    inRun = true;
  }
}

/// In order of position. Pieces that lie in line, like the two sides of a crossbar, are one edge.
std::vector<TEdge> FindEdges(const TPolygons& shape, const TAxis& axis, double size) {
  const bool clockwise = RunsClockwise(shape);
  std::vector<TEdge> pieces;
  for (const TPolygons::TContour& contour : shape.Contours())
    AddContourEdges(shape.Vertices(contour), axis, clockwise, pieces);
  std::ranges::stable_sort(pieces, std::ranges::greater(), &TEdge::Length);

  std::vector<TEdge> edges;
  for (const TEdge& piece : pieces) {
    const auto inLine = std::ranges::find_if(edges, [&](const TEdge& edge) {
      return edge.Opens == piece.Opens && std::abs(edge.Position - piece.Position) < kSameEdge * size;
    });
    if (inLine == edges.end())
      edges.push_back(piece);
    else
      inLine->Absorb(piece);
  }
  std::erase_if(edges, [&](const TEdge& edge) { return edge.Length < kShortestEdge * size; });
  std::ranges::sort(edges, {}, &TEdge::Position);
  return edges;
}

/// Pairs each opening edge with the nearest closing one that faces it.
std::vector<TStem> FindStems(std::span<const TEdge> edges, double size) {
  std::vector<TStem> stems;
  for (auto opening = edges.begin(); opening != edges.end(); ++opening) {
    if (!opening->Opens) continue;
    const auto closing = std::find_if(opening + 1, edges.end(), [&](const TEdge& edge) {
      return !edge.Opens && edge.Start < opening->End && opening->Start < edge.End;
    });
    if (closing != edges.end() && closing->Position - opening->Position < kWidestStem * size)
      stems.push_back({*opening, *closing});
  }
  return stems;
}

/// Where a stem and its neighbours compete for a pixel, the one with the longest edges is served first.
void SortByImportance(std::vector<TStem>& stems) {
  std::ranges::stable_sort(stems, std::ranges::greater(),
                           [](const TStem& stem) { return std::min(stem.Opening.Length, stem.Closing.Length); });
}

/// A rising, piecewise linear map from designed to fitted positions.
class TWarp {
 public:
  /// Whether a position can be sent there without crushing what lies between it and those already pinned.
  bool Allows(double from, double to) const {
    constexpr double kLeastShare = 0.35;
    constexpr double kAmpleRoom = 0.5;
    return std::ranges::all_of(FPins, [&](const TPin& pin) {
      const double room = from > pin.From ? to - pin.To : pin.To - to;
      return from != pin.From && room >= std::min(kLeastShare * std::abs(from - pin.From), kAmpleRoom);
    });
  }

  /// Does nothing unless it is allowed.
  void Pin(double from, double to) {
    if (Allows(from, to)) FPins.insert(std::ranges::upper_bound(FPins, from, {}, &TPin::From), {from, to});
  }

  bool IsPinnedNear(double from, double reach = 1e-9) const {
    return std::ranges::any_of(FPins, [&](const TPin& pin) { return std::abs(pin.From - from) < reach; });
  }

  double operator()(double position) const {
    if (FPins.empty()) return position;
    const auto next = std::ranges::upper_bound(FPins, position, {}, &TPin::From);
    if (next == FPins.begin()) return position + next->To - next->From;
    const TPin& last = next[-1];
    if (next == FPins.end()) return position + last.To - last.From;
    return std::lerp(last.To, next->To, (position - last.From) / (next->From - last.From));
  }

  void Apply(TPolygons& shape, const TAxis& axis) const {
    shape = MovePoints(shape, [&](TVector point) {
      point.*axis.Across = (*this)(point.*axis.Across);
      return point;
    });
  }

 private:
  struct TPin {
    double From;
    double To;
  };

  std::vector<TPin> FPins;
};

/// Gives a stem its fitted width from whichever edge is already pinned; answers whether one was.
bool CompleteStem(TWarp& warp, const TStem& stem, double width, double growth) {
  const double bare = width - 2 * growth;
  if (warp.IsPinnedNear(stem.Opening.Position))
    warp.Pin(stem.Closing.Position, warp(stem.Opening.Position) + bare);
  else if (warp.IsPinnedNear(stem.Closing.Position))
    warp.Pin(stem.Opening.Position, warp(stem.Closing.Position) - bare);
  else
    return false;
  return true;
}

/// Puts a stem's opening edge on the pixel boundary that keeps it nearest to `centre` and leaves its neighbours room.
void PlaceStem(TWarp& warp, const TStem& stem, double centre, double width, double growth) {
  const double wanted = centre - width / 2;
  const int nearest = Round(wanted);
  const int towardWanted = wanted > nearest ? 1 : -1;
  for (const int start : {nearest, nearest + towardWanted, nearest - towardWanted}) {
    const double opening = start + growth;
    const double closing = start + width - growth;
    if (closing <= opening || !warp.Allows(stem.Opening.Position, opening) ||
        !warp.Allows(stem.Closing.Position, closing))
      continue;
    warp.Pin(stem.Opening.Position, opening);
    warp.Pin(stem.Closing.Position, closing);
    return;
  }
}

/// Bars lean toward whole pixels without ever jumping, so that bars of nearly one thickness stay alike.
double FittedBarWidth(double width) {
  constexpr double kTurn = 2 * std::numbers::pi;
  return width < 1 ? std::lerp(width, 1.0, 0.6) : width - std::sin(kTurn * width) / kTurn;
}

/// Stems carry the weight of the text, so only the faintest are strengthened.
double FittedStemWidth(double width) { return width < 1 ? std::lerp(width, 1.0, 0.3) : width; }

const TZone* ZoneOf(const TEdge& edge, std::span<const TZone> zones, double size) {
  const TZone* nearest = nullptr;
  double reach = kZoneReach * size;
  for (const TZone& zone : zones) {
    const double distance = std::abs(edge.Position - zone.Y);
    if (zone.IsTop != edge.Opens || distance > reach) continue;
    nearest = &zone;
    reach = distance;
  }
  return nearest;
}

/// Pins the edges that lie in a zone, from the bottom up.
void PinToZones(TWarp& warp, std::span<const TEdge> edges, std::span<const TStem> bars, std::span<const TZone> zones,
                const TFitScale& scale) {
  for (auto edge = edges.rbegin(); edge != edges.rend(); ++edge) {
    const TZone* zone = ZoneOf(*edge, zones, scale.Size);
    if (!zone) continue;
    // Round letters overshoot their zone only once that comes to a pixel.
    const double outward = edge->Outward(scale.Growth);
    const double fitted = zone->FittedY + Round(edge->Position - zone->Y + outward) - outward;

    // The dot of a tiny "i" leaves its zone sooner than melt into the stem.
    const auto isCramped = [&](const TStem& bar) {
      return bar.Opening.Position == edge->Position && !warp.IsPinnedNear(bar.Closing.Position) &&
             !warp.Allows(bar.Closing.Position, fitted + FittedBarWidth(bar.Width(scale.Growth)) - 2 * scale.Growth);
    };
    if (std::ranges::none_of(bars, isCramped)) warp.Pin(edge->Position, fitted);
  }
}

}  // namespace

void FitHeights(TPolygons& shape, const TFitScale& scale, std::span<const TZone> zones) {
  const std::vector<TEdge> edges = FindEdges(shape, kVertical, scale.Size);
  std::vector<TStem> bars = FindStems(edges, scale.Size);
  TWarp warp;
  PinToZones(warp, edges, bars, zones, scale);

  TWarp zonesAlone;
  for (const TZone& zone : zones) zonesAlone.Pin(zone.Y, zone.FittedY);

  SortByImportance(bars);
  const auto width = [&](const TStem& bar) { return FittedBarWidth(bar.Width(scale.Growth)); };
  std::erase_if(bars, [&](const TStem& bar) { return CompleteStem(warp, bar, width(bar), scale.Growth); });
  for (const TStem& bar : bars) PlaceStem(warp, bar, zonesAlone(bar.Centre()), width(bar), scale.Growth);

  // Pointed ends have no edge, and follow their zone.
  const TExtent extent = ExtentOf(shape);
  for (const double end : {extent.Top, extent.Bottom}) {
    if (!warp.IsPinnedNear(end, kZoneReach * scale.Size)) warp.Pin(end, zonesAlone(end));
  }
  warp.Apply(shape, kVertical);
}

TSideShifts FitStems(TPolygons& shape, const TFitScale& scale) {
  std::vector<TStem> stems = FindStems(FindEdges(shape, kHorizontal, scale.Size), scale.Size);
  if (stems.empty() || stems.size() > kMostStems) return {};
  SortByImportance(stems);

  // Each stem is placed from those before it, so it is the distances between them that are rounded.
  TWarp warp;
  for (const TStem& stem : stems) {
    const double width = FittedStemWidth(stem.Width(scale.Growth));
    if (!CompleteStem(warp, stem, width, scale.Growth)) PlaceStem(warp, stem, warp(stem.Centre()), width, scale.Growth);
  }

  const TExtent extent = ExtentOf(shape);
  warp.Apply(shape, kHorizontal);
  return {warp(extent.Left) - extent.Left, warp(extent.Right) - extent.Right};
}

}  // namespace evo::text
