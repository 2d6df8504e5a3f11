// The title bar of the toolkit's forms.

#pragma once

#include "classlib/Colors.h"
#include "toolkit/Forms/CaptionBar.h"
#include "toolkit/QuickWinControl.h"

namespace evo {

enum TNewCaptionStyle : uint8_t {
  CS_Normal,     ///< A filled bar.
  CS_OwnerDraw,  ///< Nothing but `OnPaint`.
  CS_Sober,      ///< Text on the form's background. The bar and its buttons fade while the form is inactive.
  CS_SoberAlt,   ///< Only the text, which changes its colour instead.
};

enum TNewCaptionOption : uint8_t {
  NC_NoTextAnim,  ///< The text of a sober bar does not slide as the activity changes.
};
using TNewCaptionOptions = TSet<TNewCaptionOption, uint8_t>;

/// Shows the caption of the form that owns it, moves that form when dragged, and maximises it at a double click.
class TNewCaption : public TQuickCustomControl, public TCaptionBar {
 public:
  explicit TNewCaption(TComponent* owner);

  TNewCaptionStyle Style() const { return FStyle; }
  /// With `CS_Sober` both background colours become that of a toolkit form.
  void SetStyle(TNewCaptionStyle style);
  TNewCaptionOptions Options() const { return FOptions; }
  void SetOptions(TNewCaptionOptions options);
  /// Whether dragging the bar moves the form.
  bool EasyMove() const { return FEasyMove; }
  void SetEasyMove(bool on) { FEasyMove = on; }

  TColor ActiveColor() const override { return FActiveColor; }
  void SetActiveColor(TColor color) { Recolor(FActiveColor, color); }
  TColor InactiveColor() const { return FInactiveColor; }
  void SetInactiveColor(TColor color) { Recolor(FInactiveColor, color); }
  TColor TextActiveColor() const { return FTextActiveColor; }
  void SetTextActiveColor(TColor color) { Recolor(FTextActiveColor, color); }
  TColor TextInactiveColor() const { return FTextInactiveColor; }
  void SetTextInactiveColor(TColor color) { Recolor(FTextInactiveColor, color); }

  /// Where the text goes, in pixels from the bar's edges.
  int TextLeft() const { return FTextLeft; }
  void SetTextLeft(int left) { MoveText(FTextLeft, left); }
  int TextTop() const { return FTextTop; }
  void SetTextTop(int top) { MoveText(FTextTop, top); }
  int TextRightGap() const { return FTextRightGap; }
  void SetTextRightGap(int gap) { MoveText(FTextRightGap, gap); }

  void SetActivity(float activity) override;
  TControl& BarControl() override { return *this; }

  void Paint() override;
  TRect GetRect_Opacity() const override;
  bool CanFocus() const override { return false; }
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void DblClick() override;
  void HandleGesture(const TGestureEventInfo& info, bool& handled) override;

  /// After the bar has painted itself.
  TNotifyEvent OnPaint;

 protected:
  void BeforeDestruction() override;
  void Loaded() override;
  void TextChanged() override;
  void ChangeScale(int multiplier, int divisor) override;

 private:
  /// Null when the owner is no such form.
  template <class TFormClass>
  TFormClass* OwnerAs() const {
    return dynamic_cast<TFormClass*>(Owner());
  }

  void Recolor(TColor& field, TColor color);
  void MoveText(int& field, int value);
  void ApplyColors();
  void PaintText(TDIB& dib) const;
  void DragOwner(TPoint pointer);

  TColor FActiveColor = clActiveCaption;
  TColor FInactiveColor = clInactiveCaption;
  TColor FTextActiveColor = clCaptionText;
  TColor FTextInactiveColor = clInactiveCaptionText;
  int FTextLeft = 20;
  int FTextTop = 0;
  int FTextRightGap = 0;
  float FActivity = 0;
  TNewCaptionStyle FStyle = CS_Normal;
  TNewCaptionOptions FOptions;
  bool FEasyMove = true;

  // The drag of a form that does not track the mouse itself. It is the bar's own, as one drag runs at a time anyway,
  // and it goes with the bar.
  TPoint FPressPoint;
  bool FMoving = false;
};

}  // namespace evo
