/*
 * Paints menus and menu bars in many looks and at several scales onto gallery sheets, and checks
 * that no two pictures of a sheet are the same. For a menu, one builder fills the root with items
 * of many kinds, a set-up function changes the look or the options, and the window is then
 * arranged, opened and rendered over stripes. A bar is painted straight into the sheet's picture,
 * either idle or from a script step while one of its menus is open.
 */
#include "graphics/Glyphs.h"
#include "tests/kit/Gallery.h"
#include "tests/widgets/MenuTest.h"
#include "toolkit/ControlTools.h"
#include "toolkit/LookSettings.h"
#include "toolkit/Painting.h"
#include "widgets/NewMenu.h"

namespace evo {
namespace {

// Draws a pill inside the row. The rectangle is taken by value because it is first narrowed by
// three scaled pixels at the top and bottom; a row 22 high at scale 1 leaves 16, and so a radius
// of 8.
void DrawSwatch(TCanvas& canvas, TRect rect) {
  TQuickPopupMenuWindow& window = TQuickPopupMenuWindow::OfCanvas(canvas);
  rect.Top += 3 * window.Metrics().IntScale;
  rect.Bottom -= 3 * window.Metrics().IntScale;
  window.DIB()->FillRoundRect(rect, rect.Height() / 2, 0xFFE08030);
}

// A caption that begins with a dash and goes on is a title, and a dash alone is a line. With
// qmfNormalCaption the dash is plain text, so "-6 dB & plain" stays an ordinary item.
void AddEveryKindOfItem(TMenuItem* root) {
  const auto add = [&](std::wstring caption, TQuickMenuItemFlags flags = {}) {
    TQuickMenuItem* const item = AddQuickMenuItem(root, -1, std::move(caption));
    item->SetFlags(flags);
    return item;
  };
  const auto addOption = [&](std::wstring caption, bool radio, bool checked, bool enabled = true) {
    TMenuItem* const item = add(std::move(caption));
    // The item has already been added, so the count differs for each option: Ticked gets 14, Not
    // ticked 15. In a shared group, checking one radio item would clear another, and two of them
    // must show as on.
    item->SetGroupIndex(uint8_t(root->Count()));
    item->SetAutoCheck(true);
    item->SetRadioItem(radio);
    item->SetChecked(checked);
    item->SetEnabled(enabled);
    return item;
  };
  // The items call this when the window paints, after this function has returned. Static storage
  // keeps it alive until then.
  static constexpr auto drawSwatch = [](TObject*, TCanvas& canvas, const TRect& rect, bool) {
    DrawSwatch(canvas, rect);
  };

  add(L"-Commands");
  add(L"&Highlighted")->SetShortCut(ShortCut('Z', false, true, false));
  add(L"&Default")->SetDefault(true);
  add(L"Disabled")->SetEnabled(false);
  add(L"-6 dB & plain", {qmfNormalCaption});
  AddQuickMenuItem(add(L"Submenu"), -1, L"Child");
  add(L"-");
  add(L"Draggable", {qmfDraggable});
  add(L"With an icon")->GetFImageIndexPtr()->High = IconGlyph(20);
  add(L"Own gutter glyph")->GetFImageIndexPtr()->Low = IconGlyph(30);
  add(L"Indicator by number")->GetFImageIndexPtr()->Low = 7;
  add(L"Draws itself")->OnDrawItem = drawSwatch;

  // The break starts a second column with this title.
  add(L"-A title that is far too long for its column", {qmfEndEllipsis})->SetBreak(mbBarBreak);
  addOption(L"Ticked", false, true);
  addOption(L"Not ticked", false, false);
  addOption(L"Disabled tick", false, true, false);
  addOption(L"Radio on", true, true);
  addOption(L"Radio off", true, false);
  addOption(L"Disabled radio", true, true, false);
  add(L"-A title that is cut off at its very start", {qmfStartEllipsis});
  addOption(L"Glyph on", false, true)->SetImageIndex(kGlyphAnyIcon);
  addOption(L"Glyph off", false, false)->SetImageIndex(kGlyphAnyIcon);
}

using TMenuSetUp = void (*)(TQuickPopupMenu& menu, TQuickPopupMenuWindow& window);

/// Over stripes, composed as a compositor would if the window has glass.
void PaintMenu(TDIB& dib, int scale, TMenuSetUp setUp) {
  const auto display = ScaledDisplay(scale);
  const auto menu = CreateOwned<TQuickPopupMenu>();
  AddEveryKindOfItem(menu->Items());
  auto* const window = Create<TQuickPopupMenuWindow>(menu.get(), *menu->Items(), 0);
  window->HandleNeeded();
  window->Look().Assign(DefaultMenuProp());
  // This comes after the default look is assigned, which would otherwise overwrite its changes,
  // and before Arrange, so that options such as poSingleColumn still shape the layout.
  setUp(*menu, *window);
  window->Arrange(*menu, 0);
  // Row 0 is the title, so row 1 is the item named Highlighted.
  window->SetHighlightedRow(1, siStay);
  window->Open();

  // At scale 2 the stripes are 40 pixels wide and 80 apart.
  for (int x = 0; x < dib.Width(); x += 40 * scale) dib.FillRect(Bounds(x, 0, 20 * scale, dib.Height()), 0xFF8A5A30);
  TDIB picture(window->Width(), window->Height(), 32, skDIBSection);
  RenderHostToDIB(window, picture);
  // Without glass the window is opaque on the screen whatever alpha its pixels carry. Left as it
  // is, that alpha would let the stripes show through.
  if (!window->GlassExtended()) picture.MakeOpaque(picture.GetBounds());
  picture.AlphaDrawTo(dib, 6 * scale, 6 * scale, picture.GetBounds());
}

TEST(MenuGallery, Menus) {
  TGallerySheet sheet("menus", {340, 256}, 3);
  const auto add = [&](std::wstring caption, TMenuSetUp setUp) {
    // The callback refers to the parameter setUp, so it has to run before sheet.Add returns.
    sheet.Add(std::move(caption), [&](TDIB& dib, int scale) { PaintMenu(dib, scale, setUp); });
  };

  sheet.Heading(L"Without a compositor");
  add(L"Default", [](auto&, auto&) {});
  add(L"Tinted", [](auto&, auto& window) { window.Look().TintColors(0x3060C0); });
  add(L"One column at a time", [](auto& menu, auto&) { menu.SetOptions({poSingleColumn}); });

  sheet.Heading(L"With a compositor");
  // This lasts to the end of the test, so the pictures with animation have a compositor as well.
  // Those without one have to be added above it.
  const TGlassDesktop desktop;
  // The opacity is the one that a root window fades to behind its submenu in the MenuAnimation
  // tests.
  add(L"Behind its submenu", [](auto&, auto& window) { window.SetTargetOpacity(211); });
  add(L"From a base colour", [](auto&, auto& window) {
    window.Look().SetColorsFromBase(0xE0D8D0, 0x2070C0);
    window.SetTargetOpacity(window.Look().Alpha);
  });
  add(L"One column, faded", [](auto& menu, auto& window) {
    menu.SetOptions({poSingleColumn});
    window.Look().FadeColors(160);
    window.SetTargetOpacity(171);
  });

  sheet.Heading(L"With every animation");
  const int level = FancyAnimations();
  // The level was read before it is changed, and is put back even if a picture throws.
  const TScopeExit restore([level] { SetFancyAnimations(level); });
  SetFancyAnimations(3);
  add(L"The first frame of the opening", [](auto&, auto&) {});
  sheet.ExpectAllDistinct();
}

using MenuBarGallery = TMenuTest;

TEST_F(MenuBarGallery, Styles) {
  // Even the line gets a child. It is entry 2, so index 1 below is Edit.
  for (const wchar_t* caption : {L"&File", L"&Edit", L"-", L"&Options", L"&Help"}) Add(L"Item", Add(caption));
  TGallerySheet sheet("menu-bars", {260, 24}, 2);
  for (const TNewMenuStyle style : {CS_Normal, CS_Transparent}) {
    sheet.Heading(style == CS_Normal ? L"Normal" : L"Transparent");
    for (const bool open : {false, true}) {
      sheet.Add(open ? L"Open" : L"Idle", [&](TDIB& dib, int scale) {
        const auto display = ScaledDisplay(scale);
        const auto bar = CreateOwned<TNewMenu>();
        bar->SetParent(FForm.get());
        SetControlDispMetrics(bar.get(), MainMetrics);
        bar->SetBoundsRect(dib.GetBounds());
        bar->SetColor(0x807468);
        bar->SetExtraColor(0x60C0FF);
        bar->SetStyle(style);
        bar->QuickFont().SetName(L"P_Normal");
        bar->QuickFont().SetHeight(11.0f * scale);
        bar->QuickFont().SetColor(0xF0E8E0);
        bar->SetMirrorMenu(FMenu);

        const auto paint = [&] {
          const TPaintScope scope(*bar->QuickCanvas(), dib);
          bar->Paint();
        };
        // An idle bar needs no script and is painted at once.
        if (!open) return paint();
        // Painting has to come before closing. Both steps must be done before this callback ends,
        // since paint refers to the local bar and to dib.
        FScript.Then(paint).Then(CloseActiveQuickMenu);
        bar->Perform(QM_OPENMENUITEM, 1);
      });
    }
  }
  sheet.ExpectAllDistinct();
}

}  // namespace
}  // namespace evo
