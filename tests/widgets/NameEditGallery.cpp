#include "tests/kit/Gallery.h"
#include "tests/widgets/ButtonFixture.h"
#include "tests/widgets/MenuTest.h"
#include "toolkit/Painting.h"
#include "widgets/NameEdit/NameEditForm.h"

namespace evo {
namespace {

constexpr TColor kOrange = 0x3C6EB4;
constexpr TColor kBlue = 0x9C7048;

void DrawWindow(TDIB& dib, int scale, TWinControl& window) {
  TDIB picture(window.Width(), window.Height(), 32, skDIBSection);
  RenderHostToDIB(&window, picture);
  picture.MakeOpaque(picture.GetBounds());
  picture.AlphaDrawTo(dib, 6 * scale, 6 * scale, picture.GetBounds());
}

class NameEditGallery : public TMenuTest {
 protected:
  ~NameEditGallery() override { FinalizeNamePresets(); }

  static TOwned<TNameEditForm> ShownDialog(const TNameColor& values, TNameEditFlags flags, int fontHeight = 0) {
    auto form = CreateOwned<TNameEditForm>();
    form->SetUp(flags.Has(neHideName) ? L"" : L"Track name", values, kBlue, fontHeight, flags);
    form->Place({200, 200});
    form->Show();
    EXPECT_TRUE(PumpUntil([&] { return form->FocusFade() == 1; }));
    return form;
  }

  void AddMenu(std::string name, TSize cell, auto buttonField, int highlightedRow) {
    TGallerySheet sheet(std::move(name), cell, 1);
    sheet.Add(L"", [&](TDIB& dib, int scale) {
      const auto display = ScaledDisplay(scale);
      const auto form = ShownDialog({L"Drums", kOrange, 5}, {nePresets});
      FScript.When(WindowsAre(1), [&] {
        Top()->SetHighlightedRow(highlightedRow, siStay);
        DrawWindow(dib, scale, *Top());
        CloseActiveQuickMenu();
      });
      ((*form).*buttonField)->ShowPopup(ppAtButton);
    });
    sheet.ExpectAllDistinct();
  }

  TStillLook FStill;
};

TEST_F(NameEditGallery, Dialogs) {
  TGallerySheet sheet("name-dialogs", {330, 76}, 3);
  const auto add = [&](std::wstring caption, const TNameColor& values, TNameEditFlags flags, int fontHeight = 0) {
    sheet.Add(std::move(caption), [&](TDIB& dib, int scale) {
      const auto display = ScaledDisplay(scale);
      DrawWindow(dib, scale, *ShownDialog(values, flags, fontHeight));
    });
  };
  add(L"Name", {L"Strings", kNoValue, kNoValue}, {});
  add(L"Search", {L"Strings", kNoValue, kNoValue}, {neSearchLabel});
  add(L"Colour", {L"Strings", kOrange, kNoValue}, {});
  add(L"Icon and presets", {L"Strings", kOrange, 3}, {nePresets});
  add(L"No icon yet", {L"Strings", kOrange, 0}, {});
  add(L"Two colours", {L"Strings", kOrange, 3}, {nePresets, neSecondColor});
  add(L"Without the name", {L"", kOrange, kNoValue}, {neHideName, neSecondColor});
  add(L"Larger font", {L"Strings", kOrange, 3}, {}, 26);
  sheet.ExpectAllDistinct();
}

TEST_F(NameEditGallery, Menus) {
  RecentColors = {kOrange, kBlue, 0x50905C, 0x8C5890, 0x4848A8, 0x8C8C48};
  RecentPresets = {{{L"Drums", kOrange, 5}, {L"Bass & sub", kBlue, 14}, {L"Strings", kBlue, 3}, {L"Lead", kBlue, 16}}};
  AddMenu("name-color-menu", {328, 368}, &TNameEditForm::Color1Btn, 187);
  AddMenu("name-icon-menu", {590, 692}, &TNameEditForm::IconBtn, 18);
  AddMenu("name-presets-menu", {130, 100}, &TNameEditForm::MenuBtn, 1);
}

}  // namespace
}  // namespace evo
