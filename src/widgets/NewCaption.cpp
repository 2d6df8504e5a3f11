/*
 * Paints a form's caption and turns presses on it into moving or maximising that form. What a drag
 * does depends on the owner's class: a `TVectorForm` takes over at the press, while any other
 * `TForm` is moved step by step from `MouseMove`. The looks hang on `FActivity`, 1 for an active
 * form and 0 for an inactive one, which `SetActivity` turns into colours or a fade and `PaintText`
 * into a sideways slide.
 */
#include "widgets/NewCaption.h"

#include <cmath>

#include "graphics/DIBmp.h"
#include "graphics/QuickFont.h"
#include "support/ColorTools.h"
#include "support/RectTools.h"
#include "toolkit/ControlTools.h"
#include "toolkit/Forms/VectorForm.h"

namespace evo {
namespace {

constexpr int kDefaultHeight = 20;
constexpr int kTextAlpha = 272;
/// How far to the left an inactive form's caption lies, in font heights.
constexpr double kInactiveSlide = 3.0 / 22;

}  // namespace

TNewCaption::TNewCaption(TComponent* owner) : TQuickCustomControl(owner) {
  ControlStyle().Include(csAcceptsControls);
  SetQuickFlags(QuickFlags() + TQuickFlags{qfNoFlicker, qfNoDC});
  SetHeight(kDefaultHeight);
  SetAlign(alTop);
  ApplyColors();
  if (const auto* control = OwnerAs<TControl>()) SetCaption(control->Caption());
  if (auto* form = OwnerAs<TUnpaintedWPForm>()) form->SetCaptionBar(this);
}

void TNewCaption::BeforeDestruction() {
  // The form may have been given another bar in the meantime, and that one must stay registered.
  if (auto* form = OwnerAs<TUnpaintedWPForm>(); form && form->CaptionBar() == this) form->SetCaptionBar(nullptr);
  TQuickCustomControl::BeforeDestruction();
}

void TNewCaption::Loaded() {
  // Before the inherited step, which would have a nameless font follow the class library's.
  if (QuickFont().Name().empty()) QuickFont().SetName(L"P_TitleBar");
  SetParentFont(false);
  TQuickCustomControl::Loaded();
  ApplyColors();
  Touch().InteractiveGestures = {igPan, igTwoFingerTap};
  Touch().InteractiveGestureOptions = {};
  Touch().SetTabletOptions({toPressAndHold});
}

void TNewCaption::ChangeScale(int multiplier, int divisor) {
  // Multiplying first saves the fraction: 20 scaled by 5/4 gives 25, where dividing first would
  // leave it at 20.
  for (int* distance : {&FTextLeft, &FTextTop, &FTextRightGap}) *distance = *distance * multiplier / divisor;
  TQuickCustomControl::ChangeScale(multiplier, divisor);
}

// The look

void TNewCaption::SetStyle(TNewCaptionStyle style) {
  // The fade of a sober bar would otherwise outlast its style.
  if (std::exchange(FStyle, style) == CS_Sober && style != CS_Sober) SetPaintAlpha(kOpaquePaintAlpha);
  SetTransparent(style == CS_Sober);
  // Overwrites both background colours, and they remain the form's when the style changes again.
  if (const auto* form = OwnerAs<TUnpaintedWPForm>(); form && style == CS_Sober)
    FActiveColor = FInactiveColor = form->Color();
  ApplyColors();
  InvalidatePaintList(this);
  Invalidate();
}

void TNewCaption::SetOptions(TNewCaptionOptions options) {
  if (std::exchange(FOptions, options) != options) Invalidate();
}

void TNewCaption::Recolor(TColor& field, TColor color) {
  field = color;
  ApplyColors();
}

void TNewCaption::MoveText(int& field, int value) {
  if (std::exchange(field, value) != value) Invalidate();
}

void TNewCaption::ApplyColors() {
  // A sober bar takes only its text colour here, and its activity and fade stay as `SetActivity`
  // last left them. The other styles jump straight to 0 or 1.
  if (FStyle == CS_Sober) return QuickFont().SetColor(ColorToRGB(FTextActiveColor));
  const auto* form = OwnerAs<TForm>();
  SetActivity(form && form->Active() ? 1 : 0);
}

void TNewCaption::SetActivity(float activity) {
  FActivity = activity;
  if (FStyle == CS_Sober) {
    // Runs from half opaque to fully opaque: an activity of 0 gives a half, 0.5 three quarters and
    // 1 the whole. The sign does not matter here, though it does for the slide in `PaintText`.
    SetPaintAlpha(kOpaquePaintAlpha / 2 + Round(std::abs(activity) * kOpaquePaintAlpha / 2));
    // Without the slide the text keeps both its place and its colour, so there is nothing to draw
    // anew.
    if (FOptions.Has(NC_NoTextAnim)) return;
  } else {
    // The weight counts in 256ths, so an activity of 0.25 gives 64.
    const auto faded = [weight = Round(activity * 256)](TColor active, TColor inactive) {
      return ColorBlend(ColorToRGB(active), ColorToRGB(inactive), weight);
    };
    if (FStyle == CS_Normal) SetColor(faded(FActiveColor, FInactiveColor));
    QuickFont().SetColor(faded(FTextActiveColor, FTextInactiveColor));
  }
  Invalidate();
}

void TNewCaption::TextChanged() {
  TQuickCustomControl::TextChanged();
  // The text may have slid out to the left.
  const int slide = Ceil(QuickFont().Height() * kInactiveSlide);
  if (Parent() && Parent()->Visible())
    InvalidateWinControlRect(this, {FTextLeft - slide - 1, 0, Width() - FTextRightGap + 1, Height()});
}

// Only a filled bar hides what lies beneath it.
TRect TNewCaption::GetRect_Opacity() const {
  return FStyle == CS_Normal ? TQuickCustomControl::GetRect_Opacity() : TRect();
}

void TNewCaption::Paint() {
  if (TDIB* dib = DIB(); dib && FStyle != CS_OwnerDraw) {
    if (FStyle == CS_Normal) dib->FillRect(dib->GetClip(), ColorToPixel(ColorToRGB(Color())));
    PaintText(*dib);
  }
  OnPaint(this);
}

void TNewCaption::PaintText(TDIB& dib) const {
  // The area moves down by `FTextTop` without shrinking, so the centred text moves by the full
  // distance and not by half of it.
  TRect area{FTextLeft, FTextTop, Width() - FTextRightGap, FTextTop + Height()};
  // Makes the bottom edge odd: 20 becomes 21, and 21 stays.
  if (FStyle == CS_Normal) area.Bottom |= 1;
  TRectD place = ToRectD(area);
  // At a font height of 22 the text of an inactive form lies 3 pixels to the left, and at an
  // activity of 0.5 it lies 1.5 pixels, hence the fractional rectangle.
  if (FStyle != CS_Normal && !FOptions.Has(NC_NoTextAnim))
    place = RectMoved(place, (FActivity - 1) * QuickFont().Height() * kInactiveSlide, 0);
  dib.DrawTextF(QuickFont(), Caption(), place, tfNoPrefix | tfVCenter | tfEndEllipsis, QuickFont().GetPixelColor(),
                kTextAlpha);
}

// Input

void TNewCaption::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // The inherited call may end in the bar's destruction, after which no member may be touched.
  const TWatch alive(this);
  TQuickCustomControl::MouseDown(button, shift, x, y);
  if (!alive) return;
  // Every press starts afresh, the second of a double click too, so that a drag from it starts where it was pressed.
  FPressPoint = {x, y};
  FMoving = false;
  if (!FEasyMove || shift.Has(ssDouble)) return;
  if (auto* form = OwnerAs<TVectorForm>()) form->BeginMoveOrSize(this, shift, x, y, szMove);
}

