// One window of an open quick menu: the children of one item. It is never activated, and takes no input itself: the
// menu's loop drives it. A row is named by its index, which is that of its item when the window opened.

#pragma once

#include <memory>
#include <vector>

#include "toolkit/Forms/GlassForm.h"
#include "widgets/QuickPopup/MenuLayout.h"
#include "widgets/QuickPopup/MenuProp.h"

namespace evo {

class TDIBmp;
class TMenuPainter;
class TNumBar;
class TQuickPopupMenu;

enum TScrollIntoView : uint8_t { siStay, siScroll };

/// How long a chosen row takes to fade after its menu has closed, in milliseconds. Unless it is positive, none does.
inline constinit int MenuBlinkDuration = 1152;

class TQuickPopupMenuWindow : public TBaseGlassForm {
 public:
  TQuickPopupMenuWindow(TComponent* owner, TMenuItem& shownItem, int depth);

  /// The window behind the canvas that `OnMeasureItem` and `OnDrawItem` get. While it draws, its `DIB` is the target.
  static TQuickPopupMenuWindow& OfCanvas(TCanvas& canvas);

  /// `OnOpenWindow` may change it.
  TQuickMenuProp& Look() { return FLook; }
  const TQuickMenuProp& Look() const { return FLook; }
  /// Null once it is destroyed.
  TMenuItem* ShownItem() const { return FShownItem; }
  /// 0 for the root window.
  int Depth() const { return FDepth; }

  // Opening and closing, in this order

  /// Lays out the rows and takes its size, for the monitor of the menu's popup point.
  void Arrange(const TQuickPopupMenu& menu, int menuBarHeight);
  /// With the top at the point, and as near to it as the screen allows.
  void Place(TPoint point, TPopupAlignment alignment);
  /// As the submenu of a row: on the side where its parent opened, unless it would cover the row there.
  void PlaceBeside(const TQuickPopupMenuWindow& parent, int row);
  void Open();
  /// True the first time.
  bool BeginClosing() { return !std::exchange(FClosing, true); }
  /// Hides the window and, unless it is to be kept, has it freed later. A blinking one is left to itself.
  void Dismiss(bool keep);

  // Rows

  const TMenuLayout& Layout() const { return FLayout; }
  /// Null for `kNoRow`, and once the item is destroyed.
  TMenuItem* ItemOfRow(int row) const { return row == kNoRow ? nullptr : FLayout.Row(row).Item.Get(); }
  int RowAtScreen(TPoint screenPos) const;
  TRect RowOnScreen(int row) const;
  /// The window without its frame.
  TRect InsideOnScreen() const;
  /// The row as the window would paint it.
  std::unique_ptr<TDIBmp> Snapshot(int row);

  int HighlightedRow() const { return FHighlightedRow; }
  TMenuItem* HighlightedItem() const { return ItemOfRow(FHighlightedRow); }
  void SetHighlightedRow(int row, TScrollIntoView scroll);
  /// The row whose submenu is open.
  int SubmenuRow() const { return FSubmenuRow; }
  void SetSubmenuRow(int row) { FSubmenuRow = row; }

  // Scrolling

  TNumBar& ScrollBar() const { return *FScrollBar; }
  /// Whether there are columns that only the scroll bar reaches.
  bool Scrolls() const;
  int ScrollPosition() const { return FScrollPosition; }
  void ScrollByWheel(TShiftState shift, int delta, TPoint screenPos);
  /// Ends a glide or a fling.
  void StopScrolling();
  /// The user has scrolled.
  TEvent<void(TQuickPopupMenuWindow& window)> OnScroll;

  // Animation

  /// Swings the row's submenu arrow.
  void PulseArrow(int row);
  /// Shows that a row was chosen although the menu stays open.
  void Acknowledge(int row, bool restartHighlight);
  /// Under a compositor an open window glides there.
  void SetTargetOpacity(int opacity);
  /// Where there is a compositor, shrinks the window to the row and fades that out. From then on the window belongs
  /// to the application, not the menu, and frees itself.
  void StartBlink(int row);
  bool IsBlinking() const { return FBlink != nullptr; }

  void Paint() override;
  /// A pan scrolls the columns, where it would move any other vector form.
  void HandleGesture(const TGestureEventInfo& info, bool& handled) override { OnGesture(this, info, handled); }

 protected:
  ~TQuickPopupMenuWindow() override;
  void Describe() override;
  void CreateParams(TCreateParams& params) override;
  void HandleMessage(TMessage& message) override;

 private:
  struct TBlink {
    std::unique_ptr<TDIBmp> Picture;
    TRect Rect;
    int StartOpacity = 0;
    int Frames = 0;
  };

  /// Without the frame and the scroll bar.
  TRect InnerRect() const;
  TRect RowRect(int row) const;
  void InvalidateRow(int row);
  TMenuPainter Painter(TDIB& dib) const;

  void ShowScrollBar();
  int ScrollRange() const { return FLayout.ContentSize().Width - Width(); }
  void ScrollIntoView(int row);
  void ScrollContentTo(int position);
  void ScrollBarChange(TObject* sender);
  void ScrollBarSetKnobWidth(TObject* sender, int& knobWidth);
  void FormGesture(TObject* sender, const TGestureEventInfo& info, bool& handled);

  void AnimateRow(int row);
  void FrameTick();
  void BlinkTick();
  /// Answers whether the row has come to rest.
  bool StepRow(int row);
  void StepOpeningSlide();
  void StepOpacity();

  TQuickMenuProp FLook;
  TWatch<TMenuItem> FShownItem;
  int FDepth;
  TMenuLayout FLayout;
  /// Where on the screen the window may lie.
  TRect FRoom;
  int FHighlightedRow = kNoRow;
  int FSubmenuRow = kNoRow;
  bool FClosing = false;

  TNumBar* FScrollBar = nullptr;
  int FScrollPosition = 0;
  int FPanOrigin = 0;

  /// Whether the clock calls `FrameTick`.
  bool FTicking = false;
  std::vector<int> FAnimatedRows;
  float FOpeningSlide;
  float FCurrentOpacity = 255;
  int FTargetOpacity = 255;
  std::unique_ptr<TBlink> FBlink;
};

/// At shut-down, for the windows that blink or wait for their release.
void FreeMenuWindows();

}  // namespace evo
