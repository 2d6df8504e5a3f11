// What text costs once its glyphs are cached, and the first time.

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "entry/StartUp.h"
#include "graphics/DIBmp.h"
#include "graphics/QuickFont.h"

namespace evo {
namespace {

constexpr std::wstring_view kCaption = L"Event persistence 48%";

/// Reports the best of several rounds, which is the one least disturbed.
template <class TAction>
void Time(const char* name, int calls, TAction action) {
  using TMicroseconds = std::chrono::duration<double, std::micro>;
  TMicroseconds best = TMicroseconds::max();
  for (int round = 0; round < 9; ++round) {
    const auto start = std::chrono::steady_clock::now();
    for (int call = 0; call < calls; ++call) action();
    best = std::min<TMicroseconds>(best, std::chrono::steady_clock::now() - start);
  }
  std::printf("%-32s %9.2f us\n", name, best.count() / calls);
}

void Run() {
  TDIB dib(400, 40, 32, skDIBSection);
  TQuickFont font;
  font.SetName(L"P_Normal");
  const auto draw = [&] { dib.DrawText(font, kCaption, dib.GetBounds(), tfVCenter, 0xFFE0E0E0, 272); };

  std::printf("A caption of %d characters\n", int(kCaption.size()));
  Time("measured", 2000, [&] { font.MeasureText(kCaption, tfNone); });
  Time("drawn at 11 px", 2000, draw);
  font.SetHeight(22);
  Time("drawn at 22 px", 2000, draw);
  Time("drawn at a new size", 4, [&] {
    font.SetHeight(font.Height() - 0.3f);
    draw();
  });
}

}  // namespace
}  // namespace evo

int main() {
  evo::StartUp();
  evo::Run();
  evo::ShutDown();
}