void TNewCaption::MouseMove(TShiftState shift, int x, int y) {
  const TWatch alive(this);
  if (FEasyMove && shift.Has(ssLeft) && MouseCapture() && !OwnerAs<TVectorForm>()) DragOwner({x, y});
  if (alive) TQuickCustomControl::MouseMove(shift, x, y);
}

void TNewCaption::DragOwner(TPoint pointer) {
  auto* const form = OwnerAs<TForm>();
  if (!form || form->WindowState() != wsNormal) return;
  // Both points are relative to the bar, which moves along with the form, so the press point stays
  // fixed during a drag. Pressed at 10 with the pointer now at 16, the form moves by 6 and the
  // pointer is at 10 again. Distance that snapping holds back shows up in the next travel.
  const TPoint travel = pointer - FPressPoint;
  // The move that passes the threshold already takes the form along.
  FMoving = FMoving || IsDragDistance(travel);
  if (!FMoving) return;
  TPoint topLeft = form->BoundsRect().TopLeft() + travel;
  if (auto* framed = OwnerAs<TCustomWPForm>()) framed->SnapFormPosition(topLeft);
  form->SetBounds(topLeft.X, topLeft.Y, form->Width(), form->Height());
}

void TNewCaption::DblClick() {
  const TWatch alive(this);
  // A form with limits to its size is not maximised, but the inherited double click still follows.
  if (auto* form = OwnerAs<TUnpaintedWPForm>(); form && form->MinMax().Unlimited())
    form->SetMaximized(!form->Maximized());
  if (alive) TQuickCustomControl::DblClick();
}

void TNewCaption::HandleGesture(const TGestureEventInfo& info, bool& handled) {
  if (auto* form = OwnerAs<TVectorForm>()) ForwardGestureEvent(form, this, info, handled);
}

}  // namespace evo
