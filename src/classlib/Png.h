// Reading and writing PNG images.
#pragma once

#include <cstdint>
#include <vector>

#include "classlib/Exceptions.h"
#include "classlib/Types.h"

namespace evo {

class TStream;

class EPngError : public Exception {
 public:
  using Exception::Exception;
};

/// The values are those of the file format.
enum TPngColorType : uint8_t { pngGray = 0, pngRGB = 2, pngPalette = 3, pngGrayAlpha = 4, pngRGBA = 6 };

enum TPngCompression : uint8_t { pngCompressed, pngStored };

struct TPngImage {
  int Width = 0;
  int Height = 0;
  /// Top row first, with straight alpha, whatever form the file has.
  std::vector<TPixel> Pixels;
  /// The form of the file.
  TPngColorType ColorType = pngRGB;
  int BitDepth = 8;
  /// 0 when the file does not say.
  uint32_t PixelsPerMetreX = 0;
  uint32_t PixelsPerMetreY = 0;
};

/// Reads one image of any colour type, depth and interlace, and leaves the stream behind it. 16-bit samples keep their
/// high byte. Throws EPngError for a damaged file and EReadError for a truncated one.
TPngImage ReadPng(TStream& stream);

/// Writes 8-bit samples: with alpha when the colour type is `pngRGBA`, otherwise red, green and blue.
void WritePng(TStream& stream, const TPngImage& image, TPngCompression compression = pngCompressed);

}  // namespace evo
