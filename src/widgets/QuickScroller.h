// The scroll bar and range slider: a knob between two optional arrows. Its members are defined in QuickScroller/:
//
//   Values.cpp    the range, the position and the selection
//   Motion.cpp    gliding, flinging and springing back
//   Layout.cpp    the options, the look and the places of the parts
//   Input.cpp     keys, wheel and arrows
//   Drag.cpp      the drags
//   Painting.cpp  the track; the knob and the arrows are in Parts.cpp

#pragma once

#include <array>
#include <optional>

#include "controls/CommonQuickControls/CustomWheel.h"
#include "controls/QuickBorderedControl.h"
#include "support/DSP_Smoothing.h"
#include "toolkit/BtnFrames.h"
#include "widgets/QuickScroller/FlingSamples.h"

namespace evo {

class TQuickScrollerBtn;
class TQuickScrollerHandle;
class TQuickScrollerPart;

/// The look of the track.
enum TQuickScrollerStyle : uint8_t {
  ssDefault,
  ssSimple,
  ssSimpleOpaque,
  ssSimpleTransparent,
  ssSober,
  ssSoberOpaque,
  ssArrowEnds,
  ssRoundedEnds,
};

constexpr bool IsOpaqueStyle(TQuickScrollerStyle style) {
  return style == ssDefault || style == ssSimpleOpaque || style == ssSoberOpaque;
}

enum TNumBarOption : uint8_t {
  nbInteger,      ///< Positions are rounded.
  nbCanSelect,    ///< The knob spans a selection, whose ends can be dragged.
  nbEndless,      ///< A step beyond the range lands at its other end.
  nbPages,        ///< The track is a square cell for each page, and the arrows fill the rest.
  nbSnapToPage,   ///< A gesture ends on a multiple of `PageSize`.
  nbElastic,      ///< Beyond the soft limits the position is shown compressed, and it springs back.
  nbAutoElastic,  ///< Setting the range adds room for that on both sides.
  nbHideArrows,
  nbArrowsOnly,
  nbShowNumber,  ///< The knob's caption is the position.
  nbNoGrip,
  nbNotPressed,      ///< The knob does not look pressed while it is dragged.
  nbSlideKnob,       ///< A press on the knob does not centre it under the pointer.
  nbSlideKnobOnly,   ///< Nor does a press on the track.
  nbUpdateOnChange,  ///< Every change is painted at once.
  nbSnapKnobWidth,   ///< With `ssDefault`, the knob's length is a multiple of the grip's pitch.
  nb1To1KnobWidth,   ///< The knob is as long as lets it travel a pixel for each unit.
  // These three hand a part to `OnPaintKnob`, if that is set.
  nbPaint_Arrows,
  nbPaint_Handle,
  nbPaint_Background,
  nbIncrementalScroll,  ///< A press on the track is one on the arrow of that side. Shift inverts this option.
  nbReversed,           ///< Arrows and drags work the other way round, and the knob has no minimum length.
};
using TNumBarOptions = TSet<TNumBarOption>;

enum TScrollMoveFlag : uint8_t {
  smGlide,        ///< The displayed position may follow smoothly, and `OnChange` with it.
  smSample,       ///< The move is part of a drag that may end in a fling.
  smKeepInertia,  ///< A running fling goes on.
  smEndGesture,   ///< `EndGesture` follows.
  smSoftLimits,   ///< The move stays within the soft limits.
};
using TScrollMoveFlags = TSet<TScrollMoveFlag>;

/// The arrows' values are their tags.
enum TScrollerPartKind : int8_t { spKnob = -2, spTrack, spLeftArrow, spRightArrow, spUpArrow, spDownArrow };

/// The glide and the fling of the scrollers that the panel and the menu windows build in, in milliseconds.
inline constexpr int kBuiltInSmoothingMs = 350;
inline constexpr int kBuiltInInertiaMs = 1500;

using TSetKnobWidth = TEvent<void(TObject* sender, int& knobWidth)>;
/// The canvas is that of the part, and `rect` its local rectangle.
using TOnPaintEvent = TEvent<void(TObject* sender, TQuickControlCanvasEx& canvas, const TRect& rect,
                                  TScrollerPartKind drawWhat, bool pressed)>;

class TQuickScroller : public TQuickBorderedControl {
 public:
  explicit TQuickScroller(TComponent* owner);

  // The range. Changing it keeps the position inside, without `OnChange`.

  /// With the room that `nbAutoElastic` adds. The setters take the ends without it.
  double Min() const { return FMin - FElasticRoom; }
  double Max() const { return FMax + FElasticRoom; }
  void SetMin(double min);
  void SetMax(double max);
  /// Resets the soft limits, and enables the control unless the range is empty.
  void SetValueRangeEx(double min, double max, double selMin);
  void SetValueRange(double min, double max) { SetValueRangeEx(min, max, FSelMin); }
  /// The soft limits: the values between which the knob travels.
  double MoveMin() const { return FMoveMin; }
  double MoveMax() const { return FMoveMax; }
  void SetMoveMin(double min);
  void SetMoveMax(double max);
  /// The shortest selection; 0 without `nbCanSelect`.
  double SelMin() const { return FSelMin; }
  void SetSelMin(double length);

