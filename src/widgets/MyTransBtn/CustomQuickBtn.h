// The push, toggle and popup button. Its members are defined by concern in the files beside this one.

#pragma once

#include <memory>
#include <optional>

#include "controls/CommonQuickControls/CustomSelector.h"
#include "services/include/TextFlags.h"
#include "support/ColorTools.h"
#include "toolkit/BtnFrames.h"
#include "widgets/MyTransBtn/Options.h"
#include "widgets/QuickPopup/PopupMenu.h"

namespace evo {

class TDIBmp;
class TDIBmpList;

/// Asks a control whether a button other than the right one opens a menu on it; it answers 1 if so.
inline constexpr UINT QM_HASPOPUP = 1613;

/// The handler may move `point`, which is in the button's client coordinates, or give the button another menu.
using TBeforePopup = TEvent<void(TObject* sender, TPoint& point)>;

using TNumGlyphs = int;

enum TPopupPlace : uint8_t { ppAtButton, ppAtCursor };

/// Any of its events but the two of painting may destroy it, and so may anything while its menu is open.
class TCustomQuickBtn : public TCustomSelector {
 public:
  static constexpr uint8_t kNoAccelKey = 255;

  // State

  bool Down() const { return FDown; }
  virtual void SetDown(bool down);
  /// Does nothing when the button is that way already.
  void SetDownAndClick(bool down, bool notify);
  /// Any value above 0 is down.
  void SetValueEx(int value, bool notify) override { SetDownAndClick(value > 0, notify); }
  bool StayDown() const { return FOptions2.Has(tbStayDown); }
  void SetStayDown(bool stayDown) { FOptions2.Put(tbStayDown, stayDown); }

  /// Whether the pointer is over the button.
  bool Hot() const { return FHot; }
  /// A disabled button does not become hot, nor one while a window other than its parent has the capture.
  void SetHot(bool hot);
  /// Whether it has taken a press whose release is still to come.
  bool IsPressed() const { return FDownAtPress.has_value(); }

  TTransBtnOptions Options() const { return FOptions; }
  void SetOptions(TTransBtnOptions options);
  void SetOption(TTransBtnOption option, bool on) { SetOptions(on ? FOptions + option : FOptions - option); }
  TTransBtnOptions2 Options2() const { return FOptions2; }
  void SetOptions2(TTransBtnOptions2 options) { FOptions2 = options; }

  /// This character clicks the button, and so does the caption's accelerator; with `kNoAccelKey` neither does.
  uint8_t AccelKey() const { return FAccelKey; }
  void SetAccelKey(uint8_t key) { FAccelKey = key; }

  // The look

  TBtnFrameStyle Style() const { return FStyle; }
  void SetStyle(TBtnFrameStyle style);
  TColor ExtraColor() const { return FExtraColor; }
  void SetExtraColor(TColor color) { Restyle(FExtraColor, color); }
  /// Of `Color`.
  const TColorShade& Shade() const { return FShade; }

  TQuickBorderStyleEx BorderStyleEx() const { return FBorderStyleEx; }
  void SetBorderStyleEx(TQuickBorderStyleEx traits) { Restyle(FBorderStyleEx, traits); }
  TQuickBorderStyle BorderStyle() const { return BorderStyleFromEx(FBorderStyleEx); }
  /// Ignores `bsUnknown`.
  void SetBorderStyle(TQuickBorderStyle style);
  /// In pixels; 0 without `tbBorder`.
  int BorderWidth() const;

  const TBtnCorners& Corners() const { return FCorners; }
  void SetCorners(const TBtnCorners& corners) { Restyle(FCorners, corners); }
  void SetAllCorners(TBtnCornerStyle style) { SetCorners(UniformCorners(style)); }
  TBtnCornerStyle TopLeftCorner() const { return FCorners[pcTopLeft]; }
  void SetTopLeftCorner(TBtnCornerStyle style) { Restyle(FCorners[pcTopLeft], style); }
  TBtnCornerStyle TopRightCorner() const { return FCorners[pcTopRight]; }
  void SetTopRightCorner(TBtnCornerStyle style) { Restyle(FCorners[pcTopRight], style); }
  TBtnCornerStyle BottomRightCorner() const { return FCorners[pcBottomRight]; }
  void SetBottomRightCorner(TBtnCornerStyle style) { Restyle(FCorners[pcBottomRight], style); }
  TBtnCornerStyle BottomLeftCorner() const { return FCorners[pcBottomLeft]; }
  void SetBottomLeftCorner(TBtnCornerStyle style) { Restyle(FCorners[pcBottomLeft], style); }

