// The modal loop of an open menu.

#pragma once

namespace evo {

class TMenuSession;

/// Takes the thread's messages until the session has ended. Keys and the mouse go to the menu; everything else, the
/// host's messages included, is dispatched. A request to quit closes the menu and is left for the host's loop.
void RunMenuLoop(TMenuSession& session);

}  // namespace evo
