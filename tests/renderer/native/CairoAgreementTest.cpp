// Draws the same thing with the renderer and with Cairo. Cairo draws it magnified and is averaged down, which takes
// its own antialiasing error out of the comparison.

#include <cairo/cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tests/kit/VectorSheet.h"

namespace evo {
namespace {

using std::numbers::pi;

constexpr int kSize = 64;
// Each pixel is compared with the mean of 4 × 4 = 16 Cairo pixels.
constexpr int kMagnification = 4;

/// Passes each call to both.
class TTwin {
 public:
  // The members are set up in the order they are declared: the surface draws straight into the
  // memory of FPixels, which must therefore never be resized, and the context draws on the
  // surface.
  explicit TTwin(uint32_t background = 0)
      : Ours(kSize, kSize, background),
        FPixels(kCairoSize * kCairoSize, background),
        FSurface(cairo_image_surface_create_for_data(reinterpret_cast<uint8_t*>(FPixels.data()), CAIRO_FORMAT_ARGB32,
                                                     kCairoSize, kCairoSize, kCairoSize * 4)),
        FCairo(cairo_create(FSurface)) {
    // Lets both sides take the same coordinates, from 0 to 64, though Cairo's image is 256 pixels
    // wide.
    cairo_scale(FCairo, kMagnification, kMagnification);
    // Finer than Cairo's default of 0.1, so that its flattening of curves adds next to nothing to
    // the difference.
    cairo_set_tolerance(FCairo, 0.01);
    // Cairo's default is 10, which would keep mitres that the other side cuts off.
    cairo_set_miter_limit(FCairo, 4);
  }
  // Runs before FPixels is freed, which matters because the surface does not own its memory.
  ~TTwin() {
    cairo_destroy(FCairo);
    cairo_surface_destroy(FSurface);
  }

  cairo_t* Cairo() const { return FCairo; }

  void MoveTo(double x, double y) { Ours->MoveTo(x, y), cairo_move_to(FCairo, x, y); }
  void LineTo(double x, double y) { Ours->LineTo(x, y), cairo_line_to(FCairo, x, y); }
  void Close() { Ours->ClosePath(), cairo_close_path(FCairo); }
  void CurveTo(double x1, double y1, double x2, double y2, double x, double y) {
    Ours->CurveTo4(x1, y1, x2, y2, x, y);
    cairo_curve_to(FCairo, x1, y1, x2, y2, x, y);
  }
  void QuadraticTo(double cx, double cy, double x, double y) {
    double x0, y0;
    // Read before the curve is added, which moves the current point. Cairo has only cubic curves,
    // so the quadratic one is raised: each control point lies two thirds of the way from an end to
    // `cx`, `cy`. From 47.2 with a control at 30 that gives (47.2 + 60) / 3 = 35.73.
    cairo_get_current_point(FCairo, &x0, &y0);
    cairo_curve_to(FCairo, (x0 + 2 * cx) / 3, (y0 + 2 * cy) / 3, (x + 2 * cx) / 3, (y + 2 * cy) / 3, x, y);
    Ours->CurveTo3(cx, cy, x, y);
  }

  /// Cairo alone.
  void CairoArc(double cx, double cy, double rx, double ry, double tilt, double start, double sweep) {
    // Draws part of a unit circle under a transform that makes it the ellipse. Restoring before
    // anything is painted keeps the path but not the scale, so a later stroke has an even width. A
    // negative sweep needs the other function, as cairo_arc would add full turns until the end
    // lies past the start.
    cairo_save(FCairo);
    cairo_translate(FCairo, cx, cy);
    cairo_rotate(FCairo, tilt);
    cairo_scale(FCairo, rx, ry);
    (sweep > 0 ? cairo_arc : cairo_arc_negative)(FCairo, 0, 0, 1, start, start + sweep);
    cairo_restore(FCairo);
  }

