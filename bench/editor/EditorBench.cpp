// What the open editor costs its host, measured through the DLL.

#include <bit>
#include <cstring>
#include <thread>

#include "bench/Report.h"
#include "host/hosting/PlugLibrary.h"
#include "host/hosting/StandInHost.h"
#include "plugin/Parameters.h"

namespace evo {
namespace {

using TClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kWidth = 566;
constexpr int kHeight = 481;
constexpr int kNoteCount = 128;

double MicrosecondsSince(TClock::time_point start) {
  return std::chrono::duration<double, std::micro>(TClock::now() - start).count();
}

double Percentile(std::vector<double> values, double fraction) {
  std::ranges::sort(values);
  return values.empty() ? NAN : values[size_t(fraction * double(values.size() - 1))];
}

/// Runs a host's message loop. Answers, for each repaint, the microseconds spent on messages since the one before.
std::vector<double> RunFrames(TClock::duration duration) {
  std::vector<double> frames;
  double busy = 0;
  MSG message;
  // The plug-in's clock keeps the messages coming.
  for (const auto end = TClock::now() + duration; TClock::now() < end && GetMessageW(&message, nullptr, 0, 0);) {
    const auto start = TClock::now();
    DispatchMessageW(&message);
    busy += MicrosecondsSince(start);
    if (message.message == WM_PAINT) frames.push_back(std::exchange(busy, 0));
  }
  return frames;
}

double ProcessorMicroseconds() {
  FILETIME created, exited, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  return double(std::bit_cast<int64_t>(kernel) + std::bit_cast<int64_t>(user)) / 10;
}

void MeasureSnapshot(TVantixPlug& plug) {
  std::vector<uint8_t> source(kWidth * kHeight * 4, 1);
  std::vector<uint8_t> buffer(source.size());
  TBestTime copy;
  TBestTime snapshot;
  for (int round = 0; round < 30; ++round) {
    copy.Measure(100, [&] {
      std::memcpy(buffer.data(), source.data(), source.size());
      asm volatile("" ::: "memory");
    });
    snapshot.Measure(10, [&] {
      TSnapshot request{.Pixels = buffer.data(), .BufferWidth = kWidth, .BufferHeight = kHeight};
      plug.HostRequest(hrSnapshot, 0, AsArgument(&request));
    });
  }
  Report("A snapshot", snapshot.Microseconds(), "us");
  Report("  in plain copies of as many pixels", snapshot.Microseconds() / copy.Microseconds(), "copies", 100, 40);
}

double PercentOfACore() {
  const auto start = TClock::now();
  const double used = ProcessorMicroseconds();
  const bool repainted = !RunFrames(5s).empty();
  if (repainted) PrintLine("The editor has repainted although it is idle");
  return 100 * (ProcessorMicroseconds() - used) / MicrosecondsSince(start);
}

void MeasureNotes(TStandInHost& host) {
  for (int note = 0; note < kNoteCount; ++note) host.StartNote({.Velocity = float(note + 1) / kNoteCount});
  RunFrames(500ms);
  constexpr auto kDuration = 3s;
  const std::vector<double> frames = RunFrames(kDuration);
  Report("A frame with 128 sounding notes", Percentile(frames, 0.5), "us", kFrameMicroseconds / 4);
  Report("  the slowest in a hundred", Percentile(frames, 0.99), "us");
  // Too few would mean that the display has stopped, and the figure above is not that of a live frame.
  Report("  frames painted", double(frames.size()) / std::chrono::seconds(kDuration).count(), "a second");

  // A tick only tries the display lock, and leaves the display a tick late while the editor holds it: whatever the
  // editor's frames do, the audio should not wait for them.
  std::vector<double> ticks;
  {
    const std::jthread audio([&](const std::stop_token& stop) {
      for (; !stop.stop_requested(); Sleep(1)) {
        const auto start = TClock::now();
        host.Tick();
        ticks.push_back(MicrosecondsSince(start));
      }
    });
    RunFrames(3s);
  }
  Report("  an audio tick meanwhile", Percentile(ticks, 0.5), "us");
  Report("  the slowest in a hundred", Percentile(ticks, 0.99), "us");
}

void Run() {
  const TUniqueHandle<HWND, &DestroyWindow> window(
      CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, kWidth, kHeight, nullptr,
                      nullptr, nullptr, nullptr));
  const TPlugLibrary library(ProgramFolder() + kPlugFileName, /*ppi=*/96);
  TStandInHost host;
  const TPlugPtr plug = library.CreateInstance(host, 1);
  host.Attach(*plug);
  plug->ParamAccess(ParamIndex(tgVelocity, seTension), 3000, pfStore | pfShow);
  plug->ParamAccess(ParamIndex(tgVelocity, seHumanizeAmount), 4000, pfStore | pfShow);
  RunFrames(1s);
  Report("A closed editor", PercentOfACore(), "% of a core");

  plug->HostRequest(hrShowEditor, 0, AsArgument(window.get()));
  SetCursorPos(kWidth / 2, kHeight / 2);
  RunFrames(1s);

  Report("An open, idle editor under the pointer", PercentOfACore(), "% of a core", 3);
  MeasureSnapshot(*plug);
  MeasureNotes(host);
}

}  // namespace
}  // namespace evo

int main() { evo::Run(); }
