/*
 * Loads the plug-in's DLL, creates instances through its one bound export, and wraps an instance's
 * raw calls in functions that return ordinary C++ values. State travels through a TStreamAdapter
 * over a memory stream, and the editor's picture through a pixel buffer that the plug-in fills.
 */
#include "host/hosting/PlugLibrary.h"

#include "classlib/FileNames.h"
#include "classlib/Utf8.h"
#include "host/hosting/ScaleOverride.h"
#include "host/hosting/StreamAdapter.h"

namespace evo {
namespace {

constexpr DWORD kLongestPath = 32768;

/// A bare name would otherwise be looked for along the system's search path.
std::wstring FullPath(const std::wstring& path) {
  std::wstring full(kLongestPath, L'\0');
  // On success the call returns the length without the terminating null, so the resize cuts the
  // buffer to the path itself.
  full.resize(GetFullPathNameW(path.c_str(), kLongestPath, full.data(), nullptr));
  return full;
}

// The override must be in place before LoadLibraryW, since the plug-in reads its scale while
// loading. It ends when this function returns, with the DLL already loaded.
HMODULE LoadAtScale(const std::wstring& path, std::optional<int> ppi) {
  std::optional<TScaleOverride> scale;
  if (ppi) scale.emplace(*ppi);
  return LoadLibraryW(FullPath(path).c_str());
}

}  // namespace

TPlugLibrary::TPlugLibrary(const std::wstring& path, std::optional<int> ppi) : FModule(LoadAtScale(path, ppi)) {
  if (!FModule) throw Exception("Cannot load \"" + ToUtf8(path) + '"');
  // A DLL that loads but lacks this export gets a message of its own.
  if (!BindExport(FCreate, FModule.get(), "CreatePlugInstance")) {
    throw Exception('"' + ToUtf8(path) + "\" is not a plug-in");
  }
}

TPlugPtr TPlugLibrary::CreateInstance(TPlugHost& host, int64_t tag) const {
  // The pointer takes ownership at once and ends the instance with DestroyPlug, not with delete.
  TPlugPtr plug(FCreate(&host, tag));
  if (!plug) throw Exception("The plug-in could not create an instance");
  return plug;
}

std::wstring ProgramFolder() {
  std::wstring path(kLongestPath, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), kLongestPath));
  return std::wstring(ExtractFilePath(path));
}

std::string ParamNameOf(TVantixPlug& plug, int index) {
  // Starts out empty, so a plug-in that writes nothing yields an empty name.
  char name[256] = "";
  plug.QueryName(kParamNameSection, index, 0, name);
  return name;
}

std::vector<uint8_t> SaveStateOf(TVantixPlug& plug) {
  TMemoryStream stream;
  TStreamAdapter adapter(stream);
  plug.ExchangeState(&adapter, /*save=*/1);
  // A failed write shows up in the adapter alone. Without this check a truncated state would be
  // returned as a whole one.
  if (adapter.HasFailed()) throw Exception("The plug-in could not save its state");
  return {stream.Memory().begin(), stream.Memory().end()};
}

void LoadStateOf(TVantixPlug& plug, std::span<const uint8_t> state) {
  TCustomMemoryStream stream(state);
  TStreamAdapter adapter(stream);
  plug.ExchangeState(&adapter, /*save=*/0);
}

TPngImage SnapshotOf(TVantixPlug& plug) {
  constexpr size_t kPixelBytes = 3;
  RECT editor{};
  GetClientRect(plug.EditorWindow(), &editor);
  // Rows are packed without padding: an editor of 400 by 300 pixels takes 400 * 300 * 3 = 360000
  // bytes.
  std::vector<uint8_t> buffer(size_t(editor.right) * editor.bottom * kPixelBytes);
  TSnapshot snapshot{.Pixels = buffer.data(), .BufferWidth = editor.right, .BufferHeight = editor.bottom};
  plug.HostRequest(hrSnapshot, 0, AsArgument(&snapshot));
  // The width starts at zero, so it stays zero when the plug-in does not answer the request.
  if (snapshot.WidthWritten == 0) throw Exception("The plug-in gave no picture of its editor");

  TPngImage image{.Width = snapshot.WidthWritten, .Height = snapshot.HeightWritten};
  // The buffer's last row goes into the image first, which turns the picture over. Rows are
  // located by the width written, not by the buffer's width.
  for (int row = image.Height - 1; row >= 0; --row) {
    const uint8_t* pixel = &buffer[size_t(row) * image.Width * kPixelBytes];
    for (int x = 0; x < image.Width; ++x, pixel += kPixelBytes) {
      // The bytes come as blue, green, red, and the pixel is made opaque: 10 20 30 in hex becomes
      // FF302010.
      image.Pixels.push_back(0xFF000000 | pixel[2] << 16 | pixel[1] << 8 | pixel[0]);
    }
  }
  return image;
}

}  // namespace evo
