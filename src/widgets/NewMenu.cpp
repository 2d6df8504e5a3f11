/*
 * Lays the visible top items of a menu out as a bar of captions and runs the quick menu for the
 * one that is hot. A press or an arrow key ends in `SwitchTo`, which marks the entry, closes the
 * menu that is open and posts a message; `OpenEntry` handles that message and shows the new menu.
 * `FRunning` is true only inside `OpenEntry`, and meanwhile mere movement over the bar switches
 * entries. Closing a menu and calling handlers can destroy the bar, so code that goes on
 * afterwards tests a `TWatch` first.
 */
#include "widgets/NewMenu.h"

#include <algorithm>

#include "classlib/Colors.h"
#include "classlib/ScopeExit.h"
#include "graphics/DIBmp.h"
#include "services/include/VectorRenderer.h"
#include "support/ColorTools.h"
#include "support/MathTools.h"
#include "toolkit/ControlTools.h"
#include "widgets/QuickPopup/MenuProp.h"
#include "widgets/QuickPopup/PopupMenu.h"

namespace evo {
namespace {

/// How much wider the two outer entries are.
constexpr int kOuterEntryBonus = 3;
constexpr int kLineDarkening = 72;
constexpr int kTabDarkening = 88;
constexpr int kCaptionAlpha = 272;
constexpr int kGlowAlpha = 0xAF;

std::wstring EntryCaption(std::wstring caption) {
  // Each "&" goes, a doubled one included: "&File" becomes "FILE". Layout measures this same text,
  // so the widths fit what is drawn.
  std::erase(caption, L'&');
  std::ranges::transform(caption, caption.begin(), UpperCaseChar);
  return caption;
}

/// Fills the rectangle with a colour that fades out on the way between two points.
void FillFading(TDIB& dib, const TRect& rect, TPoint from, TPoint to, TColor color, int alpha, float curve) {
  // Both ends have the same colour and differ in alpha alone, so the fade lets the background
  // through without shifting the hue.
  dib.SetVectorGradient(ColorWithAlpha(color, alpha), ColorWithAlpha(color, 0), curve, {}, vpFill);
  TVectorRenderer& renderer = dib.GetVectorRenderer();
  renderer.SetLinearGradient(from.X, from.Y, to.X, to.Y, vpFill);
  renderer.BeginPath();
  renderer.MoveTo(rect.Left, rect.Top);
  renderer.HLineTo(rect.Right);
  renderer.LineTo(rect.Right, rect.Bottom);
  renderer.HLineTo(rect.Left);
  renderer.ClosePath();
  renderer.DrawPath(vdFill);
}

}  // namespace

TNewMenu::TNewMenu(TComponent* owner) : TQuickCustomControl(owner) {
  SetQuickFlags(QuickFlags() + qfNoFlicker + qfNoDC);
  ControlStyle().Exclude(csDoubleClicks);
}

void TNewMenu::SetMirrorMenu(TMenu* menu) {
  FMirrorMenu = menu;
  FEntries.clear();
  // Reset directly, since the old index may lie beyond the new entries.
  FHotEntry = kNoEntry;
  if (menu) {
    for (TMenuItem* item : menu->Items()->Items()) {
      // Captions and visibility are copied here; a later change to an item shows only after the
      // menu is set again.
      if (item->Visible()) FEntries.push_back({.Item = item, .Caption = EntryCaption(item->Caption())});
    }
  }
  LayoutEntries();
}

void TNewMenu::SetStyle(TNewMenuStyle style) {
  FStyle = style;
  SetTransparent(style == CS_Transparent);
  InvalidatePaintList(this);
  InvalidateOutsideRect(this);
}

void TNewMenu::SetExtraColor(TColor color) {
  if (std::exchange(FExtraColor, color) != color) Invalidate();
}

// Layout

void TNewMenu::Loaded() {
  TQuickCustomControl::Loaded();
  LayoutEntries();
}

void TNewMenu::Resize() {
  LayoutEntries();
  TQuickCustomControl::Resize();
}

void TNewMenu::FontChanged() {
  TQuickCustomControl::FontChanged();
  LayoutEntries();
}

void TNewMenu::LayoutEntries() {
  std::vector<int> widths;
  // What the captions leave free is shared equally, and is negative when they are wider than the
  // bar. At a width of 300 with captions of 40, 60 and 50, each entry gains 50 and the right edges
  // fall at 90, 200 and 300.
  double spare = Width();
  for (const TNewMenuItem& entry : FEntries) {
    widths.push_back(entry.IsLine() ? 0 : QuickFont().MeasureText(entry.Caption, tfNone).Width);
    spare -= widths.back();
  }

  const int count = EntryCount();
  // A lone entry has no neighbour to take the room from, so it stays as wide as the bar.
  const int bonus = count >= 2 ? kOuterEntryBonus * Metrics().IntScale : 0;
  double right = 0;
  for (int index = 0; index < count; ++index) {
    // The sum stays unrounded, so rounding errors do not build up along the bar.
    right += widths[index] + spare / count;
    FEntries[index].Left = index == 0 ? 0 : FEntries[index - 1].Right;
    // The first entry grows to the right, and the last one grows because its left neighbour ends
    // earlier. With a bonus of 3, edges of 90, 200 and 300 become 93, 197 and 300. With two
    // entries both terms meet at index 0 and cancel out.
    FEntries[index].Right = Round(right) + (index == 0 ? bonus : 0) - (index == count - 2 ? bonus : 0);
  }
  Invalidate();
}

int TNewMenu::EntryAt(int x) const {
  // Searches from the right for the last entry that starts at or before `x`. Without entries the
  // result is -1, which equals `kNoEntry`.
  int index = EntryCount() - 1;
  while (index >= 0 && FEntries[index].Left > x) --index;
  return index;
}

// Opening

bool TNewMenu::SetHotEntry(int index) {
  // `kNoEntry` is tested before the lookup, as it is no valid index.
  if (index == FHotEntry || (index != kNoEntry && FEntries[index].IsLine())) return false;
  FHotEntry = index;
  Invalidate();
  return true;
}

bool TNewMenu::SwitchTo(int index) {
  if (index == kNoEntry || !SetHotEntry(index)) return false;
  const TWatch alive(this);
  CloseActiveQuickMenu();
  // The hot entry is already set here, so further moves over the same entry are refused by
  // `SetHotEntry` and post nothing more.
  if (alive) PostMessageW(Handle(), QM_OPENMENUITEM, WPARAM(index), 0);
  return true;
}

void TNewMenu::OpenEntry(int index) {
  // The index has travelled through the message queue, and the entries may have been replaced
  // since, so its range is checked again.
  if (FRunning || index < 0 || index >= EntryCount()) return;
  const TWatch alive(this);
  // Runs on every way out. `alive` is declared earlier and therefore still exists at that point.
  // The active bar is global state and is cleared even if this bar is gone; the members are
  // touched only if it is not.
  const TScopeExit finish([&] {
    SetActiveMenuBar(nullptr);
    if (!alive) return;
    FRunning = false;
    SetHotEntry(kNoEntry);
    // An entry that has opened nothing would otherwise be tried again at every move.
    SetMouseCapture(false);
  });
  SetActiveMenuBar(this);
  FRunning = true;
  // Needed although `SwitchTo` has marked the entry: when one menu follows another, the end of the
  // previous run has cleared the mark.
  SetHotEntry(index);
  ShowHotMenu();
}

void TNewMenu::ShowHotMenu() {
  auto* const menu = dynamic_cast<TQuickPopupMenu*>(MirrorMenu());
  if (!menu || FHotEntry == kNoEntry || FEntries[FHotEntry].IsLine()) return;
  const TNewMenuItem& entry = FEntries[FHotEntry];
  const int line = Metrics().LineWidth;
  // The menu starts one line width inside the bar and so overlaps its edge: in a bar 30 high with
  // a line of 1, at 29, or at 1 for `Popup_Top`.
  const TPoint point = ClientToScreen({entry.Left, menu->PopupAlign() == Popup_Top ? line : Height() - line});
  menu->PopupEx(point.X, point.Y, this, entry.Item);
}

// Input

void TNewMenu::HandleMessage(TMessage& message) {
  if (message.Msg == QM_OPENMENUITEM) return OpenEntry(int(message.WParam));
  TQuickCustomControl::HandleMessage(message);
}

void TNewMenu::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  const TWatch alive(this);
  TQuickCustomControl::MouseDown(button, shift, x, y);
  // The press is replayed as a move, so opening and switching share one path. `MouseMove` goes on
  // only if the mouse is captured by now or a menu is running.
  if (alive) MouseMove(shift, x, y);
}