  // The value

  /// Where the selection starts, and where a glide is heading.
  double Position() const { return FPosition; }
  /// No event fires.
  void SetPosition(double position);
  double SelLength() const { return FSelLength; }
  void SetSelLength(double length) { SetSelection(FPosition, FPosition + length, true, {smGlide}); }

  void ScrollTo(double position, bool notify, TScrollMoveFlags flags = {}) {
    ScrollToEx(position, FSelLength, notify, flags);
  }
  void ScrollToEx(double position, double selLength, bool notify, TScrollMoveFlags flags = {});
  /// The ends may come in either order. A selection that is too short grows around its centre.
  void SetSelection(double from, double to, bool notify, TScrollMoveFlags flags = {});

  /// What the owner is to show: the position as it glides, and compressed beyond elastic limits.
  double GetDisplayPosition() const;
  int DisplayPosition() const { return Round(GetDisplayPosition()); }
  double GetDisplaySelLength() const { return FGlide ? FGlide->Length.Value : FSelLength; }

  // Steps and motion

  /// A negative one makes a notch of the wheel a single line.
  double LineSize() const { return FLineSize; }
  void SetLineSize(double size) { FLineSize = size; }
  double PageSize() const { return FPageSize; }
  void SetPageSize(double size) { FPageSize = size; }
  /// Units for each pixel of a hidden-cursor drag.
  float MoveSpeed() const { return FMoveSpeed; }
  void SetMoveSpeed(float speed) { FMoveSpeed = speed; }
  /// Is moved by the part of a hidden-cursor drag that runs across this one. Turns null when it is destroyed.
  TQuickScroller* LinkedScroller() const { return FLinkedScroller; }
  void SetLinkedScroller(TQuickScroller* scroller) { FLinkedScroller = scroller; }

  /// In milliseconds, 0 for none. With a negative time the selection's length glides too.
  int SmoothingTime() const { return FSmoothingTime; }
  void SetSmoothingTime(int timeMs);
  int InertiaTime() const { return FInertiaTime; }
  void SetInertiaTime(int timeMs);

  /// A running glide jumps to its end.
  void StopSmoothing(bool notify);
  /// A running fling ends where it is, or springs back from there.
  void StopInertia();
  /// Fires `OnRelease`; then the value is flung, springs back or snaps to a page.
  void EndGesture();

  // The look

  TNumBarOptions Options() const { return FOptions; }
  virtual void SetOptions(TNumBarOptions options);
  TTrackBarOrientation Orientation() const { return FOrientation; }
  void SetOrientation(TTrackBarOrientation orientation);
  /// The length of each arrow. `nbPages` and `nbArrowsOnly` choose their own.
  int ArrowsWidth() const { return FArrowsWidth; }
  void SetArrowsWidth(int width);
  TQuickScrollerStyle Style() const { return FStyle; }
  void SetStyle(TQuickScrollerStyle style);
  /// Of the knob and the arrows.
  TBtnFrameStyle BtnStyle() const { return FBtnStyle; }
  void SetBtnStyle(TBtnFrameStyle style);
  /// The knob's caption.
  const std::wstring& Text() const;
  void SetText(std::wstring_view text);

  void LayoutParts();
  void UpdateKnobSize();
  int TrackLength() const { return FTrack.Length; }
  /// Between a value and the start of the knob's inside, along the bar.
  int ValueToPixel(double value) const;
  double PixelToValue(int pixel) const;

  TColor GetBackColor() const override;
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  bool DoMouseWheel(TShiftState shift, int delta, TPoint screenPos) override;

  /// For every step, and for every frame of a glide. A handler of either may destroy the scroller.
  TNotifyEvent OnChange;
  TNotifyEvent OnRelease;
  TSetKnobWidth OnSetKnobWidth;
  TOnPaintEvent OnPaintKnob;

 protected:
  void AfterConstruction() override;
  void BeforeDestruction() override;
  void Loaded() override;
  void HandleMessage(TMessage& message) override;
  void UpdateWindowStyle() override;
  void ChangeScale(int multiplier, int divisor) override;
  void EnabledChanged() override;
  void ColorChanged() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  void KeyUp(uint16_t& key, TShiftState shift) override;

 private:
  friend TQuickScrollerBtn;
  friend TQuickScrollerHandle;
  friend TQuickScrollerPart;

  enum TEnd : uint8_t { enStart, enFar };
  enum TZone : uint8_t { znTrack, znKnob, znKnobStart, znKnobEnd, znStartArrow, znFarArrow };
  enum TDragMode : uint8_t {
    dmIdle,
    dmHeld,  ///< The press has done all that it does.
    dmArrow,
    dmKnob,
    dmHiddenCursor,
    dmNewSelection,
    dmSelectionStart,
    dmSelectionEnd
  };

  /// Pixels along the bar.
  struct TSpan {
    int End() const { return Start + Length; }

    int Start = 0;
    int Length = 0;
  };

