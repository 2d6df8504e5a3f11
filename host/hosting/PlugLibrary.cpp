#include "host/hosting/PlugLibrary.h"

#include "classlib/FileNames.h"
#include "classlib/Utf8.h"
#include "host/hosting/StreamAdapter.h"

namespace evo {
namespace {

constexpr DWORD kLongestPath = 32768;

/// A bare name would otherwise be looked for along the system's search path.
std::wstring FullPath(const std::wstring& path) {
  std::wstring full(kLongestPath, L'\0');
  full.resize(GetFullPathNameW(path.c_str(), kLongestPath, full.data(), nullptr));
  return full;
}

}  // namespace

TPlugLibrary::TPlugLibrary(const std::wstring& path) : FModule(LoadLibraryW(FullPath(path).c_str())) {
  if (!FModule) throw Exception("Cannot load \"" + ToUtf8(path) + '"');
  if (!BindExport(FCreate, FModule.get(), "CreatePlugInstance")) {
    throw Exception('"' + ToUtf8(path) + "\" is not a plug-in");
  }
}

TPlugPtr TPlugLibrary::CreateInstance(TPlugHost& host, int64_t tag) const {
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
  char name[256] = "";
  plug.QueryName(kParamNameSection, index, 0, name);
  return name;
}

std::vector<uint8_t> SaveStateOf(TVantixPlug& plug) {
  TMemoryStream stream;
  TStreamAdapter adapter(stream);
  plug.ExchangeState(&adapter, /*save=*/1);
  if (adapter.HasFailed()) throw Exception("The plug-in could not save its state");
  return {stream.Memory().begin(), stream.Memory().end()};
}

void LoadStateOf(TVantixPlug& plug, std::span<const uint8_t> state) {
  TCustomMemoryStream stream(state);
  TStreamAdapter adapter(stream);
  plug.ExchangeState(&adapter, /*save=*/0);
}

}  // namespace evo
