// Start-up and shut-down of the whole library.

#pragma once

namespace evo {

/// Starts every unit in order. When one throws, those already started are shut down and the exception goes on.
void StartUp();

/// Shuts the started units down in reverse order.
void ShutDown() noexcept;

}  // namespace evo
