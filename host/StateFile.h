// An instance's settings, kept in a file.

#pragma once

#include <string>

namespace evo {

class TVantixPlug;

/// A missing or empty file leaves the settings as they are. Throws when the file cannot be read or holds something that
/// the plug-in would ignore, since the save at exit would then destroy it.
void LoadStateFile(TVantixPlug& plug, const std::wstring& path);

/// The old file is replaced in one step, once the new one is whole and on the disk. Throws when that fails.
void SaveStateFile(TVantixPlug& plug, const std::wstring& path);

}  // namespace evo
