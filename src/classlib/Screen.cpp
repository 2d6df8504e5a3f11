/*
 * Answers for the whole program which monitors, fonts and cursors there are and which control or
 * form is active, through one shared object. Monitor lookups score each monitor against a
 * rectangle and take the best. A cursor id is sought among the registered cursors, then the
 * system's, and falls back to the default.
 */
#include "classlib/Screen.h"

#include <algorithm>
#include <iterator>

#include "classlib/Controls/MouseTracker.h"
#include "classlib/Form.h"

namespace evo {
namespace {

struct TSystemCursor {
  TCursor Id;
  const wchar_t* Resource;
};

HCURSOR LoadSystemCursor(TCursor id) {
  const TSystemCursor cursors[] = {
      {crArrow, IDC_ARROW},    {crCross, IDC_CROSS},
      {crIBeam, IDC_IBEAM},    {crSizeNESW, IDC_SIZENESW},
      {crSizeNS, IDC_SIZENS},  {crSizeNWSE, IDC_SIZENWSE},
      {crSizeWE, IDC_SIZEWE},  {crUpArrow, IDC_UPARROW},
      {crHourGlass, IDC_WAIT}, {crNoDrop, IDC_NO},
      {crHSplit, IDC_SIZEWE},  {crVSplit, IDC_SIZENS},
      {crSQLWait, IDC_WAIT},   {crNo, IDC_NO},
      {crHelp, IDC_HELP},      {crAppStart, IDC_APPSTARTING},
      {crHandPoint, IDC_HAND}, {crSizeAll, IDC_SIZEALL},
      {crDefault, IDC_ARROW},
  };
  const auto cursor = std::ranges::find(cursors, id, &TSystemCursor::Id);
  return cursor == std::end(cursors) ? nullptr : LoadCursorW(nullptr, cursor->Resource);
}

/// The area that the two share or, when they lie apart, the square of their distance as a negative number.
double Nearness(const TRect& a, const TRect& b) {
  // A negative result is a gap: spans 0 to 100 and 130 to 200 give 100 - 130 = -30. Doubles keep
  // far-apart coordinates from overflowing.
  const double sharedWidth = double(std::min(a.Right, b.Right)) - std::max(a.Left, b.Left);
  const double sharedHeight = double(std::min(a.Bottom, b.Bottom)) - std::max(a.Top, b.Top);
  if (sharedWidth > 0 && sharedHeight > 0) return sharedWidth * sharedHeight;
  const double gapX = std::min(sharedWidth, 0.0);
  const double gapY = std::min(sharedHeight, 0.0);
  // Gaps of 30 and 40 give -2500, so a nearer monitor scores higher and any overlap beats them
  // all.
  return -(gapX * gapX + gapY * gapY);
}

}  // namespace

std::vector<TMonitor> TScreen::Monitors() const {
  std::vector<TMonitor> monitors = SystemServices.Monitors();
  // `MonitorFromRect` needs at least one monitor, as the maximum of an empty range is undefined.
  if (monitors.empty()) {
    const TRect screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    monitors.push_back({nullptr, screen, screen});
  }
  return monitors;
}

// One pixel of area lets the monitor that holds the point score above one that merely touches it.
TMonitor TScreen::MonitorFromPoint(TPoint point) const { return MonitorFromRect(Bounds(point.X, point.Y, 1, 1)); }

TMonitor TScreen::MonitorFromRect(const TRect& rect) const {
  return std::ranges::max(Monitors(), {}, [&](const TMonitor& monitor) { return Nearness(monitor.BoundsRect, rect); });
}

TRect TScreen::DesktopRect() const {
  // UnionRect ignores empty rectangles, so this start value does not pull the origin into the
  // result.
  RECT desktop{};
  for (const TMonitor& monitor : Monitors()) {
    const RECT bounds = ToRECT(monitor.BoundsRect);
    UnionRect(&desktop, &desktop, &bounds);
  }
  return ToRect(desktop);
}

bool TScreen::HasFont(std::wstring_view family) const {
  // LF_FACESIZE includes the terminator, which the zeroed structure supplies. An empty name would
  // enumerate every family.
  if (family.empty() || family.size() >= LF_FACESIZE) return false;
  LOGFONTW query{.lfCharSet = DEFAULT_CHARSET};
  family.copy(query.lfFaceName, family.size());
  bool found = false;
  const auto note = [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM context) {
    *reinterpret_cast<bool*>(context) = true;
    // Ends the enumeration, as one match is enough.
    return 0;
  };
  EnumFontFamiliesExW(TClientDC(), &query, note, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

HCURSOR TScreen::Cursors(TCursor id) const {
  if (id == crNone) return nullptr;
  if (const auto own = FCursors.find(id); own != FCursors.end()) return own->second.get();
  const HCURSOR system = LoadSystemCursor(id);
  // The default is not looked up again for itself, which would recurse without end if it failed to
  // load.
  return system || id == crDefault ? system : Cursors(crDefault);
}

void TScreen::SetCursors(TCursor id, HCURSOR cursor) {
  // `old` keeps the previous cursor alive until the function returns, after the replacement is on
  // display. A null `cursor` just removes the entry.
  const auto old = FCursors.extract(id);
  if (cursor) FCursors[id].reset(cursor);
  // The cursor that is showing cannot be destroyed.
  if (old && old.mapped().get() == GetCursor()) ::SetCursor(Cursors(id));
}

void TScreen::SetCursor(TCursor cursor) {
  if (std::exchange(FCursor, cursor) != cursor) TMouseTracker::RefreshCursor();
}

TWinControl* TScreen::ActiveControl() const { return FindControl(GetFocus()); }

TForm* TScreen::ActiveForm() const {
  TWinControl* active = FindControl(GetActiveWindow());
  // When the active window is not one of the library's controls, the focused control leads to the
  // form instead.
  return GetParentForm(active ? active : ActiveControl());
}

TScreen& Screen() {
  static TScreen screen;
  return screen;
}

// Removing the entries through `SetCursors` takes a registered cursor off display before it is
// destroyed.
void FinalizeScreen() {
  TScreen& screen = Screen();
  while (!screen.FCursors.empty()) screen.SetCursors(screen.FCursors.begin()->first, nullptr);
  screen.FCursor = crDefault;
}

}  // namespace evo
