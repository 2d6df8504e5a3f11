// A re-entrant lock, and the guard that holds it for a scope.

#pragma once

#include <cstddef>

namespace evo {

/// The thread that holds the section may enter it again; each Enter needs its Leave.
class TCriticalSection {
 public:
  TCriticalSection();
  ~TCriticalSection();
  TCriticalSection(const TCriticalSection&) = delete;
  TCriticalSection& operator=(const TCriticalSection&) = delete;

  void Enter();
  /// Enters unless another thread holds the section, and answers whether it did.
  bool TryEnter();
  void Leave();

 private:
  // The system's lock lives in place, so that this header needs none of the system's.
  alignas(void*) std::byte FSystemLock[40];
};

class [[nodiscard]] TCriticalSectionLock {
 public:
  explicit TCriticalSectionLock(TCriticalSection& section) : FSection(section) { FSection.Enter(); }
  ~TCriticalSectionLock() { FSection.Leave(); }
  TCriticalSectionLock(const TCriticalSectionLock&) = delete;
  TCriticalSectionLock& operator=(const TCriticalSectionLock&) = delete;

 private:
  TCriticalSection& FSection;
};

}  // namespace evo
