// TControl: its life, its properties and what it takes over from its parent.

#include "classlib/Control.h"

#include "classlib/Colors.h"
#include "classlib/Controls/MouseTracker.h"
#include "classlib/CustomControl.h"
#include "classlib/Exceptions.h"
#include "classlib/Menus.h"
#include "classlib/ScopeExit.h"

namespace evo {

TControl::TControl(TComponent* owner) : TComponent(owner), FFont(std::make_unique<TFont>()), FColor(clWindow) {
  FFont->OnChange = Bind<&TControl::OwnFontChanged>(this);
}

// There is a parent left only when a constructor or a BeforeDestruction has thrown.
TControl::~TControl() {
  if (FParent) FParent->Unlist(this);
}

void TControl::BeforeDestruction() {
  TMouseTracker::Withdraw(*this);
  SetParent(nullptr);
  TComponent::BeforeDestruction();
}

void TControl::Loaded() {
  TComponent::Loaded();
  FollowParent();
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == FParent) return;
  if (AsWinControl() && AsWinControl()->ContainsControl(parent)) {
    throw EInvalidOperation("A control cannot lie inside itself");
  }
  const TWatch alive(this);
  if (FParent) FParent->RemoveControl(this);
  if (alive && parent) parent->InsertControl(this);
}

void TControl::FollowParent() {
  if (!FParent || IsLoading()) return;
  ParentColorChanged(FParent->Color());
  NotifyParentFontChanged();
  ParentTabletOptionsChanged();
}

void TControl::SetZOrder(bool topMost) {
  if (FParent) FParent->SetChildOrder(this, topMost ? FParent->ControlCount() : 0);
}

TPoint TControl::ClientOrigin() const { return FBounds.TopLeft() + (FParent ? FParent->ClientOrigin() : TPoint{}); }

// Properties

void TControl::SetVisible(bool visible) {
  if (std::exchange(FVisible, visible) == visible) return;
  const TWatch alive(this);
  if (!visible) TMouseTracker::Withdraw(*this);
  if (alive) VisibleChanged();
  if (alive) RequestAlign();
}

void TControl::VisibleChanged() { InvalidateControl(); }

void TControl::SetEnabled(bool enabled) {
  if (std::exchange(FEnabled, enabled) == enabled) return;
  const TWatch alive(this);
  if (!enabled) TMouseTracker::Withdraw(*this);
  if (alive) EnabledChanged();
}

void TControl::SetCaption(std::wstring_view caption) {
  if (caption == FCaption) return;
  FCaption = caption;
  TextChanged();
}

void TControl::SetColor(TColor color) {
  FParentColor = false;
  StoreColor(color);
}

void TControl::StoreColor(TColor color) {
  if (std::exchange(FColor, color) != color) ColorChanged();
}

void TControl::SetParentColor(bool follow) {
  if (std::exchange(FParentColor, follow) != follow && FParent && !IsLoading()) ParentColorChanged(FParent->Color());
}

void TControl::ParentColorChanged(TColor parentColor) {
  if (FParentColor) StoreColor(parentColor);
}

void TControl::OwnFontChanged(TObject*) {
  if (!FTakingParentFont) FParentFont = false;
  FontChanged();
}

void TControl::SetParentFont(bool follow) {
  if (std::exchange(FParentFont, follow) != follow && follow) NotifyParentFontChanged();
}

void TControl::NotifyParentFontChanged() {
  if (!FParent || IsLoading() || FTakingParentFont) return;
  const TScopedValue taking(FTakingParentFont, true);
  ParentFontChanged();
}

void TControl::ParentFontChanged() {
  if (!FParentFont || !FParent) return;
  const TScopedValue taking(FTakingParentFont, true);
  FFont->Assign(FParent->Font());
}

bool TControl::ShowHint() const { return FParentShowHint && FParent ? FParent->ShowHint() : FShowHint; }

void TControl::SetShowHint(bool show) {
  FShowHint = show;
  FParentShowHint = false;
}

void TControl::SetParentShowHint(bool follow) { FParentShowHint = follow; }

void TControl::SetCursor(TCursor cursor) {
  if (std::exchange(FCursor, cursor) != cursor) CursorChanged();
}

void TControl::CursorChanged() {
  if (!IsLoading()) TMouseTracker::RefreshCursor();
}

TPopupMenu* TControl::PopupMenu() const { return static_cast<TPopupMenu*>(FPopupMenu.Get()); }

void TControl::SetPopupMenu(TPopupMenu* menu) { FPopupMenu = menu; }

// Painting

void TControl::Invalidate() {
  if (FVisible) InvalidateControl();
}

void TControl::InvalidateControl() {
  if (!FParent || !FParent->HandleAllocated()) return;
  RECT area = ToRECT(GetRect_Outside());
  OffsetRect(&area, Left(), Top());
  InvalidateRect(FParent->Handle(), &area, TRUE);
}

void TControl::Repaint() {
  Invalidate();
  Update();
}

void TControl::Update() {
  if (FParent) FParent->Update();
}

TRect TControl::GetRect_Opacity() const {
  return FControlStyle.Has(csOpaque) && FPaintAlpha >= kOpaquePaintAlpha ? TRect{0, 0, Width(), Height()} : TRect{};
}

}  // namespace evo
