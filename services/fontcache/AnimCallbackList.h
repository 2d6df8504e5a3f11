// The callbacks of an animation clock, in a list that they may change or destroy while it calls them.

#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "classlib/Watch.h"
#include "services/include/SharedAnimClock.h"

namespace evo {

class TAnimCallbackList : public TObject {
 public:
  int Count() const { return static_cast<int>(FEntries.size()); }

  TAnimRegistration Add(const TAnimMethod& method) {
    if (!method.Code) return arRefused;
    if (std::ranges::find(FEntries, method, &TEntry::Method) != FEntries.end()) return arAlreadyRegistered;
    FEntries.push_back({method, ++FLastSerial});
    return arRegistered;
  }

  bool Remove(const TAnimMethod& method) {
    return std::erase_if(FEntries, [&](const TEntry& entry) { return entry.Method == method; }) > 0;
  }

  bool RemoveAllOf(const void* object) {
    return std::erase_if(FEntries, [=](const TEntry& entry) { return entry.Method.Object == object; }) > 0;
  }

  /// Calls those that are registered now, and still are when their turn comes. One that is running already, in a modal
  /// loop of its own, is passed over.
  void CallAll(auto call) {
    const TWatch alive(this);
    const uint64_t last = FLastSerial;
    for (TEntry* entry = FirstFrom(0); entry && entry->Serial <= last;) {
      const TEntry current = *entry;
      if (!current.IsRunning) {
        entry->IsRunning = true;
        call(&current.Method);
        if (!alive) return;
        if (TEntry* const same = FirstFrom(current.Serial); same && same->Serial == current.Serial)
          same->IsRunning = false;
      }
      entry = FirstFrom(current.Serial + 1);
    }
  }

 private:
  /// A call may move any entry, so the walk keeps its place by serial number.
  struct TEntry {
    TAnimMethod Method;
    uint64_t Serial = 0;
    bool IsRunning = false;
  };

  TEntry* FirstFrom(uint64_t serial) {
    const auto found = std::ranges::lower_bound(FEntries, serial, {}, &TEntry::Serial);
    return found == FEntries.end() ? nullptr : &*found;
  }

  std::vector<TEntry> FEntries;
  uint64_t FLastSerial = 0;
};

}  // namespace evo
