// The in-place box filter, with running sums: its cost does not grow with the mask.
#include <cstring>
#include <new>
#include <vector>

#include "services/dspcore/Primitives/Arguments.h"

namespace evo {
namespace {

/// So many bytes add up within 32 bits.
constexpr int64_t kMaxMaskArea = int64_t{1} << 24;

/// The rows under the mask as they were before filtering, and the sum of each of their byte columns.
class TRowWindow {
 public:
  // The rows start as zeros, so the first calls of Advance subtract nothing. The sums cover a full
  // mask once `rowCount` rows have been taken in.
  TRowWindow(size_t rowBytes, size_t rowCount) : FRows(rowBytes * rowCount), FColumnSums(rowBytes) {}

  /// Takes in `row` in place of the oldest one.
  void Advance(const uint8_t* row) {
    const size_t rowBytes = FColumnSums.size();
    uint8_t* const oldest = FRows.data() + FOldest;
    uint32_t* const sums = FColumnSums.data();
    // Each sum already contains the oldest byte, so it cannot drop below zero: 600 with 20 coming
    // in and 50 going out gives 570. This must run before the copy below overwrites the oldest
    // row.
    for (size_t i = 0; i < rowBytes; ++i) sums[i] = sums[i] + row[i] - oldest[i];
    std::memcpy(oldest, row, rowBytes);
    // A byte offset that goes round the buffer: with three rows of 30 bytes it runs 0, 30, 60, 0.
    FOldest = (FOldest + rowBytes) % FRows.size();
  }

  const uint32_t* ColumnSums() const { return FColumnSums.data(); }

 private:
  std::vector<uint8_t> FRows;
  std::vector<uint32_t> FColumnSums;
  size_t FOldest = 0;
};

// Slides the mask along one row. The first mask.Width - 1 columns are summed beforehand; each
// pixel then adds the column entering on the right, writes its mean, and subtracts the one leaving
// on the left.
template <size_t Channels>
void WriteMeans(const uint32_t* columnSums, uint8_t* row, size_t width, TIppSize mask) {
  const auto area = static_cast<uint32_t>(mask.Width * mask.Height);
  const size_t lead = static_cast<size_t>(mask.Width - 1) * Channels;
  uint32_t sums[Channels] = {};
  for (size_t i = 0; i < lead; ++i) sums[i % Channels] += columnSums[i];

  for (size_t x = 0; x < width; ++x, columnSums += Channels, row += Channels) {
    for (size_t channel = 0; channel < Channels; ++channel) {
      sums[channel] += columnSums[lead + channel];
      // Adding half the area rounds to the nearest value: with an area of 9, a sum of 40 gives 44
      // / 9 = 4 and 41 gives 45 / 9 = 5.
      row[channel] = static_cast<uint8_t>((sums[channel] + area / 2) / area);
      sums[channel] -= columnSums[channel];
    }
  }
}

template <size_t Channels>
TIppStatus FilterBox(TTargetRows image, TIppSize size, TIppSize mask, TIppPoint anchor) try {
  if (const TIppStatus refusal = Refusal(size, image.First)) return refusal;
  // The product is taken in 64 bits, so it cannot overflow here, and the limit keeps the 32-bit
  // product in WriteMeans in range. At 2^24 bytes of 255, the sum plus half the area still fits in
  // 32 bits.
  if (mask.Width < 1 || mask.Height < 1 || int64_t{mask.Width} * mask.Height > kMaxMaskArea) return ippStsMaskSizeErr;
  if (anchor.X < 0 || anchor.X >= mask.Width || anchor.Y < 0 || anchor.Y >= mask.Height) return ippStsAnchorErr;

  const auto width = static_cast<size_t>(size.Width);
  // Starts at the mask's top left corner for the first pixel. The caller's memory must be readable
  // around the region: a 5 by 5 mask anchored at (2, 2) reaches two pixels beyond each side.
  const TSourceRows reached{image[-anchor.Y] - static_cast<size_t>(anchor.X) * Channels, image.Step};
  TRowWindow window((width + static_cast<size_t>(mask.Width) - 1) * Channels, static_cast<size_t>(mask.Height));
  // Takes in all but the last row of the first mask; the loop below adds that one.
  for (int32_t y = 0; y < mask.Height - 1; ++y) window.Advance(reached[y]);
  for (ptrdiff_t y = 0; y < size.Height; ++y) {
    // The row is copied before the output can reach it, as the anchor lies within the mask. Later
    // means therefore use unfiltered bytes.
    window.Advance(reached[y + mask.Height - 1]);
    WriteMeans<Channels>(window.ColumnSums(), image[y], width, mask);
  }
  return ippStsNoErr;
} catch (const std::bad_alloc&) {
  // The window is allocated before the first write, so the image is unchanged in this case.
  return ippStsMemAllocErr;
}

}  // namespace

TIppStatus ippiFilterBox_8u_C3IR(uint8_t* srcDst, int32_t step, TIppSize size, TIppSize mask, TIppPoint anchor) {
  return FilterBox<3>({srcDst, step}, size, mask, anchor);
}

// The fourth channel is averaged like the other three.
TIppStatus ippiFilterBox_8u_C4IR(uint8_t* srcDst, int32_t step, TIppSize size, TIppSize mask, TIppPoint anchor) {
  return FilterBox<4>({srcDst, step}, size, mask, anchor);
}

}  // namespace evo
