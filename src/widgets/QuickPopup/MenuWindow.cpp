// A menu window's life, geometry, scrolling and painting. Its animations are in MenuAnimation.cpp.

#include "widgets/QuickPopup/MenuWindow.h"

#include <algorithm>

#include "classlib/Colors.h"
#include "classlib/Screen.h"
#include "graphics/ImageStrip.h"
#include "support/ColorTools.h"
#include "support/RectTools.h"
#include "support/WinTools.h"
#include "toolkit/AnimClock.h"
#include "toolkit/ControlTools.h"
#include "toolkit/LookSettings.h"
#include "toolkit/Scrolling.h"
#include "widgets/Numb.h"
#include "widgets/QuickPopup/MenuPainter.h"
#include "widgets/QuickPopup/PopupMenu.h"

namespace evo {
namespace {

/// What a menu leaves free of the work area, on each side.
constexpr TRect kScreenMargins{1, 1, 1, 12};

constexpr int kScrollBarHeight = 17;
constexpr int kScrollArrowsWidth = 23;
constexpr int kScrollLine = 50;
/// Values for each pixel of a hidden-cursor drag.
constexpr float kHiddenDragSpeed = 32;
constexpr int kMaxKnobWidth = 128;

// Holds each window from constructor to destructor, without owning it. Hidden windows that wait
// for their release and blinking ones are still here, which is how `FreeMenuWindows` reaches them.
constinit std::vector<TQuickPopupMenuWindow*> LiveWindows;

/// So that a glyph has a middle pixel.
int OddSize(int size, float scale) { return Round(size * scale) | 1; }

}  // namespace

TQuickPopupMenuWindow::TQuickPopupMenuWindow(TComponent* owner, TMenuItem& shownItem, int depth)
    : TBaseGlassForm(owner), FShownItem(&shownItem), FDepth(depth), FOpeningSlide(FancyAnimations() > 2 ? 1 : 0) {
  SetGlassFrame({.SheetOfGlass = true});
  ControlStyle().Exclude(csCaptureMouse);
  LiveWindows.push_back(this);
}

TQuickPopupMenuWindow::~TQuickPopupMenuWindow() {
  // `Dismiss` leaves a blinking window's callbacks alone, and a window may be freed without it, so
  // the clock must forget the object here or it would call into freed memory.
  UnregisterAnimCallbacksOf(this);
  std::erase(LiveWindows, this);
}

// Takes the last window afresh each turn, since the destructor erases it from the list that the
// loop reads.
void FreeMenuWindows() {
  while (!LiveWindows.empty()) LiveWindows.back()->Free();
}

TQuickPopupMenuWindow& TQuickPopupMenuWindow::OfCanvas(TCanvas& canvas) {
  return dynamic_cast<TQuickPopupMenuWindow&>(*dynamic_cast<TControlCanvas&>(canvas).Control());
}

void TQuickPopupMenuWindow::Describe() {
  TBaseGlassForm::Describe();
  SetFormStyle(fsStayOnTop);
  Touch().SetTabletOptions({toTouchUIForceOff});
  OnGesture = Bind<&TQuickPopupMenuWindow::FormGesture>(this);

  // Created hidden. Its visibility is also the flag that `Scrolls` reads, so showing it changes
  // the inner rectangle as well.
  FScrollBar = Create<TNumBar>(this);
  FScrollBar->Hide();
  FScrollBar->SetParent(this);
  FScrollBar->SetOptions({nbElastic, nbAutoElastic, nbSlideKnob, nbUpdateOnChange, nbPaint_Arrows, nbPaint_Handle});
  FScrollBar->SetLineSize(kScrollLine);
  FScrollBar->SetPageSize(4 * kScrollLine);
  FScrollBar->SetMoveSpeed(kHiddenDragSpeed);
  FScrollBar->SetSmoothingTime(kBuiltInSmoothingMs);
  FScrollBar->SetInertiaTime(kBuiltInInertiaMs);
  FScrollBar->SetBtnStyle(FS_VectorTransparent);
  FScrollBar->SetStyle(ssSimpleOpaque);
  FScrollBar->Touch().SetTabletOptions({toTouchUIForceOff, toFlickFallbackKeys});
  FScrollBar->OnChange = Bind<&TQuickPopupMenuWindow::ScrollBarChange>(this);
  FScrollBar->OnSetKnobWidth = Bind<&TQuickPopupMenuWindow::ScrollBarSetKnobWidth>(this);

  SetControlDispMetrics(this, PopupMetrics);
}

void TQuickPopupMenuWindow::CreateParams(TCreateParams& params) {
  TBaseGlassForm::CreateParams(params);
  // A plug-in has no main form of its own, so every menu window is a popup that stands by itself.
  params.Style = WS_POPUP;
  params.ExStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE;
}

void TQuickPopupMenuWindow::HandleMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_MOUSEACTIVATE: message.Result = MA_NOACTIVATE; break;
    // While a row fades, the system passes the hit on to the thread's windows beneath. Otherwise
    // the whole window, frame included, counts as client area.
    case WM_NCHITTEST: message.Result = IsBlinking() ? HTTRANSPARENT : HTCLIENT; break;
    case CM_RELEASE:
      // This may destroy the window, so what follows touches no member.
      TBaseGlassForm::HandleMessage(message);
      // The system reports a move when a window vanishes; it must not disturb the windows that are left.
      if (IsQuickMenuOpen()) RemovePendingMouseMove(nullptr);
      break;
    default: TBaseGlassForm::HandleMessage(message);
  }
}

