// The base of everything that is seen: a rectangle inside a parent, with properties, notifications and mouse input.
// Messages.h tells how a derived class handles either. All of it belongs to the user-interface thread.

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "classlib/Component.h"
#include "classlib/Gestures.h"
#include "classlib/Handles.h"
#include "classlib/Messages.h"

namespace evo {

class TControlCanvas;
class TFont;
class TPopupMenu;
class TWinControl;

enum TAlign : uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };

enum TAnchorKind : uint8_t { akLeft, akTop, akRight, akBottom };
using TAnchors = TSet<TAnchorKind>;

enum TControlStyleFlag : uint8_t {
  csAcceptsControls,
  csCaptureMouse,  ///< The left button takes the mouse capture while it is down.
  csClickEvents,   ///< The left button's release inside the control is a `Click`.
  csOpaque,
  csDoubleClicks,  ///< Without it a double click arrives as a second press.
  csNoStdEvents,   ///< No mouse, key or click event reaches the control.
  csNoDesignVisible,
  csTouch = 24,  ///< Takes touch contacts itself.
  csQuickTransparent,
};
using TControlStyle = TSet<TControlStyleFlag>;

enum TControlStateFlag : uint8_t {
  csClicked,
  csAligning,  ///< Being placed by its parent: its anchors keep the distances they have.
  csAlignmentNeeded,
  csPaintCopy,
  csScaling,
  csWheeling,  ///< A guard for classes that route the wheel.
};
using TControlState = TSet<TControlStateFlag>;

/// Limits of the outer size; 0 is none.
struct TSizeConstraints {
  int MinWidth = 0;
  int MinHeight = 0;
  int MaxWidth = 0;
  int MaxHeight = 0;
};

/// Numbered as the answers to WM_MOUSEACTIVATE.
enum TMouseActivate : uint8_t { maDefault, maActivate, maActivateAndEat, maNoActivate, maNoActivateAndEat };

using TMouseEvent = TEvent<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = TEvent<void(TObject* sender, TShiftState shift, int x, int y)>;
using TMouseWheelEvent = TEvent<void(TObject* sender, TShiftState shift, int delta, TPoint screenPos, bool& handled)>;
using TMouseActivateEvent = TEvent<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y,
                                        int hitTest, TMouseActivate& activate)>;
using TContextPopupEvent = TEvent<void(TObject* sender, TPoint pos, bool& handled)>;
using TGestureEvent = TEvent<void(TObject* sender, const TGestureEventInfo& info, bool& handled)>;

