// What text costs once its glyphs are cached, and the first time.

#include "bench/Report.h"
#include "entry/StartUp.h"
#include "graphics/DIBmp.h"
#include "graphics/QuickFont.h"

namespace evo {
namespace {

constexpr std::wstring_view kCaption = L"Event persistence 48%";

template <class TAction>
void Time(const char* name, int calls, TAction action) {
  // The figure is for one call, from the fastest round, so a slower first round that fills a cache
  // does not show in it.
  Report(name, BestMicroseconds(/*rounds=*/9, calls, action), "us");
}

void Run() {
  TDIB dib(400, 40, 32, skDIBSection);
  TQuickFont font;
  font.SetName(L"P_Normal");
  const auto draw = [&] { dib.DrawText(font, kCaption, dib.GetBounds(), tfVCenter, 0xFFE0E0E0, 272); };

  PrintLine("A caption of %d characters", int(kCaption.size()));
  Time("measured", 2000, [&] { font.MeasureText(kCaption, tfNone); });
  Time("drawn at 11 px", 2000, draw);
  font.SetHeight(22);
  Time("drawn at 22 px", 2000, draw);
  // Nine rounds of four calls lower the height 36 times by 0.3, from 22 to about 11.2, so each
  // call asks for a size not used before.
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
  // The font and the bitmap are locals of Run, and so are gone by now.
  evo::ShutDown();
}
