/*
 * Paints a display in two independent parts: a background that holds the grid, the diagonal, the
 * frame and the curve with its band, and the notes that go over it. The curve is drawn one point
 * per pixel column, and each pass over it returns its rows, from which the band between the upper
 * and lower edge is filled. Rows count downwards, so higher values have smaller rows throughout.
 */
#include "editor/DisplayPainting.h"

#include <algorithm>
#include <vector>

#include "classlib/Rounding.h"
#include "graphics/CoverageCurves.h"
#include "graphics/CurveSpan.h"
#include "graphics/DIBmp.h"
#include "services/include/VectorRenderer.h"
#include "toolkit/QuickDispMetrics.h"

namespace evo {
namespace {

constexpr TPixel kBackColor = 0xFF3A4348;
constexpr TPixel kGridColor = 0xFF323B40;
constexpr TPixel kFrameColor = 0xFF182128;
constexpr TPixel kFrameShadowColor = 0xFF273136;
constexpr int kGridCells = 10;

// Sizes at 96 PPI.
constexpr float kDiagonalWidth = 1.4f;
constexpr float kCurveHalfWidth = 0.625f;
constexpr float kNoteHalfRadius = 3;

constexpr int kCurveAlpha = 0xFF;
constexpr int kBandEdgeAlpha = 0x40;
constexpr int kBandAlpha = 16;
/// A note's inner disc, as a part of its outer one.
constexpr float kNoteCoreSize = 0.7f;

class TBackgroundPainter {
 public:
  TBackgroundPainter(TDIB& dib, const TDispMetrics& metrics)
      : FDIB(dib), FMetrics(metrics), FWidth(dib.Width()), FHeight(dib.Height()), FLine(metrics.IntScale) {}

  void DrawGrid() const {
    // Ends the lines where the frame and its shadow begin.
    const auto margin = float(2 * FLine);
    for (int i = 1; i < kGridCells; ++i) {
      const float x = float(i * FWidth) / kGridCells;
      const float y = float(i * FHeight) / kGridCells;
      FDIB.LineAA(x, margin, x, float(FHeight) - margin, FLine, kGridColor);
      FDIB.LineAA(margin, y, float(FWidth) - margin, y, FLine, kGridColor);
    }
  }

  /// What a curve that changes nothing would be. It is a grey as opaque as it is bright.
  void DrawDiagonal(int brightness) const {
    TVectorRenderer& renderer = FDIB.GetVectorRenderer();
    renderer.BeginPath();
    renderer.MoveTo(0, FHeight);
    renderer.LineTo(FWidth, 0);
    // Repeats the brightness in all four bytes, alpha included: 0x80 becomes 0x80808080. It must
    // lie within 0 to 255, or it would carry into the next byte.
    renderer.SetLineColor(TVectorColor(brightness) * 0x01010101);
    renderer.SetLineWidth(FMetrics.ScaleF(kDiagonalWidth));
    renderer.DrawPath(vdOutline);
  }

  void DrawFrame() const {
    FDIB.FillRect({0, 0, FWidth - 1, FLine}, kFrameColor);
    FDIB.FillRect({0, 0, FLine, FHeight - 1}, kFrameColor);
    FDIB.FillRect({FLine, FLine, FWidth - 1, 2 * FLine}, kFrameShadowColor);
    FDIB.FillRect({FLine, FLine, 2 * FLine, FHeight - 1}, kFrameShadowColor);
    // Bottom and right come last and run the full length, over the ends of the shadow lines.
    FDIB.FillRect({0, FHeight - FLine, FWidth, FHeight}, kFrameColor);
    FDIB.FillRect({FWidth - FLine, 0, FWidth, FHeight}, kFrameColor);
  }

  /// Answers the row that the line has in each column.
  std::vector<int> DrawCurveColumns(std::span<const TDataPoint> points, double TDataPoint::*value, TPixel color,
                                    int alpha) const {
    // At 96 PPI this leaves 0.125.
    const float halfWidth = FMetrics.ScaleF(kCurveHalfWidth) - 0.5f;
    std::vector<int> rows;
    rows.reserve(points.size());
    TCurveSpan span;
    int x = FLine;
    for (const TDataPoint& point : points) {
      const float row = RowOf(point.*value);
      // Only the first column starts a span; the later ones continue from the row before, which
      // joins steep parts of the curve.
      span.Advance(row, row, halfWidth, rows.empty() ? TCurveSpanFlags{cfStart} : TCurveSpanFlags{});
      FDIB.VSpanAA(x++, span.OuterTop, span.Top, span.OuterBottom, span.Bottom, color, ccSlight,
                   CoverageCurves[ccSlight][alpha]);
      // Held within the bitmap, since a value outside 0 to 1 may give a row beyond it.
      rows.push_back(std::clamp(int((span.Top + span.Bottom) / 2), 0, FHeight - 1));
    }
    return rows;
  }

