#include "classlib/Clipboard.h"
#include "classlib/FileStream.h"
#include "classlib/Screen.h"
#include "support/RectTools.h"
#include "support/ShellFolders.h"
#include "tests/widgets/ButtonFixture.h"
#include "tests/widgets/MenuTest.h"
#include "widgets/NameEdit/NameEditForm.h"
#include "widgets/QuickCombo.h"

namespace evo {
namespace {

constexpr TColor kRed = 0x2030C0;
constexpr TColor kBlue = 0xC06020;
constexpr int kKickDrum = 5;
constexpr int kHighHat = 239;
constexpr int kSwatch = 100;

void TypeWith(int modifier, int key) {
  const THeldKey held(modifier);
  TypeKey(key);
}

class NameEditTest : public TMenuTest {
 protected:
  ~NameEditTest() override { FinalizeNamePresets(); }

  /// Null unless it is the active form.
  static TNameEditForm* Dialog() { return dynamic_cast<TNameEditForm*>(Screen().ActiveForm()); }
  static bool DialogIsUp() { return Dialog() && Dialog()->Showing(); }

  static TMenuItem* Item(int index) { return Top()->ShownItem()->Item(index); }
  static TPoint AtRow(int index) {
    const TRect row = Top()->RowOnScreen(index);
    return {(row.Left + row.Right) / 2, (row.Top + row.Bottom) / 2};
  }
  static TPoint AtIcon(int icon) {
    const auto& items = Top()->ShownItem()->Items();
    return AtRow((*std::ranges::find(items, icon, &TMenuItem::Tag))->MenuIndex());
  }

  bool Edit(TNameEditFlags flags = {}, TPoint point = {300, 300}) {
    const bool accepted =
        EditNameColorIcon(point.X, point.Y, L"Track", FValues.Name, FValues.Color, FColor2, FValues.Icon, 0, flags);
    Finish();
    return accepted;
  }

  /// Adds the steps that change every field, by the keyboard and the two menus.
  void ChangeEverything() {
    FScript.When(DialogIsUp, [] { TypeText(L"Hats"); })
        .Then([] { ClickAt(CenterOf(*Dialog()->Color1Btn)); })
        .When(WindowsAre(1),
              [&] {
                EXPECT_EQ(Top()->ShownItem()->Count(), 537);
                FPicked = TColor(Item(kSwatch)->Tag());
                ClickAt(AtRow(kSwatch));
              })
        .When(WindowsAre(0), [] { TypeWith(VK_SHIFT, VK_F3); })
        .Then([] { ClickAt(CenterOf(*Dialog()->IconBtn)); })
        .When(WindowsAre(1), [] { ClickAt(AtIcon(kHighHat)); })
        .When([] { return !IsQuickMenuOpen() && Dialog()->Icon() == kHighHat; }, [] {});
  }

