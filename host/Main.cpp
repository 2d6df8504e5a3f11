// EventShaperHost: a small stand-in for the music host.

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "classlib/FileStream.h"
#include "classlib/ScopeExit.h"
#include "host/DesktopHost.h"
#include "host/EditorWindow.h"
#include "host/NotePlayer.h"
#include "host/Options.h"
#include "host/StateFile.h"
#include "host/hosting/PlugLibrary.h"

namespace evo {
namespace {

constexpr int kUsageExitCode = 2;
constexpr int64_t kInstanceTag = 1;
constexpr int32_t kEndless = INT32_MAX;
/// Long enough for the editor to show new notes in full.
constexpr int kFadeInMs = 400;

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

void RunMessageLoopFor(int milliseconds) {
  constexpr LONGLONG kUnitsPerMillisecond = 10'000;
  const TUniqueHandle<HANDLE, &CloseHandle> timer(CreateWaitableTimerW(nullptr, /*bManualReset=*/TRUE, nullptr));
  const LARGE_INTEGER fromNow{.QuadPart = -milliseconds * kUnitsPerMillisecond};
  SetWaitableTimer(timer.get(), &fromNow, 0, nullptr, nullptr, FALSE);
  RunMessageLoopUntil(timer.get());
}

void PlayNotes(TStandInHost& host, int64_t count) {
  MainThread = GetCurrentThreadId();
  SetConsoleCtrlHandler(QuitOnInterrupt, TRUE);
  const TNotePlayer player(host, count);
  RunMessageLoopUntil(player.FinishedEvent());
}

/// The notes that were played have faded by now, so the picture is taken with them held as a chord.
void SaveScreenshot(TStandInHost& host, TVantixPlug& plug, int64_t noteCount, const std::wstring& path) {
  std::vector<THostVoice*> chord;
  for (int note = 0; note < std::min<int64_t>(noteCount, TNotePlayer::kPatternLength); ++note) {
    chord.push_back(&host.StartNote(TNotePlayer::PatternNote(note)));
  }
  RunMessageLoopFor(kFadeInMs);
  // A release shows once it has been asked for.
  for (const THostVoice* voice : chord) {
    if (voice->Output) host.OutputValues(*voice);
  }
  const TPngImage picture = SnapshotOf(plug);
  for (THostVoice* voice : chord) host.KillNote(*voice);

  TFileStream file(path, fmCreate);
  WritePng(file, picture);
}

void ShowAndPlay(TDesktopHost& host, TVantixPlug& plug, const TOptions& options) {
  TEditorWindow window(plug);
  const TScopedValue status(host.OnStatus, Bind<&TEditorWindow::SetStatus>(&window));
  const bool interactive = window.HasEditor() && options.ScreenshotPath.empty();
  const int64_t noteCount = options.NoteCount.value_or(interactive ? kEndless : TNotePlayer::kPatternLength);

  if (interactive) window.Show();
  PlayNotes(host, noteCount);
  if (!options.ScreenshotPath.empty()) SaveScreenshot(host, plug, noteCount, options.ScreenshotPath);
}

void Run(const TOptions& options) {
  SetProcessDPIAware();
  const TPlugLibrary library(options.PlugPath.empty() ? ProgramFolder() + kPlugFileName : options.PlugPath,
                             options.PPI);
  TDesktopHost host;
  const TPlugPtr plug = library.CreateInstance(host, kInstanceTag);
  host.Attach(*plug);

  if (!options.StatePath.empty()) LoadStateFile(*plug, options.StatePath);
  for (const TParamAssignment assignment : options.Assignments) Assign(*plug, assignment);
  ShowAndPlay(host, *plug, options);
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
