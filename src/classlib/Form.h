// Forms: the root of a tree of controls, as a window of its own, inside a foreign window or inside another control.

#pragma once

#include "classlib/CustomControl.h"

namespace evo {

enum TFormBorderStyle : uint8_t { fbsNone, fbsSingle, fbsSizeable };
enum TFormStyle : uint8_t { fsNormal, fsStayOnTop };
enum TWindowState : uint8_t { wsNormal, wsMinimized, wsMaximized };
enum TPosition : uint8_t { poDesigned, poScreenCenter };
enum TCloseAction : uint8_t { caNone, caHide, caFree };
enum TModalResult : uint8_t { mrNone, mrOk, mrCancel };

/// The part of the client area that the compositor blends with what lies behind the window.
struct TGlassFrame {
  bool Enabled = false;
  /// All of it, whatever the margins.
  bool SheetOfGlass = false;
  TRect Margins;

  friend bool operator==(const TGlassFrame&, const TGlassFrame&) = default;
};

/// Starts out hidden, and is never scaled except by `ScaleBy`.
class TForm : public TCustomControl {
 public:
  explicit TForm(TComponent* owner);

  TFormBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle style);
  TFormStyle FormStyle() const { return FFormStyle; }
  void SetFormStyle(TFormStyle style);
  TWindowState WindowState() const { return FWindowState; }
  void SetWindowState(TWindowState state);
  /// Where a form of its own is put when it is shown.
  TPosition Position() const { return FPosition; }
  void SetPosition(TPosition position) { FPosition = position; }
  void SetClientSize(int width, int height) override;

  /// The density that the bounds are meant for.
  int PixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(int ppi) { FPixelsPerInch = ppi; }
  /// For derived forms, which do the snapping: whether edges attract the form, and from how far.
  bool ScreenSnap() const { return FScreenSnap; }
  void SetScreenSnap(bool snap) { FScreenSnap = snap; }
  int SnapBuffer() const { return FSnapBuffer; }
  void SetSnapBuffer(int distance) { FSnapBuffer = distance; }

  const TGlassFrame& GlassFrame() const { return FGlassFrame; }
  void SetGlassFrame(const TGlassFrame& frame);
  /// Whether the compositor has taken the glass frame.
  bool FrameExtended() const { return FFrameExtended; }

  // Activation and focus. Of forms inside one another, the outermost keeps track of the focus.

  bool Active() const { return FActive; }
  /// Windows activates only forms of their own. One inside a control is marked with this and told with the next two.
  void SetActive(bool active) { FActive = active; }
  virtual void Activate() { OnActivate(this); }
  virtual void Deactivate() {}

  /// The control that has the focus whenever the form has it.
  TWinControl* ActiveControl() const;
  /// Moves the focus too if the form has it. Null leaves it to the form itself.
  void SetActiveControl(TWinControl* control);
  /// The same, and takes the focus if the form is showing.
  void FocusControl(TWinControl* control);
  /// Records that the control has got the focus, and sends `DoExit` and `DoEnter` along the way there.
  void SetFocusedControl(TWinControl* control);
  void SetFocus() override;
  /// Whether the form sees its controls' keys before they do.
  bool KeyPreview() const { return FKeyPreview; }
  void SetKeyPreview(bool preview) { FKeyPreview = preview; }

  // Showing and closing

  /// Shows the form, with the thread's other windows disabled, until it has a modal result. It counts as cancelled when
  /// it is hidden or destroyed meanwhile, or the thread is told to quit.
  virtual TModalResult ShowModal();
  bool IsModal() const { return FModal; }
  void SetModalResult(TModalResult result);
  /// Cancels a modal form; any other does what `OnClose` says, which is to hide.
  void Close();
  /// Frees the form once the messages that wait for it have been handled.
  void Release();

  void Paint() override { OnPaint(this); }

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnPaint;
  TEvent<void(TObject* sender, TCloseAction& action)> OnClose;

 protected:
  /// The form's description: sets its properties and creates its components, all of which are loading meanwhile.
  /// It runs after the constructors; `Loaded` and `OnCreate` follow. An override calls the inherited one first.
  virtual void Describe() {}
  /// Before the window appears and before it vanishes.
  virtual void DoShow() { OnShow(this); }
  virtual void DoHide() { OnHide(this); }
  /// Whether showing the form as a window of its own also activates it.
  virtual bool ActivatesOnShow() const { return true; }

  void AfterConstruction() override;
  void BeforeDestruction() override;
  void HandleMessage(TMessage& message) override;
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void ShowingChanged() override;
  bool CanStandAlone() const override { return true; }
  /// Tab and the arrows move the focus.
  bool DialogKey(uint16_t key, LPARAM keyData) override;

 private:
  bool IsTopLevel() const { return !Parent() && !ParentWindow(); }
  void ShowOwnWindow();
  void CenterOnScreen();
  void ApplyGlassFrame();
  void ReadWindowState();
  void WMActivate(TMessage& message);
  void WMSetFocus(TMessage& message);
  void MoveFocusToActiveControl();

  TWatch<TWinControl> FActiveControl;
  /// The innermost control that has had its `DoEnter` and not yet its `DoExit`.
  TWatch<TWinControl> FEnteredControl;
  TGlassFrame FGlassFrame;
  int FPixelsPerInch = 96;
  int FSnapBuffer = 10;
  TFormBorderStyle FBorderStyle = fbsSizeable;
  TFormStyle FFormStyle = fsNormal;
  TWindowState FWindowState = wsNormal;
  TPosition FPosition = poDesigned;
  TModalResult FModalResult = mrNone;
  bool FActive = false;
  bool FModal = false;
  bool FKeyPreview = false;
  bool FScreenSnap = false;
  bool FFrameExtended = false;
};

/// The outermost form among the control and its parents, or else the nearest; null when there is none.
TForm* GetParentForm(TControl* control, bool outermost = true);

}  // namespace evo
