// Points and affine transforms in double precision.

#pragma once

#include <cmath>

namespace evo::raster {

/// A point or a displacement; y grows downward.
struct TVector {
  double X = 0;
  double Y = 0;

  friend bool operator==(TVector, TVector) = default;
  friend TVector operator+(TVector a, TVector b) { return {a.X + b.X, a.Y + b.Y}; }
  friend TVector operator-(TVector a, TVector b) { return {a.X - b.X, a.Y - b.Y}; }
  friend TVector operator-(TVector a) { return {-a.X, -a.Y}; }
  friend TVector operator*(TVector a, double factor) { return {a.X * factor, a.Y * factor}; }
};

inline double Dot(TVector a, TVector b) { return a.X * b.X + a.Y * b.Y; }
/// Positive when `b` points clockwise of `a` on the screen.
inline double Cross(TVector a, TVector b) { return a.X * b.Y - a.Y * b.X; }
inline double Length(TVector a) { return std::sqrt(Dot(a, a)); }
inline bool IsFinite(TVector a) { return std::isfinite(a.X) && std::isfinite(a.Y); }
/// The unit vector `angle` radians from the x axis toward the y axis.
inline TVector UnitVector(double angle) { return {std::cos(angle), std::sin(angle)}; }
/// `a` turned by the angle of the unit vector `turn`.
inline TVector Turned(TVector a, TVector turn) { return {a.X * turn.X - a.Y * turn.Y, a.X * turn.Y + a.Y * turn.X}; }

/// Takes (x, y) to Origin + x XAxis + y YAxis.
struct TMatrix {
  TVector XAxis{1, 0};
  TVector YAxis{0, 1};
  TVector Origin{0, 0};

  static TMatrix Translation(double dx, double dy) { return {{1, 0}, {0, 1}, {dx, dy}}; }
  static TMatrix Scaling(double sx, double sy) { return {{sx, 0}, {0, sy}, {}}; }
  static TMatrix Rotation(double angle) {
    const TVector axis = UnitVector(angle);
    return {axis, {-axis.Y, axis.X}, {}};
  }

  TVector ApplyToDisplacement(TVector v) const { return XAxis * v.X + YAxis * v.Y; }
  TVector Apply(TVector point) const { return ApplyToDisplacement(point) + Origin; }

  /// This transform followed by `next`.
  TMatrix Then(const TMatrix& next) const {
    return {next.ApplyToDisplacement(XAxis), next.ApplyToDisplacement(YAxis), next.Apply(Origin)};
  }

  /// Negative for a transform that mirrors.
  double Determinant() const { return Cross(XAxis, YAxis); }
  /// The length of the longer axis: about the most by which a distance grows.
  double Magnification() const { return std::sqrt(std::fmax(Dot(XAxis, XAxis), Dot(YAxis, YAxis))); }
};

}  // namespace evo::raster
