// Small Windows routines that the toolkit uses throughout. All of them belong to the user-interface thread.

#pragma once

#include <string_view>

#include "classlib/Input.h"
#include "classlib/Win32.h"

namespace evo {

class TControl;
class TForm;
class TWinControl;

void InitWinTools();
/// The file stem of the user-interface font: "segoeui" where that is installed, else "arial".
std::wstring_view UIFontFileName();

/// As of the message being handled.
bool IsKeyDown(int virtualKey);
inline bool IsTouchShift(TShiftState shift) { return shift.Has(ssTouch); }

/// The screen point of the last menu click.
TPoint LastClickPoint();
void SetLastClickPoint(int x, int y);

/// Hands a pressed button on: `from` sees it released at (x, y) of its client area, and `to`, if there is one, sees it
/// pressed at the same place on the screen.
void TransferMouseDown(TWinControl* from, TControl* to, TMouseButton button, TShiftState shift, int x, int y);
/// A move to where the cursor is, with no button or key down.
void SendMouseMoveAtCursor(TControl* control);
/// Makes the system look again at what lies under the cursor.
void RefreshCursorPos();

/// Drops the first queued message of that range for the window. A waiting WM_QUIT is kept.
void RemovePendingMessage(UINT first, UINT last, HWND window);
void RemovePendingMouseMove(HWND window);
/// Dispatches at most `count` waiting paint messages, and nothing else.
void PumpPaintMessages(int count);

/// The system's setting that animates minimising and restoring. A change is not written to the user's profile.
bool GetMinimizeAnimation();
void SetMinimizeAnimation(bool animate);

/// Between the two a visible control is not drawn; the second redraws it with the RDW_ flags given.
void BeginNoRedraw(TWinControl* control);
void EndNoRedraw(TWinControl* control, UINT redrawFlags);

/// Has the system measure the client area of the control's window anew, if there is one.
void RefreshWindowFrame(const TWinControl* control);

/// The control itself if it is a form, else the nearest form around it, else null.
TForm* FindParentForm(TControl* control);

}  // namespace evo
