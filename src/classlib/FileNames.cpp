#include "classlib/FileNames.h"

#include "classlib/Strings.h"

namespace evo {
namespace {

size_t StartOfFileName(std::wstring_view path) {
  const size_t separator = path.find_last_of(L"\\/:");
  return separator == path.npos ? 0 : separator + 1;
}

size_t StartOfExtension(std::wstring_view path) {
  const size_t dot = path.rfind(L'.');
  return dot != path.npos && dot >= StartOfFileName(path) ? dot : path.size();
}

}  // namespace

std::wstring ExtractFilePath(std::wstring_view path) { return std::wstring(path.substr(0, StartOfFileName(path))); }

std::wstring ExtractFileName(std::wstring_view path) { return std::wstring(path.substr(StartOfFileName(path))); }

std::wstring ExtractFileExt(std::wstring_view path) { return std::wstring(path.substr(StartOfExtension(path))); }

bool HasExtension(std::wstring_view path, std::wstring_view extension) {
  return LowerCase(ExtractFileExt(path)) == std::wstring(L".").append(extension);
}

std::wstring ChangeFileExt(std::wstring_view path, std::wstring_view extension) {
  return std::wstring(path.substr(0, StartOfExtension(path))).append(extension);
}

std::wstring AddBackslash(std::wstring_view path) {
  std::wstring closed(path);
  if (!closed.empty() && closed.back() != L'\\') closed += L'\\';
  return closed;
}

}  // namespace evo
