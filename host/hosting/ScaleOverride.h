// Runs the plug-in at a display scale other than the user's.

#pragma once

#include <string>

namespace evo {

/// The plug-in reads its scale from the user's settings while its DLL loads. For the length of a scope, this process
/// sees a copy of those settings that names another scale; the real ones are never written.
class [[nodiscard]] TScaleOverride {
 public:
  /// Throws when the copy cannot be made.
  explicit TScaleOverride(int ppi);
  TScaleOverride(const TScaleOverride&) = delete;
  TScaleOverride& operator=(const TScaleOverride&) = delete;
  ~TScaleOverride();

 private:
  const std::wstring FCopyPath;
};

}  // namespace evo
