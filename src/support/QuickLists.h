// Lists of pointers that grow in steps, check no ranges, and can keep removed items for reuse, so that a list in steady
// use never allocates. In each of them T is the type pointed to.

#pragma once

#include <algorithm>
#include <memory>
#include <utility>

#include "support/MathTools.h"

namespace evo {

/// The array and the operations that all the lists share. With `keepOrder` a deletion moves the tail down; without it
/// the last item fills the hole.
template <class T>
class TCustomQuickList {
 public:
  virtual ~TCustomQuickList() = default;
  TCustomQuickList(const TCustomQuickList&) = delete;
  TCustomQuickList& operator=(const TCustomQuickList&) = delete;

  /// `capacity` must not be below Count.
  virtual void SetCapacity(int capacity) = 0;
  /// Raises the capacity, when it must, to exactly `count`.
  virtual void SetCount(int count) = 0;

  int Count() const { return FCount; }
  int Capacity() const { return FCapacity; }
  bool KeepOrder() const { return FKeepOrder; }
  bool IsEmpty() const { return FCount == 0; }

  T* GetItem(int index) const { return FItems[index]; }
  T* operator[](int index) const { return FItems[index]; }
  T* Last() const { return FItems[FCount - 1]; }
  T* const* begin() const { return FItems.get(); }
  T* const* end() const { return FItems.get() + FCount; }

  /// The first position of `item`, or -1.
  int IndexOf(const T* item) const {
    const auto found = std::find(begin(), end(), item);
    return found == end() ? -1 : static_cast<int>(found - begin());
  }

  void Delete(int index) { MoveToBack(index, --FCount); }

  /// Empties the list and gives its memory back.
  void Clear() {
    SetCount(0);
    SetCapacity(0);
  }

  void Grow() { SetCapacity(FCapacity + (FCapacity <= kLargestLinearCapacity ? kLinearStep : FCapacity / 4)); }

 protected:
  constexpr explicit TCustomQuickList(bool keepOrder) : FKeepOrder(keepOrder) {}

  void GrowIfFull() {
    if (FCount == FCapacity) Grow();
  }

  /// Keeps the entries that fit; new ones are null.
  void Reallocate(int capacity) {
    if (capacity == FCapacity) return;
    std::unique_ptr<T*[]> items =
        capacity > 0 ? std::make_unique_for_overwrite<T*[]>(static_cast<size_t>(capacity)) : nullptr;
    const int kept = std::min(capacity, FCapacity);
    std::copy_n(FItems.get(), kept, items.get());
    if (capacity > kept) ZeroBytes(items.get() + kept, static_cast<size_t>(capacity - kept) * sizeof(T*));
    FItems = std::move(items);
    FCapacity = capacity;
  }

  /// Takes the entry at `index` out, closes the hole, and leaves the entry at `back`.
  void MoveToBack(int index, int back) {
    T** const items = FItems.get();
    T* const removed = items[index];
    if (FKeepOrder) {
      std::copy(items + index + 1, items + back + 1, items + index);
    } else {
      items[index] = items[back];
    }
    items[back] = removed;
  }

  /// Counts the entry just past the end in, and moves it to `index`.
  void InsertNextAt(int index) {
    T** const items = FItems.get();
    T* const inserted = items[FCount];
    std::copy_backward(items + index, items + FCount, items + FCount + 1);
    items[index] = inserted;
    ++FCount;
  }

  std::unique_ptr<T*[]> FItems;
  int FCount = 0;
  int FCapacity = 0;

 private:
  static constexpr int kLinearStep = 16;
  static constexpr int kLargestLinearCapacity = 64;

  bool FKeepOrder;
};

/// A plain list of pointers; it owns nothing that they point to.
template <class T>
class TQuickList : public TCustomQuickList<T> {
 public:
  constexpr explicit TQuickList(bool keepOrder = true) : TCustomQuickList<T>(keepOrder) {}

  void SetCapacity(int capacity) override { this->Reallocate(capacity); }

  void SetCount(int count) override {
    if (count > this->FCapacity) SetCapacity(count);
    this->FCount = count;
  }

  void SetItem(int index, T* item) { this->FItems[index] = item; }

  void Add(T* item) { Insert(this->FCount, item); }

  void Insert(int index, T* item) {
    this->GrowIfFull();
    this->FItems[this->FCount] = item;
    this->InsertNextAt(index);
  }

  /// Deletes the first occurrence of `item` and answers where it was, or -1.
  int Remove(const T* item) {
    const int index = this->IndexOf(item);
    if (index >= 0) this->Delete(index);
    return index;
  }
};

/// A pool: the items below Used are in use, those from there to Count are parked for reuse. The list frees neither.
template <class T>
class TQuickGrowList : public TQuickList<T> {
 public:
  constexpr explicit TQuickGrowList(bool keepOrder = true) : TQuickList<T>(keepOrder) {}

  int Used() const { return FUsed; }

  /// All `count` items are in use afterwards.
  void SetCount(int count) override {
    TQuickList<T>::SetCount(count);
    FUsed = count;
  }

  /// Puts the first parked item back into use; null when none is parked.
  T* Reuse() { return FUsed < this->FCount ? this->FItems[FUsed++] : nullptr; }

  /// Makes a new item the last one in use.
  void Add(T* item) {
    TQuickList<T>::Insert(FUsed, item);
    ++FUsed;
  }

  /// Parks the item in use at `index`.
  void DeleteKeep(int index) { this->MoveToBack(index, --FUsed); }

  /// Parks `item` unless it is parked already. Answers where it was found, or -1.
  int RemoveKeep(const T* item) {
    const int index = this->IndexOf(item);
    if (index >= 0 && index < FUsed) DeleteKeep(index);
    return index;
  }

 private:
  // These know nothing of the parked items.
  using TQuickList<T>::Delete;
  using TQuickList<T>::Insert;
  using TQuickList<T>::Remove;

  int FUsed = 0;
};

/// A list that owns its items. A deleted one is parked past the end, and Add or Insert hands it out again with its old
/// contents; it is freed only when the capacity shrinks below it. An item never moves in memory.
template <class T>
class TBufList : public TCustomQuickList<T> {
 public:
  static constexpr int ItemSize = sizeof(T);

  constexpr explicit TBufList(bool keepOrder = true) : TCustomQuickList<T>(keepOrder) {}
  ~TBufList() override { TBufList::SetCapacity(0); }

  void SetCapacity(int capacity) override {
    for (int index = capacity; index < this->FCapacity; ++index) delete std::exchange(this->FItems[index], nullptr);
    this->Reallocate(capacity);
  }

  void SetCount(int count) override {
    if (count > this->FCapacity) SetCapacity(count);
    for (int index = this->FCount; index < count; ++index) NeedBufferAt(index);
    this->FCount = count;
  }

  T* Add() { return Insert(this->FCount); }

  T* Insert(int index) {
    this->GrowIfFull();
    NeedBufferAt(this->FCount);
    this->InsertNextAt(index);
    return this->FItems[index];
  }

 private:
  static T* NewBuffer() { return new T(); }

  void NeedBufferAt(int index) {
    if (!this->FItems[index]) this->FItems[index] = NewBuffer();
  }
};

}  // namespace evo
