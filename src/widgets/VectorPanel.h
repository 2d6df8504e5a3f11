// The panel and scroll box: a background, a frame outside the bounds, a caption tab to which it can collapse, and up to
// two scroll bars. Its members are defined in VectorPanel/:
//
//   Panel.cpp      the properties, the colours and the caption's place
//   Painting.cpp   the background, the frame and the caption
//   Scrolling.cpp  the scrollers and what they move
//   Collapse.cpp   collapsing to the caption
//   Input.cpp      the mouse, touch and the focus

#pragma once

#include <array>
#include <optional>

#include "classlib/Colors.h"
#include "services/include/TextFlags.h"
#include "widgets/Numb.h"

namespace evo {

enum TQuickScrollBoxOption : uint8_t {
  sbScrollChildren,
  sbInvalidate,  ///< Scrolling repaints the view instead of moving its pixels.
  sbPan,         ///< The middle button drags the content, and the X buttons step it.
  sbAutoHMax,    ///< `HMax` follows the children.
  sbAutoVMax,
  sbPages,
  sbEndless,  ///< With `sbPages`, the first page follows the last.
  sbElastic,
  sbInertia,
  sbCollapsible,
  sbCollapseArrowOnly,       ///< Otherwise all of the caption expands a collapsed panel.
  sbCollapseNoMoveChildren,  ///< Otherwise they slide down, out from under the caption.
  sbCollapseNoHideChildren,  ///< Has no effect: collapsing never hides them.
  sbFullCaption,             ///< The caption is a band across the panel instead of a tab.
  sbAutoPadding,             ///< `Padding` keeps aligned children clear of the caption and the scrollers.
  sbFormSizer,               ///< The bottom right corner sizes the form.
  sbCaptionParentCol,        ///< The caption has the colour of what lies behind the panel.
  sbParentAlpha,             ///< The panel is as translucent as the glass of its form.
  sbParentAlphaAlt,          ///< `Alpha` runs from the opacity of that glass to full opacity.
  sbSolidBorder,             ///< The frame does not open at the caption's corner.
  sbForwardKeys,             ///< The parent gets the focus, and the first look at keys.
  sbReversedPosition,        ///< The scrollers lie at the top and the left.
};
using TQuickScrollBoxOptions = TSet<TQuickScrollBoxOption>;

/// Only the sober two have a frame and a caption.
enum TVectorPanelStyle : uint8_t {
  psDefault,
  psSober,
  psSoberFocus,  ///< With a ring that shows the focus.
  psNoPaint,
  psPaintBg,  ///< For a text editor that fills its view itself.
};

class TQuickScrollBoxScroller : public TNumBar {
 public:
  explicit TQuickScrollBoxScroller(TComponent* owner);

  bool CanScroll() const { return MoveMax() > 0; }

 protected:
  void HandleMessage(TMessage& message) override;
};

using TAdjustScrollerEvent = TEvent<void(TObject* sender, TQuickScrollBoxScroller* scroller)>;

class TCustomVectorPanel : public TExtraQuickCustomControl {
 public:
  /// As a maximum: there is no scroller.
  static constexpr int kNoScroller = -1;

  // Scrolling

  TQuickScrollBoxOptions ScrollOptions() const { return FScrollOptions; }
  void SetScrollOptions(TQuickScrollBoxOptions options);

  /// The size of the content.
  int HMax() const { return FAxes[trHorizontal].Max; }
  int VMax() const { return FAxes[trVertical].Max; }
  void SetHMax(int max) { SetMax(trHorizontal, max); }
  void SetVMax(int max) { SetMax(trVertical, max); }
  /// How far the content is scrolled now. A panel that is showing glides to a new position.
  int HPos() const { return FAxes[trHorizontal].Pos; }
  int VPos() const { return FAxes[trVertical].Pos; }
  void SetHPos(int pos) { SetPos(trHorizontal, pos); }
  void SetVPos(int pos) { SetPos(trVertical, pos); }
  /// `rect` is in the content's coordinates. If it is too large, its start is shown.
  void ScrollIntoView(const TRect& rect);
  /// The content jumps to where it is gliding.
  void FinishGlides();

