/*
 * Builds rows of three tabs on a form, works them with real mouse input and checks which tab is
 * active, how the tabs are laid out, stacked and coloured, and what is reported. `PlaceRow` makes
 * a row from a `TRowLook` for the tests and the gallery alike. The fixture's `Build` replaces the
 * current row and then hooks up `OnChange`, so that only later changes land in `FChanges`. That
 * list outlives a rebuild, and a test that builds several rows has to empty it between them. The
 * gallery draws each style and option into a sheet and expects all cells to differ.
 */
#include <gtest/gtest.h>

#include <functional>

#include "graphics/QuickFont.h"
#include "tests/kit/Gallery.h"
#include "tests/kit/RealInput.h"
#include "tests/toolkit/Swatches.h"
#include "widgets/MyTransBtn.h"
#include "widgets/QuickTabSelector.h"

namespace evo {
namespace {

constexpr TTabSelectorOptions kUsual{tsShowPressed, tsStayDown};

// An aggregate, so that a test names only the fields it changes. The gallery also fills it by
// position, so the order of the fields matters.
struct TRowLook {
  TTabSelectorStyle Style = tsNormal;
  TTabSelectorOptions Options = kUsual;
  int Gap = 0;
  TBtnFrameStyle BtnStyle = FS_Sober;
};

/// Three tabs, described as a form would.
TQuickTabSelector* PlaceRow(TWinControl* parent, const TRect& bounds, const TRowLook& look) {
  // Everything up to `EndLoading` is set in the loading state, as when a form is read from its
  // description, so the order of the properties below is part of the test.
  parent->BeginLoading();
  auto* row = Create<TQuickTabSelector>(parent);
  row->SetParent(parent);
  row->SetBoundsRect(bounds);
  row->SetParentFont(false);
  row->QuickFont().SetName(L"P_Normal");
  row->QuickFont().SetColor(0xD8D0C8);
  row->SetColor(0x6E655A);
  row->SetOptions(look.Options);
  row->Tabs().Assign({L"Velocity", L"Pan", L"Mod X"});
  // The font came before the tabs, and left none active.
  row->SetTabIndex(0);
  row->SetStyle(look.Style);
  row->SetBtnGap(look.Gap);
  row->SetBtnStyle(look.BtnStyle);
  // Vector styles get a border of their own, the others none.
  row->SetBtnBorderStyle(IsVectorStyle(look.BtnStyle) ? bsOpaqueSingle : bsNone);
  parent->EndLoading();
  return row;
}

class TabSelectorTest : public TEmbeddedFormTest {
 protected:
  void Build(const TRowLook& look = {}) {
    // The row is a plain pointer, so the old one is freed before it is replaced; otherwise two
    // rows would lie on the same place.
    if (FRow) FRow->Free();
    FRow = PlaceRow(FForm.get(), Bounds(0, 10, 200, 30), look);
    FRow->OnChange = Bind<&TabSelectorTest::Changed>(this);
    PumpMessages();
  }

  TQuickBtn& Tab(int index) const { return *FRow->GetTab(index); }
  // Reads exactly three tabs, so it must not be used after tabs were removed.
  std::vector<int> Widths() const { return {Tab(0).Width(), Tab(1).Width(), Tab(2).Width()}; }
  std::vector<bool> Downs() const { return {Tab(0).Down(), Tab(1).Down(), Tab(2).Down()}; }
  // Notes the index as it stands during the notification, which shows that the row was already
  // updated when it called.
  void Changed(TObject*) { FChanges.push_back(FRow->TabIndex()); }

