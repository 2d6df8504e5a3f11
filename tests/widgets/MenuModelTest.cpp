// Items, builders, the look and the layout: all that needs no open menu.

#include <gtest/gtest.h>

#include <ranges>

#include "classlib/ScopeExit.h"
#include "classlib/StringList.h"
#include "graphics/DIBmp.h"
#include "support/ColorTools.h"
#include "tests/kit/Printers.h"
#include "tests/support/FakeCompositor.h"
#include "toolkit/LookSettings.h"
#include "widgets/QuickPopup.h"
#include "widgets/QuickPopup/MenuPainter.h"

namespace evo {
namespace {

/// "A(x y) z".
std::wstring Outline(const TMenuItem& parent) {
  std::wstring text;
  for (const TMenuItem* item : parent.Items()) {
    text += (text.empty() ? L"" : L" ") + item->Caption();
    if (item->Count() > 0) text += L"(" + Outline(*item) + L")";
  }
  return text;
}

class MenuModel : public testing::Test {
 protected:
  MenuModel() { FLook.Assign(DefaultMenuProp()); }

  TQuickMenuItem* Add(std::wstring caption) { return AddQuickMenuItem(FRoot, -1, std::move(caption)); }
  const TMenuLayout& Arrange(const TMenuLayoutOptions& options = {}) {
    FLayout.Arrange(*FRoot, FLook, FCanvas, options);
    return FLayout;
  }