  /// Between the frame, the glyph and the caption.
  int Spacing() const { return FSpacing; }
  void SetSpacing(int spacing) { Restyle(FSpacing, spacing); }
  TTextAlign TextAlign() const { return FTextAlign; }
  void SetTextAlign(TTextAlign align) { Restyle(FTextAlign, align); }
  int GetCaptionWidth() const;
  /// How far caption and glyph have sunk.
  TPoint PressOffset() const;

  // The glyph comes from the button's own strip unless it borrows one. A borrowed strip goes with its owner.

  /// The own strip, made on first use.
  TDIBmp& Glyph();
  /// Copies; null clears.
  void SetGlyph(const TDIBmp* glyph);
  TDIBmpList* BmpList() const;
  void SetBmpList(TDIBmpList* list);
  /// When it has been loaded, the button borrows the strip of the last button in this chain.
  TCustomQuickBtn* SourceButton() const { return FSourceButton; }
  void SetSourceButton(TCustomQuickBtn* button) { FSourceButton = button; }
  TNumGlyphs NumGlyphs() const;
  /// Leaves a borrowed strip alone.
  void SetNumGlyphs(TNumGlyphs count);
  /// The first of the button's cells.
  int ILIndex() const { return FILIndex; }
  void SetILIndex(int index) { Restyle(FILIndex, index); }

  // The effect

  TFXType FXType() const { return FFXType; }
  void SetFXType(TFXType type);
  TFXWhen FXWhen() const { return FFXWhen; }
  void SetFXWhen(TFXWhen when) { FFXWhen = when; }
  TFXBlink FXBlink() const { return FFXBlink; }
  void SetFXBlink(TFXBlink blink) { FFXBlink = blink; }
  TFXSpeed FXAttack() const { return FFXAttack; }
  void SetFXAttack(TFXSpeed speed);
  TFXSpeed FXRelease() const { return FFXRelease; }
  void SetFXRelease(TFXSpeed speed);
  void SetHighVisibility(THighVisibilityMode mode) override;

  /// How far the effect has risen, from 0 to 1.
  float EffectFraction() const { return float(FEffectAmount) / kFullEffect; }
  /// Has it rise or fall.
  void StartEffect(bool rise) { StartEffect(rise, false); }
  /// Has it rise and fall again.
  void BlinkEffect() { StartEffect(true, true); }
  /// Takes it to the end of its way at once.
  void FinishEffect();
  /// Nudges the arrow toward the menu and back.
  void SpinArrow();

  // The menu

  TPopupAlign PopupAlign() const { return FPopupAlign; }
  void SetPopupAlign(TPopupAlign align) { Restyle(FPopupAlign, align); }
  /// The two extra buttons count as the left one.
  TMouseButton PopupButton() const { return FPopupButton; }
  void SetPopupButton(TMouseButton button) { FPopupButton = button; }

  /// Opens `PopupMenu` without a click; at the button, it does whatever a left press does. While a quick menu is open
  /// it only closes that.
  void ShowPopup(TPopupPlace place);
  /// Opens any menu on the button's behalf. Null does nothing.
  void PopupMenuAt(TPopupMenu* menu, TPoint screenPos, TMouseButton button);

  // As a control

  void Paint() override;
  TRect GetRect_Opacity() const override;
  bool HitTest(TPoint point) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void DoTouch() override;

  TBeforePopup BeforePopup;
  TOnVectorDigiGetText OnGetText;
  /// After the button has painted itself.
  TNotifyEvent OnPaint;
  /// Takes the place of drawing a caption that is not empty.
  TNotifyEvent OnPaintCaption;

 protected:
  /// What to open, and how.
  struct TPopupRequest {
    TPopupMenu* Menu = nullptr;  ///< null stands for `PopupMenu`
    TPopupAlign Align = Popup_Bottom;
    bool AsWideAsButton = false;
  };

  explicit TCustomQuickBtn(TComponent* owner);
  ~TCustomQuickBtn() override;

  /// Frame, glyph, caption and arrow.
  void PaintButton(const TRect& rect);
  /// The glyph of the present state, from the corner of `rect` and cut to it.
  virtual void DrawGlyph(const TRect& rect);
  /// The frame in its present state.
  TBtnShape FrameShape(const TRect& rect) const;
  TColor FontColor() const;

  /// Shows the button pressed for as long as the menu is open.
  void OpenPopup(const TPopupRequest& request);
  /// What a release does once the click is over.
  void EndPress(TShiftState shift);
  /// Takes `Hot` from where the pointer is.
  void RefreshHot();

