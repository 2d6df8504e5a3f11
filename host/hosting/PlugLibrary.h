// A loaded plug-in DLL, its instances, and the host's ways of asking them things.

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "classlib/Handles.h"
#include "classlib/Png.h"
#include "plugin/VP_PlugClass.h"

namespace evo {

inline constexpr wchar_t kPlugFileName[] = L"EventShaper_x64.dll";

struct TDestroyPlug {
  void operator()(TVantixPlug* plug) const { plug->DestroyPlug(); }
};
using TPlugPtr = std::unique_ptr<TVantixPlug, TDestroyPlug>;

/// Must outlive its instances.
class TPlugLibrary {
 public:
  /// Throws when the file is not a plug-in that can be loaded. Without a `ppi` the scale is the user's.
  explicit TPlugLibrary(const std::wstring& path, std::optional<int> ppi = {});

  /// Throws when the plug-in makes none.
  TPlugPtr CreateInstance(TPlugHost& host, int64_t tag) const;

  HMODULE Module() const { return FModule.get(); }

 private:
  TModule FModule;
  TCreatePlugInstance FCreate = nullptr;
};

/// The folder of the running executable, ending in a backslash.
std::wstring ProgramFolder();

/// UTF-8.
std::string ParamNameOf(TVantixPlug& plug, int index);
std::vector<uint8_t> SaveStateOf(TVantixPlug& plug);
void LoadStateOf(TVantixPlug& plug, std::span<const uint8_t> state);
/// The whole editor, which must have been shown once. Throws when the plug-in paints nothing.
TPngImage SnapshotOf(TVantixPlug& plug);

}  // namespace evo
