// A holder for a graphic of any registered format.

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "classlib/Graphics.h"

namespace evo {

/// The texts must outlive the registration.
struct TGraphicFormat {
  /// Without the dot.
  std::wstring_view Extension;
  std::wstring_view Description;
  /// 0 for none.
  UINT ClipboardFormat = 0;
  std::unique_ptr<TStoredGraphic> (*CreateGraphic)() = nullptr;
};

class TPicture {
 public:
  /// A later format hides an earlier one.
  static void RegisterFormat(const TGraphicFormat& format);
  static void UnregisterFormat(std::wstring_view extension);

  /// Null while the picture is empty.
  const TGraphic* Graphic() const { return FGraphic.get(); }
  void SetGraphic(std::unique_ptr<TGraphic> graphic) { FGraphic = std::move(graphic); }

  /// Both throw `EInvalidGraphic` for a format that is not registered. After a failure the old graphic stays.
  void LoadFromFile(const std::wstring& fileName);
  void LoadFromClipboardFormat(UINT format, HANDLE data, HPALETTE palette);

 private:
  std::unique_ptr<TGraphic> FGraphic;
};

}  // namespace evo
