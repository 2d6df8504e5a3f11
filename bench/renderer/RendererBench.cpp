// The shapes that controls are made of, drawn by the renderer and by Cairo. Each call sets the paint and builds the
// shape anew, as a control does when it paints.

#include <cairo/cairo.h>

#include <memory>
#include <numbers>

#include "bench/Report.h"
#include "tests/kit/VectorSheet.h"

namespace evo {
namespace {

using std::numbers::pi;

// The largest figure is 256 px and starts at 4.3, so it ends at 260.3 and still fits.
constexpr int kSheetSize = 272;
constexpr uint32_t kBackground = 0xFF303030;
/// Off the pixel grid, so that every edge is antialiased.
constexpr double kInset = 4.3;
// With y pointing down, the arc starts at the lower left, runs over the top and ends at 2.25 pi,
// at the lower right. A quarter turn stays open at the bottom.
constexpr double kArcStart = 0.75 * pi;
constexpr double kArcSweep = 1.5 * pi;

// The values of both enums index the name tables in Compare, so a new or moved one has to change
// there as well.
enum TShape { shRoundRect, shEllipse, shArc };
enum TInk { inSolid, inLinear, inRadial };

struct TFigure {
  TShape Shape;
  TInk Ink;
  double Size;

  double Middle() const { return kInset + Size / 2; }
  double End() const { return kInset + Size; }
  double CornerRadius() const { return Size / 5; }
  // Half the line width, 0.05 of the size, comes on top of this radius, so the outer edge of the
  // stroke touches the same box as the other shapes: 0.45 + 0.05 = 0.5.
  double ArcRadius() const { return Size * 0.45; }
  double ArcWidth() const { return Size / 10; }
};

// An arc is stroked and the other shapes are filled, so a gradient has to go to the paint that the
// shape will use. A solid ink simply sets both colours.
void Draw(const TVectorSheet& sheet, const TFigure& figure) {
  const TVectorPaint paint = figure.Shape == shArc ? vpLine : vpFill;
  const double middle = figure.Middle();
  if (figure.Ink == inSolid) {
    // From the lowest byte up, CC, 66 and 33 are 0.8, 0.4 and 0.2 of 255, the figures that
    // SetSource gives to Cairo. The end of the ramp matches in the same way. Change them in both
    // places.
    sheet->SetFillColor(0xFF3366CC);
    sheet->SetLineColor(0xFF3366CC);
  } else {
    sheet.SetRamp(paint, 0xFF3366CC, 0xFFCC9933);
    if (figure.Ink == inLinear) sheet->SetLinearGradient(0, kInset, 0, figure.End(), paint);
    if (figure.Ink == inRadial) sheet->SetRadialGradient(middle, kInset, figure.Size, paint);
  }

  switch (figure.Shape) {
    case shRoundRect: return sheet->FillRoundRect(kInset, kInset, figure.End(), figure.End(), figure.CornerRadius());
    case shEllipse: return sheet->FillEllipse(middle, middle, figure.Size / 2, figure.Size / 2);
    case shArc:
      sheet->SetLineWidth(figure.ArcWidth());
      return sheet->StrokeArc(middle, middle, figure.ArcRadius(), figure.ArcRadius(), kArcStart, kArcSweep);
  }
}

using TCairo = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

TCairo MakeCairoSheet() {
  cairo_surface_t* const surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSheetSize, kSheetSize);
  TCairo cairo(cairo_create(surface), cairo_destroy);
  // The context holds its own reference to the surface, which therefore lives until cairo_destroy.
  cairo_surface_destroy(surface);
  // The source of a new context is opaque black, so this turns the transparent image into an
  // opaque background.
  cairo_paint(cairo.get());
  cairo_set_line_cap(cairo.get(), CAIRO_LINE_CAP_ROUND);
  return cairo;
}

void SetSource(cairo_t* cairo, const TFigure& figure) {
  if (figure.Ink == inSolid) return cairo_set_source_rgb(cairo, 0.8, 0.4, 0.2);
  const double middle = figure.Middle();
  // The radial ramp is centred on the middle of the top edge. Its radius is the whole size, so it
  // reaches its last colour at the middle of the bottom edge.
  cairo_pattern_t* const pattern = figure.Ink == inLinear
                                       ? cairo_pattern_create_linear(0, kInset, 0, figure.End())
                                       : cairo_pattern_create_radial(middle, kInset, 0, middle, kInset, figure.Size);
  cairo_pattern_add_color_stop_rgb(pattern, 0, 0.8, 0.4, 0.2);
  cairo_pattern_add_color_stop_rgb(pattern, 1, 0.2, 0.6, 0.8);
  cairo_set_source(cairo, pattern);
  // The context keeps a reference of its own. Without this call each timed drawing would leak a
  // pattern.
  cairo_pattern_destroy(pattern);
}

void Draw(cairo_t* cairo, const TFigure& figure) {
  SetSource(cairo, figure);
  const double middle = figure.Middle();
  switch (figure.Shape) {
    case shRoundRect: {
      const double radius = figure.CornerRadius(), low = kInset + radius, high = figure.End() - radius;
      // Cairo joins each arc to the end of the one before with a straight line, which makes the
      // sides, and the fill closes the last one. At 64 px the radius is 12.8, and the corner
      // centres lie at 17.1 and 55.5.
      cairo_arc(cairo, high, high, radius, 0, pi / 2);
      cairo_arc(cairo, low, high, radius, pi / 2, pi);
      cairo_arc(cairo, low, low, radius, pi, 1.5 * pi);
      cairo_arc(cairo, high, low, radius, 1.5 * pi, 2 * pi);
      return cairo_fill(cairo);
    }
    case shEllipse: cairo_arc(cairo, middle, middle, figure.Size / 2, 0, 2 * pi); return cairo_fill(cairo);
    case shArc:
      cairo_set_line_width(cairo, figure.ArcWidth());
      cairo_arc(cairo, middle, middle, figure.ArcRadius(), kArcStart, kArcStart + kArcSweep);
      return cairo_stroke(cairo);
  }
}

/// The two take turns, so that other work on the machine weighs on both alike.
void Compare(const TFigure& figure) {
  constexpr const char* kShapeNames[] = {"rounded rect", "ellipse", "arc"};
  constexpr const char* kInkNames[] = {"solid", "linear", "radial"};
  constexpr int kRounds = 100;
  // Larger shapes get fewer calls: 64 at 16 px, 16 at 64 px and 4 at 256 px.
  const int calls = int(1024 / figure.Size);

  const TVectorSheet sheet(kSheetSize, kSheetSize, kBackground);
  const TCairo cairo = MakeCairoSheet();
  TBestTime ours, cairos;
  for (int round = 0; round < kRounds; ++round) {
    ours.Measure(calls, [&] { Draw(sheet, figure); });
    cairos.Measure(calls, [&] { Draw(cairo.get(), figure); });
  }

  char name[80];
  // The text takes 50 characters while the figures keep to their widths, which fits the 52 that
  // Report pads a name to.
  std::snprintf(name, sizeof name, "%-12s %-6s %3.0f px %8.1f us %8.1f us", kShapeNames[figure.Shape],
                kInkNames[figure.Ink], figure.Size, ours.Microseconds(), cairos.Microseconds());
  Report(name, ours.Microseconds() / cairos.Microseconds(), "of Cairo's", 1);
}

void Run() {
  // The headings end at columns 38 and 50, where the two times in the name built by Compare end.
  PrintLine("%38s %11s", "ours", "Cairo");
  for (const TShape shape : {shRoundRect, shEllipse, shArc}) {
    for (const TInk ink : {inSolid, inLinear, inRadial}) {
      for (const double size : {16, 64, 256}) Compare({shape, ink, size});
    }
  }
}

}  // namespace
}  // namespace evo

int main() { evo::Run(); }
