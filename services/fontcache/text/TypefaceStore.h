// The fonts that are open, and what stands in for a font or a character that is missing.

#pragma once

#include <map>
#include <memory>
#include <string>

#include "services/fontcache/text/Typeface.h"

namespace evo::text {

struct TChosenTypeface {
  /// Null only when the system has no outline font at all.
  std::shared_ptr<const TTypeface> Typeface;
  /// A proportional font stands in for a monospaced one, and is to be set in equal cells.
  bool ImitatesFixedPitch = false;
};

class TTypefaceStore {
 public:
  /// The file itself; else its namesake in the library's own fonts; else the most alike of those; else the system's.
  TChosenTypeface Choose(const std::wstring& path);
  /// An installed font that has the character, or null.
  std::shared_ptr<const TTypeface> FindLender(wchar_t character);
  /// Closes the fonts that no face uses, and forgets which could not be opened.
  void CloseUnused();

 private:
  using TOpener = std::unique_ptr<TTypeface> (*)(const std::wstring& name);

  std::shared_ptr<const TTypeface> Open(const std::wstring& name, TOpener opener);

  /// By path or family name; null for a failure.
  std::map<std::wstring, std::shared_ptr<const TTypeface>> FTypefaces;
};

}  // namespace evo::text
