// The shapes that controls are made of, drawn by the renderer and by Cairo. Each iteration sets the paint and builds
// the shape anew, as a control does when it paints.

#include <benchmark/benchmark.h>
#include <cairo/cairo.h>

#include <numbers>
#include <string>

#include "tests/kit/VectorSheet.h"

namespace evo {
namespace {

using std::numbers::pi;

constexpr int kSheetSize = 272;
constexpr uint32_t kBackground = 0xFF303030;
/// Off the pixel grid, so that every edge is antialiased.
constexpr double kInset = 4.3;
constexpr double kArcStart = 0.75 * pi;
constexpr double kArcSweep = 1.5 * pi;

enum TShape { shRoundRect, shEllipse, shArc };
enum TInk { inSolid, inLinear, inRadial };

void DrawWithRenderer(benchmark::State& state, TShape shape, TInk ink, double size) {
  const TVectorSheet sheet(kSheetSize, kSheetSize, kBackground);
  const TVectorPaint paint = shape == shArc ? vpLine : vpFill;
  const double middle = kInset + size / 2;
  for (auto _ : state) {
    if (ink == inSolid) {
      sheet->SetFillColor(0xFF3366CC);
      sheet->SetLineColor(0xFF3366CC);
    } else {
      sheet.SetRamp(paint, 0xFF3366CC, 0xFFCC9933);
      if (ink == inLinear) sheet->SetLinearGradient(0, kInset, 0, kInset + size, paint);
      if (ink == inRadial) sheet->SetRadialGradient(middle, kInset, size, paint);
    }

    if (shape == shRoundRect) sheet->FillRoundRect(kInset, kInset, kInset + size, kInset + size, size / 5);
    if (shape == shEllipse) sheet->FillEllipse(middle, middle, size / 2, size / 2);
    if (shape == shArc) {
      sheet->SetLineWidth(size / 10);
      sheet->StrokeArc(middle, middle, size * 0.45, size * 0.45, kArcStart, kArcSweep);
    }
  }
}

void DrawWithCairo(benchmark::State& state, TShape shape, TInk ink, double size) {
  cairo_surface_t* const surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSheetSize, kSheetSize);
  cairo_t* const cairo = cairo_create(surface);
  cairo_paint(cairo);
  cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
  const double middle = kInset + size / 2;
  for (auto _ : state) {
    if (ink == inSolid) {
      cairo_set_source_rgb(cairo, 0.8, 0.4, 0.2);
    } else {
      cairo_pattern_t* const pattern = ink == inLinear
                                           ? cairo_pattern_create_linear(0, kInset, 0, kInset + size)
                                           : cairo_pattern_create_radial(middle, kInset, 0, middle, kInset, size);
      cairo_pattern_add_color_stop_rgb(pattern, 0, 0.8, 0.4, 0.2);
      cairo_pattern_add_color_stop_rgb(pattern, 1, 0.2, 0.6, 0.8);
      cairo_set_source(cairo, pattern);
      cairo_pattern_destroy(pattern);
    }

    if (shape == shRoundRect) {
      const double radius = size / 5, low = kInset + radius, high = kInset + size - radius;
      cairo_arc(cairo, high, high, radius, 0, pi / 2);
      cairo_arc(cairo, low, high, radius, pi / 2, pi);
      cairo_arc(cairo, low, low, radius, pi, 1.5 * pi);
      cairo_arc(cairo, high, low, radius, 1.5 * pi, 2 * pi);
      cairo_fill(cairo);
    }
    if (shape == shEllipse) {
      cairo_arc(cairo, middle, middle, size / 2, 0, 2 * pi);
      cairo_fill(cairo);
    }
    if (shape == shArc) {
      cairo_set_line_width(cairo, size / 10);
      cairo_arc(cairo, middle, middle, size * 0.45, kArcStart, kArcStart + kArcSweep);
      cairo_stroke(cairo);
    }
  }
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
}

/// In pairs, so that each line of the report has its rival under it.
bool RegisterPairs() {
  for (const auto& [shape, shapeName] : {std::pair{shRoundRect, "RoundRect"}, {shEllipse, "Ellipse"}, {shArc, "Arc"}}) {
    for (const auto& [ink, inkName] : {std::pair{inSolid, "solid"}, {inLinear, "linear"}, {inRadial, "radial"}}) {
      for (const int size : {16, 64, 256}) {
        const std::string name = std::string(shapeName) + "/" + inkName + "/" + std::to_string(size);
        benchmark::RegisterBenchmark((name + "/ours").c_str(), DrawWithRenderer, shape, ink, size);
        benchmark::RegisterBenchmark((name + "/cairo").c_str(), DrawWithCairo, shape, ink, size);
      }
    }
  }
  return true;
}

[[maybe_unused]] const bool Registered = RegisterPairs();

}  // namespace
}  // namespace evo
