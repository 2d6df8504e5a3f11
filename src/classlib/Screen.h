// The desktop: its monitors, our table of cursors, and which of our forms and controls is active.

#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "classlib/Handles.h"
#include "classlib/Input.h"
#include "classlib/SystemServices.h"
#include "classlib/Watch.h"

namespace evo {

class TForm;
class TWinControl;

class TScreen {
 public:
  /// Never empty; the primary monitor comes first.
  std::vector<TMonitor> Monitors() const;
  /// The monitor that holds the point, or most of the rectangle; else the nearest.
  TMonitor MonitorFromPoint(TPoint point) const;
  TMonitor MonitorFromRect(const TRect& rect) const;
  /// The box around all monitors.
  TRect DesktopRect() const;
  int DesktopHeight() const { return DesktopRect().Height(); }
  /// Of the primary monitor.
  TRect WorkAreaRect() const { return Monitors().front().WorkareaRect; }
  int PixelsPerInch() const { return SystemServices.ScreenPPI(); }

  /// Whether a font family of that name is installed.
  bool HasFont(std::wstring_view family) const;

  /// The cursor registered under the id, else the system's for it, else the default one.
  HCURSOR Cursors(TCursor id) const;
  /// The table owns the cursor, and destroys the one it replaces. Null drops the entry. Only our own windows use the
  /// table: the system's cursors, and so the host's, stay as they are.
  void SetCursors(TCursor id, HCURSOR cursor);
  /// Unless it is `crDefault`, it shows over all our controls in place of theirs.
  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor cursor);

  /// The control that has the keyboard focus, if it is ours.
  TWinControl* ActiveControl() const;
  /// The active window, if it is a form of ours; else the form around the focused control.
  TForm* ActiveForm() const;

 private:
  friend void FinalizeScreen();

  std::map<TCursor, TUniqueHandle<HCURSOR, &DestroyCursor>> FCursors;
  TCursor FCursor = crDefault;
};

TScreen& Screen();

/// Destroys the registered cursors.
void FinalizeScreen();

}  // namespace evo
