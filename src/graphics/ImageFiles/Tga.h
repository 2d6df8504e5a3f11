// The TGA format, as far as uncompressed true colour goes.

#pragma once

#include <optional>

#include "graphics/ImageFiles/StoredImage.h"

namespace evo {

/// The rows come out top-down and left to right, whichever corner the file starts at. A 32-bit image keeps its alpha
/// as the file has it, not multiplied in, and is opaque when the file gives it no attribute bits. Of any other type
/// of image only the size and depth are read. Nothing for an image without width or height.
/// Throws `EInvalidGraphic` for a size or depth that no bitmap can hold, and `EReadError` when the stream ends too
/// soon.
std::optional<TStoredImage> ReadTgaFile(TStream& stream);

}  // namespace evo
