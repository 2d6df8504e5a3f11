/*
 * Tests how a table of IPP function pointers is filled, first from a made-up export lookup and
 * then from the real DLL. Binding asks a lookup function for each name and passes every failure to
 * a report callback, which here appends to a shared list that a test clears before it binds. The
 * later tests work on the global table and the loaded library, so they put back what they change.
 */
#include "support/DSP_IPP.h"

#include <gtest/gtest.h>
#include <xmmintrin.h>

#include <string>
#include <vector>

#include "classlib/ScopeExit.h"
#include "support/ProcessorFeatures.h"

namespace evo {
namespace {

std::vector<std::wstring> Reports;

void WINAPI Record(LPCWSTR text) { Reports.emplace_back(text); }
INT_PTR WINAPI CurrentExport() { return 1; }
INT_PTR WINAPI LegacyExport() { return 2; }

/// A DLL that lacks two functions and has a third only as a legacy entry point.
FARPROC WINAPI FindExport(HMODULE, LPCSTR text) {
  const std::string_view name = text;
  // The suffix checks hide two functions under any prefix, whereas the exact comparison hides only
  // the plain name of the third, leaving its legacy name to be found.
  if (name.ends_with("ippiRemap_8u_C4R") || name.ends_with("ippsCopy_32s") || name == "ippsSqr_32f") return nullptr;
  return name.starts_with("legacy90") ? LegacyExport : CurrentExport;
}

TEST(IppBinder, FallsBackToLegacyNamesAndReportsEachMissingEntry) {
  Reports.clear();
  TIppFunctionTable table;
  EXPECT_FALSE(BindIppTable(table, {nullptr, FindExport, Record}));

  // Binding goes on after the first miss, and each miss is reported once under its plain name.
  EXPECT_EQ(Reports, (std::vector<std::wstring>{L"IPP function not found: ippsCopy_32s",
                                                L"IPP function not found: ippiRemap_8u_C4R"}));
  EXPECT_EQ(table.ippsCopy_32s, nullptr);
  EXPECT_EQ(reinterpret_cast<void*>(table.ippsSqr_32f), reinterpret_cast<void*>(LegacyExport));
  EXPECT_EQ(table.ippiRotateCenter_8u_C4R, reinterpret_cast<void*>(CurrentExport));
}

TEST(IppBinder, OurLibraryHasTheCalledEntriesAndNoOthers) {
  Reports.clear();
  TIppFunctionTable table;
  BindIppTable(table, {GetIppLibraryHandle(), GetProcAddress, Record});
  EXPECT_EQ(Reports.size(), 421u - 55u);

  ASSERT_TRUE(IppPrimitivesReady());
  float value = 3;
  Ipp.ippsSqr_32f_I(&value, 1);
  EXPECT_EQ(value, 9);

  // Clears one entry of the global table until the end of the test, which is enough to make the
  // whole set count as not ready.
  const TScopedValue withoutOne(Ipp.ippiFilterBox_8u_C4IR, decltype(Ipp.ippiFilterBox_8u_C4IR){});
  EXPECT_FALSE(IppPrimitivesReady());
  EXPECT_TRUE(BindIppFunctions());
  EXPECT_FALSE(IppPrimitivesReady()) << "a second call binds nothing";
}

TEST(IppBinder, LoadingLeavesTheStartUpControlWord) {
  // Bitmaps that are alive may hold renderers of the DLL.
  const HMODULE pinned = LoadLibraryW(L"dspcore_v2_x64.dll");
  const TScopeExit unpin([pinned] { FreeLibrary(pinned); });

  UnloadIppLibrary();
  // The extra reference above keeps the module mapped, yet the handle and the table must still be
  // cleared.
  EXPECT_EQ(GetIppLibraryHandle(), nullptr);
  EXPECT_FALSE(IppPrimitivesReady());

  // Sets a rounding mode other than the usual one, so the check below fails unless binding puts
  // the start-up word back.
  _mm_setcsr(_MM_MASK_MASK | _MM_ROUND_UP);
  BindIppFunctions();
  // The exception flags are sticky and are set by ordinary arithmetic, so they are left out of the
  // comparison.
  EXPECT_EQ(_mm_getcsr() & ~uint32_t{_MM_EXCEPT_MASK}, SSEControlWord());
  EXPECT_TRUE(IppPrimitivesReady());
}

}  // namespace
}  // namespace evo
