// Where things are on the disk. Every folder answered here ends in a backslash.

#pragma once

#include <string>

namespace evo {

/// Whether there is a file, not a folder, at the end of `path` and its links. An empty drive shows no system dialog.
bool SafeFileExists(const std::wstring& path);

std::wstring GetTempFolder();
/// The shell's folder of that CSIDL; the temporary folder when the shell has none.
std::wstring GetShellFolder(int csidl);

/// The folder of the host's executable; empty when the system does not tell.
std::wstring GetExeFolder();
/// The folder of this library; empty when the system does not tell.
std::wstring GetLibraryFolder();

}  // namespace evo