void TNewMenu::MouseMove(TShiftState shift, int x, int y) {
  const TWatch alive(this);
  if (!FRunning) {
    if (!MouseCapture()) return;
    OnPopup(this);
  }
  if (alive && x >= 0 && x < Width() && y < Height()) SwitchTo(EntryAt(x));
  if (alive) TQuickCustomControl::MouseMove(shift, x, y);
}

void TNewMenu::KeyDown(uint16_t& key, TShiftState shift) {
  if (FHotEntry == kNoEntry || (key != VK_LEFT && key != VK_RIGHT)) return TQuickCustomControl::KeyDown(key, shift);
  const int count = EntryCount();
  // Setting the key to 0 consumes it, even if no other entry can be opened.
  const int direction = std::exchange(key, 0) == VK_LEFT ? -1 : 1;
  for (int step = 1; step < count; ++step) {
    // A refused line leaves `FHotEntry` alone, so the next step counts from the same entry and
    // passes over it. From entry 3 of 4, right gives 4, which wraps to 0.
    if (SwitchTo(WrapIndex(FHotEntry + direction * step, count))) return;
  }
}

// Painting

void TNewMenu::Paint() {
  TDIB* const dib = DIB();
  if (!dib) return;
  const TColor color = ColorToRGB(Color());
  const TPixel lineColor = ColorToPixel(ColorBrightenByLuma(color, -kLineDarkening));
  if (FStyle != CS_Transparent) {
    dib->FramedRect(GetLocalRect(this), lineColor, ColorToPixel(color), kFullAlpha, Metrics().LineWidth);
  }

  for (int index = 0; index < EntryCount(); ++index) {
    const TNewMenuItem& entry = FEntries[index];
    const TRect rect{entry.Left, 0, entry.Right, Height()};
    if (entry.IsLine()) {
      const int middle = (rect.Left + rect.Right) / 2;
      // A separator takes the middle third of the height: from 10 to 20 in a bar 30 high.
      dib->FillRect({middle, Height() / 3, middle + 1, Height() - Height() / 3}, lineColor);
      continue;
    }
    const bool hot = index == FHotEntry;
    if (hot) FStyle == CS_Transparent ? PaintGlow(*dib, rect) : PaintTab(*dib, rect);
    dib->DrawText(QuickFont(), entry.Caption, rect, tfCenter | tfVCenterUpper,
                  hot ? ColorToPixel(ColorToRGB(FExtraColor)) : QuickFont().GetPixelColor(), kCaptionAlpha);
  }
}