  /// Null while the maximum is negative.
  TQuickScrollBoxScroller* HScroller() const { return FAxes[trHorizontal].Scroller; }
  TQuickScrollBoxScroller* VScroller() const { return FAxes[trVertical].Scroller; }
  /// A scroller's thickness. At 0 it works unseen.
  int HScrollerSize() const { return FAxes[trHorizontal].Size; }
  int VScrollerSize() const { return FAxes[trVertical].Size; }
  void SetHScrollerSize(int size) { SetScrollerSizes(size, VScrollerSize()); }
  void SetVScrollerSize(int size) { SetScrollerSizes(HScrollerSize(), size); }
  void SetScrollerSize(int size) { SetScrollerSizes(size, size); }
  /// The panel's colour until it is set.
  TColor ScrollerColor() const { return FScrollerColor.value_or(Color()); }
  void SetScrollerColor(TColor color);
  TBtnFrameStyle ScrollerBtnStyle() const { return FScrollerBtnStyle; }
  void SetScrollerBtnStyle(TBtnFrameStyle style);
  TQuickScrollerStyle ScrollerStyle() const { return FScrollerStyle; }
  void SetScrollerStyle(TQuickScrollerStyle style);

  /// Where content is to be seen: below the caption, and also through scrollers that are not opaque.
  virtual TRect GetViewRect() const;
  /// The part of that which no scroller covers.
  TRect GetContentRect() const;

  // The caption

  bool Collapsed() const { return FCollapsed; }
  void SetCollapsed(bool collapsed);
  /// 0 takes it from the font.
  int CaptionHeight() const { return FCaptionHeight; }
  void SetCaptionHeight(int height);
  /// What is added to the brightness of the caption.
  int CaptionDarken() const { return FCaptionDarken; }
  void SetCaptionDarken(int amount);
  /// The space before the caption's text.
  int TextLeft() const { return FTextLeft; }
  void SetTextLeft(int left);
  /// With its outline; empty without a caption.
  const TRect& CaptionRect() const { return FCaptionRect; }

  // The look

  TVectorPanelStyle Style() const { return FStyle; }
  void SetStyle(TVectorPanelStyle style);
  TQuickBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TQuickBorderStyle style);
  /// By how many 256ths the frame is darker than the panel.
  int BorderDarken() const { return FBorderDarken; }
  void SetBorderDarken(int amount);
  /// The background's colour at the bottom; `clNone` for a plain one.
  TColor GradColor() const { return FGradColor; }
  void SetGradColor(TColor color);
  /// The background's opacity, up to 256.
  int Alpha() const { return FillAlpha(); }
  void SetAlpha(int alpha);

  TColor GetBackColor() const override { return FBackColor & clWhite; }
  TRect GetRect_Outside() const override;
  TRect GetRect_Opacity() const override;
  void Paint() override;

  void SetFocus() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  bool DoMouseWheel(TShiftState shift, int delta, TPoint screenPos) override;

  /// After each layout of each scroller.
  TAdjustScrollerEvent OnAdjustScroller;

 protected:
  explicit TCustomVectorPanel(TComponent* owner);

  /// Scrolls the content to the display position of `scroller`, which is one of the two.
  virtual void ScrollerChanged(TObject* scroller);
  /// Runs when the size, a maximum or the look of the scrollers has changed, and after loading.
  virtual void LayoutScrollers();
  virtual void UpdateCaptionRect();

  /// The background as it is painted: faded, and premultiplied on glass.
  TPixel BackColor() const { return SwapRedBlue(FBackColor); }
  /// Of the ring of `psSoberFocus`.
  TColor FocusColor() const { return FFocusColor; }
  void SetFocusColor(TColor color);

  void AfterConstruction() override;
  void Loaded() override;
  void HandleMessage(TMessage& message) override;
  void AlignControls() override;
  void AdjustClientRect(TRect& rect) const override;
  void ControlListChanged(TControl* child, bool inserted) override;
  void GetAutoSize(int& width, int& height) override;
  void ChangeScale(int multiplier, int divisor) override;
  void ApplyFade() override;
  void ColorChanged() override;
  void ParentColorChanged(TColor parentColor) override;
  void FontChanged() override;
  void TextChanged() override;
  void CursorChanged() override;
  void MouseLeave() override;
  void OfferTouchAreas(TTouchHitTest& test) override;

 private:
  static constexpr TTextFlags kCaptionFlags = tfNoPrefix | tfVCenter;

  /// One direction of scrolling.
  struct TAxis {
    bool CanScroll() const { return Scroller && Scroller->CanScroll(); }
    bool IsShown() const { return Scroller && Scroller->Visible(); }

