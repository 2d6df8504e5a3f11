// Start-up and shut-down of the whole library.
//
// Both run under the loader lock, on whichever thread loads or frees the DLL. So no unit makes a window there, or waits
// for the user or for a thread to start or end: windows and timers are made on first use, by the user-interface thread.
// The DLLs that are loaded meanwhile must ask for no more than that themselves. When the process exits with the DLL
// still loaded, nothing is shut down.

#pragma once

namespace evo {

/// Starts every unit in order. When one throws, those already started are shut down and the exception goes on.
void StartUp();

/// Shuts the started units down in reverse order.
void ShutDown() noexcept;

}  // namespace evo
