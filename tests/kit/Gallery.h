// Picture sheets: a grid of captioned cells, painted at 100 % and at 200 %.
//
//     TEST(KnobGallery, Caps) {
//       TGallerySheet sheet("knob-caps", {64, 64});
//       sheet.Add(L"Chrome", [](TDIB& dib, int scale) { ... });
//       sheet.ExpectAllDistinct();
//     }
//
// Suites that make sheets are named "...Gallery", which is how scripts/gallery finds them. They always paint and
// assert: a sheet that is never checked fails its test. The sheets are saved only when EVO_GALLERY_DIR names a folder.

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "graphics/DIBmp.h"

namespace evo {

class TGallerySheet {
 public:
  /// Gets a 32-bit DIB section of the cell's size times `scale`, which is 1 or 2, filled with the background.
  using TPainter = std::function<void(TDIB& dib, int scale)>;

  static constexpr TPixel kDefaultBackground = 0xFF3A434A;

  /// `cell` is the size at 100 %.
  TGallerySheet(std::string name, TSize cell, int columns = 8, TPixel background = kDefaultBackground);
  TGallerySheet(const TGallerySheet&) = delete;
  TGallerySheet& operator=(const TGallerySheet&) = delete;
  /// Saves "name-100.png" and "name-200.png". Fails the test when a cell was added after the last check.
  ~TGallerySheet();

  /// The cells that follow start a new row, under this title.
  void Heading(std::wstring title);
  /// Paints a cell at both scales, and answers the picture at 100 %.
  const TDIB& Add(std::wstring caption, const TPainter& paint);

  /// Cells that are meant to look exactly alike, named by their captions under one heading (empty before the first).
  struct TAlike {
    std::wstring Heading;
    std::vector<std::wstring> Captions;
  };

  /// Fails the test when, at either scale, a cell is blank or looks exactly like another, except that the cells of
  /// each of `alike` must look exactly like one another. A name that matches no cell, or more than one, fails too, and
  /// so does a sheet without cells.
  void ExpectAllDistinct(const std::vector<TAlike>& alike = {});

 private:
  static constexpr int kScales = 2;

  struct TCell {
    std::wstring Heading;
    /// The heading of the row that the cell is in, or of an earlier one.
    std::wstring Section;
    std::wstring Caption;
    std::unique_ptr<TDIB> Pictures[kScales];
  };

  std::unique_ptr<TDIB> BlankCell(int scale) const;
  /// For each cell, the index of its group in `alike`, or -1.
  std::vector<int> AlikeGroups(const std::vector<TAlike>& alike) const;
  /// The top-left corner of each picture at 100 %.
  std::vector<TPoint> LayOut() const;
  void Save(int scale) const;

  std::string FName;
  TSize FCellSize;
  int FColumns;
  TPixel FBackground;
  std::wstring FNextHeading;
  std::wstring FSection;
  std::vector<TCell> FCells;
  bool FChecked = false;
};

/// Saves one picture, such as a whole window, as "name.png" beside the sheets.
void SaveToGallery(const std::string& name, const TDIB& picture);

}  // namespace evo