    int Max = kNoScroller;
    int Pos = 0;
    int Size = 17;
    TWatch<TQuickScrollBoxScroller> Scroller;
  };

  /// A scroller's place, and how far it scrolls.
  struct TScrollerPlan {
    TRect Bounds;
    int Range = 0;
    bool Visible = false;
  };

  /// What lies behind the panel.
  struct TBackdrop {
    TColor Color;
    int Alpha;
  };

  // Panel.cpp
  bool HasFrameStyle() const { return FStyle == psSober || FStyle == psSoberFocus; }
  TBackdrop Backdrop();
  void UpdateColors();
  void UpdateTransparency();
  void UpdateOutsideWidth();
  TRect MeasureCaption() const;
  void PadForCaption();
  TRect BelowCaption() const;

  // Painting.cpp
  void PaintBackground(TDIB& dib) const;
  TColor FrameColor(float focus) const;
  void PaintFrame(TDIB& dib, TColor color, float focus) const;
  void PaintCaptionTab(TDIB& dib, TColor outlineColor) const;
  void PaintCaptionText(TDIB& dib) const;
  void PaintCollapseArrow(TDIB& dib) const;

  // Scrolling.cpp
  /// Answers whether the panel is still there.
  template <class TAction>
  bool ForEachScroller(TAction action);
  void SetMax(TTrackBarOrientation direction, int max);
  void SetPos(TTrackBarOrientation direction, int pos);
  void SetScrollerSizes(int horizontal, int vertical);
  void CreateScroller(TTrackBarOrientation direction);
  void FreeScroller(TTrackBarOrientation direction);
  void ApplyScrollerLook();
  std::array<TScrollerPlan, 2> PlanScrollers() const;
  void PlaceScroller(TQuickScrollBoxScroller& scroller, const TScrollerPlan& plan);
  int& PaddingBeside(TRect& padding, TTrackBarOrientation direction) const;
  void PadForScrollers();
  void UpdateAutoMaxima();
  bool FollowScrollers();
  bool CanScrollPixels() const;
  void ScrollView(TPoint shift);

  // Collapse.cpp
  float CaptionSpread() const;
  void MoveFocusForCollapse();
  void CollapseTick();
  void ApplyCollapse(float fade);

  // Input.cpp
  bool InCollapseZone(TPoint point) const;
  bool InFormGrip(TPoint point) const;
  void ShowCursor(TCursor cursor);
  void BeginPan(TPoint point);
  void StepByXButton(TMouseButton button, TShiftState shift, TPoint point);
  bool ReleaseScrollers();
  void StartFocusFade();
  void FocusTick();

  TQuickScrollBoxOptions FScrollOptions{sbScrollChildren};
  std::array<TAxis, 2> FAxes;
  std::optional<TColor> FScrollerColor;
  TBtnFrameStyle FScrollerBtnStyle = FS_VectorTransparent;
  TQuickScrollerStyle FScrollerStyle = ssSimple;

  TVectorPanelStyle FStyle = psDefault;
  TQuickBorderStyle FBorderStyle = bsSingle;
  int FOutsideWidth = 0;
  int FBorderDarken = 60;
  TColor FGradColor = clNone;
  TColor FFocusColor = clNone;
  // These three have an alpha.
  TColor FBackColor = 0;
  TColor FGradBackColor = 0;
  TColor FCaptionColor = 0;
  float FFocusFade = 0;

  TRect FCaptionRect;
  int FCaptionHeight = 0;
  int FCaptionDarken = -23;
  int FTextLeft = 3;
  bool FCollapsed = false;
  /// From 0, expanded, to 1.
  float FCollapseFade = 0;
  int FExpandedHeight = 0;
  /// How far the collapse has moved the children down.
  int FCollapseShift = 0;

  /// While panning, the point of the content that the pointer holds.
  std::optional<TPoint> FPanGrab;
  TCursor FOwnCursor = crDefault;
  bool FShowingCursor = false;
};

class TVectorPanel : public TCustomVectorPanel {
 public:
  explicit TVectorPanel(TComponent* owner) : TCustomVectorPanel(owner) {}
};

template <class TAction>
bool TCustomVectorPanel::ForEachScroller(TAction action) {
  const TWatch alive(this);
  for (const TTrackBarOrientation direction : {trHorizontal, trVertical}) {
    if (TQuickScrollBoxScroller* scroller = FAxes[direction].Scroller) action(*scroller);
    if (!alive) return false;
  }
  return true;
}

}  // namespace evo
