// Controls with a window of their own: they hold children, take the focus and can live inside a foreign window.

#pragma once

#include <vector>

#include "classlib/Control.h"

namespace evo {

class TForm;

/// No window class has a background brush or a cursor: the control answers for both.
struct TCreateParams {
  DWORD Style = 0;
  DWORD ExStyle = 0;
  UINT ClassStyle = 0;
  /// The parent of a child window, the owner of any other.
  HWND WndParent = nullptr;
};

/// A handler consumes the key by setting it to 0.
using TKeyEvent = TEvent<void(TObject* sender, uint16_t& key, TShiftState shift)>;
using TKeyPressEvent = TEvent<void(TObject* sender, wchar_t& key)>;
using TAlignInsertBeforeEvent = TEvent<bool(TWinControl* sender, TControl* first, TControl* second)>;
using TAlignPositionEvent = TEvent<void(TWinControl* sender, TControl* control, int& left, int& top, int& width,
                                        int& height, TRect& alignRect)>;

class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* owner) : TControl(owner) {}

  using TControl::AsWinControl;
  TWinControl* AsWinControl() final { return this; }

  // Children, from the bottom of the z-order to the top. Every window lies above every windowless control.

  const std::vector<TControl*>& GraphicControls() const { return FGraphicControls; }
  const std::vector<TWinControl*>& WinControls() const { return FWinControls; }
  /// The two lists as one.
  std::vector<TControl*> Controls() const;
  int ControlCount() const { return int(FGraphicControls.size() + FWinControls.size()); }
  /// Moves a child to a position of `Controls`, as far as its kind allows.
  void SetChildOrder(TControl* child, int position);
  /// Whether it is this control or lies anywhere inside it.
  bool ContainsControl(const TControl* control) const;
  /// The topmost visible child that takes the mouse at a client point.
  TControl* ControlAtPos(TPoint pos, bool allowDisabled, bool allowWinControls = false) const;

  // The window. It is made when the control is shown or `Handle` is asked for, and its visible children's with it.

  HWND Handle();
  bool HandleAllocated() const { return FHandle != nullptr; }
  /// Null where `Handle` would make the window.
  HWND WindowHandle() const { return FHandle; }
  void HandleNeeded();
  /// Makes the window anew, if there is one.
  void RecreateWnd();
  /// Visible in parents that all are, with a window.
  bool Showing() const { return FShowing && (!Parent() || Parent()->Showing()); }

  /// The foreign window that a control without a parent lives in. If that is destroyed, the control is left hidden and
  /// detached. Its handle may change with it.
  HWND ParentWindow() const { return FParentWindow; }
  void SetParentWindow(HWND window);

  // Layout

  void SetBounds(int left, int top, int width, int height) override;
  TRect ClientRect() const override;
  TPoint ClientOrigin() const override;

  /// A width for each side, which aligned children leave free.
  const TRect& Padding() const { return FPadding; }
  void SetPadding(const TRect& padding);
  /// They nest. The last `EnableAlign` makes up for what was asked in between.
  void DisableAlign() { ++FAlignLevel; }
  void EnableAlign();
  bool AlignDisabled() const { return FAlignLevel > 0; }
  void Realign();
  /// The box around the visible children, with their margins.
  virtual TRect GetControlExtents() const;

  // Painting

  void Invalidate() override;
  void Update() override;
  void Paint() override {}
  /// Paints the control's own content, without its children.
  virtual void PaintWindow(HDC /*dc*/) {}
  /// What the children blend against.
  virtual TColor GetBackColor() const { return Color(); }
  /// Sends each child `ParentColorChanged`; those with `ParentColor` take this colour.
  void NotifyParentColorChanged(TColor color);
  /// Sends each child `ParentFontChanged`.
  void NotifyChildrenOfFont();

  // Focus and keys

  bool Focused() const { return FHandle && GetFocus() == FHandle; }
  /// Visible and enabled, in parents that all are.
  virtual bool CanFocus() const;
  /// Does nothing for a control that cannot take the focus.
  virtual void SetFocus();
  bool TabStop() const { return FTabStop; }
  void SetTabStop(bool tabStop) { FTabStop = tabStop; }
  /// The place among its windowed siblings; -1 without a parent.
  int TabOrder() const;
  void SetTabOrder(int order);
  /// Appends all windowed controls inside this one, in the order that Tab visits them.
  virtual void GetTabOrderList(std::vector<TWinControl*>& list);
  /// The next control inside this one that can take the focus, going round; from null, the first or the last.
  TWinControl* FindNextControl(TWinControl* current, bool forward, bool tabStopsOnly);

  /// A key message's way to the control: the forms around it that preview keys, then `KeyDown`, `KeyUp` or `KeyPress`.
  /// Answers whether it was consumed, which also sets its wParam to 0. The control may be gone by then.
  bool DoKeyDown(TMessage& message);
  bool DoKeyUp(TMessage& message);
  bool DoKeyPress(TMessage& message);

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;
  /// The order and the places of the children that are `alCustom`.
  TAlignInsertBeforeEvent OnAlignInsertBefore;
  TAlignPositionEvent OnAlignPosition;

 protected:
  ~TWinControl() override;
  void BeforeDestruction() override;
  void Loaded() override;

  void WndProc(TMessage& message) override;
  /// A change of size sends WM_SIZE whether or not there is a window. Inside a foreign window, a key-down or key-up
  /// that nothing consumed is passed on to that window, and counts as consumed from then on.
  void HandleMessage(TMessage& message) override;
  void DefaultHandler(TMessage& message) override;

  virtual void CreateParams(TCreateParams& params);
  virtual void CreateWnd();
  /// Shows or hides the window, to match `IsShown`.
  virtual void ShowingChanged();
  /// Whether this control's own window is to be shown, whatever its parents do.
  bool IsShown() const { return FShowing; }
  /// Whether the control can be shown without a parent.
  virtual bool CanStandAlone() const { return FParentWindow != nullptr; }

  /// Places the aligned and the anchored children.
  virtual void AlignControls();
  /// Narrows the client rectangle to the room for aligned children.
  virtual void AdjustClientRect(TRect& rect) const;
  /// The list has changed already; the child has this control as its parent in both cases.
  virtual void ControlListChanged(TControl* /*child*/, bool /*inserted*/) {}
  /// A child's window has been moved, sized, restacked, shown or hidden.
  virtual void ChildWindowChanged(TWinControl* /*child*/, const TRect& /*oldBounds*/) {}

  void GetAutoSize(int& width, int& height) override;
  void ChangeScale(int multiplier, int divisor) override;
  void SetZOrder(bool topMost) override;
  void VisibleChanged() override;
  void EnabledChanged() override;
  void TextChanged() override;
  void ColorChanged() override;
  void FontChanged() override;

  /// The form's focus has moved into or out of this control or its children.
  virtual void DoEnter() { OnEnter(this); }
  virtual void DoExit() { OnExit(this); }
  virtual void KeyDown(uint16_t& key, TShiftState shift) { OnKeyDown(this, key, shift); }
  virtual void KeyUp(uint16_t& key, TShiftState shift) { OnKeyUp(this, key, shift); }
  virtual void KeyPress(wchar_t& key) { OnKeyPress(this, key); }
  /// These two offer it to each child.
  bool DialogKey(uint16_t key, LPARAM keyData) override;
  bool DialogChar(wchar_t character, LPARAM keyData) override;

 private:
  friend TControl;
  friend TForm;
  friend class TWindowTable;

  void InsertControl(TControl* child);
  void RemoveControl(TControl* child);
  void Unlist(const TControl* child);
  /// Calls `action` on each child that is still there when its turn comes, until one answers true.
  template <class TAction>
  bool AnyChild(TAction action);
  template <class TAction>
  void ForEachChild(TAction action);
  TWinControl* Root();

  void DestroyHandle();
  void HandleDestroyed();
  void UpdateShowing();
  void RestackWindow();
  void ReadWindowBounds();
  void AdoptWindowFrame();
  void WMSize();
  void WMWindowPosChanging(TMessage& message);
  void WMWindowPosChanged(TMessage& message);
  void WMPaint(TMessage& message);
  void WMEraseBkgnd(TMessage& message);

  void AlignChildren(TAlign align, TRect& room);
  void AlignCustomChild(TControl& child, TRect& room);
  void UpdateChildAnchorRules();

  TControl* MouseTarget(TPoint pos);
  void RouteMouseMessage(TMessage& message);
  void RouteHitTest(TMessage& message);
  void WMMouseActivate(TMessage& message);
  void WMSetCursor(TMessage& message);
  void WMContextMenu(TMessage& message);

  void RouteKeyMessage(TMessage& message);
  void WMKey(TMessage& message);
  bool DeliverKey(TMessage& message, void (*deliver)(TWinControl& control, TMessage& message));
  bool IsMenuShortCut(const TMessage& message);
  bool ReflectKey(const TMessage& message);
  void GiveUpFocus();

  void WMGestureNotify(TMessage& message);
  void WMGesture(TMessage& message);
  void WMQuerySystemGestureStatus(TMessage& message);

  HWND FHandle = nullptr;
  HWND FParentWindow = nullptr;
  std::vector<TControl*> FGraphicControls;
  std::vector<TWinControl*> FWinControls;
  std::vector<TWinControl*> FTabList;
  /// Where the running gesture began.
  TWatch<TControl> FGestureControl;
  TRect FPadding;
  /// What the window's frame took from the bounds when that was last seen.
  TSize FFrameSize;
  int FAlignLevel = 0;
  bool FShowing = false;
  bool FDestroyingHandle = false;
  bool FTabStop = false;
};

/// Holds back a control's alignment for the length of a scope.
class [[nodiscard]] TDisableAlignScope {
 public:
  explicit TDisableAlignScope(TWinControl* control) : FControl(control) { control->DisableAlign(); }
  TDisableAlignScope(const TDisableAlignScope&) = delete;
  TDisableAlignScope& operator=(const TDisableAlignScope&) = delete;
  ~TDisableAlignScope();

 private:
  TWatch<TWinControl> FControl;
};

/// Null for a window that is not a control's.
TWinControl* FindControl(HWND window);

/// Destroys the windows that are left and unregisters their classes.
void FinalizeControls();

}  // namespace evo