  void FillBand(std::span<const int> highRows, std::span<const int> lowRows, TPixel color) const {
    // Both lists must be equally long, as they are when they come from the same curve.
    for (size_t i = 0; i < highRows.size(); ++i) {
      const int x = FLine + int(i);
      // Either edge may be the upper one. The bottom row is excluded, so equal rows fill nothing.
      const auto [top, bottom] = std::minmax(highRows[i], lowRows[i]);
      FDIB.FillRect({x, top, x + 1, bottom}, color, kBandAlpha);
    }
  }

 private:
  // Keeps two line widths free at the top and bottom. With a height of 100 and a line of 1, the
  // value 0 lies at row 98, 0.5 at 50 and 1 at 2.
  float RowOf(double value) const { return float(FHeight - 2 * FLine - value * (FHeight - 4 * FLine)); }

  TDIB& FDIB;
  const TDispMetrics& FMetrics;
  const int FWidth;
  const int FHeight;
  /// The width of a line of the grid or the frame.
  const int FLine;
};

}  // namespace

// One line width is left out on the left, where `DrawCurveColumns` starts, and two on the right. A
// width of 200 at a scale of 1 takes 197 points, in columns 1 to 197.
int CurvePointCount(int displayWidth, const TDispMetrics& metrics) { return displayWidth - 3 * metrics.IntScale; }

void PaintDisplayBackground(TDIB& dib, std::span<const TDataPoint> curve, const TTargetColors& colors,
                            const TDispMetrics& metrics) {
  if (dib.GetEmpty()) return;
  const TBackgroundPainter painter(dib, metrics);
  dib.FillRect(dib.GetBounds(), kBackColor);
  painter.DrawGrid();
  painter.DrawDiagonal(ColorLuma(colors.Light));
  painter.DrawFrame();

  const TPixel bandColor = ColorToPixel(colors.Light);
  const auto highRows = painter.DrawCurveColumns(curve, &TDataPoint::BandHigh, bandColor, kBandEdgeAlpha);
  const auto lowRows = painter.DrawCurveColumns(curve, &TDataPoint::BandLow, bandColor, kBandEdgeAlpha);
  painter.DrawCurveColumns(curve, &TDataPoint::Value, ColorToPixel(colors.Base), kCurveAlpha);
  // Needs the rows of both edges, and lies over the curve, which its low alpha lets through.
  painter.FillBand(highRows, lowRows, bandColor);
}

void PaintNotes(TDIB& dib, TSize size, std::span<const TNoteStroke> notes, const TTargetColors& colors,
                const TDispMetrics& metrics) {
  const auto radius = float(2 * metrics.ScaleInt(kNoteHalfRadius));
  // The half pixel of the soft edge is kept out of the scaling. At 96 PPI the radius is 6 and the
  // core 4.35.
  const float coreRadius = (radius - 0.5f) * kNoteCoreSize + 0.5f;
  const TPixel base = ColorToPixel(colors.Base);
  const TPixel light = ColorToPixel(colors.Light);
  const TPixel dark = ColorBrighten(light, -ColorLuma(colors.Light) / 2);
  const auto width = float(size.Width);
  const auto height = float(size.Height);

  const TPenModeScope pen(dib, pmCopy);
  for (const auto& [before, after, alpha] : notes) {
    // The host's values may lie far outside the display, beyond what a pixel coordinate holds.
    const float x = width * before;
    // Skipped before anything is rounded to an integer. It also bounds `from`, which depends on
    // the same `before`.
    if (x < -radius || x > width + radius) continue;
    // `before` sets both the column and this row, so each stroke starts on the diagonal and its
    // length shows the change.
    const float from = height - height * before;
    // With a height of 100 the row stays between -100 and 200, far enough out to leave the display
    // yet still fit a coordinate.
    const float to = height - height * std::clamp(after, -1.0f, 2.0f);

    const bool fell = to > from;
    const TRect bar{Round(x - float(metrics.IntScale)), Round(std::min(from, to)),
                    Round(x + float(metrics.ScaleInt(2))), Round(std::max(from, to))};
    // The gradient runs from top to bottom, so its colours are swapped by direction: the dark end
    // is at the old value and the base colour at the new one.
    dib.GradientRect(bar, fell ? dark : base, fell ? base : dark, Round(alpha * kFullAlpha));
    dib.CircleAA(x, from, 0, coreRadius, dark, alpha);
    // Drawn after the bar, so that the discs cover its end, and the larger disc before its core.
    dib.CircleAA(x, to, 0, radius, base, alpha);
    dib.CircleAA(x, to, 0, coreRadius, light, alpha);
  }
}

}  // namespace evo
