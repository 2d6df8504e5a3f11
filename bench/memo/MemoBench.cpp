// Typing into and scrolling a long text. Each step includes painting it in a window.

#include "bench/Report.h"
#include "entry/StartUp.h"
#include "graphics/QuickFont.h"
#include "toolkit/Forms/PluginSupportForm.h"
#include "widgets/QuickMemo.h"

namespace evo {
namespace {

constexpr int kLines = 10'000;

/// Its lines end in `lineEnd`: a line break, or a space that makes one paragraph of them. They are of several lengths,
/// as in prose, where a change moves the wrapped lines that follow only so far.
std::wstring LongText(wchar_t lineEnd) {
  constexpr std::wstring_view kEndings[] = {L"", L", and back again", L" twice", L", then rests a while in the sun"};
  std::wstring text;
  for (int line = 0; line < kLines; ++line) {
    text += std::to_wstring(line) + L": the quick brown fox jumps over the lazy dog";
    text.append(kEndings[line * 7 % 11 % std::size(kEndings)]) += lineEnd;
  }
  return text;
}

void Run(const char* title, TQuickMemoOptions options, wchar_t lineEnd = kLineBreak) {
  const TUniqueHandle<HWND, &DestroyWindow> host(
      CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr, nullptr, nullptr, nullptr));
  const auto form = CreateOwned<TPluginSupportForm>();
  form->SetBounds(0, 0, 640, 480);
  auto* const memo = Create<TQuickCustomMemo>(form.get());
  memo->SetParent(form.get());
  memo->SetAlign(alClient);
  memo->QuickFont().SetName(L"P_Normal");
  memo->SetOptions(options);
  form->SetParentWindow(host.get());
  form->Show();

  const auto milliseconds = [&](int calls, auto step) {
    const auto painted = [&] {
      step();
      memo->FinishGlides();
      memo->Update();
    };
    return BestMicroseconds(/*rounds=*/7, calls, painted) / 1000;
  };
  const auto time = [&](const char* name, auto step) {
    Report(name, milliseconds(/*calls=*/10, step), "ms", kFrameMicroseconds / 1000);
  };

  PrintLine("%d lines, %s", kLines, title);
  memo->SetText(LongText(lineEnd));
  Report("laid out anew", milliseconds(/*calls=*/1, [&] { memo->QuickFont().Changed(); }), "ms");
  // At the start, where an edit moves the most.
  time("a character typed", [&] { memo->TypeChar(L'x'); });
  time("a line break typed", [&] { memo->TypeChar(kLineBreak); });
  memo->SelectAll();
  memo->SetVPos(memo->VMax() / 2);
  time("scrolled by a line", [&] { memo->SetVPos(memo->VPos() + memo->LineHeight()); });
  time("scrolled by a page", [&] { memo->SetVPos(memo->VPos() + memo->Height()); });
}

}  // namespace
}  // namespace evo

int main() {
  evo::StartUp();
  evo::Run("unwrapped", {});
  evo::Run("wrapped", {evo::qmWordBreak});
  evo::Run("wrapped, in one paragraph", {evo::qmWordBreak}, L' ');
  evo::ShutDown();
}
