// Loads the signal-processing DLL and binds the function table to it. All of it runs on the loading thread.

#pragma once

#include "classlib/Win32.h"
#include "support/IppFunctionTable.h"

namespace evo {

/// Loads the DLL, fills `Ipp` and switches flush-to-zero and denormals-are-zero on. Answers whether every entry was
/// found, or the DLL had been loaded before. The library needs less than that: see `IppPrimitivesReady`.
bool BindIppFunctions();
/// Empties the table too.
void UnloadIppLibrary();

/// Null while the DLL is not loaded.
HMODULE GetIppLibraryHandle();

/// The two system calls of binding, for tests to substitute.
struct TIppExports {
  HMODULE Module = nullptr;
  decltype(&GetProcAddress) Find = GetProcAddress;
  decltype(&OutputDebugStringW) Report = OutputDebugStringW;
};

/// Binds every entry that the DLL has, under its name or as a legacy entry point, and reports each of the others to
/// the debugger. Answers whether there were none.
bool BindIppTable(TIppFunctionTable& table, const TIppExports& exports);

}  // namespace evo
