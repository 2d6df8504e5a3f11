#include <algorithm>
#include <vector>

#include "graphics/DIBmp.h"
#include "graphics/QuickFont.h"
#include "toolkit/ControlTools.h"
#include "widgets/MyTransBtn.h"
#include "widgets/QuickTabSelector/TabShapes.h"

namespace evo {
namespace {

/// Where a new button waits to be arranged.
constexpr int kOutOfSight = -1000;

struct TMeasuredTab {
  TQuickBtn* Button;
  TTabShape Shape;
  int Width;
};

/// The visible tabs, each as wide as its caption and its shape need.
std::vector<TMeasuredTab> MeasureTabs(const TQuickCustomTabSelector& selector, const TQuickList<TQuickBtn>& buttons,
                                      int height) {
  std::vector<TMeasuredTab> tabs;
  for (TQuickBtn* button : buttons)
    if (button->Visible()) tabs.push_back({button, {}, 0});

  const int spacing = selector.TextSpacing() + (selector.Style() == tsAltItalic);
  const int leastWidth = height * 3 / 4;
  for (TMeasuredTab& tab : tabs) {
    const int borders = 2 * tab.Button->BorderWidth();
    const TTabPlace place{.First = &tab == &tabs.front(),
                          .Last = &tab == &tabs.back(),
                          .Leading = tab.Button == buttons[0],
                          .InnerHeight = height - borders};
    tab.Shape = ShapeTab(selector, place, tab.Button->Corners());
    tab.Width = std::max(tab.Button->GetCaptionWidth() + borders + spacing, leastWidth) + tab.Shape.ExtraWidth;
  }
  return tabs;
}

void WidenToWidest(std::vector<TMeasuredTab>& tabs) {
  const int widest = std::ranges::max(tabs, {}, &TMeasuredTab::Width).Width;
  for (TMeasuredTab& tab : tabs) tab.Width = widest;
}

int RowWidth(const std::vector<TMeasuredTab>& tabs, int gap) {
  int width = -gap;
  for (const TMeasuredTab& tab : tabs) width += tab.Width - tab.Shape.Overlap + gap;
  return width;
}

/// The shares differ by a pixel at most, and add up exactly.
void ShareOut(std::vector<TMeasuredTab>& tabs, int extra) {
  const int count = int(tabs.size());
  for (int number = 1; number <= count; ++number)
    tabs[number - 1].Width += extra * (number + 1) / count - extra * number / count;
}

}  // namespace

TQuickCustomTabSelector::TQuickCustomTabSelector(TComponent* owner) : TQuickBorderedControl(owner) {
  QuickFont();
  SetNoFlicker(true);
}

// Settings

void TQuickCustomTabSelector::SetBtnStyle(TBtnFrameStyle style) {
  if (std::exchange(FBtnStyle, style) == style) return;
  // The look changes first, so that `OnArrange` sees the selector as it is painted; the background is painted again,
  // for its colour follows the style.
  SetTransparent(IsVectorStyle(style));
  Invalidate();
  Arrange();
}

void TQuickCustomTabSelector::SetOptions(TTabSelectorOptions options) {
  if (std::exchange(FOptions, options) != options && !IsLoading()) Arrange();
}

void TQuickCustomTabSelector::SetTextSpacing(int spacing) {
  if (std::exchange(FTextSpacing, spacing) != spacing && !IsLoading()) Arrange();
}

void TQuickCustomTabSelector::SetMaxWidth(int width) {
  if (std::exchange(FMaxWidth, width) != width) Arrange();
}

void TQuickCustomTabSelector::SetActiveTextColor(TColor color) {
  TQuickBtn* active = GetTab(GetTabIndex());
  if (!active) return;
  active->QuickFont().SetColor(color);
  FTextPressedColor = color;
}

void TQuickCustomTabSelector::ChangeScale(int multiplier, int divisor) {
  for (int* size : {&FTextSpacing, &FMaxWidth, &FBtnGap}) *size = *size * multiplier / divisor;
  TQuickBorderedControl::ChangeScale(multiplier, divisor);
}

// The buttons

TQuickBtn* TQuickCustomTabSelector::AddTabButton(TComponent* owner, std::wstring_view caption) {
  auto* button = Create<TQuickBtn>(owner);
  // A copy of its own, whose colour the tab's state sets.
  button->SetQuickFont(QuickFont());
  button->SetParentFont(false);
  button->SetQuickFlag(qfDesignHitTest, true);
  button->SetLeft(kOutOfSight);
  button->SetParent(this);
  button->SetHeight(ClientHeight());
  button->SetStyle(FBtnStyle);
  button->SetCaption(caption);
  button->SetBorderStyle(FBtnBorderStyle);

  TTransBtnOptions options = button->Options() + TTransBtnOptions{tbDirectClick, tbNoLostFocus};
  options.Put(tbNoRelease, !FOptions.Has(tsActiveUp));
  options.Put(tbShowPressed, FOptions.Has(tsShowPressed));
  options.Put(tbBorder, button->BorderStyle() != bsNone);
  button->SetOptions(options);
  button->SetStayDown(FOptions.Has(tsStayDown));
  button->SetTransparent(IsVectorStyle(FBtnStyle));

  const bool aligned = FOptions.HasAny({tsLeftAlign, tsRightAlign});
  button->SetSpacing(aligned ? std::max(0, FTextSpacing / 2) : 0);
  if (aligned) button->SetTextAlign(FOptions.Has(tsLeftAlign) ? ttaLeft : ttaRight);

  button->OnClick = Bind<&TQuickCustomTabSelector::TabClick>(this);
  button->OnMouseMove = OnMouseMove;
  return button;
}

void TQuickCustomTabSelector::ControlListChanged(TControl* child, bool inserted) {
  const auto listed = std::ranges::find(FButtons, child);
  if (!inserted && listed != FButtons.end()) FButtons.Delete(int(listed - FButtons.begin()));
  TQuickBorderedControl::ControlListChanged(child, inserted);
}

void TQuickCustomTabSelector::TabClick(TObject* sender) {
  if (!FOptions.Has(tsStayDown) || FOptions.Has(tsActiveUp)) static_cast<TQuickBtn*>(sender)->SetDown(false);
}

void TQuickCustomTabSelector::SetTabState(TQuickBtn* button, bool active) {
  if (FOptions.Has(tsStayDown)) button->SetDown(active != FOptions.Has(tsActiveUp));
  if (FOptions.HasAny({tsActiveNoBorder, tsInactiveNoBorder}))
    button->SetBorderStyle(FOptions.Has(active ? tsActiveNoBorder : tsInactiveNoBorder) ? bsRoomSingle
                                                                                        : FBtnBorderStyle);
  active ? ShowActive(*button) : ShowInactive(*button);
}

void TQuickCustomTabSelector::ShowActive(TQuickBtn& button) {
  const bool vector = IsVectorStyle(FBtnStyle);
  // Shaded from the selector's colour, not the tab's own, so that a tab does not darken each time that it is active.
  const int shade = vector ? -8 : FBtnStyle == FS_Plain ? -32 : 0;
  button.SetColor(FBtnPressedColor != kNoTabColor ? FBtnPressedColor : ColorBrighten(ColorToRGB(Color()), shade));
  if (FTextPressedColor != kNoTabColor)
    button.QuickFont().SetColor(FTextPressedColor);
  else if (vector)
    button.QuickFont().SetColor(ColorBrighten(QuickFont().Color(), 24));

  const int overhang = FOptions.Has(tsConnectToPanel) ? button.Metrics().LineWidth : 0;
  button.SetBounds(button.Left(), 0, button.Width(), Height() + overhang);
  button.BringToFront();
}

void TQuickCustomTabSelector::ShowInactive(TQuickBtn& button) {
  const bool hasOwnColor = int32_t(FBtnColor) >= 0;
  button.SetColor(hasOwnColor ? FBtnColor : Color());
  button.QuickFont().SetColor(QuickFont().Color());

  const int top = FOptions.Has(tsEnlargeActive) ? 2 * button.Metrics().LineWidth : 0;
  button.SetBounds(button.Left(), top, button.Width(), std::max(0, Height() - top));
  const int index = FButtons.IndexOf(&button);
  SetChildOrder(&button, FOptions.Has(tsAltZOrder) ? index : FButtons.Count() - 1 - index);
}

// The row

void TQuickCustomTabSelector::Arrange() {
  if (std::ranges::none_of(FButtons, &TQuickBtn::Visible)) return;
  const int rowWidth = PlaceTabs();
  // The active one comes last, or a later one might be stacked above it.
  TQuickBtn* active = GetTab(GetTabIndex());
  for (TQuickBtn* button : FButtons)
    if (button != active) SetTabState(button, false);
  if (active) SetTabState(active, true);

  const TWatch alive(this);
  OnArrange(this);
  if (alive) FitToRow(rowWidth);
}

/// Answers the width of the row.
int TQuickCustomTabSelector::PlaceTabs() {
  const int line = Metrics().LineWidth;
  // Vector neighbours share their border; classic ones have the black background between them.
  const int gap = FBtnGap + (IsVectorStyle(FBtnStyle) ? -BorderStyleWidths[FBtnBorderStyle] * line : 1);
  const int height = ClientHeight() + (FOptions.Has(tsConnectToPanel) ? line : 0);

  std::vector<TMeasuredTab> tabs = MeasureTabs(*this, FButtons, height);
  if (FOptions.Has(tsFixedWidth)) WidenToWidest(tabs);
  if (FOptions.Has(tsFillWidth)) {
    const int natural = RowWidth(tabs, gap);
    ShareOut(tabs, FMaxWidth > 0 ? std::min(0, FMaxWidth - natural) : ClientWidth() - natural);
  }

  int left = 0;
  for (const auto& [button, shape, width] : tabs) {
    button->SetCorners(shape.Corners);
    // A row that shrinks a tab past nothing leaves it no width, rather than a negative one.
    button->SetBounds(left, 0, std::max(0, width), height);
    button->SetPreciseHitTest(shape.Shaped && !FOptions.Has(tsRoughHitTest));
    left += width - shape.Overlap + gap;
  }
  return left - gap;
}

void TQuickCustomTabSelector::FitToRow(int rowWidth) {
  const bool widthIsGiven = TSet<TAlign>{alTop, alBottom, alClient}.Has(Align());
  const bool fillsWidth = FOptions.Has(tsFillWidth) && FMaxWidth <= 0;
  // The row's own width decides, so that tabs that overlap by more than a tab still size the control to their row.
  if (widthIsGiven || fillsWidth || rowWidth <= 0) return;
  SetBoundsWhileAligning(this, Left(), Top(), rowWidth + 2 * BorderStyleWidths[BorderStyle()], Height());
}

// As a control

void TQuickCustomTabSelector::Paint() {
  if (Transparent() || !DIB()) return;
  DIB()->FillRect(ClientRect(), ColorToPixel(IsVectorStyle(FBtnStyle) ? ColorToRGB(Color()) : clBlack));
}

TColor TQuickCustomTabSelector::GetBackColor() const {
  return Transparent() && Parent() ? Parent()->GetBackColor() : Color();
}

bool TQuickCustomTabSelector::DoMouseWheel(TShiftState /*shift*/, int delta, TPoint /*screenPos*/) {
  StepTabIndex((delta < 0) - (delta > 0));
  return true;
}

void TQuickCustomTabSelector::HandleMessage(TMessage& message) {
  // The base layer makes an exception where a tab is.
  if (message.Msg == WM_NCHITTEST) {
    message.Result = HTTRANSPARENT;
    return;
  }
  const TWatch alive(this);
  TQuickBorderedControl::HandleMessage(message);
  if (message.Msg == WM_SIZE && alive && !IsLoading() && !IsDestroying()) Arrange();
}

}  // namespace evo
