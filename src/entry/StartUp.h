// Start-up and shut-down of the whole library.
//
// Both run under the loader lock, on whichever thread loads or frees the DLL. So a unit's start-up makes no window and
// no thread, and its shut-down waits for none to start or end: such things are made on first use, by the user-interface
// thread. When the process exits with the DLL still loaded, nothing is shut down.

#pragma once

namespace evo {

/// Starts every unit in order. When one throws, those already started are shut down and the exception goes on.
void StartUp();

/// Shuts the started units down in reverse order.
void ShutDown() noexcept;

}  // namespace evo
