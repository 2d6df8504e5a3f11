// Opening a button's menu. The menu's loop dispatches the host's messages, so the button and the menu may both be gone
// when it returns.

#include <algorithm>

#include "classlib/ScopeExit.h"
#include "toolkit/ControlTools.h"
#include "widgets/MyTransBtn/CustomQuickBtn.h"
#include "widgets/QuickPopup.h"

namespace evo {
namespace {

/// Squares the corners that face the menu, except those whose shape joins the button to a neighbour.
TBtnCorners FlattenedToward(TPopupAlign align, TBtnCorners corners) {
  const auto flatten = [&](TPathCornerIndex first, TPathCornerIndex second) {
    for (const TPathCornerIndex index : {first, second})
      if (corners[index] != BC_Bulge_H && corners[index] != BC_Arrow_Out_H) corners[index] = BC_Square;
  };
  if (align == Popup_Right) flatten(pcTopRight, pcBottomRight);
  if (align == Popup_Bottom) flatten(pcBottomLeft, pcBottomRight);
  if (align == Popup_Top) flatten(pcTopLeft, pcTopRight);
  return corners;
}

/// Stands in for a menu's `OnOpenWindow` to give its windows a button's colours.
struct TOwnLook {
  void operator()(TObject* sender, TQuickPopupMenuWindow& window) const {
    float hue, lightness, saturation;
    ColorToHLS(ColorBrighten(FontColor, -48), hue, lightness, saturation);
    const TColor highlight = HLSToColor(hue, lightness, std::min(2 * saturation, 1.0f));
    window.Look().SetColorsFromBase(ColorBrighten(Color, 128), highlight);
    if (Faded) window.Look().FadeColors(160);
    Previous(sender, window);
  }

  TColor Color;
  TColor FontColor;
  bool Faded;
  TOnOpenWindow Previous;
};

}  // namespace

void TCustomQuickBtn::ShowPopup(TPopupPlace place) {
  if ((!PopupMenu() && !BeforePopup) || CloseActiveQuickMenu()) return;
  if (place == ppAtButton) return MouseDown(mbLeft, {ssLeft}, 0, 0);

  const TWatch alive(this);
  const TPoint cursor = CursorPos();
  TPoint point = ScreenToClient(cursor);
  BeforePopup(this, point);
  if (alive) PopupMenuAt(PopupMenu(), cursor, mbLeft);
}

void TCustomQuickBtn::OpenPopup(const TPopupRequest& request) {
  if (CloseActiveQuickMenu()) return;
  const TWatch alive(this);
  const TBtnCorners corners = FCorners;
  const bool wasDown = FDown;
  const bool followedPointer = FFXWhen == FX_OnOver;
  const TFXBlink blink = FFXBlink;
  const TScopeExit restore([&] {
    if (!alive) return;
    if (followedPointer) {
      FFXWhen = FX_OnOver;
      FFXBlink = blink;
      FHot = false;
      StartEffect(false);
    }
    if (FOptions.Has(tbFlatCornersOnPopup)) SetCorners(corners);
    SetDown(wasDown);
    if (alive) TrackPointer();
  });

  if (FOptions.Has(tbFlatCornersOnPopup)) SetCorners(FlattenedToward(request.Align, corners));
  if (followedPointer) {
    // The effect stays up while the pointer is away in the menu.
    FFXWhen = FX_OnPress;
    FFXBlink = FX_NoBlink;
    StartEffect(true);
  }
  if (!FOptions2.Has(tbKeepStateOnPopup)) SetDown(true);
  if (alive) RunPopup(request);
}

void TCustomQuickBtn::RunPopup(const TPopupRequest& request) {
  const auto menu = [&] { return request.Menu ? request.Menu : PopupMenu(); };
  const TInnerSpan span = UsableSpan(seBottomEdge);
  int& minWidth = DefaultMenuProp().MinWidth;
  const TScopedValue widened(minWidth, request.AsWideAsButton ? Round(span.End - span.Start) : minWidth);

  const TWatch alive(this);
  TPoint point = PopupPoint(request.Align, menu());
  BeforePopup(this, point);
  // The menu takes the alignment that its point was found for, which a combo box chooses apart from its own.
  if (alive) RunMenu(menu(), ClientToScreen(point), FPopupButton, request.Align);
}

/// The straight part of an edge, which a menu lines up with.
TInnerSpan TCustomQuickBtn::UsableSpan(TSpanEdge edge) const {
  if (FStyle > FS_VectorTransparent) return FrameShape(GetLocalRect(this)).GetInnerSpan(edge);
  const int inset = BorderWidth() - 1;
  return {float(inset), float((edge == seBottomEdge ? Width() : Height()) - inset)};
}

TPoint TCustomQuickBtn::PopupPoint(TPopupAlign align, const TPopupMenu* menu) const {
  const int border = BorderWidth();
  if (align == Popup_Right) return {Width() - border, Round(UsableSpan(seRightEdge).Start)};
  const int y = align == Popup_Top ? border : Height() - border;
  switch (menu ? menu->Alignment() : paLeft) {
    case paRight: return {Width() - 1, y};
    case paCenter: return {Width() / 2, y};
    default: return {Round(UsableSpan(seBottomEdge).Start), y};
  }
}

void TCustomQuickBtn::PopupMenuAt(TPopupMenu* menu, TPoint screenPos, TMouseButton button) {
  RunMenu(menu, screenPos, button, FPopupAlign);
}

void TCustomQuickBtn::RunMenu(TPopupMenu* menu, TPoint screenPos, TMouseButton button, TPopupAlign align) {
  if (!menu) return;
  auto* const quickMenu = dynamic_cast<TQuickPopupMenu*>(menu);
  const bool ownLook = quickMenu && FOptions.Has(tbOwnPopupProp);
  const TOwnLook look{FShade.Color, FontColor(), ShowDisabled(), ownLook ? quickMenu->OnOpenWindow : nullptr};
  const TScopeExit restore([&, alive = TWatch(menu), trackButton = menu->TrackButton()] {
    if (!alive) return;
    menu->SetTrackButton(trackButton);
    if (ownLook) quickMenu->OnOpenWindow = look.Previous;
  });

  if (quickMenu) quickMenu->SetPopupAlign(align);
  if (ownLook) quickMenu->OnOpenWindow = look;
  menu->SetPopupComponent(this);
  // The caller names the button that opens the menu, which need not be `PopupButton`.
  menu->SetTrackButton(button == mbLeft ? tbLeftButton : tbRightButton);
  menu->Popup(screenPos.X, screenPos.Y);
}

/// The menu has kept the mouse to itself: finds the control that it is over now.
void TCustomQuickBtn::TrackPointer() {
  if (!Parent() || !Parent()->HandleAllocated()) return;
  const TWatch alive(this);
  Parent()->Perform(WM_MOUSEMOVE, 0, PointToLParam(Parent()->ScreenToClient(CursorPos())));
  if (alive) RefreshHot();
}

}  // namespace evo