  void Loaded() override;
  void HandleMessage(TMessage& message) override;
  void ChangeScale(int multiplier, int divisor) override;
  void UpdateHotRect() override;
  void EnabledChanged() override;
  void ColorChanged() override;
  void TextChanged() override { Invalidate(); }
  void MouseEnter() override;
  void MouseLeave() override;
  TPopupMenu* GetPopupMenu() override { return FPopupAlign == Popup_Normal ? PopupMenu() : nullptr; }
  void DoContextPopup(TPoint pos, bool& handled) override;
  bool DialogChar(wchar_t character, LPARAM keyData) override;

 private:
  static constexpr int kFullEffect = kMaxFXSpeed;
  static constexpr TFXSpeed kDefaultAttack = 85;
  static constexpr TFXSpeed kDefaultRelease = 64;

  /// Counted from `ILIndex`; 0 where the strip has no such cell.
  struct TCellOffsets {
    int Pressed = 0;
    int Disabled = 0;
    int Hover = 0;
  };
  struct TArrow;

  template <class T>
  void Restyle(T& field, const T& value) {
    if (std::exchange(field, value) != value) Invalidate();
  }
  void UpdateTransparency();

  // Glyphs.cpp
  TDIBmp* Strip() const;
  TDIBmp* ListOrOwnStrip() const;
  TCellOffsets CellOffsets() const;
  TSize CellSize() const;
  TRect GlyphRect(const TRect& content) const;
  void LoadGlyph();
  void ScaleGlyph();
  void GlyphChanged(TObject* sender = nullptr);
  void ShrinkToGlyph();

  // Painting.cpp
  TRectF PaintVectorFrame(const TRect& rect);
  TRect PaintClassicFrame(TRect rect);
  bool LooksDisabled() const { return !Enabled() || FOptions.Has(tbShowDisabled); }
  TColor EffectCaptionColor() const;
  TColor CaptionColor() const;
  TTextFlags CaptionFlags() const;
  float PaintCaption(const TRectF& room, const TRect& glyph);
  TArrow PlaceArrow(TRectF& captionRoom) const;
  void PaintArrow(const TArrow& arrow);

  // Effect.cpp
  void StartEffect(bool rise, bool blink);
  bool HeldUpForVisibility() const;
  bool Animate();
  void EffectTick();
  bool AdvanceEffect();
  void TurnBlinkAround();

  // Input.cpp
  bool OpensPopup(TMouseButton button) const;
  void BeginPress(TShiftState shift);
  void ClickOnPress(TShiftState shift);
  void AcknowledgeTouch(TShiftState shift);

  // Popups.cpp
  TInnerSpan UsableSpan(TSpanEdge edge) const;
  TPoint PopupPoint(TPopupAlign align, const TPopupMenu* menu) const;
  void RunPopup(const TPopupRequest& request);
  void RunMenu(TPopupMenu* menu, TPoint screenPos, TMouseButton button, TPopupAlign align);
  void TrackPointer();

  TTransBtnOptions FOptions{tbHasDownGlyph, tbAutoSize};
  TTransBtnOptions2 FOptions2{tbStayDown};
  uint8_t FAccelKey = kNoAccelKey;
  TPopupAlign FPopupAlign = Popup_Right;
  TMouseButton FPopupButton = mbRight;

  TBtnFrameStyle FStyle = FS_Bitmap;
  TTextAlign FTextAlign = ttaCenter;
  TQuickBorderStyleEx FBorderStyleEx{bsxDouble};
  TBtnCorners FCorners = UniformCorners(BC_Square);
  int FSpacing = 2;
  TColor FExtraColor = 0;
  TColorShade FShade;

  std::unique_ptr<TDIBmp> FOwnStrip;
  TWatch<TDIBmpList> FBmpList;
  TWatch<TCustomQuickBtn> FSourceButton;
  /// The end of the chain of source buttons, and its cell offsets if they apply here too.
  TWatch<TCustomQuickBtn> FLender;
  std::optional<TCellOffsets> FLentOffsets;
  int FILIndex = 0;
  /// The hot rectangle stays what the bounds were before.
  bool FShrunkToGlyph = false;

  TFXType FFXType = FX_None;
  TFXWhen FFXWhen = FX_OnPress;
  TFXBlink FFXBlink = FX_NoBlink;
  TFXSpeed FFXAttack = kDefaultAttack;
  TFXSpeed FFXRelease = kDefaultRelease;
  int FEffectAmount = 0;
  bool FEffectRises = false;
  bool FBlinkPending = false;
  /// Decays from 1 to 0; the arrow is farthest out half way.
  float FArrowSpin = 0;

  bool FDown = false;
  bool FHot = false;
  /// Empty while there is no press.
  std::optional<bool> FDownAtPress;
};

}  // namespace evo
