// First-in-first-out queues on a ring of reusable nodes: any thread writes, and one thread reads without a lock.

#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

#include "classlib/CriticalSection.h"

namespace evo {

/// A node of the ring. A queue's item type derives from it and adds the payload.
struct TLFFIFOItem {
  virtual ~TLFFIFOItem() = default;

  TLFFIFOItem* Next = nullptr;
};

/// The ring and its reading end. The read position is the node consumed last, the write position the node written last;
/// the queue is empty when they meet. Writers stop short of the read position, so the node that the reader is looking
/// at is never overwritten. A full ring grows by one node, and never shrinks.
template <std::derived_from<TLFFIFOItem> TItem>
class TLFFIFO {
 public:
  /// A ring of `initialCount` nodes holds one unread item fewer before it grows.
  explicit TLFFIFO(int initialCount) : TLFFIFO() { BuildRing(initialCount); }
  ~TLFFIFO() { Clear(); }
  TLFFIFO(const TLFFIFO&) = delete;
  TLFFIFO& operator=(const TLFFIFO&) = delete;

  /// The oldest unread item, or null. It stays untouched until the next call. The reader's thread only.
  TItem* ReadNext() {
    TLFFIFOItem* const consumed = FReadPosition.load(std::memory_order_relaxed);
    if (consumed == FWritePosition.load(std::memory_order_acquire)) return nullptr;
    TLFFIFOItem* const next = consumed->Next;
    FReadPosition.store(next, std::memory_order_release);
    return static_cast<TItem*>(next);
  }

  /// Forgets every unread item. No writer may run meanwhile.
  void Reset() {
    FReadPosition = FAnchor;
    FWritePosition = FAnchor;
  }

  /// The nodes besides the anchor: how many unread items fit. No writer may run meanwhile.
  int Count() const { return FCount; }
  /// The Count at which the ring stops growing. No writer may run meanwhile.
  void SetMaxCount(int maxCount) { FMaxCount = maxCount; }

 protected:
  /// The node to fill next; null when the ring is full and may not grow. One writer at a time.
  TItem* NextWritable() {
    TLFFIFOItem* const written = FWritePosition.load(std::memory_order_relaxed);
    const bool isFull = written->Next == FReadPosition.load(std::memory_order_acquire);
    if (isFull && !GrowAfter(written)) return nullptr;
    return static_cast<TItem*>(written->Next);
  }

  /// Shows the reader the node that NextWritable answered.
  void Publish() {
    FWritePosition.store(FWritePosition.load(std::memory_order_relaxed)->Next, std::memory_order_release);
  }

 private:
  // Delegated to, so that the destructor frees a ring whose building ran out of memory.
  TLFFIFO() = default;

  void BuildRing(int nodeCount) {
    Clear();
    FAnchor = new TItem();
    FAnchor->Next = FAnchor;
    for (int built = 1; built < nodeCount; ++built) GrowAfter(FAnchor);
    Reset();
  }

  bool GrowAfter(TLFFIFOItem* node) {
    if (FCount >= FMaxCount) return false;
    TLFFIFOItem* const added = new TItem();
    added->Next = std::exchange(node->Next, added);
    ++FCount;
    return true;
  }

  void Clear() {
    for (; FCount > 0; --FCount) delete std::exchange(FAnchor->Next, FAnchor->Next->Next);
    delete std::exchange(FAnchor, nullptr);
  }

  TLFFIFOItem* FAnchor = nullptr;
  std::atomic<TLFFIFOItem*> FReadPosition = nullptr;
  std::atomic<TLFFIFOItem*> FWritePosition = nullptr;
  int FCount = 0;
  int FMaxCount = std::numeric_limits<int32_t>::max();
};

/// A queue for many writers, which take turns; the reader still takes no lock.
template <std::derived_from<TLFFIFOItem> TItem>
class TLFFIFO_MW : public TLFFIFO<TItem> {
 public:
  explicit TLFFIFO_MW(int initialCount) : TLFFIFO<TItem>(initialCount) {}

  /// The node to fill, with other writers shut out until EndWrite. Null when the ring is full and may not grow; then,
  /// as when growing throws, nothing is held and EndWrite must not follow.
  TItem* BeginWrite() {
    const TCriticalSectionLock whileLooking(FWriters);
    TItem* const node = this->NextWritable();
    if (node) FWriters.Enter();
    return node;
  }

  void EndWrite() {
    this->Publish();
    FWriters.Leave();
  }

 private:
  TCriticalSection FWriters;
};

struct TLFFIFOMsg : TLFFIFOItem {
  int32_t Msg = 0;
  int64_t Param = 0;
  void* Obj = nullptr;  ///< Never freed by the queue, not even when the message goes unread.
};

/// Carries messages from any thread to the user-interface thread.
class TLFMsgHandler_MW : public TLFFIFO_MW<TLFFIFOMsg> {
 public:
  explicit TLFMsgHandler_MW(int initialCount) : TLFFIFO_MW(initialCount) {}

  /// Any thread; the reader is never blocked. Null when the message was dropped. The node answered already belongs to
  /// the reader.
  TLFFIFOMsg* PostMsg(int32_t msg, int64_t param, void* obj) {
    TLFFIFOMsg* const node = BeginWrite();
    if (!node) return nullptr;
    node->Msg = msg;
    node->Param = param;
    node->Obj = obj;
    EndWrite();
    return node;
  }
};

}  // namespace evo