  /// Stretches, then turns, about the middle.
  void Distort(double sx, double sy, double angle) {
    constexpr double kMiddle = kSize / 2;
    // Here transforms apply in the order of the calls, whereas Cairo applies the latest call to a
    // point first, so its list below is the same one backwards. Call this before adding points,
    // because Cairo transforms them as they come in.
    Ours->Translate(-kMiddle, -kMiddle), Ours->Scale(sx, sy), Ours->Rotate(angle), Ours->Translate(kMiddle, kMiddle);
    cairo_translate(FCairo, kMiddle, kMiddle), cairo_rotate(FCairo, angle), cairo_scale(FCairo, sx, sy);
    cairo_translate(FCairo, -kMiddle, -kMiddle);
  }

  void SetStroke(double width, TVectorLineCap cap, TVectorLineJoin join) {
    Ours->SetLineWidth(width), Ours->SetLineCap(cap), Ours->SetDrawMode(join);
    cairo_set_line_width(FCairo, width);
    cairo_set_line_cap(FCairo, cap == vcRound    ? CAIRO_LINE_CAP_ROUND
                               : cap == vcSquare ? CAIRO_LINE_CAP_SQUARE
                                                 : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(FCairo, join == vjRound ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
  }

  // Cairo drops its path after painting, so build the figure anew for another one.
  void Fill() { Ours->DrawPath(vdFill), cairo_fill(FCairo); }
  void Stroke() { Ours->DrawPath(vdOutline), cairo_stroke(FCairo); }

  /// No channel may differ by more than `tolerance`, but for `exceptions` pixels that may be a third off.
  testing::AssertionResult Agree(int tolerance, int exceptions = 0) const {
    // Cairo must finish pending drawing before its memory is read directly.
    cairo_surface_flush(FSurface);
    // Two untouched sheets would agree perfectly and prove nothing.
    if (Ours.CoveredArea() == 0) return testing::AssertionFailure() << "nothing was drawn";
    int differing = 0;
    double worst = 0;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        double difference = 0;
        for (int shift = 0; shift < 32; shift += 8)
          difference = std::max(difference, std::abs(uint8_t(Ours.Pixel(x, y) >> shift) - CairoChannel(x, y, shift)));
        // Counts a pixel once, by its worst channel.
        differing += difference > tolerance;
        worst = std::max(worst, difference);
      }
    }
    // Even a pixel counted as an exception may be off by no more than 85.
    if (differing <= exceptions && worst <= 255 / 3) return testing::AssertionSuccess();
    return testing::AssertionFailure() << differing << " pixels differ, by up to " << worst;
  }

  const TVectorSheet Ours;

 private:
  static constexpr int kCairoSize = kSize * kMagnification;

  // Pixel (10, 3) covers Cairo's columns 40 to 43 and rows 12 to 15. Dividing as a double keeps
  // the sixteenths.
  double CairoChannel(int x, int y, int shift) const {
    int sum = 0;
    for (int row = 0; row < kMagnification; ++row)
      for (int column = 0; column < kMagnification; ++column)
        sum += uint8_t(FPixels[(y * kMagnification + row) * kCairoSize + x * kMagnification + column] >> shift);
    return double(sum) / (kMagnification * kMagnification);
  }

