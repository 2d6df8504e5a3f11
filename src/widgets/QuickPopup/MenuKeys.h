// An open menu's answers to the keyboard, and to the host's navigation codes, which stand for keys.

#pragma once

#include "classlib/Win32.h"

namespace evo {

class TMenuSession;

/// Takes any key message; none goes further.
void HandleMenuKeyMessage(TMenuSession& session, const MSG& message);

/// Moves the top window's highlight over selectable rows: down for a positive count, up for a negative one.
void StepMenuHighlight(TMenuSession& session, int steps);

/// Answers whether the code is one that menus know.
bool NavigateMenu(TMenuSession& session, int code, int value);

}  // namespace evo
