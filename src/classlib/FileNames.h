// Taking Windows paths apart and putting them together. Nothing here touches the disk.

#pragma once

#include <string>
#include <string_view>

namespace evo {

/// The folder with its closing separator; empty for a bare file name.
std::wstring ExtractFilePath(std::wstring_view path);
std::wstring ExtractFileName(std::wstring_view path);
/// The extension with its dot; empty when the file name has none.
std::wstring ExtractFileExt(std::wstring_view path);
/// `extension` is in lower case and has no dot; the path's letter case does not count.
bool HasExtension(std::wstring_view path, std::wstring_view extension);
/// Puts `extension`, which brings its own dot, in the place of the present one.
std::wstring ChangeFileExt(std::wstring_view path, std::wstring_view extension);
/// The path closed with one backslash. An empty path stays empty.
[[nodiscard]] std::wstring AddBackslash(std::wstring_view path);

}  // namespace evo
