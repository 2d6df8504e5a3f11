// EventShaperHost: a small stand-in for the music host.

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>

#include "host/NotePlayer.h"
#include "host/Options.h"
#include "host/StateFile.h"
#include "host/hosting/PlugLibrary.h"
#include "host/hosting/StandInHost.h"

namespace evo {
namespace {

constexpr int kUsageExitCode = 2;
constexpr int64_t kInstanceTag = 1;

DWORD MainThread = 0;

/// Ctrl+C ends the run in good order, so that the state is still saved.
BOOL WINAPI QuitOnInterrupt(DWORD event) {
  return (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) && PostThreadMessageW(MainThread, WM_QUIT, 0, 0);
}

/// The plug-in checks no value, but it does tell the ends of a range as the fractions 0 and 1.
void Assign(TVantixPlug& plug, TParamAssignment assignment) {
  const auto [index, value] = assignment;
  const int32_t count = plug.Info().ParamCount;
  if (index < 0 || index >= count) {
    throw EUsageError("There is no parameter " + std::to_string(index) + "; the last is " + std::to_string(count - 1));
  }
  const int32_t min = plug.ParamAccess(index, 0, pfFraction);
  const int32_t max = plug.ParamAccess(index, kParamFractionOne, pfFraction);
  if (value < min || value > max) {
    throw EUsageError(ParamNameOf(plug, index) + " goes from " + std::to_string(min) + " to " + std::to_string(max));
  }
  plug.ParamAccess(index, value, pfStore | pfShow);
}

/// The plug-in's windows and its animation clock live on this loop. WM_QUIT ends it early.
void RunMessageLoopUntil(HANDLE event) {
  while (MsgWaitForMultipleObjectsEx(1, &event, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE) == WAIT_OBJECT_0 + 1) {
    MSG message;
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) continue;
    if (message.message == WM_QUIT) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void PlayNotes(TStandInHost& host, int64_t count) {
  MainThread = GetCurrentThreadId();
  SetConsoleCtrlHandler(QuitOnInterrupt, TRUE);
  const TNotePlayer player(host, count);
  RunMessageLoopUntil(player.FinishedEvent());
}

void Run(const TOptions& options) {
  const TPlugLibrary library(options.PlugPath.empty() ? ProgramFolder() + kPlugFileName : options.PlugPath);
  TStandInHost host;
  const TPlugPtr plug = library.CreateInstance(host, kInstanceTag);
  host.Attach(*plug);

  if (!options.StatePath.empty()) LoadStateFile(*plug, options.StatePath);
  for (const TParamAssignment assignment : options.Assignments) Assign(*plug, assignment);
  PlayNotes(host, options.NoteCount.value_or(TNotePlayer::kPatternLength));
  if (!options.StatePath.empty()) SaveStateFile(*plug, options.StatePath);
}

}  // namespace
}  // namespace evo

int wmain(int argc, wchar_t** argv) {
  using namespace evo;
  // Plain line feeds, since under Wine the output goes to Unix tools.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  SetErrorMode(SEM_FAILCRITICALERRORS);

  try {
    const TOptions options = ParseOptions({argv + 1, argv + argc});
    if (options.Help) {
      std::fputs(kUsage, stdout);
    } else {
      Run(options);
    }
    return EXIT_SUCCESS;
  } catch (const EUsageError& error) {
    std::fprintf(stderr, "EventShaperHost: %s. See --help.\n", error.what());
    return kUsageExitCode;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "EventShaperHost: %s.\n", error.what());
    return EXIT_FAILURE;
  }
}
