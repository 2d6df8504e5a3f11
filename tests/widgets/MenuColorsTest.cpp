// The colour modes of a menu's look, and items that draw themselves.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/DIBmp.h"
#include "support/ColorTools.h"
#include "tests/kit/Printers.h"
#include "toolkit/Painting.h"
#include "widgets/QuickPopup.h"

namespace evo {
namespace {

// Each mode is run on a fresh look. The background, highlight and frame colours come out the same
// way in all three, and only the disabled text, separator and title colours depend on the mode.
TEST(MenuColors, TheModeDecidesWhereTheQuietColoursComeFrom) {
  constexpr TColor kBlack = 0, kBackground = 0xC7C2B9, kHighlight = 0x756C5E, kUntouched = 0x123456;
  const TColor shared = ColorBlend(kHighlight, kBackground, 110);
  struct TCase {
    TMenuColorMode Mode;
    TColor DisabledText, Separator, TitleText;
  };
  const TCase cases[] = {
      {cmFromBackground, ColorBlend(kBlack, kBackground, 58), kBlack, ColorBlend(kBackground, kBlack, 192)},
      {cmFromHighlight, shared, shared, ColorBrighten(shared, 68)},
      {cmUnchanged, kUntouched, kUntouched, kUntouched},
  };
  for (const TCase& expected : cases) {
    SCOPED_TRACE(int(expected.Mode));
    TQuickMenuProp look;
    // The marker value shows whether a mode wrote to a field: cmUnchanged must leave it in all
    // three.
    look.DisabledTextColor = look.SeparatorColor = look.TitleTextColor = kUntouched;
    look.SetColors(kBackground, kHighlight, expected.Mode);
    EXPECT_EQ(look.BackColor, kBackground);
    EXPECT_EQ(look.HighlightColor, kHighlight);
    EXPECT_EQ(look.FrameColor, ColorBrighten(kBackground, -168));
    EXPECT_EQ(look.DisabledTextColor, expected.DisabledText);
    EXPECT_EQ(look.SeparatorColor, expected.Separator);
    EXPECT_EQ(look.TitleTextColor, expected.TitleText);
  }
}

TEST(MenuColors, AnItemThatDrawsItselfIsToldItsStateAndNothingElseIsDrawn) {
  const auto menu = CreateOwned<TQuickPopupMenu>();
  struct TDrawn {
    std::wstring Caption;
    TOwnerDrawState State;
    TRect Rect;
  };
  std::vector<TDrawn> drawn;
  auto draw = [&](TObject* sender, TCanvas& canvas, const TRect& rect, TOwnerDrawState state) {
    // The caption, state and rectangle are noted for each call, so that a second call for the same
    // item would show up in the count below.
    drawn.push_back({static_cast<TMenuItem*>(sender)->Caption(), state, rect});
    canvas.Brush().SetColor(0x0000FF);
    canvas.FillRect(rect);
  };
  bool plainDrawn = false;
  auto drawPlain = [&](TObject*, TCanvas&, const TRect&, bool) { plainDrawn = true; };

  TMenuItem* const highlighted = AddQuickMenuItem(menu->Items(), -1, L"Highlighted");
  TMenuItem* const quiet = AddQuickMenuItem(menu->Items(), -1, L"Default and disabled");
  quiet->SetDefault(true);
  quiet->SetEnabled(false);
  for (TMenuItem* item : {highlighted, quiet}) item->OnAdvancedDrawItem = draw;
  highlighted->OnDrawItem = drawPlain;

  // The window is set up by hand instead of through a popup. The picture is made only after
  // Arrange, when the window's size is settled.
  auto* const window = Create<TQuickPopupMenuWindow>(menu.get(), *menu->Items(), 0);
  window->HandleNeeded();
  window->Look().Assign(DefaultMenuProp());
  window->Arrange(*menu, 0);
  window->SetHighlightedRow(0, siStay);
  window->Open();
  TDIB picture(window->Width(), window->Height(), 32, skDIBSection);
  RenderHostToDIB(window, picture);

  // An assertion, since the checks below index both entries.
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_FALSE(plainDrawn) << "The advanced handler comes first.";
  EXPECT_EQ(drawn[0].Caption, L"Highlighted");
  EXPECT_EQ(drawn[0].State, TOwnerDrawState{odSelected});
  EXPECT_EQ(drawn[1].State, (TOwnerDrawState{odDisabled, odDefault}));
  for (const TDrawn& item : drawn) {
    ASSERT_FALSE(item.Rect.IsEmpty());
    // An empty rectangle has no centre to sample, hence the assertion before this.
    const TPoint centre{(item.Rect.Left + item.Rect.Right) / 2, (item.Rect.Top + item.Rect.Bottom) / 2};
    // The handler's 0x0000FF is red in TColor order, with red in the low byte. A pixel keeps red
    // in the third byte, so the same red reads as 0xFF0000 once the alpha is masked off.
    EXPECT_EQ(picture.GetPixel(centre.X, centre.Y) & 0xFFFFFF, 0xFF0000u) << "No caption is drawn over it.";
  }
}

}  // namespace
}  // namespace evo