inline constexpr int kOpaquePaintAlpha = 256;

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* owner);

  // The tree

  TWinControl* Parent() const { return FParent; }
  /// A parent frees the children that it still has. Give a control its parent once it is constructed.
  void SetParent(TWinControl* parent);
  /// Null for a control without a window of its own.
  virtual TWinControl* AsWinControl() { return nullptr; }
  const TWinControl* AsWinControl() const { return const_cast<TControl*>(this)->AsWinControl(); }

  void BringToFront() { SetZOrder(true); }
  void SendToBack() { SetZOrder(false); }

  // Bounds, in the parent's client coordinates

  int Left() const { return FBounds.Left; }
  int Top() const { return FBounds.Top; }
  int Width() const { return FBounds.Width(); }
  int Height() const { return FBounds.Height(); }
  TRect BoundsRect() const { return FBounds; }
  void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
  void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
  void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
  void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }
  void SetBoundsRect(const TRect& rect) { SetBounds(rect.Left, rect.Top, rect.Width(), rect.Height()); }
  virtual void SetBounds(int left, int top, int width, int height);
  /// Stores the bounds and where the anchors now hold. Nothing is moved, repainted or told.
  void StoreBounds(const TRect& bounds);
  /// Sets the bounds the way the parent's alignment does: with `csAligning`, so the anchors keep their distances.
  void SetAlignedBounds(const TRect& bounds);

  /// Where the mouse finds a windowless control, so it may reach beyond the bounds; of a window, its client area.
  virtual TRect ClientRect() const { return {0, 0, Width(), Height()}; }
  int ClientWidth() const { return ClientRect().Right; }
  int ClientHeight() const { return ClientRect().Bottom; }
  virtual void SetClientSize(int width, int height);
  /// The point (0, 0) on the screen.
  virtual TPoint ClientOrigin() const;
  TPoint ClientToScreen(TPoint point) const { return point + ClientOrigin(); }
  TPoint ScreenToClient(TPoint point) const { return point - ClientOrigin(); }

  // Layout

  TAlign Align() const { return FAlign; }
  void SetAlign(TAlign align);
  TAnchors Anchors() const { return FAnchors; }
  void SetAnchors(TAnchors anchors);
  /// A width for each side.
  const TRect& Margins() const { return FMargins; }
  void SetMargins(const TRect& margins);
  bool AlignWithMargins() const { return FAlignWithMargins; }
  void SetAlignWithMargins(bool withMargins);
  /// The room that the control takes: its bounds, with the margins if it aligns with them.
  TRect MarginBounds() const;
  const TSizeConstraints& Constraints() const { return FConstraints; }
  void SetConstraints(const TSizeConstraints& constraints);
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool autoSize);
  /// The resize check: narrows a proposed size to what `AutoSize` and `Constraints` allow.
  virtual void ConstrainSize(int& width, int& height);
  /// Runs the present size through the resize check.
  void AdjustSize();
  /// Has the parent lay out its children again.
  virtual void RequestAlign();
  /// Scales the control and all inside it by `multiplier / divisor`. One without a parent keeps its position.
  void ScaleBy(int multiplier, int divisor);

  // Properties. Setting a colour, a font or `ShowHint` turns off following the parent's.

  bool Visible() const { return FVisible; }
  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool enabled);

  const std::wstring& Caption() const { return FCaption; }
  void SetCaption(std::wstring_view caption);

  TColor Color() const { return FColor; }
  void SetColor(TColor color);
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool follow);

  TFont& Font() const { return *FFont; }
  bool ParentFont() const { return FParentFont; }
  void SetParentFont(bool follow);

  const std::wstring& Hint() const { return FHint; }
  void SetHint(std::wstring_view hint) { FHint = hint; }
  bool ShowHint() const;
  void SetShowHint(bool show);
  bool ParentShowHint() const { return FParentShowHint; }
  void SetParentShowHint(bool follow);

  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor cursor);

  /// Not owned; turns null when the menu is destroyed.
  TPopupMenu* PopupMenu() const;
  void SetPopupMenu(TPopupMenu* menu);

  TControlStyle& ControlStyle() { return FControlStyle; }
  TControlStyle ControlStyle() const { return FControlStyle; }
  TControlState& ControlState() { return FControlState; }
  TControlState ControlState() const { return FControlState; }
  TTouchManager& Touch() { return FTouch; }
  const TTouchManager& Touch() const { return FTouch; }

  // Painting

  /// Null unless a derived class has made one.
  TControlCanvas* Canvas() const { return FCanvas.get(); }
  /// 256 is opaque, 0 or less is not painted.
  int PaintAlpha() const { return FPaintAlpha; }
  /// Repaints nothing.
  void StorePaintAlpha(int alpha) { FPaintAlpha = alpha; }

  virtual void Invalidate();
  void Repaint();
  /// Paints what is invalid, now.
  virtual void Update();
  /// Called by the touch engine, once for each group of contacts on the control.
  virtual void DoTouch() { OnTouch(this); }
  /// Draws the control on its canvas, in its own coordinates.
  virtual void Paint() = 0;
  /// What the control covers with opaque pixels.
  virtual TRect GetRect_Opacity() const;
  /// What the control paints, which may reach beyond its bounds.
  virtual TRect GetRect_Outside() const { return {0, 0, Width(), Height()}; }
  /// Limits all painting of a composition host.
  virtual TRegion GetRgn_BaseClip() const { return RectRegion(GetRect_Outside()); }

  // Messages and input. Points are in the control's client coordinates unless they are named for the screen.

  /// Hands the control a message, whether or not it has a window.
  LRESULT Perform(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);

  /// Whether a windowless control takes the mouse at a point of its client rectangle.
  virtual bool HitTest(TPoint /*point*/) { return true; }
  /// Whether it takes the mouse there while it is in a designer.
  virtual bool DesignHitTest(TPoint /*point*/) { return false; }
  bool MouseCapture() const;
  void SetMouseCapture(bool capture);

  /// A control that holds the capture when this returns is sure of a `MouseUp`: if it loses the capture first, it gets
  /// `MouseLeave` and then a `MouseUp` at (-1, -1), and no `Click`.
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    OnMouseDown(this, button, shift, x, y);
  }
  virtual void MouseMove(TShiftState shift, int x, int y) { OnMouseMove(this, shift, x, y); }
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y) { OnMouseUp(this, button, shift, x, y); }
  virtual void Click() { OnClick(this); }
  virtual void DblClick() { OnDblClick(this); }

  /// The wheel's road: the window that Windows picked calls its `MouseWheelHandler`, which hands on to its form's. That
  /// sends the `MouseWheelNotification` to the control under the pointer, from where it rises through the parents until
  /// a `DoMouseWheel` answers true.
  virtual void MouseWheelHandler(TWheelMessage& wheel);
  virtual void MouseWheelNotification(TWheelMessage& wheel);
  virtual bool DoMouseWheel(TShiftState shift, int delta, TPoint screenPos);

  virtual void HandleGesture(const TGestureEventInfo& info, bool& handled) { OnGesture(this, info, handled); }

  /// This class's own handling of WM_CONTEXTMENU: `DoContextPopup`, then the menu of `GetPopupMenu`.
  void ShowContextMenu(TMessage& message);

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TNotifyEvent OnResize;
  TNotifyEvent OnTouch;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  TMouseWheelEvent OnMouseWheel;
  TMouseActivateEvent OnMouseActivate;
  TContextPopupEvent OnContextPopup;
  TGestureEvent OnGesture;

 protected:
  ~TControl() override;
  void BeforeDestruction() override;
  void Loaded() override;

  /// Sees each message first and decides who gets it. Few classes need it.
  virtual void WndProc(TMessage& message);
  /// The messages that are meant for this control.
  virtual void HandleMessage(TMessage& message);
  /// What nobody handled; for a window, the system's handling.
  virtual void DefaultHandler(TMessage& /*message*/) {}

  /// The bounds have changed. Not called while loading.
  virtual void Resize() { OnResize(this); }
  /// The size that `AutoSize` asks for.
  virtual void GetAutoSize(int& /*width*/, int& /*height*/) {}
  virtual void ChangeScale(int multiplier, int divisor);
  virtual void SetZOrder(bool topMost);
  /// Repaints the control's place in its parent, seen or not: it is shown, hidden, restacked, inserted or removed.
  virtual void InvalidateControl();

  virtual void ZOrderChanged() { InvalidateControl(); }
  virtual void VisibleChanged();
  virtual void EnabledChanged() { Invalidate(); }
  virtual void TextChanged() {}
  virtual void ColorChanged() { Invalidate(); }
  virtual void FontChanged() { Invalidate(); }
  virtual void CursorChanged();
  /// These three also arrive when the control gets a parent and when it has been loaded, whether it follows or not.
  virtual void ParentColorChanged(TColor parentColor);
  virtual void ParentFontChanged();
  virtual void ParentTabletOptionsChanged();

  /// Neither arrives while the mouse is captured.
  virtual void MouseEnter() {}
  virtual void MouseLeave() {}
  virtual TPopupMenu* GetPopupMenu() { return PopupMenu(); }
  /// The position is (-1, -1) when the keyboard asked.
  virtual void DoContextPopup(TPoint pos, bool& handled) { OnContextPopup(this, pos, handled); }

  /// Offered to every control of the form: Tab, an arrow, Enter or Escape that the focused control does not want, and
  /// likewise a character. True consumes it.
  virtual bool DialogKey(uint16_t /*key*/, LPARAM /*keyData*/) { return false; }
  virtual bool DialogChar(wchar_t /*character*/, LPARAM /*keyData*/) { return false; }

  std::unique_ptr<TControlCanvas> FCanvas;

 private:
  friend class TMouseTracker;
  friend TTouchManager;
  friend TWinControl;

  /// Where the control was, in a parent of what size, when it was last placed by hand.
  struct TAnchorRule {
    TRect Bounds;
    TSize ParentSize;
  };

  void UpdateAnchorRule();
  TRect AnchoredBounds(TSize parentSize) const;
  void FollowParent();
  void NotifyParentFontChanged();
  void StoreColor(TColor color);
  void OwnFontChanged(TObject* sender);
  void ButtonDown(TMouseButton button, const TMessage& message, TShiftState extraShift = {});
  void ButtonUp(TMouseButton button, const TMessage& message);
  void LeftButtonDown(const TMessage& message);
  void LeftButtonUp(const TMessage& message);
  void RightButtonUp(TMessage& message);
  void XButton(TMessage& message);
  void WMMouseWheel(TMessage& message);

  TWinControl* FParent = nullptr;
  TRect FBounds;
  TRect FMargins{3, 3, 3, 3};
  TAnchorRule FAnchorRule;
  TSizeConstraints FConstraints;
  TAnchors FAnchors{akLeft, akTop};
  TControlStyle FControlStyle{csCaptureMouse, csClickEvents, csDoubleClicks};
  TControlState FControlState;
  std::wstring FCaption;
  std::wstring FHint;
  std::unique_ptr<TFont> FFont;
  TWatch<TComponent> FPopupMenu;
  TTouchManager FTouch{*this};
  TColor FColor;
  TCursor FCursor = crDefault;
  int FPaintAlpha = kOpaquePaintAlpha;
  TAlign FAlign = alNone;
  /// The button whose release the control is owed.
  std::optional<TMouseButton> FPressedButton;
  bool FAlignWithMargins = false;
  bool FAutoSize = false;
  bool FVisible = true;
  bool FEnabled = true;
  bool FParentColor = true;
  bool FParentFont = true;
  bool FTakingParentFont = false;
  bool FShowHint = false;
  bool FParentShowHint = true;
};

/// Null when nobody, or a window that is not ours, has the mouse capture.
TControl* GetCaptureControl();
/// Null releases the capture. A windowless control holds it through its parent's window.
void SetCaptureControl(TControl* control);

/// The control at a point of the screen, if the window there is ours.
TControl* FindDragTarget(TPoint screenPos, bool allowDisabled);

/// The pointer's position on the screen.
TPoint CursorPos();

}  // namespace evo
