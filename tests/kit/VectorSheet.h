// A vector renderer over pixels of its own, for tests, fuzzers and benchmarks that need no bitmap class.

#pragma once

#include <cstdint>
#include <vector>

#include "services/include/VectorRenderer.h"

namespace evo {

class TVectorSheet {
 public:
  TVectorSheet(int width, int height, uint32_t background = 0)
      : FWidth(width), FPixels(size_t(width) * size_t(height), background), FRenderer(AggCreateInstance(nullptr)) {
    FRenderer->AttachBits(FPixels.data(), width, height, width * 4);
  }
  TVectorSheet(const TVectorSheet&) = delete;
  TVectorSheet& operator=(const TVectorSheet&) = delete;
  ~TVectorSheet() { FRenderer->Release(); }

  TVectorRenderer* operator->() const { return FRenderer; }
  TVectorRenderer& Renderer() const { return *FRenderer; }

  const std::vector<uint32_t>& Pixels() const { return FPixels; }
  uint32_t Pixel(int x, int y) const { return FPixels.at(size_t(y * FWidth + x)); }
  int Alpha(int x, int y) const { return int(Pixel(x, y) >> 24); }

  /// In pixels: what opaque paint has covered of a transparent sheet.
  double CoveredArea() const {
    double area = 0;
    for (const uint32_t pixel : FPixels) area += (pixel >> 24) / 255.0;
    return area;
  }

  /// Fills a gradient table with the straight line between two colours.
  void SetRamp(TVectorPaint paint, TVectorColor first, TVectorColor last) const {
    int16_t* channel = FRenderer->GetGradientTable(paint);
    for (int entry = 0; entry < kGradientTableSize; ++entry) {
      for (int shift = 0; shift < 32; shift += 8) {
        const int mix = uint8_t(first >> shift) * (255 - entry) + uint8_t(last >> shift) * entry;
        *channel++ = int16_t(mix * kGradientChannelUnit / 255);
      }
    }
  }

 private:
  int FWidth;
  std::vector<uint32_t> FPixels;
  TVectorRenderer* FRenderer;
};

}  // namespace evo