// Opening and closing

void TQuickPopupMenuWindow::Arrange(const TQuickPopupMenu& menu, int menuBarHeight) {
  SetColor(FLook.BackColor);
  const int frame = FLook.FrameWidth;
  const TRect workArea = Screen().MonitorFromPoint(menu.PopupPoint() + TPoint{frame, frame}).WorkareaRect;
  // With a work area of 1920 by 1040 at the origin and a frame of 2, the room runs from (1, 1) to
  // (1919, 1024), as 1040 - 12 - 4 = 1024.
  FRoom = {workArea.Left + kScreenMargins.Left, workArea.Top + kScreenMargins.Top,
           workArea.Right - kScreenMargins.Right, workArea.Bottom - kScreenMargins.Bottom - 2 * frame};
  if (menu.PopupAlign() == Popup_Top) {
    FRoom.Bottom -= menuBarHeight;
  } else {
    FRoom.Top += menuBarHeight;
  }

  // The scroll bar overlaps the content by a pixel.
  FScrollBar->SetHeight(OddSize(kScrollBarHeight, FLook.Scale));
  const int scrollBarRoom = FScrollBar->Height() - 1;
  const TQuickPopupOptions options = menu.Options();
  if (FShownItem) {
    // The bar's height is held back before it is known whether the columns need one, so a bar can
    // be added below without a second layout.
    FLayout.Arrange(*FShownItem, FLook, *Canvas(),
                    {options.Has(poHideGutter), options.Has(poHideSubArrows), FRoom.Height() - scrollBarRoom});
  }

  const TSize content = FLayout.ContentSize();
  // Content 1500 wide in a room of 1200 gives a window of 1200 that scrolls over 300. A lone
  // column wider than the room gets no bar, since scrolling takes more than one column.
  const int width = options.Has(poSingleColumn) ? FLayout.SingleColumnWidth() : std::min(content.Width, FRoom.Width());
  const bool scrolls = FLayout.Columns().size() > 1 && width < content.Width;
  SetBounds(FRoom.Left, FRoom.Top, width, content.Height + (scrolls ? scrollBarRoom : 0));
  if (scrolls) ShowScrollBar();
}

void TQuickPopupMenuWindow::Place(TPoint point, TPopupAlignment alignment) {
  // The point becomes the last pixel covered: at X 500 with a width of 200, the left edge is 301.
  if (alignment == paRight) point.X += 1 - Width();
  if (alignment == paCenter) point.X -= Width() / 2;
  // The minimum is taken first, so a window larger than the room keeps its left and top edges
  // inside. `std::clamp` would not do, as its bounds would then be the wrong way round.
  SetBounds(std::max(std::min(point.X, FRoom.Right - Width()), FRoom.Left),
            std::max(std::min(point.Y, FRoom.Bottom - Height()), FRoom.Top), Width(), Height());
}

void TQuickPopupMenuWindow::PlaceBeside(const TQuickPopupMenuWindow& parent, int row) {
  const TRect item = parent.RowOnScreen(row);
  const TQuickMenuProp& parentLook = parent.Look();
  const int top = item.Top - parentLook.FrameWidth - parentLook.Margins.Top;
  const auto placeOnLeft = [&] { Place({item.Left, top}, paRight); };

  FLook.OpensLeft ? placeOnLeft() : Place({item.Right + parentLook.Margins.Right, top}, paLeft);
  // The limits in `Place` may have pushed the window back over the row. With a room that ends at
  // 1919, a row from 1600 to 1800 and a width of 200, the left edge lands on 1719; the other side
  // then gives 1401. The flipped side stays in `FLook`, and is not tested again.
  if (!RectsOverlap(item, InsideOnScreen())) return;
  FLook.OpensLeft = !FLook.OpensLeft;
  FLook.OpensLeft ? placeOnLeft() : Place({item.Right, top}, paLeft);
}

