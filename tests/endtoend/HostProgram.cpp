#include "tests/endtoend/HostProgram.h"

#include <sstream>

#include "classlib/Exceptions.h"

namespace evo {

TRun RunHostProgram(const std::wstring& arguments, const std::wstring& workingFolder,
                    const std::wstring& programFolder) {
  using THandle = TUniqueHandle<HANDLE, &CloseHandle>;
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  CreatePipe(&readEnd, &writeEnd, &inherited, 0);
  const THandle reader(readEnd);
  THandle writer(writeEnd);

  std::wstring command = L'"' + programFolder + L"EventShaperHost.exe\" " + arguments;
  STARTUPINFOW startup{
      .cb = sizeof startup, .dwFlags = STARTF_USESTDHANDLES, .hStdOutput = writeEnd, .hStdError = writeEnd};
  PROCESS_INFORMATION started;
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, DETACHED_PROCESS, nullptr, workingFolder.c_str(),
                      &startup, &started)) {
    throw Exception("The host program did not start");
  }
  const THandle process(started.hProcess);
  const THandle thread(started.hThread);
  writer.reset();

  std::stringstream output;
  char piece[1024];
  for (DWORD count; ReadFile(readEnd, piece, sizeof piece, &count, nullptr);) output.write(piece, count);

  TRun run;
  for (std::string line; std::getline(output, line);) run.Lines.push_back(line);
  WaitForSingleObject(process.get(), INFINITE);
  GetExitCodeProcess(process.get(), &run.ExitCode);
  return run;
}

}  // namespace evo
