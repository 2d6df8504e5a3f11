// The picture of the live display. Left to right is a value as it comes in, bottom to top as it goes out.

#pragma once

#include <span>

#include "editor/DisplayRecords.h"
#include "editor/Glides.h"
#include "support/ColorTools.h"

namespace evo {

class TDIB;
struct TDispMetrics;

/// A target's colour and its darker companion, as class-library colours.
struct TTargetColors {
  explicit TTargetColors(TColor color) : Base(color), Light(ColorBrighten(color, -50)) {}

  TColor Base;
  TColor Light;
};

/// One for each column inside the frame; negative when the frame leaves no room.
int CurvePointCount(int displayWidth, const TDispMetrics& metrics);

/// Fills the bitmap with the grid, the frame, the curve and its humanize band.
void PaintDisplayBackground(TDIB& dib, std::span<const TDataPoint> curve, const TTargetColors& colors,
                            const TDispMetrics& metrics);

/// Draws each note as a bar from its place on the diagonal to its reshaped value, on a display of the given size.
void PaintNotes(TDIB& dib, TSize size, std::span<const TNoteStroke> notes, const TTargetColors& colors,
                const TDispMetrics& metrics);

}  // namespace evo