/// Its edges are in the colour of a menu's frame, so that it joins the window below it.
void TNewMenu::PaintTab(TDIB& dib, const TRect& rect) const {
  const TColor frameColor = DefaultMenuProp().FrameColor;
  const TColor tabColor = ColorBrightenByLuma(ColorToRGB(Color()), -kTabDarkening);
  const int line = Metrics().LineWidth;
  // The order matters: the two lines go over the fill, and the side edges go over both.
  dib.FillRect(rect, ColorToPixel(tabColor));
  dib.FillRect(Bounds(rect.Left, rect.Top, rect.Width(), line), ColorToPixel(ColorBlend(tabColor, frameColor, 128)));
  dib.FillRect(Bounds(rect.Left, rect.Bottom - line, rect.Width(), line), ColorToPixel(frameColor));

  const int edge = DefaultMenuProp().FrameWidth;
  const TRect left = Bounds(rect.Left, rect.Top, edge, rect.Height());
  const TRect right = Bounds(rect.Right - edge, rect.Top, edge, rect.Height());
  // Each strip is solid at the tab's outer edge and fades inwards. For a tab from 100 to 180 with
  // an edge of 8, the left one runs from 100 to 108 and the right one from 180 back to 172.
  FillFading(dib, left, {left.Left, 0}, {left.Right, 0}, frameColor, 255, 1);
  FillFading(dib, right, {right.Right, 0}, {right.Left, 0}, frameColor, 255, 1);
}

/// The menu's frame colour rises from the bottom: a soft glow, and the full colour, which holds over most of the entry
/// and fades out near its top, as do the two lines at its sides.
void TNewMenu::PaintGlow(TDIB& dib, const TRect& rect) const {
  const TColor frameColor = DefaultMenuProp().FrameColor;
  const TPoint bottom{0, rect.Bottom};
  const TPoint top{0, rect.Top};
  FillFading(dib, rect, bottom, top, frameColor, kGlowAlpha, -0.25f);
  FillFading(dib, rect, bottom, top, frameColor, 255, 1.75f);
  // `Right` is exclusive, so an entry from 100 to 180 gets its lines in columns 100 and 179.
  for (const int x : {rect.Left, rect.Right - 1}) {
    FillFading(dib, Bounds(x, rect.Top, 1, rect.Height()), bottom, top, frameColor, 255, 1.75f);
  }
}

}  // namespace evo