  struct TGlidingValue {
    void Reset(double value);

    TSmootherState State;
    double Value = 0;
  };

  struct TGlide {
    TSmootherParams Params;
    TGlidingValue Position;
    TGlidingValue Length;
  };

  struct TDrag {
    TDragMode Mode = dmIdle;
    TMouseButton Button = mbLeft;
    /// Holds the capture: the scroller or one of its parts.
    TControl* Source = nullptr;
    TZone Zone = znTrack;
    TEnd Arrow = enStart;
    /// From the pointer to the pixel that stands for the value.
    int GrabOffset = 0;
    int LastPointer = 0;
    /// The value that a hidden cursor moves, or the end of the selection that stays.
    double Anchor = 0;
    double LinkedAnchor = 0;
    double StartLength = 0;
    double Zoom = 0;
  };

  // Values.cpp
  int WantedElasticRoom(double min, double max) const;
  double ClampPosition(double position) const;
  double ClampToRange(double position) const;
  double ClampToSoftLimits(double position) const;
  double ClampSelLength(double length) const;
  void ReapplySelection();

  // Motion.cpp
  double SettleThreshold() const;
  bool StartGlide(double fromPosition, double fromLength);
  void GlideTick();
  bool StartFling();
  bool CancelFling();
  void FlingTick();
  void Settle();
  void SnapToPage();

  // Layout.cpp
  bool IsVertical() const { return FOrientation == trVertical; }
  int Along(TPoint point) const { return IsVertical() ? point.Y : point.X; }
  int Across(TPoint point) const { return IsVertical() ? point.X : point.Y; }
  TRect SpanRect(TSpan span) const;
  int PageCount() const;
  bool KnobHasBorder() const;
  bool ArrowsShown() const;
  void LayoutArrows(int length);
  int NaturalKnobLength(int room) const;
  void PlaceKnob();
  void ApplyBtnStyle();
  void StylePart(TQuickScrollerPart& part) const;
  void ShapeArrow(TEnd end);

  // Input.cpp
  std::optional<double> KeyTarget(uint16_t key) const;
  void FocusChanged();
  void SetHovered(bool hovered);
  void PressArrow(TEnd end);
  void RepeatArrow(TObject* sender);
  void StepByArrow();

  // Drag.cpp
  void BeginScrollDrag(TControl* source, TZone zone, TMouseButton button, TShiftState shift, TPoint point);
  TDragMode ChooseDragMode(TShiftState shift) const;
  bool BeginHiddenDrag(TShiftState shift, TPoint point);
  void BeginKnobDrag(TShiftState shift, TPoint point);
  void BeginSelectionDrag(TShiftState shift, TPoint point);
  void ContinueDrag(TShiftState shift, TPoint point);
  bool StepsBesideKnob(TShiftState shift) const;
  void DragKnob(TShiftState shift, int pointer);
  void DragHidden(TShiftState shift);
  void ZoomSelection(int along, int across);
  void DragSelection(int pointer);
  double DragLimited(double position) const;
  void EndScrollDrag(TMouseButton button);

  // Painting.cpp
  bool PaintByOwner(TNumBarOption option, TControl& part, TScrollerPartKind kind, bool pressed);
  std::array<TRect, 2> FreeTrack() const;
  void PaintDefaultTrack(TDIB& dib) const;
  void PaintSimpleTrack(TDIB& dib) const;
  void PaintPageDots(TDIB& dib) const;
  void PaintDitheredTrack(TDIB& dib) const;
  void PaintFramedTrack(TDIB& dib) const;

  double FMin = 0;
  double FMax = 100;
  int FElasticRoom = 0;
  double FMoveMin = 0;
  double FMoveMax = 100;
  double FSelMin = 0;
  double FPosition = 0;
  double FSelLength = 0;
  double FLineSize = 1;
  double FPageSize = 10;
  float FMoveSpeed = 1;
  TWatch<TQuickScroller> FLinkedScroller;

  int FSmoothingTime = 0;
  int FInertiaTime = 0;
  std::optional<TGlide> FGlide;
  TFlingSamples FSamples;
  /// Of the fling, in units per frame.
  double FVelocity = 0;
  TDrag FDrag;
  /// The key that is scrolling, or 0.
  uint16_t FScrollKey = 0;
  bool FHovered = false;

  TNumBarOptions FOptions{nbHideArrows, nbSlideKnob};
  TTrackBarOrientation FOrientation = trHorizontal;
  TQuickScrollerStyle FStyle = ssDefault;
  TBtnFrameStyle FBtnStyle = FS_ClassicFlat2;
  TColorShade FShade;
  int FArrowsWidth = 23;
  /// The knob's border reaches a line beyond both of these spans.
  TSpan FTrack;
  TSpan FKnobSpan;
  /// The part of the track that the knob cannot travel; 0 when it spans a selection.
  int FKnobBaseLength = 0;
  TQuickScrollerHandle* FKnob = nullptr;
  /// Null until they are first wanted.
  std::array<TQuickScrollerBtn*, 2> FArrows{};
};

}  // namespace evo