void TQuickPopupMenuWindow::Open() {
  FTicking = RegisterAnimCallback(Bind<&TQuickPopupMenuWindow::FrameTick>(this));
  ShowNoActivate();
}

void TQuickPopupMenuWindow::Dismiss(bool keep) {
  // The capture goes first, for a blinking window too: that one stays on the screen but must not
  // hold the mouse.
  ReleaseCaptureControlEx(FScrollBar);
  if (ContainsControl(GetCaptureControl()) || (HandleAllocated() && GetCapture() == WindowHandle())) ReleaseCapture();
  if (IsBlinking()) return;
  StopScrolling();

  UnregisterAnimCallback(Bind<&TQuickPopupMenuWindow::FrameTick>(this));
  FTicking = false;
  Hide();
  // `Release` frees the window later, through a message, so a handler of the window that led here
  // can still return into it.
  if (!keep) Release();
}

// Rows

TRect TQuickPopupMenuWindow::InnerRect() const {
  TRect rect = ClientRect();
  RectInflateBy(rect, -FLook.FrameWidth);
  if (Scrolls()) rect.Bottom -= FScrollBar->Height();
  return rect;
}

TRect TQuickPopupMenuWindow::InsideOnScreen() const {
  TRect rect = BoundsRect();
  RectInflateBy(rect, -FLook.FrameWidth);
  return rect;
}

TRect TQuickPopupMenuWindow::RowRect(int row) const { return RectMoved(FLayout.Row(row).Rect, {-FScrollPosition, 0}); }

TRect TQuickPopupMenuWindow::RowOnScreen(int row) const { return RectMoved(RowRect(row), BoundsRect().TopLeft()); }

int TQuickPopupMenuWindow::RowAtScreen(TPoint screenPos) const {
  if (!PointInRect(InsideOnScreen(), screenPos)) return kNoRow;
  // Undoes the shifts of `RowRect` and `RowOnScreen`: for a window at X 100 that is scrolled by
  // 60, screen X 130 is 90 in the layout.
  return FLayout.RowAt(screenPos - BoundsRect().TopLeft() + TPoint{FScrollPosition, 0});
}

void TQuickPopupMenuWindow::InvalidateRow(int row) { InvalidateRect(RowRect(row)); }

void TQuickPopupMenuWindow::SetHighlightedRow(int row, TScrollIntoView scroll) {
  // A braced list is evaluated from left to right, so the loop gets the old row and then the new
  // one, while `FHighlightedRow` already holds the new one for both.
  for (const int changed : {std::exchange(FHighlightedRow, row), row}) {
    if (changed == kNoRow) continue;
    InvalidateRow(changed);
    AnimateRow(changed);
  }
  if (row != kNoRow && scroll == siScroll && Scrolls()) ScrollIntoView(row);
}

// Scrolling

bool TQuickPopupMenuWindow::Scrolls() const { return FScrollBar->Visible(); }

void TQuickPopupMenuWindow::ShowScrollBar() {
  const int frame = FLook.FrameWidth;
  const int height = FScrollBar->Height();
  FScrollBar->SetColor(ColorBlend(FLook.SeparatorColor, FLook.BackColor, 128));
  FScrollBar->Font().SetColor(FLook.HighlightColor);
  FScrollBar->SetArrowsWidth(OddSize(kScrollArrowsWidth, FLook.Scale));
  FScrollBar->SetBounds(frame, Height() - height - frame, Width() - 2 * frame, height);
  FScrollBar->SetValueRange(0, ScrollRange());
  FScrollBar->Show();
  Touch().InteractiveGestures = {igPan};
  Touch().InteractiveGestureOptions = {igoPanSingleFingerHorizontal};
}

void TQuickPopupMenuWindow::ScrollIntoView(int row) {
  const TRect& rect = FLayout.Row(row).Rect;
  const int frame = FLook.FrameWidth;
  const int margin = FLook.Margins.Left;
  // Scrolled to its left edge, a row keeps its margin inside the frame, as the first column does at rest.
  const int atLeftEdge = rect.Left - margin - frame;
  const int atRightEdge = rect.Right + 2 * margin + frame - Width();
  // With a frame of 1, a margin of 4 and a window 300 wide, a row from 400 to 500 has the edges
  // 395 and 209. From 0 the content goes to 209 and from 450 back to 395; at 300 the row is in
  // full view and nothing moves.
  const int position = FScrollPosition >= atLeftEdge ? atLeftEdge : std::max(FScrollPosition, atRightEdge);
  if (position == FScrollPosition) return;
  FScrollBar->SetPosition(std::clamp(position, 0, ScrollRange()));
  ScrollContentTo(FScrollBar->DisplayPosition());
}

