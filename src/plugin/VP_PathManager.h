// The host's path manager.

#pragma once

namespace evo {

/// Holds the host's object, which stays the host's. This plug-in reads no files, so it asks nothing of it.
struct TPathManagerWrapper {
  void* HostObject = nullptr;
};

}  // namespace evo
