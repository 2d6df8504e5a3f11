/*
 * Keeps what a host has planned to paint in step with its controls, and routes a window's
 * painting, touch and gesture messages. Changes of flags, visibility, bounds or children drop the
 * paint lists concerned and ask for a repaint, and the resulting WM_PAINT goes to
 * `PaintControlTree`, except in a window without a toolkit canvas. On top of that lie a font made
 * on demand, which can follow the parent's, and a fade that the animation clock drives and that
 * ends up as paint alpha. Calls that may run foreign code are guarded by a `TWatch`, as the
 * control may be gone when they return.
 */
#include "toolkit/QuickBase.h"

#include <cmath>

#include "classlib/Form.h"
#include "classlib/ScopeExit.h"
#include "classlib/SystemServices.h"
#include "graphics/QuickFont.h"
#include "toolkit/AnimClock.h"
#include "toolkit/ControlTools.h"
#include "toolkit/Hooks.h"
#include "toolkit/Painting.h"
#include "toolkit/QuickWinControl.h"
#include "toolkit/TouchTools.h"

namespace evo {
namespace {

// Other flags can change without making a paint list stale, so `SetQuickFlags` keeps the lists for
// them.
constexpr TQuickFlags kFlagsInPaintList{qfTransparent, qfCompositionHost, qfNoOwnContent, qfOverlay};

/// What the disabled look takes from the opacity.
constexpr float kFadeDepth = 156;
// The time for the way to the disabled look; the way back takes the shorter one below.
constexpr int kFadeOutMs = 600;
constexpr int kFadeInMs = 300;

/// An open menu keeps gestures from starting outside it, unless such a touch closes it.
bool MenuBlocksGestures(TWinControl* window) {
  // The order matters: the last hook may close the menu, so it is called only when a menu is open
  // and the touch is not in the menu's own window.
  if (!CallHook(ToolkitHooks.IsQuickMenuOpen)) return false;
  const TForm* form = GetParentForm(window);
  if (form && CallHook(ToolkitHooks.IsMenuWindow, *form)) return false;
  return !CallHook(ToolkitHooks.CloseQuickMenuOnOutsideClick);
}

}  // namespace

// TQuickBase

template <class TBase>
TQuickBase<TBase>::TQuickBase(TComponent* owner, TQuickFlags flags) : TBase(owner) {
  FQuickFlags = flags;
  this->ControlStyle().Include(csOpaque);
}

template <class TBase>
TQuickBase<TBase>::~TQuickBase() {
  // The clock's callbacks are bound to this object, and a tick after its end would call into freed
  // memory.
  UnregisterAnimCallbacksOf(this);
  // The canvas refers to the flags, which end here.
  this->FCanvas.reset();
}

template <class TBase>
void TQuickBase<TBase>::CreateQuickCanvas() {
  // `FCanvas` owns the canvas, and `FQuickCanvas` is a typed view of the same object. The raw
  // pointer has to be taken before the move, which leaves `canvas` null.
  auto canvas = std::make_unique<TQuickControlCanvasEx>(this, *this);
  FQuickCanvas = canvas.get();
  this->FCanvas = std::move(canvas);
}

template <class TBase>
void TQuickBase<TBase>::SetQuickFlags(TQuickFlags flags) {
  // The new flags are stored before anything is derived from them. The XOR leaves those that
  // differ: going from {qfSolid} to {qfSolid, qfTransparent} gives {qfTransparent}, which a paint
  // list depends on.
  const TQuickFlags changed = std::exchange(FQuickFlags, flags) ^ flags;
  this->ControlStyle().Put(csQuickTransparent, Transparent());
  this->ControlStyle().Put(csOpaque, !Transparent());
  // A list built from flags that the control no longer has would paint it, or what lies beneath it, wrongly.
  if (!changed.HasAny(kFlagsInPaintList)) return;
  InvalidatePaintListOfParent(this);
  // A host stands in its parent's host's list and also keeps one for what is composed in it, so
  // both have to go.
  if (IsCompositionHost(this)) InvalidatePaintList(this);
}

template <class TBase>
void TQuickBase<TBase>::InvalidateControl() {
  // The list that holds the control is its parent's host's, also when the control is a host itself.
  InvalidatePaintListOfParent(this);
  InvalidateOutsideRect(this);
}

template <class TBase>
void TQuickBase<TBase>::VisibleChanged() {
  InvalidateControl();
  TBase::VisibleChanged();
}

// TQuickWindow

template <class TBase>
void TQuickWindow<TBase>::SetQuickFlags(TQuickFlags flags) {
  // The flags must be stored first, because the window style is worked out from them.
  TQuickBase<TBase>::SetQuickFlags(flags);
  UpdateWindowStyle();
}

template <class TBase>
void TQuickWindow<TBase>::Update() {
  // A composed control has its pixels painted by the host, so the host has to be brought up to
  // date. For a control that is its own host the base method is named outright, since
  // `host->Update()` would come back here without end.
  TWinControl* host = FindCompositionHost(this);
  host == this ? TBase::Update() : host->Update();
}

template <class TBase>
void TQuickWindow<TBase>::PaintWindow(HDC dc) {
  // The scope hands `Paint` a device context only, so `DIB()` is null during this call.
  if (!this->QuickCanvas() || this->QuickFlags().Has(qfNoOwnContent)) return;
  const TPaintScope scope(*this->QuickCanvas(), dc);
  this->Paint();
}

template <class TBase>
void TQuickWindow<TBase>::UpdateWindowStyle() {
  // Without a window there is nothing to change yet; `CreateWnd` calls this again once there is
  // one.
  const HWND window = this->WindowHandle();
  if (!window) return;
  // A host paints over the windows of its composed children.
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  const LONG wanted = IsCompositionHost(this) ? style & ~WS_CLIPCHILDREN : style | WS_CLIPCHILDREN;
  if (wanted != style) SetWindowLongW(window, GWL_STYLE, wanted);
  if (WantsTouchHitTesting()) RegisterForTouchHitTesting(window);
}

template <class TBase>
bool TQuickWindow<TBase>::WantsTouchHitTesting() const {
  // A container is asked even if it attracts no touch itself, because its windowless children have
  // no window through which the system could ask them.
  return this->ControlStyle().Has(csAcceptsControls) || this->QuickFlags().Has(qfTouchHitTest);
}

template <class TBase>
void TQuickWindow<TBase>::OfferTouchAreas(TTouchHitTest& test) {
  if (AttractsTouch(this)) test.Offer(this, GetLocalRect(this));
}

template <class TBase>
void TQuickWindow<TBase>::HandleMessage(TMessage& message) {
  // A case that breaks goes on to the base class; one that returns has dealt with the message, or
  // passes it on itself.
  switch (message.Msg) {
    case WM_PAINT:
      if (!this->QuickCanvas()) break;
      return PaintControlTree(this, reinterpret_cast<HDC>(message.WParam));
    case WM_ERASEBKGND:
      if (this->QuickFlags().Has(qfEraseBackground)) break;
      // A nonzero result tells the system that the background is done, so it isn't filled before
      // the control paints over it.
      message.Result = 1;
      return;
    case WM_SIZE:
      if (IsCompositionHost(this)) InvalidatePaintList(this);
      break;
    case WM_TOUCH: return WMTouch(message);
    case WM_TOUCHHITTESTING: return WMTouchHitTesting(message);
    case WM_GESTURENOTIFY: return WMGestureNotify(message);
  }
  TBase::HandleMessage(message);
}

template <class TBase>
void TQuickWindow<TBase>::WMTouch(TMessage& message) {
  // Handling a touch can run code that frees the control, and then the base class must not see the
  // message.
  const TWatch alive(this);
  TouchEngine().HandleTouchMessage(this, message);
  if (alive) TBase::HandleMessage(message);
}

template <class TBase>
void TQuickWindow<TBase>::WMTouchHitTesting(TMessage& message) {
  TTouchHitTest test(message.Data<TOUCH_HIT_TESTING_INPUT>());
  OfferTouchAreas(test);
  for (const TControl* child : this->GraphicControls()) test.OfferChild(child);
  message.Result = test.Answer();
}

template <class TBase>
void TQuickWindow<TBase>::WMGestureNotify(TMessage& message) {
  // Closing the menu may take this control along, so `alive` is tested before the answer is used.
  const TWatch alive(this);
  const bool blocked = MenuBlocksGestures(this);
  if (!alive) return;
  if (!blocked) return TBase::HandleMessage(message);
  // An entry with `dwID` 0 and GC_ALLGESTURES in `dwBlock` turns all gestures off. The base class
  // doesn't get the message, so it can't set up gestures of its own after that.
  GESTURECONFIG none{.dwID = 0, .dwWant = 0, .dwBlock = GC_ALLGESTURES};
  SystemServices.SetGestureConfig(this->WindowHandle(), 0, 1, &none, sizeof none);
}

template <class TBase>
void TQuickWindow<TBase>::CreateWnd() {
  // The handle exists only after the base call, and the style needs it.
  TBase::CreateWnd();
  UpdateWindowStyle();
  // Its moves without a window asked its host for no repaint, and the new window may have brought bounds of its own.
  if (FindCompositionHost(this) == this) return;
  InvalidatePaintList(this);
  if (this->Visible()) InvalidateOutsideRect(this);
}

template <class TBase>
void TQuickWindow<TBase>::AlignControls() {
  // Aligning may run code that frees the control. If it survives, one invalidation after the last
  // move covers all the children.
  const TWatch alive(this);
  const TBlockPaintListScope block(this);
  TBase::AlignControls();
  if (alive) InvalidatePaintList(this);
}

template <class TBase>
void TQuickWindow<TBase>::ControlListChanged(TControl* child, bool inserted) {
  // A new child takes over the metrics of a parent that has a toolkit canvas. A form put into the
  // parent is left with its own.
  if (inserted && this->QuickCanvas() && !dynamic_cast<TForm*>(child)) SetControlDispMetrics(child, this->Metrics());
  InvalidatePaintList(this);
  // A child that leaves uncovers its place as one that arrives covers it.
  if (child->Visible()) InvalidateOutsideRect(child);
  TBase::ControlListChanged(child, inserted);
}

template <class TBase>
void TQuickWindow<TBase>::ChildWindowChanged(TWinControl* child, const TRect& oldBounds) {
  InvalidatePaintList(this);
  // Only a child that is its own host needs the repaint of its old place below.
  if (FindCompositionHost(child) != child) return;
  // For what a window that paints itself has uncovered, the system asks windows that may leave painting to their host.
  InvalidateAreaInHost(this, oldBounds);
}

template <class TBase>
void TQuickWindow<TBase>::VisibleChanged() {
  // The inherited method sees to the list that holds this control; the one a host keeps itself is
  // dropped here.
  if (IsCompositionHost(this)) InvalidatePaintList(this);
  TQuickBase<TBase>::VisibleChanged();
}

// TQuickControl

template <class TBase>
void TQuickControl<TBase>::TFreeFont::operator()(TQuickFont* font) const {
  // Defined where `TQuickFont` is complete; the header only declares it, and a plain `unique_ptr`
  // could not delete it there.
  delete font;
}

template <class TBase>
TQuickFont& TQuickControl<TBase>::QuickFont() const {
  // The handler is attached after the font is made, so that making it doesn't count as a change
  // and turn `ParentFont` off.
  if (!FQuickFont) {
    FQuickFont.reset(TQuickFont::CreateForControl().release());
    FQuickFont->OnChange = Bind<&TQuickControl::QuickFontChanged>(const_cast<TQuickControl*>(this));
  }
  return *FQuickFont;
}

template <class TBase>
void TQuickControl<TBase>::SetQuickFont(const TQuickFont& font) {
  QuickFont().Assign(font);
  this->Invalidate();
}

template <class TBase>
void TQuickControl<TBase>::QuickFontChanged(TObject*) {
  // `FTakingParentQuickFont` tells a copy of the parent's font from a change made to this one;
  // without it, following the parent would end the following.
  if (!this->IsLoading() && !FTakingParentQuickFont) this->SetParentFont(false);
  this->FontChanged();
}

template <class TBase>
const TQuickFont* TQuickControl<TBase>::InheritedQuickFont() const {
  // `HasQuickFont` is asked before `QuickFont`, which would otherwise make a font for the parent
  // just by looking.
  const auto* parent = dynamic_cast<const TQuickWinControl*>(this->Parent());
  return this->ParentFont() && parent && parent->HasQuickFont() ? &parent->QuickFont() : nullptr;
}

template <class TBase>
void TQuickControl<TBase>::ParentFontChanged() {
  const TQuickFont* inherited = InheritedQuickFont();
  // A control that has not made its font stays without one. While loading, the copy is put off
  // until `Loaded`.
  if (!inherited || !FQuickFont || this->IsLoading()) return;
  const TScopedValue taking(FTakingParentQuickFont, true);
  FQuickFont->Assign(*inherited);
}

template <class TBase>
void TQuickControl<TBase>::Loaded() {
  TBase::Loaded();
  if (!FQuickFont) return;
  this->ParentFont() ? ParentFontChanged() : FQuickFont->FollowFont(&this->Font());
}

template <class TBase>
void TQuickControl<TBase>::ChangeScale(int multiplier, int divisor) {
  // A font taken from the parent is left alone, as its size comes from there. A height of 12
  // scaled by 144 / 96 becomes 18.
  if (FQuickFont && !this->ParentFont())
    FQuickFont->SetHeight(FQuickFont->Height() * float(multiplier) / float(divisor));
  TBase::ChangeScale(multiplier, divisor);
}

template <class TBase>
void TQuickControl<TBase>::ParentTabletOptionsChanged() {
  TBase::ParentTabletOptionsChanged();
  TTouchManager& touch = this->Touch();
  // The options are tested as they stand after the base class has dealt with the change.
  if (!touch.TabletOptions().Has(toFlickFallbackKeys)) return;
  touch.InteractiveGestures = {};
  touch.InteractiveGestureOptions.Exclude(igoParentPassthrough);
}

template <class TBase>
void TQuickControl<TBase>::SetShowDisabled(bool disabled) {
  if (disabled == ShowDisabled()) return;
  const TAnimCallback tick = Bind<&TQuickControl::FadeTick>(this);
  // The sign holds the direction and the size holds the amount. A fade turned back at 0.4 becomes
  // -0.4 and goes on from there without a jump.
  FFade = disabled ? DisabledAmount() : -DisabledAmount();
  // Without a clock no frame comes, so the fade then jumps to its end as for a control that cannot animate.
  if (!CannotAnimate(this) && RegisterAnimCallback(tick, true)) return;
  // A fade the other way may still be running, and its next tick would undo the jump.
  UnregisterAnimCallback(tick);
  FFade = disabled ? 1 : 0;
  ApplyFade();
}

template <class TBase>
void TQuickControl<TBase>::FadeTick() {
  // Each frame keeps a share of the distance left. With a factor of 0.5, 0.2 goes to 1 - 0.8 * 0.5
  // = 0.6, and on the way back -0.4 goes to -0.2.
  const float target = FFade >= 0 ? 1 : 0;
  FFade = target + float((FFade - target) * AnimDecayFactor(FFade >= 0 ? kFadeOutMs : kFadeInMs));
  // The decay only creeps towards its target, so it ends once the rest is worth no more than one
  // step of alpha.
  if (std::abs(FFade - target) <= 1 / kFadeDepth) {
    FFade = target;
    UnregisterAnimCallback(Bind<&TQuickControl::FadeTick>(this));
  }
  ApplyFade();
}

template <class TBase>
void TQuickControl<TBase>::ApplyFade() {
  // Half faded gives 256 - 78 = 178, and fully faded 100, so a disabled control stays visible.
  this->SetPaintAlpha(kOpaquePaintAlpha - Round(DisabledAmount() * kFadeDepth));
}

// The header holds no bodies for these members, so a further base needs a line here or it will not
// link.
template class TQuickBase<TControl>;
template class TQuickBase<TWinControl>;
template class TQuickBase<TForm>;
template class TQuickWindow<TWinControl>;
template class TQuickWindow<TForm>;
template class TQuickControl<TQuickBase<TControl>>;
template class TQuickControl<TQuickWindow<TWinControl>>;

}  // namespace evo
