#include "support/DSP_IPP.h"

#include <array>
#include <bit>
#include <string>
#include <utility>

#include "classlib/Utf8.h"
#include "support/ProcessorFeatures.h"
#include "support/QZLibrary.h"

namespace evo {
namespace {

constexpr std::array kEntryNames = std::to_array<const char*>({
#define EVO_CALLED(name) #name,
#define EVO_SWITCH(name) #name,
#define EVO_UNUSED(name) #name,
#include "support/IppFunctions.inc"
});

constexpr const char* kLegacyPrefix = "legacy90";

HMODULE Library = nullptr;

bool BindIppFunction(FARPROC& entry, const std::string& name, const TIppExports& exports) {
  entry = exports.Find(exports.Module, name.c_str());
  if (!entry) entry = exports.Find(exports.Module, (kLegacyPrefix + name).c_str());
  if (!entry) exports.Report((L"IPP function not found: " + FromUtf8(name)).c_str());
  return entry != nullptr;
}

}  // namespace

bool BindIppTable(TIppFunctionTable& table, const TIppExports& exports) {
  std::array<FARPROC, kEntryNames.size()> entries;
  bool complete = true;
  for (size_t i = 0; i < entries.size(); ++i) complete &= BindIppFunction(entries[i], kEntryNames[i], exports);
  // The table is made from the same list as the names: one pointer each, in their order.
  table = std::bit_cast<TIppFunctionTable>(entries);
  return complete;
}

bool BindIppFunctions() {
  if (Library) return true;
  Library = LoadSharedLibrary(L"dspcore_v2.dll", true);
  if (!Library) return false;

  const bool complete = BindIppTable(Ipp, {Library});
  if (Ipp.ippSetFlushToZero) Ipp.ippSetFlushToZero(1, nullptr);
  if (Ipp.ippSetDenormAreZeros) Ipp.ippSetDenormAreZeros(1);
  // A DLL's start-up may change the control words.
  RestoreFPUControlWord();
  LoadSSEControlWord();
  return complete;
}

void UnloadIppLibrary() {
  // What shuts down later finds the entries missing, not pointing into the freed DLL.
  Ipp = {};
  if (Library) FreeLibrary(std::exchange(Library, nullptr));
}

HMODULE GetIppLibraryHandle() { return Library; }

}  // namespace evo