  TStillLook FStill;
  TNameColor FValues{L"Drums", kRed, kKickDrum};
  TColor FColor2 = kBlue;
  TColor FPicked = 0;
};

TEST_F(NameEditTest, ComboEntryIsRenamedByTypingPastingAndUndoing) {
  auto* const combo = Place<TQuickCombo>(FForm.get(), Bounds(20, 20, 160, 24));
  combo->Items().Assign({L"Pear", L"Fig"});
  combo->SetOption(tbCanEdit, true);
  combo->SetValue(1);
  ASSERT_TRUE(SetClipboardText(L" plum"));

  FScript.Then([&] { ClickAt(CenterOf(*combo), mbRight); })
      .When(DialogIsUp,
            [] {
              EXPECT_EQ(Dialog()->NameEdit->GetSelectedText(), L"Fig");
              EXPECT_FALSE(Dialog()->Color1Btn->Visible() || Dialog()->IconBtn->Visible());
              EXPECT_EQ(Dialog()->GetInnerBounds().Width(), 7 * Dialog()->NameEdit->QuickFont().GetLineSpacing());
              TypeText(L"Ripe");
            })
      .Then([] { TypeWith(VK_CONTROL, 'V'); })
      .Then([] { TypeWith(VK_CONTROL, 'V'); })
      .Then([] {
        EXPECT_EQ(Dialog()->NameEdit->Text(), L"Ripe plum plum");
        TypeWith(VK_CONTROL, 'Z');
      })
      .Then([] { TypeKey(VK_RETURN); })
      .When([] { return !Dialog(); }, [] {});
  Finish();
  EXPECT_EQ(combo->Items()[1], L"Ripe plum");
}

TEST_F(NameEditTest, AcceptingGivesWhatWasPicked) {
  ChangeEverything();
  FScript.Then([] { ClickAt(CenterOf(*Dialog()->OkBtn)); });
  EXPECT_TRUE(Edit({neSecondColor}));
  EXPECT_EQ(FValues, (TNameColor{L"Hats", FPicked, kHighHat}));
  EXPECT_EQ(FColor2, kRed);
  EXPECT_EQ(RecentColors[0], FPicked);
  EXPECT_EQ(RecentPresets[0], FValues);
}

TEST_F(NameEditTest, CancellingChangesNoResultButIsRemembered) {
  RecentColors = {1, 2, kRed, 3};
  ChangeEverything();
  FScript.Then([] { TypeKey(VK_ESCAPE); });
  EXPECT_FALSE(Edit({neSecondColor}));
  EXPECT_EQ(FValues, (TNameColor{L"Drums", kRed, kKickDrum}));
  EXPECT_EQ(FColor2, kBlue);
  EXPECT_EQ(RecentColors, (std::array<TColor, kRecentCount>{kRed, 1, 2, 3, kRed, kRed, kRed, kRed, kRed, kRed}));
}

TEST_F(NameEditTest, HoveringPreviewsUntilTheMenuIsLeft) {
  FScript.When(DialogIsUp, [] { ClickAt(CenterOf(*Dialog()->Color2Btn)); })
      .When(WindowsAre(1), [] { MoveMouse(AtRow(kSwatch)); })
      .When([] { return Dialog()->Color2Btn->Color() == Item(kSwatch)->Tag(); }, [] { MoveMouse(AtRow(0)); })
      .When([] { return Dialog()->Color2Btn->Color() == kBlue; }, [] { MoveMouse(AtRow(kSwatch)); })
      .Then([] { TypeKey(VK_ESCAPE); })
      .When(WindowsAre(0), [] { ClickAt(CenterOf(*Dialog()->IconBtn)); })
      .When(WindowsAre(1), [] { MoveMouse(AtIcon(kHighHat)); })
      .When([] { return Dialog()->Icon() == kHighHat; }, [] { TypeKey(VK_ESCAPE); })
      .When(WindowsAre(0), [] { TypeKey(VK_F5); })
      .Then([] { TypeKey(VK_RETURN); });
  EXPECT_TRUE(Edit({neSecondColor}));
  EXPECT_EQ(FValues, (TNameColor{L"Kick drum", kRed, kKickDrum}));
  EXPECT_EQ(FColor2, kBlue);
}

TEST_F(NameEditTest, RandomColorsAndCopying) {
  RecentColors.fill(1);
  FScript.When(DialogIsUp, [] { TypeKey(VK_F2); })
      .Then([] { ClickAt(CenterOf(*Dialog()->Color2Btn), mbRight); })
      .Then([] {
        EXPECT_NE(Dialog()->Color2Btn->Color(), kBlue);
        PressKey(VK_SHIFT);
        ClickAt(CenterOf(*Dialog()->Color2Btn), mbRight);
      })
      .Then([] { ReleaseKey(VK_SHIFT); })
      .Then([] { TypeKey(VK_RETURN); });
  EXPECT_TRUE(Edit({neSecondColor}));
  EXPECT_NE(FValues.Color, kRed);
  EXPECT_EQ(FColor2, FValues.Color);
}

TEST_F(NameEditTest, TheColorMenuComesWithTheFirstColorAlone) {
  constexpr TColor kButtonsOwnColor = 0x666057;
  const struct {
    TColor Color1;
    TNameEditFlags Flags;
    int Items;
  } cases[] = {
      {kRed, {}, 537},
      {kRed, {neSecondColor}, 537},
      {kNoValue, {neSecondColor}, 0},
      {kNoValue, {}, 0},
  };
  for (const auto& test : cases) {
    RecentColors = {};
    const auto form = CreateOwned<TNameEditForm>();
    form->SetUp(L"Track", {L"Drums", test.Color1, kKickDrum}, kBlue, 0, test.Flags);
    EXPECT_EQ(form->ColMenu->Items()->Count(), test.Items) << test.Color1 << ' ' << test.Flags.Has(neSecondColor);
    EXPECT_EQ(std::ranges::count(RecentColors, kButtonsOwnColor), 0) << test.Color1;
  }

  // Without a menu, the second colour has nothing to pick a random colour from.
  RecentColors = {};
  FValues.Color = kNoValue;
  FScript.When(DialogIsUp, [] { ClickAt(CenterOf(*Dialog()->Color2Btn), mbRight); })
      .Then([] { TypeWith(VK_SHIFT, VK_F2); })
      .Then([] {
        EXPECT_EQ(Dialog()->Color2Btn->Color(), kBlue);
        TypeKey(VK_RETURN);
      });
  EXPECT_TRUE(Edit({neSecondColor}));
  EXPECT_EQ(FColor2, kBlue);
  EXPECT_EQ(RecentColors, (std::array<TColor, kRecentCount>{}));
}

TEST_F(NameEditTest, MoreColorsOpensTheSystemDialog) {
  const auto systemDialog = [] { return FindProcessWindow(L"#32770", nullptr); };
  for (const int answer : {IDCANCEL, IDOK}) {
    FScript.When(WindowsAre(1), [] { ClickAt(AtRow(0)); })
        .When([=] { return IsWindowVisible(systemDialog()); },
              [=] { PostMessageW(systemDialog(), WM_COMMAND, answer, 0); });
    EXPECT_EQ(Edit({neColorMenuOnly}), answer == IDOK);
    EXPECT_EQ(FValues.Color, kRed);
  }
}

TEST_F(NameEditTest, AMenuAloneGivesItsChoice) {
  MoveMouse({200, 200});
  FScript.When(WindowsAre(1), [] { TypeKey(VK_ESCAPE); });
  EXPECT_FALSE(Edit({neIconMenuOnly}));
  EXPECT_EQ(FValues.Icon, kKickDrum);

  FScript.When(WindowsAre(1), [] { ClickAt(AtIcon(0)); });
  EXPECT_TRUE(Edit({neIconMenuOnly}));
  FScript.When(WindowsAre(1), [&] {
    EXPECT_EQ(Top()->RowOnScreen(11).Bottom, Top()->RowOnScreen(536).Bottom);
    FPicked = TColor(Item(kSwatch)->Tag());
    ClickAt(AtRow(kSwatch));
  });
  EXPECT_TRUE(Edit({neColorMenuOnly}));
  EXPECT_EQ(FValues, (TNameColor{L"Drums", FPicked, 0}));

  FValues = {L"", kNoValue, kNoValue};
  EXPECT_FALSE(Edit({neIconMenuOnly}) || Edit({neColorMenuOnly}));
}

TEST_F(NameEditTest, HiddenFieldsStayHiddenAndAPresetWithoutThemLeavesThemAlone) {
  FValues = {L"-6 dB", kNoValue, kNoValue};
  FScript.When(DialogIsUp, [] { TypeKey(VK_RETURN); });
  EXPECT_TRUE(Edit());
  EXPECT_EQ(FValues, (TNameColor{L"-6 dB", kNoValue, kNoValue}));
  EXPECT_EQ(FColor2, kBlue);

  FValues = {L"Drums", kRed, kKickDrum};
  FScript.When(DialogIsUp, [] { ClickAt(CenterOf(*Dialog()->MenuBtn)); }).When(WindowsAre(1), [] {
    ClickAt(AtRow(0));
  });
  EXPECT_TRUE(Edit({nePresets}));
  EXPECT_EQ(FValues, (TNameColor{L"-6 dB", kRed, kKickDrum}));
}

TEST_F(NameEditTest, PresetsFollowTheRecentOnesAndOpenByThemselvesForAFinger) {
  PresetsFileName = GetTempFolder() + L"NameEditTest.txt";
  const TScopeExit remove([] { DeleteFileW(PresetsFileName.c_str()); });
  std::string text = "Hats,255,239\r\n\r\nno fields\r\ntoo,many,fields,1\r\nPlain,red,x\r\n";
  for (int line = 0; line < 9; ++line) text += "More,1,1\n";
  TFileStream(PresetsFileName, fmCreate).WriteBuffer(text.data(), text.size());
  EXPECT_EQ(ReadPresetsFile(PresetsFileName).at(1), (TNameColor{L"Plain", 0, 0}));

  RememberPreset({L"Recent", kBlue, 1});
  SetInputDeviceType(idTouch);
  const TScopeExit mouseAgain([] { SetInputDeviceType(idMouse); });
  FScript.When(WindowsAre(1), [] {
    EXPECT_EQ(Top()->ShownItem()->Count(), 12);
    EXPECT_EQ(Item(1)->Break(), mbBreak);
    EXPECT_EQ(Item(11)->Break(), mbBarBreak);
    ClickAt(AtRow(1));
  });
  EXPECT_TRUE(Edit({nePresets}));
  EXPECT_EQ(FValues, (TNameColor{L"Hats", 255, kHighHat}));
}

TEST_F(NameEditTest, OpensAtThePointOrTheMouseWithinTheWorkArea) {
  const auto form = CreateOwned<TNameEditForm>();
  form->SetUp(L"Track", FValues, kNoValue, 0, {});
  form->Place({400, 300});
  EXPECT_EQ(form->GetInnerBounds().Left, 400);
  EXPECT_NEAR(CenterOf(*form->NameEdit).Y, 300, 1);

  MoveMouse({600, 500});
  form->Place({kAtMouse, 0});
  EXPECT_EQ(form->GetInnerBounds().Right, 609);
  EXPECT_EQ(form->GetInnerBounds().Bottom, 509);

  const TRect room = Screen().WorkAreaRect();
  for (const TPoint corner : {room.TopLeft(), TPoint{room.Right - 1, room.Bottom - 1}}) {
    MoveMouse(corner);
    form->Place({kAtMouse, 0});
    EXPECT_EQ(RectIntersection(form->BoundsRect(), room), form->BoundsRect());
  }
}

}  // namespace
}  // namespace evo
