// What a window shows, read back without asking it to paint.

#pragma once

#include <vector>

#include "classlib/Win32.h"

namespace evo {

struct TWindowPixels {
  int Width = 0;
  int Height = 0;
  /// Rows from the top. The screen keeps no alpha, so that byte is 0.
  std::vector<TPixel> Pixels;

  TPixel At(int x, int y) const { return Pixels.at(size_t(y) * Width + x); }

  friend bool operator==(const TWindowPixels&, const TWindowPixels&) = default;
};

/// The whole window, with its frame and its children. Pump first, for what is still to be painted.
TWindowPixels ReadWindowPixels(HWND window);

}  // namespace evo
