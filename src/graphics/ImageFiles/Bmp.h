// The BMP format. Whatever no bitmap can hold throws `EInvalidGraphic`; a stream that ends too soon, `EReadError`.

#pragma once

#include <optional>
#include <span>

#include "graphics/ImageFiles/StoredImage.h"

namespace evo {

/// Nothing at the end of the stream. Run-length data is checked and handed over as it is. The pixels are read where
/// the file header places them when that lies behind the colours and inside the stream, else right behind the colours.
std::optional<TStoredImage> ReadBmpFile(TStream& stream);
/// The same without the file header, as on the clipboard: the pixels follow the colours.
std::optional<TStoredImage> ReadPackedDIB(TStream& stream);

/// `infoSize` counts the info header, masks and colours that will follow, and `dataSize` the pixels after them.
void WriteBmpFileHeader(TStream& stream, size_t infoSize, size_t dataSize);

/// Draws RLE4 or RLE8 data into the top-down `rows` of that format. Pixels that the data skips are left alone.
void ExpandRunLengths(std::span<const uint8_t> data, const TDIBFormat& format, uint8_t* rows);

}  // namespace evo
