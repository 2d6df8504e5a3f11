/*
 * Carries an instance's state between the plug-in and a file. Loading checks size and version
 * before the plug-in sees a byte, and saving writes a draft beside the target, then moves it into
 * place.
 */
#include "host/StateFile.h"

#include "classlib/FileStream.h"
#include "classlib/Utf8.h"
#include "host/hosting/PlugLibrary.h"

namespace evo {
namespace {

/// Far above any real state; it keeps a mistyped name from pulling a huge file into memory.
constexpr int64_t kLargestState = 1 << 20;

// Other errors, such as a missing folder or denied access, do not count as missing, and the load
// goes on to open the file.
bool IsMissing(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES && GetLastError() == ERROR_FILE_NOT_FOUND;
}

uint32_t VersionOf(std::span<const uint8_t> state) { return TCustomMemoryStream(state).ReadValue<uint32_t>(); }

void WriteToDisk(const std::wstring& path, std::span<const uint8_t> bytes) {
  TFileStream file(path, fmCreate);
  file.WriteBuffer(bytes.data(), bytes.size());
  file.Flush();
}

}  // namespace

void LoadStateFile(TVantixPlug& plug, const std::wstring& path) {
  if (IsMissing(path)) return;
  TFileStream file(path, fmOpenRead);
  const int64_t size = file.Size();
  if (size == 0) return;

  // A file over the limit gets an empty buffer, reads nothing and is then refused by the length
  // check below.
  std::vector<uint8_t> state(static_cast<size_t>(size <= kLargestState ? size : 0));
  if (!Guarded([&] { file.ReadBuffer(state.data(), state.size()); })) {
    throw Exception("Cannot read file \"" + ToUtf8(path) + '"');
  }
  // The state begins with a 32-bit version, which is compared with that of a state saved just now
  // from this instance. The length check must come first, because VersionOf reads four bytes.
  if (state.size() < sizeof(uint32_t) || VersionOf(state) > VersionOf(SaveStateOf(plug))) {
    throw Exception('"' + ToUtf8(path) + "\" is not a state that this plug-in can read");
  }
  LoadStateOf(plug, state);
}

void SaveStateFile(TVantixPlug& plug, const std::wstring& path) {
  const std::vector<uint8_t> state = SaveStateOf(plug);
  // The process id keeps two running hosts from sharing a draft. Being in the same folder, the
  // draft can be moved by a rename.
  const std::wstring draft = path + L'.' + std::to_wstring(GetCurrentProcessId()) + L".tmp";
  if (Guarded([&] { WriteToDisk(draft, state); }) &&
      MoveFileExW(draft.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return;
  }
  DeleteFileW(draft.c_str());
  throw Exception("Cannot save the state to \"" + ToUtf8(path) + '"');
}

}  // namespace evo
