// Turns polygons into the outlines of their strokes, and grows or shrinks filled shapes.

#pragma once

#include <cstdint>

#include "services/raster/Polygons.h"

namespace evo::raster {

enum TCap : uint8_t { cpButt, cpSquare, cpRound };

/// The two mitres differ where the point would reach further than `kMitreLimit` times the offset.
enum TJoin : uint8_t { jnMitreClipped, jnMitreOrBevel, jnRound };
constexpr double kMitreLimit = 4;

struct TStrokeStyle {
  double Width = 1;
  TCap Cap = cpRound;
  TJoin Join = jnRound;
};

/// Replaces `outline` by the outline of a stroke centred on `centreLine`, to be filled with `frNonZero`.
/// Round parts stray by at most `tolerance`, or a ten-thousandth of the width if that is more.
void Stroke(const TPolygons& centreLine, const TStrokeStyle& style, double tolerance, TPolygons& outline);

/// Replaces `grown` by `shape` with every edge moved `distance` away from the inside (into it when negative),
/// whichever way the contours wind: holes shrink as the shape grows. To be filled with `frClockwise`, under which
/// whatever has shrunk to nothing vanishes.
void Grow(const TPolygons& shape, double distance, TJoin join, double tolerance, TPolygons& grown);

}  // namespace evo::raster