  TOwned<TQuickPopupMenu> FMenu = CreateOwned<TQuickPopupMenu>();
  TMenuItem* FRoot = FMenu->Items();
  TQuickMenuProp FLook;
  TMenuLayout FLayout;
  TControlCanvas FCanvas{nullptr};
};

TEST_F(MenuModel, PathsBecomeSubmenusOrSections) {
  const struct {
    TMenuBuildMode Mode;
    TStringList Lines;
    const wchar_t* Outline;
  } cases[] = {
      {bmSubmenus, {L"A\\x", L"A\\y", L"z"}, L"old A(x y) z"},
      {bmSubmenus, {L"z", L"B\\x", L"A\\C\\y", L"B\\w"}, L"old B(x w) A(C(y)) z"},
      {bmSubmenus, {L"old\\x", L"\\y"}, L"old old(x) y"},
      {bmSections, {L"A\\x", L"A\\y", L"z"}, L"old z -A x y"},
      {bmSections, {L"A\\x", L"B\\y", L"A\\z"}, L"old -A x z -B y"},
      {bmAlternating, {L"A\\B\\x", L"A\\B\\C\\y"}, L"old -A B(x -C y)"},
  };
  for (const auto& [mode, lines, outline] : cases) {
    FRoot->Clear();
    Add(L"old");
    BuildQuickMenuFromStrings(FRoot, lines, mode, 0, {});
    EXPECT_EQ(Outline(*FRoot), outline);
    for (const TMenuItem* item : FRoot->Items() | std::views::drop(1)) {
      EXPECT_EQ(item->Owner(), nullptr) << "a built item belongs to its menu alone: " << item->Caption();
    }
  }
}

TEST_F(MenuModel, BuiltItemsGetTheirTagsAndFlags) {
  TStringList lines;
  lines.Add(L"deFault", 5);
  lines.Add(L"-", 6);
  lines.Add(L"a\\b & c", 7);
  const TScopedValue<std::wstring_view> unsplit(MenuPathSeparator, {});
  std::vector<intptr_t> tags;
  const auto noteTag = [&](TQuickMenuItem& item) { tags.push_back(item.Tag()); };
  BuildQuickMenuFromStrings(FRoot, lines, bmSubmenus, 100, {}, noteTag, {bfTagFromObject});
  BuildQuickMenuFromStrings(FRoot, {L"x", L"y"}, bmSubmenus, 10, {}, noteTag);

  EXPECT_EQ(tags, (std::vector<intptr_t>{105, 106, 107, 10, 11}));
  EXPECT_TRUE(FRoot->Item(0)->Default());
  EXPECT_TRUE(FRoot->Item(1)->IsLine());
  FRoot->RethinkHotkeys();
  EXPECT_EQ(Outline(*FRoot), L"deFault - a\\b & c x y") << "plain captions take no hotkeys";
}

TEST_F(MenuModel, ItemsFollowTheirFlags) {
  TQuickMenuItem* const item = Add(L"-12 dB");
  EXPECT_TRUE(item->IsLine());
  item->SetFlags({qmfNormalCaption});
  EXPECT_FALSE(item->IsLine());

  int clicks = 0;
  const auto count = [&](TObject*) { ++clicks; };
  item->OnClick = count;
  item->SetRadioItem(true);
  item->SetAutoCheck(true);
  item->Click();
  item->Click();
  EXPECT_EQ(clicks, 1) << "a checked radio item ignores the click";
  EXPECT_TRUE(item->Checked());

  item->SetShortCut(VK_F5);
  item->SetVisible(false);
  EXPECT_FALSE(FMenu->IsShortCut(VK_F5));
  item->SetFlags({qmfClickIfInvisible});
  EXPECT_TRUE(FMenu->IsShortCut(VK_F5));
}

TEST_F(MenuModel, TheLookScalesWithinLimits) {
  FLook.SetScale(0.5f);
  EXPECT_NEAR(FLook.TextFont.Height(), 9, 1e-4);
  EXPECT_EQ(FLook.GutterWidth, 16);
  EXPECT_EQ(FLook.FrameWidth, 2);
  FLook.SetScale(2);
  EXPECT_FLOAT_EQ(FLook.ShortCutFont.Height(), 17.6f);
  EXPECT_EQ(FLook.GutterWidth, 32);
  EXPECT_EQ(FLook.FrameWidth, 3);
}

TEST_F(MenuModel, TheDefaultsFollowTheSettingsAndTheDisplay) {
  const TScopeExit restore([] {
    SetMenuTransparency(true);
    SetDisplayScaling(0, 0, 0, 0, 0);
    UpdateMenuAnimationMode();
  });
  SetDisplayScaling(96, 192, 0, 0, 0);
  EXPECT_EQ(DefaultMenuProp().Scale, 2);
  EXPECT_EQ(DefaultMenuProp().TextFont.Name(), L"P_NormalLight");

  {
    const TFakeCompositor compositor;
    SetMenuTransparency(false);
    EXPECT_EQ(MenuAnimationMode(), amNone);
    SetMenuTransparency(true);
    EXPECT_EQ(MenuAnimationMode(), amComposited);
  }
  const TScopedValue withoutCompositor(VistaApis, {});
  UpdateMenuAnimationMode();
  EXPECT_EQ(MenuAnimationMode(), amSimple);
}

TEST_F(MenuModel, TheTransparencySetAgainFindsTheCompositorAsItIs) {
  const TScopeExit restore([] {
    SetMenuTransparency(true);
    UpdateMenuAnimationMode();
  });
  {
    const TScopedValue withoutCompositor(VistaApis, {});
    UpdateMenuAnimationMode();
    ASSERT_EQ(MenuAnimationMode(), amSimple);
  }
  const TFakeCompositor compositor;
  SetMenuTransparency(true);
  EXPECT_EQ(MenuAnimationMode(), amComposited);
}

TEST_F(MenuModel, RowsFlowIntoColumns) {
  for (int index = 0; index < 8; ++index) Add(L"Item");
  FRoot->Item(0)->SetBreak(mbBarBreak);
  FRoot->Item(1)->SetVisible(false);
  FRoot->Item(6)->SetBreak(mbBreak);
  FRoot->Item(7)->SetEnabled(false);
  const int margins = FLook.Margins.Left + FLook.Margins.Right;
  const TMenuLayout& layout = Arrange({.MaxColumnHeight = margins + 3 * FLook.RowHeight});

  const auto& columns = layout.Columns();
  ASSERT_EQ(columns.size(), 3u) << "a break on the first item leaves no empty column";
  EXPECT_EQ(columns[1].FirstRow, 4);
  EXPECT_EQ(columns[0].Gap, FLook.ColumnGap + margins);
  EXPECT_EQ(columns[1].Gap, FLook.FrameWidth + margins);
  const TSize size = layout.ContentSize();
  EXPECT_EQ(size.Height, 3 * FLook.RowHeight + margins + 2 * FLook.FrameWidth);
  EXPECT_EQ(size.Width, layout.Row(7).Rect.Right + FLook.Margins.Right + FLook.FrameWidth);

  for (const int row : {0, 2, 3, 4, 5, 6, 7}) {
    EXPECT_EQ(layout.RowAt(layout.Row(row).Rect.TopLeft()), row);
    EXPECT_EQ(layout.RowAt(layout.Row(row).Rect.BottomRight() - TPoint{1, 1}), row);
  }
  EXPECT_EQ(layout.RowAt(layout.Row(5).Rect.BottomRight() - TPoint{1, 0}), kNoRow);
  EXPECT_EQ(layout.RowInNextColumn(2, 1), 5);
  EXPECT_EQ(layout.RowInNextColumn(3, -1), 6) << "round to the last column, and up to what can be selected";
}

TEST_F(MenuModel, GutterAndArrowsComeBackWhenAnItemNeedsThem) {
  const TMenuLayoutOptions bare{.HideGutter = true, .HideArrows = true};
  TMenuItem* const item = Add(L"Item");
  const int narrow = Arrange(bare).ContentSize().Width;
  item->SetChecked(true);
  const int withGutter = Arrange(bare).ContentSize().Width;
  EXPECT_EQ(withGutter - narrow, FLook.GutterWidth - FLook.GutterlessInset);
  AddQuickMenuItem(item, -1, L"Child");
  EXPECT_EQ(Arrange(bare).ContentSize().Width - withGutter, FLook.ArrowColumnWidth - FLook.ArrowlessInset);

  FLook.MinWidth = 300;
  EXPECT_EQ(Arrange().ContentSize().Width, 300);
  EXPECT_EQ(FLayout.Row(0).Rect.Right, 300 - FLook.Margins.Right - FLook.FrameWidth);
}

// While a window opens, the lower a caption lies in the window, scroll bar and all, the further behind it is: so the
// same row shows more of its caption in a taller window.
TEST_F(MenuModel, ACaptionSlidesInByItsPlaceInTheWindow) {
  for (int index = 0; index < 24; ++index) Add(L"Caption");
  const TMenuLayout& layout = Arrange();
  const int last = layout.RowCount() - 1;
  const TRect row = layout.Row(last).Rect;
  const int height = layout.ContentSize().Height;
  ASSERT_GT(height, 256 * FLook.Scale) << "only a window taller than that spreads the slide over its height";

  const auto ink = [&](int windowHeight) {
    TDIB dib(row.Right, row.Bottom, 32, skDIBSection);
    const TPixel back = ColorToPixel(FLook.BackColor);
    dib.FillRect(dib.GetBounds(), back);
    TMenuPainter(dib, FCanvas, FLook, layout, {.OpeningSlide = 0.1f, .WindowHeight = windowHeight}).PaintRow(last, row);
    int sum = 0;
    for (int y = row.Top; y < row.Bottom; ++y) {
      for (int x = row.Left; x < row.Right; ++x) {
        for (const int shift : {0, 8, 16})
          sum += std::abs(int(dib.GetPixel(x, y) >> shift & 0xFF) - int(back >> shift & 0xFF));
      }
    }
    return sum;
  };
  EXPECT_GT(ink(2 * height), 2 * ink(height));
}

TEST_F(MenuModel, TheHighlightStartsOnTheDefaultOrTheCheckedRadioItem) {
  for (int index = 0; index < 3; ++index) Add(L"Item")->SetRadioItem(true);
  FRoot->Item(1)->SetChecked(true);
  EXPECT_EQ(Arrange().InitialRow(), 1);
  FRoot->Item(2)->SetRadioItem(false);
  EXPECT_EQ(Arrange().InitialRow(), kNoRow);
  FRoot->Item(0)->SetDefault(true);
  EXPECT_EQ(Arrange().InitialRow(), 0);
}

}  // namespace
}  // namespace evo
