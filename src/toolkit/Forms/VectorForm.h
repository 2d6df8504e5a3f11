// The form that draws itself. All of its window is client area: it paints its own frame, and tracks the mouse and
// gestures itself to move and resize.

#pragma once

#include "toolkit/Forms/UnpaintedWPForm.h"

namespace evo {

enum TVectorFormStyle : uint8_t { fsSober, fsFlat };

enum TTrackState : uint8_t {
  tsIdle,
  tsPending,  ///< Pressed for a move, but not yet dragged far enough.
  tsMoving,
  tsSizing,  ///< By the `HotZone`.
};

/// What lies under a point of a vector form.
struct TSizingHit {
  TSizingZone Zone = szMove;
  /// In the bottom right corner, where a press unfolds a collapsed form.
  bool Grip = false;

  friend constexpr bool operator==(TSizingHit, TSizingHit) = default;
};

struct TFrameColor {
  TColor Color = 0;
  /// Up to 256; less where glass shines through.
  int Alpha = 0;
};

class TVectorForm : public TUnpaintedWPForm {
 public:
  explicit TVectorForm(TComponent* owner);

  // Style and frame

  /// Only what is painted; the sizes come with `ApplyStyleMetrics`.
  TVectorFormStyle Style() const { return FStyle; }
  void SetStyle(TVectorFormStyle style);
  /// Gives the form the style's border, title margins and limits, at its present scale.
  void ApplyStyleMetrics(TVectorFormStyle style);

  /// What lies below the title bar's top edge keeps its size and its place on the screen. Makes the window.
  void SetWindowBorder(const TRect& border) override;
  TRect ClientRect() const override { return {0, 0, Width(), Height()}; }
  TRect GetFrameInnerRect() const override;
  /// Where the area of the children begins. Those that are not aligned move along with it.
  TPoint ChildOrigin() const { return FChildOrigin; }
  void SetMaximized(bool maximized) override;

  /// Switches the glass frame on or off as the form's state asks. `force` overrules the user's animation setting.
  void UpdateGlassFrame(bool force);
  bool GlassExtended() const { return FrameExtended(); }
  void Activate() override;
  void Deactivate() override;

  // Moving and resizing. Points are in the client coordinates of `control`, which is the form or lies on it.

  virtual TSizingHit GetSizingZone(int x, int y) const;
  /// The form takes the mouse from `control`, and follows it until it is released.
  void BeginMoveOrSize(TControl* control, TShiftState shift, int x, int y, TSizingZone zone, bool grip = false);
  virtual void TrackMoveOrSize(TControl* control, TShiftState shift, int x, int y);
  void EndMoveOrSize();
  TTrackState TrackState() const { return FTrackState; }
  /// Of the running or the last resize.
  TSizingZone HotZone() const { return FHotZone; }
  void SetSizingCursor(TSizingZone zone);

  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  /// A pan moves the form, or near its sides resizes it. A two-finger tap maximises it, or with spread fingers closes
  /// it.
  void HandleGesture(const TGestureEventInfo& info, bool& handled) override;

  // Colours and fades. Each fade runs from 0 to 1.

  /// How many colour steps brighter the form is while it is inactive.
  int InactiveBrighten() const { return FInactiveBrighten; }
  void SetInactiveBrighten(int steps) { FInactiveBrighten = steps; }
  TColor GetBackColor() const override;
  TFrameColor GetFocusFrameColor() const;

  /// The light on the frame around the edge that is being dragged.
  float HoverFade() const { return FHoverFade; }
  /// From the inactive look to the active one.
  float FocusFade() const { return FFocusFade; }
  /// How far a band of light has swept across the frame.
  float ShowFade() const { return FShowFade; }
  void SetHover(bool hover);
  void StartFade();
  void StartShowFade();
  /// Tells the title bar, the children and `OnFocusFX`.
  void ApplyFocusFade();
  void InvalidateFrame();

  void Paint() override;

  /// The focus fade has changed.
  TNotifyEvent OnFocusFX;

 protected:
  virtual bool UsesGlassFrame() const { return false; }

  void RefreshFrame() override {}
  void SetBordered(bool bordered) override;
  void SaveNormalSize() override;

  void HandleMessage(TMessage& message) override;
  void CreateWnd() override;
  void ShowingChanged() override;
  void ChangeScale(int multiplier, int divisor) override;
  void MouseLeave() override;

 private:
  /// The title bar's margins: X at either side, Y above.
  struct TCaptionMargins {
    TPoint Normal;
    TPoint Maximized;
  };

  /// How far the title bar lies below the border.
  int CaptionInset() const;
  void WMNCActivate(TMessage& message);

  TTrackState StateAfterPress(TShiftState shift, TSizingZone zone) const;
  void ResizeTo(TPoint corner, bool square);
  void Pan(const TGestureEventInfo& info);
  void TwoFingerTap(int distance);
  void WMQuerySystemGestureStatus(TMessage& message);

  void FrameFadeTick();
  void StopFades(float hover, float focus);

  TPixel HighlightColor() const;
  TColor ShowBandColor() const;
  void PaintTopHighlight(TDIB& dib, const TRect& inner) const;
  void PaintFrame(TDIB& dib, const TRect& inner) const;
  void SetHoverGradient(TDIB& dib, TPixel lit, TPixel dark) const;
  void SetSweepGradient(TDIB& dib) const;

  TCaptionMargins FCaptionMargins;
  TPoint FChildOrigin;
  /// From the corner that is being dragged to the pointer.
  TPoint FGrabOffset;
  float FHoverFade = 0;
  float FFocusFade = 0;
  float FShowFade = 1;
  int FInactiveBrighten = 4;
  TVectorFormStyle FStyle = fsSober;
  TTrackState FTrackState = tsIdle;
  TSizingZone FHotZone = szMove;
  bool FHoverActive = false;
};

}  // namespace evo