  std::vector<uint32_t> FPixels;
  cairo_surface_t* FSurface;
  cairo_t* FCairo;
};

/// Of 255: a thirtieth of a pixel.
constexpr int kEdgeTolerance = 8;

// Left open: filling closes it by itself, while the stroke test closes it to get a join at the
// start.
void AddCurvedFigure(TTwin& twin) {
  twin.MoveTo(12.3, 14.1);
  twin.CurveTo(25, -2, 35, 30, 52.6, 11.4);
  twin.LineTo(47.2, 50.7);
  twin.QuadraticTo(30, 31, 10.9, 52.2);
}

TEST(CairoAgreement, Fills) {
  for (const double angle : {0.0, 0.7, -2.0}) {
    TTwin curves, ellipse, rounded;
    // The angle also sets the stretch: -2 gives a width factor of 0.75 and a mirrored height of
    // -1.1, which reverses the direction of every outline.
    for (TTwin* twin : {&curves, &ellipse, &rounded}) twin->Distort(1 + angle / 8, angle < 0 ? -1.1 : 1, angle);

    AddCurvedFigure(curves);
    curves.Fill();
    EXPECT_TRUE(curves.Agree(kEdgeTolerance)) << angle;

    // Reaches from -3.7 to 66.3 before it is distorted, so both sides of the sheet cut it.
    ellipse.Ours->FillEllipse(31.3, 30.6, 35, 11.2);
    ellipse.CairoArc(31.3, 30.6, 35, 11.2, 0, 0, 2 * pi);
    cairo_fill(ellipse.Cairo());
    EXPECT_TRUE(ellipse.Agree(kEdgeTolerance)) << angle;

    rounded.Ours->FillRoundRect(8.25, 12.5, 55, 47.75, 9);
    // Cairo joins the arcs with straight lines. Each centre lies 9 in from two sides, for example
    // 8.25 + 9 = 17.25 and 55 - 9 = 46.
    rounded.CairoArc(17.25, 21.5, 9, 9, 0, pi, pi / 2);
    rounded.CairoArc(46, 21.5, 9, 9, 0, -pi / 2, pi / 2);
    rounded.CairoArc(46, 38.75, 9, 9, 0, 0, pi / 2);
    rounded.CairoArc(17.25, 38.75, 9, 9, 0, pi / 2, pi / 2);
    cairo_fill(rounded.Cairo());
    EXPECT_TRUE(rounded.Agree(kEdgeTolerance)) << angle;
  }
}

TEST(CairoAgreement, ASelfCrossingStarDiffersOnlyWhereItsEdgesMeet) {
  TTwin twin;
  // Steps of 144 degrees visit every second corner, which makes the edges cross. In Cairo a line
  // with no current point just sets one, so no move is needed first.
  for (int i = 0; i < 5; ++i) twin.LineTo(32 + 29 * std::sin(i * 0.8 * pi), 33 - 29 * std::cos(i * 0.8 * pi));
  twin.Fill();
  EXPECT_TRUE(twin.Agree(kEdgeTolerance, 10));
}

TEST(CairoAgreement, ArcsBetweenEndPoints) {
  constexpr double kTilt = 0.5, kStart = 0.9;
  // Gives a point on the tilted ellipse, so that ArcTo gets only end points and has to find the
  // centre that Cairo is told.
  const auto pointAt = [](double angle) {
    const double x = 26 * std::cos(angle), y = 15 * std::sin(angle);
    return std::pair{32 + x * std::cos(kTilt) - y * std::sin(kTilt), 32 + x * std::sin(kTilt) + y * std::cos(kTilt)};
  };
  for (const double sweep : {1.9, -1.9, 4.6, -4.6, pi}) {
    TTwin twin;
    const auto [x0, y0] = pointAt(kStart);
    const auto [x1, y1] = pointAt(kStart + sweep);
    // At half a turn the end points lie opposite each other, so radii of 2.6 and 1.5 cannot span
    // them and must grow to 26 and 15. At another sweep the smallest ellipse that fits would not
    // be the one Cairo draws.
    const double tooSmall = sweep == pi ? 0.1 : 1;
    twin.Ours->MoveTo(x0, y0);
    twin.Ours->ArcTo(26 * tooSmall, 15 * tooSmall, kTilt, std::abs(sweep) > pi ? vaLargeArc : vaSmallArc,
                     sweep > 0 ? vtClockwise : vtCounterClockwise, x1, y1);
    twin.CairoArc(32, 32, 26, 15, kTilt, kStart, sweep);
    twin.Fill();
    EXPECT_TRUE(twin.Agree(kEdgeTolerance)) << sweep;
  }
}

TEST(CairoAgreement, Strokes) {
  for (const double width : {0.6, 1.4, 7.0}) {
    for (const auto& [cap, join] : {std::pair{vcButt, vjRound}, {vcSquare, vjSharpOrBevel}, {vcRound, vjRound}}) {
      SCOPED_TRACE(testing::Message() << "width " << width << ", cap " << cap);
      TTwin zigzag, curves, arc;
      for (TTwin* twin : {&zigzag, &curves, &arc}) twin->SetStroke(width, cap, join);

      // The uneven stretch applies to the pen as well, so the width of the line varies with its
      // direction.
      zigzag.Distort(1.1, 0.8, 0.3);
      zigzag.MoveTo(8, 50);
      zigzag.LineTo(18.2, 10.3);
      zigzag.LineTo(33, 44);
      zigzag.LineTo(55, 40);
      zigzag.LineTo(50, 12);
      zigzag.Stroke();
      EXPECT_TRUE(zigzag.Agree(kEdgeTolerance));

      // The stroke overlaps itself inside each corner, and a long mitre magnifies any error in a direction.
      AddCurvedFigure(curves);
      curves.Close();
      curves.Stroke();
      EXPECT_TRUE(curves.Agree(kEdgeTolerance, 16));

      // Runs backwards from angle 2 by 4.4 radians, well over half a turn.
      arc.Ours->StrokeArc(32, 31.5, 24, 17, 2, -4.4);
      arc.CairoArc(32, 31.5, 24, 17, 0, 2, -4.4);
      cairo_stroke(arc.Cairo());
      EXPECT_TRUE(arc.Agree(kEdgeTolerance));
    }
  }
}

TEST(CairoAgreement, GradientsInEveryBlendMode) {
  const std::pair<TVectorBlendMode, cairo_operator_t> modes[] = {{vbNormal, CAIRO_OPERATOR_OVER},
                                                                 {vbScreen, CAIRO_OPERATOR_SCREEN},
                                                                 {vbOverlay, CAIRO_OPERATOR_OVERLAY},
                                                                 {vbHardLight, CAIRO_OPERATOR_HARD_LIGHT},
                                                                 {vbReplace, CAIRO_OPERATOR_SOURCE}};
  for (const auto& [mode, cairoMode] : modes) {
    for (const bool elliptic : {false, true}) {
      // Starts from a partly transparent colour, because on an empty sheet the blend modes would
      // have nothing to mix with.
      TTwin twin(0xC0306090);
      twin.Distort(1.2, 0.9, 0.4);
      twin.Ours->SetBlendMode(mode);
      cairo_set_operator(twin.Cairo(), cairoMode);

      cairo_pattern_t* const pattern =
          elliptic ? cairo_pattern_create_radial(0, 0, 0, 0, 0, 1) : cairo_pattern_create_linear(20, 15, 44, 40);
      if (elliptic) {
        twin.Ours->SetEllipticGradient(30, 25, 20, kCentredFocus, 1.5, vpFill);
        // Maps the drawing to the pattern's unit circle: the centre (30, 25) goes to (0, 0) and
        // (60, 25) to (1, 0). The horizontal radius of 30 is the 20 given above times the stretch
        // of 1.5.
        const cairo_matrix_t toUnitCircle{1.0 / 30, 0, 0, 1.0 / 20, -30.0 / 30, -25.0 / 20};
        cairo_pattern_set_matrix(pattern, &toUnitCircle);
      } else {
        twin.Ours->SetLinearGradient(20, 15, 44, 40, vpFill);
      }
      // The lowest byte is red: 0xFF0033FF is red 1, green 0.2, blue 0 and opaque, as in Cairo's
      // first stop, and the 0x66 of the second is an alpha of 0.4.
      twin.Ours.SetRamp(vpFill, 0xFF0033FF, 0x66FFCC00);
      cairo_pattern_add_color_stop_rgba(pattern, 0, 1, 0.2, 0, 1);
      cairo_pattern_add_color_stop_rgba(pattern, 1, 0, 0.8, 1, 0.4);
      // Cairo ties the pattern to the transform in force at this call, so it must come after
      // Distort. The context keeps its own reference, which is why the pattern can be dropped at
      // once.
      cairo_set_source(twin.Cairo(), pattern);
      cairo_pattern_destroy(pattern);

      AddCurvedFigure(twin);
      twin.Fill();
      EXPECT_TRUE(twin.Agree(kEdgeTolerance)) << "mode " << mode << ", elliptic " << elliptic;
    }
  }
}

}  // namespace
}  // namespace evo
