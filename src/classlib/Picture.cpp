/*
 * Keeps one program-wide list of graphic formats and fills a picture through the entry that
 * matches a file's extension or a clipboard format. Both loaders build and fill a new graphic
 * first; it replaces the old one only when nothing has thrown.
 */
#include "classlib/Picture.h"

#include <algorithm>
#include <vector>

#include "classlib/FileNames.h"
#include "classlib/FileStream.h"

namespace evo {
namespace {

// Initialized before any code runs, so a registration made during another file's static
// initialization finds a usable list.
constinit std::vector<TGraphicFormat> Formats;

template <class TPredicate>
std::unique_ptr<TStoredGraphic> CreateGraphic(TPredicate matches, const char* complaint) {
  // Searches from the back, which makes the latest registration win.
  const auto format = std::find_if(Formats.rbegin(), Formats.rend(), matches);
  if (format == Formats.rend()) throw EInvalidGraphic(complaint);
  return format->CreateGraphic();
}

}  // namespace

void TPicture::RegisterFormat(const TGraphicFormat& format) { Formats.push_back(format); }

void TPicture::UnregisterFormat(std::wstring_view extension) {
  // Removes every entry with this extension, including earlier ones that were hidden.
  std::erase_if(Formats, [&](const TGraphicFormat& format) { return format.Extension == extension; });
}

void TPicture::LoadFromFile(const std::wstring& fileName) {
  auto graphic = CreateGraphic([&](const TGraphicFormat& format) { return HasExtension(fileName, format.Extension); },
                               "Unknown picture file extension");
  TFileStream stream(fileName, fmOpenRead);
  graphic->LoadFromStream(stream);
  FGraphic = std::move(graphic);
}

void TPicture::LoadFromClipboardFormat(UINT format, HANDLE data, HPALETTE palette) {
  // Entries without a clipboard format hold 0, so a request for 0 must not match them.
  auto graphic = CreateGraphic([&](const TGraphicFormat& entry) { return format && entry.ClipboardFormat == format; },
                               "Unsupported clipboard format");
  graphic->LoadFromClipboardFormat(format, data, palette);
  FGraphic = std::move(graphic);
}

}  // namespace evo
