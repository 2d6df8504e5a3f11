// Runs EventShaperHost.exe and collects what it says.

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/endtoend/LoadedPlug.h"

namespace evo {

struct TRun {
  DWORD ExitCode = 0;
  std::vector<std::string> Lines;  ///< Of both output streams.
};

/// The running program. It does not outlive this object.
class THostProcess {
 public:
  /// The program is taken from `programFolder`, which ends in a backslash, and runs in `workingFolder`.
  THostProcess(const std::wstring& arguments, const std::wstring& workingFolder,
               const std::wstring& programFolder = ProductFolder());
  ~THostProcess();

  /// Waits for the next line; nothing once the program has ended.
  std::optional<std::string> ReadLine();
  /// Waits for the program's end.
  TRun Finish();
  /// The files of the modules that it has loaded.
  std::vector<std::wstring> Modules() const;

 private:
  TUniqueHandle<HANDLE, &CloseHandle> FOutput;
  TUniqueHandle<HANDLE, &CloseHandle> FProcess;
};

inline TRun RunHostProgram(const std::wstring& arguments, const std::wstring& workingFolder,
                           const std::wstring& programFolder = ProductFolder()) {
  return THostProcess(arguments, workingFolder, programFolder).Finish();
}

}  // namespace evo
