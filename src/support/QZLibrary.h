// Finding and loading the DLLs that are shared with sibling programs. They are not on the system's search path: the
// registry names their folder. All of it runs on the loading thread or the user-interface thread.

#pragma once

#include <string>
#include <string_view>

#include "classlib/Win32.h"

namespace evo {

/// The shared DLL folder that the registry names, ending in a backslash; empty when it names none.
std::wstring GetSharedDllFolder();
/// The host engine's DLL and its folder, which ends in a backslash; empty when the registry names no engine.
std::wstring GetEngineDllPath();
std::wstring GetEngineFolder();

/// Notes the folders to search, unless a shared folder is known already.
void InitSharedFolders();
void FinalizeSharedFolders();

/// The path of `name` in the first folder that holds it: the shared folder, the engine's, the host executable's, this
/// library's. When none does, the bare file name. With `want64`, "name.dll" stands for "name_x64.dll".
std::wstring ResolveSharedLibraryPath(std::wstring_view name, bool want64);

/// The module, which the caller frees, or null. Shows no dialog. Leaves the process's DLL directory at the module's
/// folder, where its own dependencies are.
HMODULE LoadSharedLibrary(std::wstring_view name, bool want64);

}  // namespace evo