  TQuickTabSelector* FRow = nullptr;
  std::vector<int> FChanges;
};

TEST_F(TabSelectorTest, AClickMakesATabTheOnlyActiveOne) {
  const struct {
    TTabSelectorOptions Options;
    // Tab 1 is clicked. With `tsActiveUp` the picture is turned round, so the others are down;
    // without `tsStayDown` no tab stays down, though the index still changes.
    std::vector<bool> Downs;
  } cases[] = {
      {kUsual, {false, true, false}}, {{tsStayDown, tsActiveUp}, {true, false, true}}, {{}, {false, false, false}}};
  for (const auto& [options, downs] : cases) {
    Build({.Options = options});
    // The second click hits the tab that is already active. It must not switch it off or report
    // again, so one change is expected for two clicks.
    for (int click = 0; click < 2; ++click) {
      ClickAt(CenterOf(Tab(1)));
      EXPECT_EQ(Downs(), downs) << options.Bits();
    }
    EXPECT_EQ(std::exchange(FChanges, {}), std::vector{1});
  }
}

TEST_F(TabSelectorTest, TheWheelGoesRound) {
  Build();
  MoveMouse(CenterOf(Tab(1)));
  // A notch up steps back, from 0 round to the last tab, 2. The two notches down lead through 0 to
  // 1.
  for (const int notches : {1, -1, -1}) TurnWheel(notches);
  EXPECT_EQ(FChanges, (std::vector{2, 0, 1}));
  FRow->Tabs().Clear();
  // With no tabs left there is nothing to go round, and the index stays at none.
  FRow->StepTabIndex(1);
  EXPECT_EQ(FRow->TabIndex(), -1);
}

TEST_F(TabSelectorTest, WhereSlantedTabsOverlapTheirShapeDecides) {
  for (const bool rough : {false, true}) {
    Build({.Style = tsItalic, .Options = rough ? kUsual + tsRoughHitTest : kUsual});
    // The middle of the strip where the bounding boxes of the first two tabs overlap. Near the
    // bottom it belongs to the first tab, near the top to the second.
    const int middle = (Tab(1).Left() + Tab(0).BoundsRect().Right) / 2;
    ClickAt(FRow->ClientToScreen({middle, 26}));
    EXPECT_EQ(FRow->TabIndex(), 0);
    ClickAt(FRow->ClientToScreen({middle, 3}));
    // The rough test goes by the boxes alone, so the first tab keeps the whole strip.
    EXPECT_EQ(FRow->TabIndex(), rough ? 0 : 1);
  }
}

TEST_F(TabSelectorTest, AClickBesideTheTabsReachesTheParent) {
  Build({.Style = tsClassic});
  int clicks = 0;
  auto count = [&](TObject*) { ++clicks; };
  FForm->OnClick = count;
  // The corner lies inside the row's bounds but outside the slanted first tab, so the click has to
  // pass through the row.
  ClickAt(FRow->ClientToScreen({1, 1}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(TabSelectorTest, TheRowTakesOrFillsItsWidth) {
  Build();
  const std::vector<int> natural = Widths();
  // Three tabs have two common borders of one pixel each, hence the 2.
  const int row = natural[0] + natural[1] + natural[2] - 2;
  EXPECT_EQ(natural[0], Tab(0).GetCaptionWidth() + 12);
  EXPECT_EQ(FRow->Width(), row) << "neighbours share a border";

  FRow->SetOptions(kUsual + tsFillWidth);
  // The 30 extra pixels are shared out evenly, 10 to each tab.
  FRow->SetWidth(row + 30);
  EXPECT_EQ(Widths(), (std::vector{natural[0] + 10, natural[1] + 10, natural[2] + 10}));
  // With a maximum width the row sizes itself again: it takes its natural width if that fits, and
  // otherwise shrinks its tabs until the last one ends at the limit.
  FRow->SetMaxWidth(500);
  EXPECT_EQ(FRow->Width(), row);
  FRow->SetMaxWidth(row - 7);
  EXPECT_EQ(Tab(2).BoundsRect().Right, row - 7);
  EXPECT_EQ(FRow->Width(), row - 7);

  FRow->SetOptions(kUsual + tsFixedWidth);
  // All tabs take the width of the widest, here the first.
  EXPECT_EQ(Widths(), std::vector(3, natural[0]));
  Tab(0).Hide();
  FRow->Arrange();
  EXPECT_EQ(Tab(1).Left(), 0);
  // Hidden tabs do not count, so the third is now the widest. Two tabs share one border, hence the
  // 1.
  EXPECT_EQ(FRow->Width(), 2 * natural[2] - 1);
}

TEST_F(TabSelectorTest, TheActiveTabLiesOnTopAndStandsTaller) {
  for (const bool laterAbove : {false, true}) {
    TTabSelectorOptions options{tsEnlargeActive, tsConnectToPanel};
    options.Put(tsAltZOrder, laterAbove);
    Build({.Options = options});
    FRow->SetTabIndex(1);
    FRow->Arrange();
    // The stack runs from bottom to top. The active tab comes last either way, and the option only
    // swaps the two others.
    const std::vector<TControl*> stack{&Tab(laterAbove ? 0 : 2), &Tab(laterAbove ? 2 : 0), &Tab(1)};
    EXPECT_EQ(FRow->GraphicControls(), stack);
    // Inactive tabs start 2 pixels lower and end with the row at 30. The active one is 31 high,
    // one more than the row, to reach the panel.
    EXPECT_EQ(Tab(0).BoundsRect(), Bounds(0, 2, Tab(0).Width(), 28));
    EXPECT_EQ(Tab(1).Height(), 31);
  }
}

TEST_F(TabSelectorTest, ColoursFollowTheActiveTab) {
  Build();
  // Without colours of its own, the active tab is a slightly darker shade of the row's colour.
  EXPECT_EQ(Tab(0).Color(), ColorBrighten(FRow->Color(), -8));
  FRow->SetActiveTextColor(0x00FF00);
  EXPECT_EQ(Tab(0).QuickFont().Color(), 0x00FF00u);
  FRow->SetBtnColor(0x101010);
  FRow->SetBtnPressedColor(0x202020);
  // The old tab must lose both active colours and fall back to the button colour and the row's
  // font, while the new one takes them on.
  FRow->SetTabIndex(2);
  EXPECT_EQ(Tab(0).Color(), 0x101010u);
  EXPECT_EQ(Tab(0).QuickFont().Color(), FRow->QuickFont().Color());
  EXPECT_EQ(Tab(2).Color(), 0x202020u);
  EXPECT_EQ(Tab(2).QuickFont().Color(), 0x00FF00u);
}

TEST_F(TabSelectorTest, RebuildingKeepsTheActiveTabQuietly) {
  Build();
  FRow->SetTabIndex(2);
  const float fontHeight = Tab(2).QuickFont().Height();
  FForm->ScaleBy(2, 1);
  EXPECT_EQ(Tab(2).QuickFont().Height(), 2 * fontHeight);
  EXPECT_EQ(Tab(2).Height(), 60);
  EXPECT_TRUE(Tab(2).Down());
  // Removing a tab before the active one moves the index from 2 to 1, so the same tab stays
  // active.
  FRow->Tabs().Delete(0);
  EXPECT_EQ(FRow->TabIndex(), 1);
  EXPECT_TRUE(Tab(1).Down());
  EXPECT_EQ(FRow->ControlCount(), 2);
  // The one entry comes from `SetTabIndex`. Neither the scaling nor the deletion may report, since
  // the active tab stayed the same.
  EXPECT_EQ(FChanges, std::vector{2});
}

TEST_F(TabSelectorTest, ARebuildWithoutTabsLeavesNoneActive) {
  // Three ways to make a row rebuild its buttons: a new style, a new font and a new scale.
  const std::function<void(TQuickTabSelector&)> rebuilds[] = {
      [](TQuickTabSelector& row) { row.SetBtnStyle(FS_Sober); },
      [](TQuickTabSelector& row) { row.QuickFont().SetHeight(20); },
      [](TQuickTabSelector& row) { row.ScaleBy(2, 1); },
  };
  for (const auto& rebuild : rebuilds) {
    auto* const row = Place<TQuickTabSelector>(FForm.get(), Bounds(0, 10, 200, 30));
    // A fresh row says 0 although it has no tabs. The first rebuild corrects this to none, and
    // tabs that come later do not become active by themselves.
    ASSERT_EQ(row->TabIndex(), 0);
    rebuild(*row);
    EXPECT_EQ(row->TabIndex(), -1);
    row->Tabs().Assign({L"Velocity", L"Pan"});
    EXPECT_FALSE(row->GetTab(0)->Down());
    row->Free();
  }
}

TEST_F(TabSelectorTest, AHandlerMayReplaceTheTabsOrFreeTheRow) {
  Build();
  // The tabs are replaced while the click on one of them is still being handled. `Assign` must not
  // report a change itself, or the handler would call itself without end.
  auto replace = [&](TObject*) { FRow->Tabs().Assign({L"One", L"Two", L"Three"}); };
  FRow->OnChange = replace;
  ClickAt(CenterOf(Tab(1)));
  EXPECT_EQ(Downs(), (std::vector{false, true, false}));

  // The row goes during its own click, and `FRow` is left pointing at nothing, so nothing after
  // this may use it.
  auto destroy = [&](TObject*) { FRow->Free(); };
  FRow->OnChange = destroy;
  ClickAt(CenterOf(Tab(2)));
  EXPECT_EQ(FForm->ControlCount(), 0);
}

TEST(TabSelectorGallery, StylesAndOptions) {
  constexpr TSize kCell{228, 38};
  TGallerySheet sheet("tabs", kCell, 4);
  const auto add = [&](std::wstring name, const TRowLook& look) {
    sheet.Add(std::move(name), [&](TDIB& dib, int scale) {
      TDispMetrics metrics;
      metrics.SetPPI(TDispMetrics::kBasePPI * scale, TDispMetrics::kBasePPI);
      const auto host = CreateOwned<TQuickCustomControl>();
      SetCompositionHost(host.get(), true);
      host->SetColor(SwapRedBlue(TGallerySheet::kDefaultBackground) & clWhite);
      host->SetBounds(0, 0, kCell.Width, kCell.Height);
      // Leaves a margin of 6 on each side: 228 - 12 = 216 and 38 - 12 = 26. The middle tab is made
      // active so that it shows a neighbour on either side.
      PlaceRow(host.get(), Bounds(6, 6, 216, 26), look)->SetTabIndex(1);
      SetControlDispMetrics(host.get(), metrics);
      host->ScaleBy(scale, 1);
      RenderHostToDIB(host.get(), dib);
    });
  };
  // Indexed by the style's value, so the names must stand in the order of the enumeration and
  // cover it up to `tsArrowEndless`.
  const wchar_t* const styleNames[] = {L"Normal",       L"RoundEnds",  L"AltNormalLeft", L"AltNormalRight",
                                       L"Italic",       L"AltItalic",  L"Classic",       L"ClassicClipped",
                                       L"AltClassic",   L"HybridLeft", L"HybridRight",   L"Hybrid2Left",
                                       L"Hybrid2Right", L"Arrow",      L"ArrowEndless"};
  for (int style = tsNormal; style <= tsArrowEndless; ++style)
    add(styleNames[style], {.Style = TTabSelectorStyle(style)});

  sheet.Heading(L"Options");
  add(L"Pixel frames", {.BtnStyle = FS_ClassicFlat2});
  add(L"Italic, apart", {.Style = tsItalic, .Gap = 6});
  // A gap of -14 pushes neighbours 14 pixels into each other, which is what makes their stacking
  // order visible in this cell and the next two.
  add(L"Overlapping panel tabs", {tsClassic, kUsual + tsEnlargeActive, -14, FS_PanelTab});
  add(L"Later above earlier", {tsClassic, kUsual + tsAltZOrder + tsConnectToPanel, -14});
  add(L"Bottom up", {tsClassic, kUsual + tsBottomUp, -14});
  add(L"Fixed width, left", {.Options = kUsual + tsFixedWidth + tsLeftAlign});
  // The alignment is combined with a width option, so each of these two cells shows both at once.
  add(L"Fill width, right", {.Options = kUsual + tsFillWidth + tsRightAlign});
  add(L"Active up", {.Options = kUsual + tsActiveUp});
  add(L"Active without border", {.Options = kUsual + tsActiveNoBorder, .Gap = 2});
  add(L"Inactive without border", {.Options = kUsual + tsInactiveNoBorder, .Gap = 2});
  // An option that left the row looking like another cell would fail here.
  sheet.ExpectAllDistinct();
}

}  // namespace
}  // namespace evo
