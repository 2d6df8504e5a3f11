// Runs EventShaperHost.exe and collects what it says.

#pragma once

#include <string>
#include <vector>

#include "tests/endtoend/LoadedPlug.h"

namespace evo {

struct TRun {
  DWORD ExitCode = 0;
  std::vector<std::string> Lines;  ///< Of both output streams.
};

/// The program is taken from `programFolder`, which ends in a backslash, and runs in `workingFolder`.
TRun RunHostProgram(const std::wstring& arguments, const std::wstring& workingFolder,
                    const std::wstring& programFolder = ProductFolder());

}  // namespace evo