void TQuickPopupMenuWindow::ScrollContentTo(int position) {
  // Old minus new: going from 60 to 100 gives -40, which shifts the pixels left. A call for the
  // position already reached does nothing, so callers may repeat it.
  const int distance = std::exchange(FScrollPosition, position) - position;
  if (distance != 0) ScrollControlRect(this, InnerRect(), distance, 0, {sfKeepUpdateRegion});
}

void TQuickPopupMenuWindow::ScrollBarChange(TObject*) {
  ScrollContentTo(FScrollBar->DisplayPosition());
  OnScroll(*this);
}

void TQuickPopupMenuWindow::ScrollBarSetKnobWidth(TObject*, int& knobWidth) {
  // A track of 400 gives 102; from 504 on, the limit of 128 holds.
  knobWidth = std::min(FScrollBar->TrackLength() / 4 + 2, kMaxKnobWidth);
}

void TQuickPopupMenuWindow::ScrollByWheel(TShiftState shift, int delta, TPoint screenPos) {
  FScrollBar->DoMouseWheel(shift, delta, screenPos);
}

void TQuickPopupMenuWindow::StopScrolling() {
  if (!Scrolls()) return;
  FScrollBar->StopSmoothing(/*notify=*/false);
  FScrollBar->StopInertia();
  ScrollContentTo(FScrollBar->DisplayPosition());
}

void TQuickPopupMenuWindow::FormGesture(TObject*, const TGestureEventInfo& info, bool& handled) {
  if (info.GestureID != igiPan) return;
  handled = true;
  if (info.Flags.Has(gfBegin)) {
    // The sum stays fixed for the whole pan. Begun at position 60 with the finger at 200 it is
    // 260, so a finger at 150 asks for 110.
    FPanOrigin = FScrollPosition + info.Location.X;
  } else {
    TScrollMoveFlags flags{smGlide};
    flags.Put(smKeepInertia, info.Flags.Has(gfInertia));
    flags.Put(smEndGesture, info.Flags.Has(gfEnd));
    FScrollBar->ScrollTo(FPanOrigin - info.Location.X, /*notify=*/true, flags);
  }
}

// Painting

TMenuPainter TQuickPopupMenuWindow::Painter(TDIB& dib) const {
  return {dib, *Canvas(), FLook, FLayout, {FHighlightedRow, FScrollPosition, FOpeningSlide, Height()}};
}

void TQuickPopupMenuWindow::Paint() {
  TDIB* const dib = DIB();
  if (!dib) return;

  const TRect bounds = GetLocalRect(this);
  if (FBlink) {
    FBlink->Picture->CopyTo(*dib, FBlink->Rect.Left, FBlink->Rect.Top, FBlink->Picture->GetBounds());
  } else {
    dib->FrameRect(bounds, ColorToPixel(FLook.FrameColor), kFullAlpha, FLook.FrameWidth);
    TRect inside = InnerRect();
    if (Scrolls()) ++inside.Bottom;
    if (const TClipScope clip{*dib, inside}) Painter(*dib).PaintColumns();
  }

  // Only a compositor makes anything of the alpha; without one the window would merely turn darker.
  if (!FrameExtended()) return;
  // Full alpha comes before the scaling, so that the result depends on the window's opacity and
  // not on what the drawing left in the alpha.
  dib->MakeOpaque(bounds);
  dib->ScaleColors(bounds, OpacityFactor());
}

std::unique_ptr<TDIBmp> TQuickPopupMenuWindow::Snapshot(int row) {
  const TRect rect = RowRect(row);
  auto picture = std::make_unique<TDIBmp>(rect.Width(), rect.Height(), 32, skDIBSection);
  {
    // `rect` has the scroll position already taken off, so a row that the window shows at X 191
    // lands at 0 in the picture. The inner block ends both scopes before the picture is handed
    // out.
    const TOriginScope origin(*picture, -rect.TopLeft());
    const TPaintScope scope(*QuickCanvas(), *picture);
    picture->FillRect(rect, ColorToPixel(FLook.BackColor));
    Painter(*picture).PaintRow(row, rect);
    picture->MakeOpaque(rect);
  }
  return picture;
}

}  // namespace evo
