#include "tests/endtoend/HostProgram.h"

#include <tlhelp32.h>

#include "classlib/Exceptions.h"

namespace evo {

using THandle = TUniqueHandle<HANDLE, &CloseHandle>;

THostProcess::THostProcess(const std::wstring& arguments, const std::wstring& workingFolder,
                           const std::wstring& programFolder) {
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  CreatePipe(&readEnd, &writeEnd, &inherited, 0);
  FOutput.reset(readEnd);
  const THandle writer(writeEnd);

  std::wstring command = L'"' + programFolder + L"EventShaperHost.exe\" " + arguments;
  STARTUPINFOW startup{
      .cb = sizeof startup, .dwFlags = STARTF_USESTDHANDLES, .hStdOutput = writeEnd, .hStdError = writeEnd};
  PROCESS_INFORMATION started;
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, DETACHED_PROCESS, nullptr, workingFolder.c_str(),
                      &startup, &started)) {
    throw Exception("The host program did not start");
  }
  FProcess.reset(started.hProcess);
  CloseHandle(started.hThread);
}

THostProcess::~THostProcess() {
  TerminateProcess(FProcess.get(), EXIT_FAILURE);
  WaitForSingleObject(FProcess.get(), INFINITE);
}

std::optional<std::string> THostProcess::ReadLine() {
  std::string line;
  char next;
  for (DWORD count; ReadFile(FOutput.get(), &next, 1, &count, nullptr); line.append(count, next)) {
    if (count > 0 && next == '\n') return line;
  }
  return line.empty() ? std::nullopt : std::optional(line);
}

TRun THostProcess::Finish() {
  TRun run;
  while (const std::optional<std::string> line = ReadLine()) run.Lines.push_back(*line);
  WaitForSingleObject(FProcess.get(), INFINITE);
  GetExitCodeProcess(FProcess.get(), &run.ExitCode);
  return run;
}

std::vector<std::wstring> THostProcess::Modules() const {
  const THandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, GetProcessId(FProcess.get())));
  std::vector<std::wstring> files;
  MODULEENTRY32W module{.dwSize = sizeof module};
  for (BOOL found = Module32FirstW(snapshot.get(), &module); found; found = Module32NextW(snapshot.get(), &module)) {
    files.push_back(module.szExePath);
  }
  return files;
}

}  // namespace evo
