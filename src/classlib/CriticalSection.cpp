#include "classlib/CriticalSection.h"

#include <memory>
#include <new>

#ifdef _WIN32
#include "classlib/Win32.h"
#else
#include <mutex>
#endif

namespace evo {
namespace {

#ifdef _WIN32
class TSystemLock {
 public:
  TSystemLock() { InitializeCriticalSectionAndSpinCount(&FSection, kSpinCount); }
  ~TSystemLock() { DeleteCriticalSection(&FSection); }
  void lock() { EnterCriticalSection(&FSection); }
  bool try_lock() { return TryEnterCriticalSection(&FSection); }
  void unlock() { LeaveCriticalSection(&FSection); }

 private:
  // Most sections are held for a few stores: a short spin spares the audio thread a trip through the scheduler.
  static constexpr DWORD kSpinCount = 1000;
  CRITICAL_SECTION FSection;
};
#else
using TSystemLock = std::recursive_mutex;
#endif

TSystemLock* LockIn(std::byte* storage) { return std::launder(reinterpret_cast<TSystemLock*>(storage)); }

}  // namespace

TCriticalSection::TCriticalSection() {
  static_assert(sizeof(TSystemLock) <= sizeof(FSystemLock) && alignof(TSystemLock) <= alignof(TCriticalSection));
  std::construct_at(reinterpret_cast<TSystemLock*>(FSystemLock));
}

TCriticalSection::~TCriticalSection() { std::destroy_at(LockIn(FSystemLock)); }

void TCriticalSection::Enter() { LockIn(FSystemLock)->lock(); }

bool TCriticalSection::TryEnter() { return LockIn(FSystemLock)->try_lock(); }

void TCriticalSection::Leave() { LockIn(FSystemLock)->unlock(); }

}  // namespace evo
