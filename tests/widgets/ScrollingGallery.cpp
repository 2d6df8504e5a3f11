// Every style of scroller and of panel.

#include "graphics/QuickFont.h"
#include "tests/kit/Gallery.h"
#include "tests/toolkit/Swatches.h"
#include "toolkit/Painting.h"
#include "widgets/QuickScroller/Parts.h"
#include "widgets/VectorPanel.h"

namespace evo {
namespace {

constexpr TColor kPanelColor = 0x6E665C;

// `T` cannot be deduced from a lambda through `std::function`, so callers of `AddCell` name it
// themselves.
template <class T>
using TSetUp = std::function<void(T&)>;

/// Sets a control up at 96 PPI in the middle of a cell, and scales it as its form would.
template <class T>
void AddCell(TGallerySheet& sheet, std::wstring caption, const TSetUp<T>& setUp) {
  // The painter captures `setUp` by reference, so it is valid only while this call runs.
  sheet.Add(std::move(caption), [&](TDIB& dib, int scale) {
    TDispMetrics metrics;
    metrics.SetPPI(96 * scale, 96 * scale);
    const auto host = CreateOwned<TVectorPanel>();
    SetCompositionHost(host.get(), true);
    // The host is laid out at its unscaled size and enlarged at the end: a bitmap 380 wide at
    // scale 2 is laid out as 190 and scaled back to 380.
    host->SetBounds(0, 0, dib.Width() / scale, dib.Height() / scale);
    // The sheet keeps its background with red and blue the other way round, and the mask leaves
    // only the colour's own bits.
    host->SetColor(SwapRedBlue(TGallerySheet::kDefaultBackground) & clWhite);
    T* control = Place<T>(host.get(), RectInflated(GetLocalRect(host.get()), -5));
    control->QuickFont().SetColor(0xF0E8E0);
    // Runs before the metrics and the scaling, so that sizes given by a cell are in 96 PPI pixels
    // and grow with the rest.
    setUp(*control);
    SetControlDispMetrics(host.get(), metrics);
    host->ScaleBy(scale, 1);
    RenderHostToDIB(host.get(), dib);
  });
}

void AddScroller(
    TGallerySheet& sheet, std::wstring caption, TQuickScrollerStyle style, TBtnFrameStyle btnStyle,
    TNumBarOptions options = {}, const TSetUp<TQuickScroller>& more = [](auto&) {}) {
  AddCell<TQuickScroller>(sheet, std::move(caption), [&](TQuickScroller& bar) {
    // The default style keeps the control's own colour. The transparent one takes the colour
    // behind it, and the others stand out in the panel colour.
    if (style != ssDefault) bar.SetColor(style == ssSimpleTransparent ? bar.GetBackColor() : kPanelColor);
    bar.SetStyle(style);
    bar.SetBtnStyle(btnStyle);
    bar.SetPageSize(1);
    // The options come before the selection, because without `nbCanSelect` a bar keeps no
    // selection length. The maximum comes first too, as a selection is kept inside the range.
    bar.SetOptions(options);
    bar.SetMax(3);
    bar.SetSelection(1, 2, false);
    // The cell's shape decides: a cell of 27 by 150 leaves a bar of 17 by 140, which is turned
    // upright.
    if (bar.Height() > bar.Width()) bar.SetOrientation(trVertical);
    // Last, so that a cell can override anything set above.
    more(bar);
  });
}

// Shared by both tests, so a style added here is drawn lying and upright.
void AddScrollerStyles(TGallerySheet& sheet) {
  AddScroller(sheet, L"Default", ssDefault, FS_ClassicFlat2);
  AddScroller(sheet, L"Simple", ssSimple, FS_VectorTransparent);
  AddScroller(sheet, L"Simple opaque", ssSimpleOpaque, FS_VectorTransparent);
  AddScroller(sheet, L"Transparent", ssSimpleTransparent, FS_VectorTransparent);
  AddScroller(sheet, L"Sober", ssSober, FS_Sober);
  AddScroller(sheet, L"Sober opaque", ssSoberOpaque, FS_Sober);
  AddScroller(sheet, L"Arrow ends", ssArrowEnds, FS_Sober);
  AddScroller(sheet, L"Rounded ends", ssRoundedEnds, FS_Sober);
}

// Calls the given setter with true on every part, which puts the parts into a state without any
// mouse. The cast relies on all of a scroller's graphic controls being quick buttons.
void ForParts(TQuickScroller& bar, void (TCustomQuickBtn::*set)(bool)) {
  for (TControl* part : bar.GraphicControls()) (static_cast<TQuickBtn*>(part)->*set)(true);
}

TEST(ScrollerGallery, Horizontal) {
  TGallerySheet sheet("scrollers", {190, 27}, 4);
  const auto hover = [](TQuickScroller& bar) { ForParts(bar, &TCustomQuickBtn::SetHot); };
  const auto press = [](TQuickScroller& bar) { ForParts(bar, &TCustomQuickBtn::SetDown); };
  sheet.Heading(L"Styles");
  AddScrollerStyles(sheet);
  sheet.Heading(L"Buttons and their states");
  AddScroller(sheet, L"SoberLight", ssSoberOpaque, FS_SoberLight);
  AddScroller(sheet, L"SoberGlass", ssSoberOpaque, FS_SoberGlass);
  AddScroller(sheet, L"Classic3D", ssDefault, FS_Classic3D);
  // Disabled after the range is set, by way of `more`, since the range itself also decides whether
  // a bar is enabled.
  AddScroller(sheet, L"Disabled", ssSoberOpaque, FS_Sober, {}, [](auto& bar) { bar.SetEnabled(false); });
  AddScroller(sheet, L"Hovered", ssSimple, FS_VectorTransparent, {}, hover);
  AddScroller(sheet, L"Hovered", ssSober, FS_Sober, {}, hover);
  AddScroller(sheet, L"Pressed", ssSober, FS_Sober, {}, press);
  AddScroller(sheet, L"Pressed", ssDefault, FS_ClassicFlat2, {}, press);
  sheet.Heading(L"Options");
  AddScroller(sheet, L"HideArrows, NoGrip", ssDefault, FS_ClassicFlat2, {nbHideArrows, nbNoGrip});
  AddScroller(sheet, L"ShowNumber", ssSoberOpaque, FS_Sober, {nbShowNumber});
  // Hovered as well, so the cell shows the selection together with its hot parts.
  AddScroller(sheet, L"CanSelect", ssSoberOpaque, FS_Sober, {nbCanSelect}, hover);
  AddScroller(sheet, L"Pages", ssSimple, FS_VectorTransparent, {nbPages});
  // Cuts the bar from 180 to 45 pixels, as with arrows only there is no track to show between
  // them.
  AddScroller(sheet, L"ArrowsOnly", ssSober, FS_Sober, {nbArrowsOnly}, [](auto& bar) { bar.SetWidth(45); });
  AddScroller(sheet, L"Black border", ssSimpleOpaque, FS_Sober, {}, [](auto& bar) { bar.SetBorderStyle(bsBlack); });
  // An option or state that changes nothing visible would draw the same cell as its plain
  // neighbour, and fails here.
  sheet.ExpectAllDistinct();
}

TEST(ScrollerGallery, Vertical) {
  TGallerySheet sheet("scrollers-vertical", {27, 150});
  AddScrollerStyles(sheet);
  sheet.ExpectAllDistinct();
}

TEST(PanelGallery, Styles) {
  TGallerySheet sheet("panels", {150, 110}, 6);
  const auto add = [&](std::wstring caption, TQuickScrollBoxOptions options, const TSetUp<TVectorPanel>& more) {
    AddCell<TVectorPanel>(sheet, std::move(caption), [&](TVectorPanel& panel) {
      // Every panel starts from the sober look. `more` runs after it, so the first cell can go
      // back to the default style.
      panel.SetColor(kPanelColor);
      panel.SetStyle(psSober);
      panel.SetScrollOptions(options + sbScrollChildren);
      more(panel);
    });
  };
  const auto captioned = [](TVectorPanel& panel) { panel.SetCaption(L"Envelope"); };
  const auto scrolling = [](TVectorPanel& panel) {
    // The swatch reaches to 220 in a panel 140 wide, so part of it is cut off and scrolling has
    // something to move. Both ranges are given by hand and do not depend on the swatch.
    Place<TSwatch>(&panel, Bounds(20, 30, 200, 40));
    panel.SetHMax(180);
    panel.SetVMax(300);
  };

  sheet.Heading(L"Backgrounds and frames");
  add(L"Default", {}, [](auto& panel) { panel.SetStyle(psDefault); });
  add(L"Sober", {}, [](auto&) {});
  add(L"Opaque border", {}, [](auto& panel) { panel.SetBorderStyle(bsOpaqueSingle), panel.SetBorderDarken(200); });
  add(L"Double border", {}, [](auto& panel) { panel.SetBorderStyle(bsDouble); });
  add(L"Gradient", {}, [](auto& panel) { panel.SetGradColor(0x403830); });
  add(L"Alpha 128", {}, [](auto& panel) { panel.SetAlpha(128); });
  sheet.Heading(L"Captions");
  add(L"Tab", {}, captioned);
  add(L"Solid border", {sbSolidBorder}, captioned);
  add(L"Full", {sbFullCaption}, captioned);
  add(L"Parent's colour", {sbCaptionParentCol}, captioned);
  add(L"Collapsible", {sbCollapsible}, captioned);
  // The caption is set before the collapse, so the collapsed panel has one to show.
  add(L"Collapsed", {sbCollapsible}, [&](auto& panel) { captioned(panel), panel.SetCollapsed(true); });
  sheet.Heading(L"Scroll boxes");
  add(L"Plain", {}, scrolling);
  add(L"Reversed", {sbReversedPosition}, [&](auto& panel) { scrolling(panel), captioned(panel); });
  // No child is placed here; the range alone brings up the scroller, three panel widths of 140
  // long.
  add(L"Pages", {sbPages}, [](auto& panel) { panel.SetHMax(420); });
  // The panel's style and that of its scrollers are set separately, so these two cells differ from
  // the plain one in their scrollers alone.
  add(L"Sober", {}, [&](auto& panel) {
    scrolling(panel), panel.SetScrollerStyle(ssSoberOpaque), panel.SetScrollerBtnStyle(FS_Sober);
  });
  add(L"Classic", {}, [&](auto& panel) {
    scrolling(panel), panel.SetScrollerStyle(ssDefault), panel.SetScrollerBtnStyle(FS_ClassicFlat2);
  });
  sheet.ExpectAllDistinct();
}

}  // namespace
}  // namespace evo
