/*
 * Draws text editors in many states into gallery sheets, one state to a cell, and expects the
 * pictures of a sheet to differ. TMemoSheet builds a new host and editor whenever a cell is drawn,
 * scales them, applies the cell's own set-up and renders the host into the bitmap. The tests
 * supply the options, the text and a set-up function; the comparison follows when the sheet goes
 * out of scope.
 */
#include <functional>

#include "tests/kit/Gallery.h"
#include "tests/widgets/MemoFixture.h"
#include "toolkit/Painting.h"

namespace evo {
namespace {

constexpr std::wstring_view kProse =
    L"Each note that passes is reshaped by six curves, one for each of its parameters.\rHumanize adds some chance.";

class TMemoSheet {
 public:
  using TSetUp = std::function<void(TQuickCustomMemo& memo)>;

  TMemoSheet(std::string name, TSize cell) : FSheet(std::move(name), cell, 4), FCell(cell) {}
  // The body runs while FSheet is still alive, so a test has only to let the sheet go out of scope
  // after its last Add.
  ~TMemoSheet() { FSheet.ExpectAllDistinct(); }

  template <class T>
  void Add(std::wstring name, TQuickMemoOptions options, std::wstring_view text, const TSetUp& setUp = {}) {
    // The lambda refers to this call's own parameters and to setUp, which may be a temporary, so
    // it must be run before Add returns.
    FSheet.Add(std::move(name), [&](TDIB& dib, int scale) {
      TDispMetrics metrics;
      metrics.SetPPI(TDispMetrics::kBasePPI * scale, TDispMetrics::kBasePPI);
      const auto host = CreateOwned<TQuickCustomControl>();
      SetCompositionHost(host.get(), true);
      // The sheet's colour has red and blue the other way round from a control's colour, and the
      // mask drops its top byte.
      host->SetColor(SwapRedBlue(TGallerySheet::kDefaultBackground) & clWhite);
      host->SetBounds(0, 0, FCell.Width, FCell.Height);
      T* const memo = PlaceMemo<T>(host.get(), RectInflated(host->BoundsRect(), -5), options, text);
      SetControlDispMetrics(host.get(), metrics);
      // The editor is placed in unscaled coordinates and then grows along with its host. Scaling
      // before PlaceMemo would leave its bounds and font at their small size.
      host->ScaleBy(scale, 1);
      FWindow.Embed(*host);
      // Runs on an embedded and scaled editor, so a set-up can take the focus and can measure
      // margins and sizes as they will be drawn.
      if (setUp) setUp(*memo);
      // Puts scrolling started by the set-up at its end, so that the picture does not depend on
      // time.
      memo->FinishGlides();
      RenderHostToDIB(host.get(), dib);
    });
  }

 private:
  THostWindow FWindow;
  TGallerySheet FSheet;
  TSize FCell;
};

void Focus(TQuickCustomMemo& memo) {
  memo.SetFocus();
  memo.SelectAll();
}

void Select(TQuickCustomMemo& memo) { memo.SelectAll(); }

TMemoSheet::TSetUp Aligned(TAlignment alignment) {
  return [=](TQuickCustomMemo& memo) { memo.SetAlignment(alignment); };
}

// Both margins are multiples of MarginY, the horizontal one too. Scrolling by a quarter of the
// editor's size moves text past the left and top edges, where a fade can show.
TMemoSheet::TSetUp Faded(int x, int y) {
  return [=](TQuickCustomMemo& memo) {
    memo.SetTextMargins(x * memo.MarginY(), y * memo.MarginY());
    memo.SetHPos(memo.Width() / 4);
    memo.SetVPos(memo.Height() / 4);
  };
}

TEST(MemoGallery, SingleLines) {
  TMemoSheet sheet("edits", {190, 34});
  const auto add = [&](std::wstring name, TQuickMemoOptions options, std::wstring_view text,
                       const TMemoSheet::TSetUp& setUp = {}) {
    sheet.Add<TQuickEdit>(std::move(name), options + qmSingleLine, text, setUp);
  };
  add(L"Left", {}, L"Kick & snare");
  add(L"Centre", {}, L"Kick & snare", Aligned(taCenter));
  add(L"Right", {}, L"Kick & snare", Aligned(taRightJustify));
  add(L"Password", {qmPassword}, L"open sesame");
  add(L"Focused", {}, L"Kick & snare", Focus);
  add(L"Not focused", {}, L"Kick & snare", Select);
  add(L"Read-only", {}, L"Kick & snare", [](TQuickCustomMemo& memo) {
    memo.SetAccessMode(qmReadOnly);
    memo.SelectAll();
  });
  add(L"Number", {qmNumerical}, L"-12.5");
  add(L"Scrolled to the caret", {}, kProse, Focus);
  add(L"Faded sides", {qmHFadeOut}, kProse, Faded(16, 1));
  add(L"Sober frame", {}, L"Kick & snare", [](TQuickCustomMemo& memo) { memo.SetStyle(psSober); });
  add(L"Own background", {}, L"Kick & snare", [](TQuickCustomMemo& memo) {
    memo.SetAlpha(0);
    memo.SetStyle(psPaintBg);
    memo.SetColor(0x203060);
  });
}

TEST(MemoGallery, SeveralLines) {
  TMemoSheet sheet("memos", {190, 112});
  const auto add = [&](std::wstring name, TQuickMemoOptions options, std::wstring_view text,
                       const TMemoSheet::TSetUp& setUp = {}) {
    sheet.Add<TQuickCustomMemo>(std::move(name), options, text, setUp);
  };
  // Four breaks in a row leave three empty lines between the two copies.
  const std::wstring longText = std::wstring(kProse) + L"\r\r\r\r" + std::wstring(kProse);
  add(L"Unwrapped", {}, longText);
  add(L"Word break", {qmWordBreak}, kProse);
  add(L"Character break", {qmCharBreak}, kProse);
  add(L"Justified", {qmWordBreak, qmFillWidth}, kProse, [](TQuickCustomMemo& memo) { memo.SetAccessMode(qmViewOnly); });
  add(L"Centred, unwrapped", {}, L"Velocity\rPan\rMod X", Aligned(taCenter));
  add(L"Right, beside the scroller", {qmWordBreak}, longText, Aligned(taRightJustify));
  add(L"Selection", {qmWordBreak}, kProse, Focus);
  add(L"Letters centred", {qmWordBreak, qmAutoYOffset}, kProse, Focus);
  add(L"Spaced lines", {qmWordBreak}, kProse, [](TQuickCustomMemo& memo) {
    memo.QuickFont().SetYSpacing(1.5);
    memo.QuickFont().Changed();
    // Selects last, once the font has its new spacing.
    Focus(memo);
  });
  add(L"Faded", {qmWordBreak, qmVFadeOut}, longText, Faded(4, 14));
  add(L"Zoomed", {qmWordBreak}, kProse,
      [](TQuickCustomMemo& memo) { memo.ZoomTo(memo.QuickFont().Height() * 1.5f, {}); });
}

}  // namespace
}  // namespace evo
