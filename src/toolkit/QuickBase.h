// What the toolkit adds to a class of the base layer, written once for all that it derives from:
//
//   TQuickGraphicControl  is  TQuickControl<TQuickBase<TControl>>
//   TQuickWinControl      is  TQuickControl<TQuickWindow<TWinControl>>
//   a toolkit form        is  TQuickWindow<TForm>
//
// The members are defined in QuickBase.cpp, for those bases only.

#pragma once

#include <memory>

#include "toolkit/Composition.h"
#include "toolkit/QuickCanvas.h"

namespace evo {

class TQuickFont;
class TTouchHitTest;

/// The flags and the canvas. The control's callbacks leave the animation clock with it.
template <class TBase>
class TQuickBase : public TBase, public TQuickFlagged {
 public:
  void SetQuickFlags(TQuickFlags flags) override;

  /// Null only for a plain `TQuickWinControl`.
  TQuickControlCanvasEx* QuickCanvas() const { return FQuickCanvas; }
  /// What `Paint` draws into; null at any other time, and where there is only a device context.
  TDIB* DIB() const { return FQuickCanvas ? FQuickCanvas->DIB() : nullptr; }
  const TDispMetrics& Metrics() const { return FQuickCanvas ? FQuickCanvas->Metrics() : UnscaledMetrics; }

  /// 256 is opaque, 0 or less is not painted.
  void SetPaintAlpha(int alpha) { evo::SetPaintAlpha(this, alpha); }

 protected:
  TQuickBase(TComponent* owner, TQuickFlags flags);
  ~TQuickBase() override;

  /// For a constructor. Replaces whatever canvas the control has.
  void CreateQuickCanvas();

  void InvalidateControl() override;
  void VisibleChanged() override;

 private:
  TQuickControlCanvasEx* FQuickCanvas = nullptr;
};

/// What windowed controls and forms share: painting and invalidating through the host, a paint list that follows the
/// children, and touch. It starts out `qfSolid` and without a toolkit canvas; a form's constructor goes on with
/// `CreateQuickCanvas` and `SetCompositionHost`.
template <class TBase>
class TQuickWindow : public TQuickBase<TBase> {
 public:
  void SetQuickFlags(TQuickFlags flags) override;

  void Invalidate() override { InvalidateWinControlRect(this, kWholePlane); }
  /// What is visible of the control's own content there.
  void InvalidateRect(const TRect& rect) { InvalidateContent(this, rect); }
  void Update() override;
  void PaintWindow(HDC dc) override;

 protected:
  explicit TQuickWindow(TComponent* owner) : TQuickBase<TBase>(owner, {qfSolid}) {}

  /// Brings the window, if there is one, into line with the flags.
  virtual void UpdateWindowStyle();
  /// Whether the system is to ask the window where a touch was meant to land.
  virtual bool WantsTouchHitTesting() const;
  /// Offers the control's own areas that attract a touch; its windowless children follow. This one offers all of it
  /// when it has `qfSolid` and `qfTouchHitTest`.
  virtual void OfferTouchAreas(TTouchHitTest& test);

  /// WM_PAINT, WM_ERASEBKGND, WM_TOUCH, WM_TOUCHHITTESTING and WM_GESTURENOTIFY.
  void HandleMessage(TMessage& message) override;
  void CreateWnd() override;
  void AlignControls() override;
  void ControlListChanged(TControl* child, bool inserted) override;
  void ChildWindowChanged(TWinControl* child, const TRect& oldBounds) override;
  void VisibleChanged() override;

 private:
  void WMTouch(TMessage& message);
  void WMTouchHitTesting(TMessage& message);
  void WMGestureNotify(TMessage& message);
};

/// What windowless and windowed controls share: a scalable font, and the fade to a disabled look.
template <class TBase>
class TQuickControl : public TBase {
 public:
  /// Made on first use. Changing it turns `ParentFont` off, except while loading: a form's description that gives
  /// a control a font of its own calls `SetParentFont(false)` too.
  TQuickFont& QuickFont() const;
  bool HasQuickFont() const { return FQuickFont != nullptr; }
  virtual void SetQuickFont(const TQuickFont& font);

  /// Fades the control's `PaintAlpha`. It takes input as before.
  bool ShowDisabled() const { return FFade > 0; }
  void SetShowDisabled(bool disabled);

 protected:
  template <class... TArgs>
  explicit TQuickControl(TComponent* owner, TArgs... args) : TBase(owner, args...) {}

  /// One frame of the fade.
  virtual void FadeTick();
  /// Shows `DisabledAmount`, after a frame or a jump.
  virtual void ApplyFade();
  /// From 0, enabled, to 1.
  float DisabledAmount() const { return FFade < 0 ? -FFade : FFade; }

  void Loaded() override;
  void ChangeScale(int multiplier, int divisor) override;
  void ParentFontChanged() override;
  void ParentTabletOptionsChanged() override;

 private:
  struct TFreeFont {
    void operator()(TQuickFont* font) const;
  };

  const TQuickFont* InheritedQuickFont() const;
  void QuickFontChanged(TObject* sender);

  mutable std::unique_ptr<TQuickFont, TFreeFont> FQuickFont;
  /// The amount of the fade; negative on the way back to enabled.
  float FFade = 0;
  bool FTakingParentQuickFont = false;
};

}  // namespace evo
