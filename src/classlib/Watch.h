// The root of the class tree, and pointers that learn of an object's end.

#pragma once

namespace evo {

class TObject;

namespace detail {

/// A link in the list of those who watch one object.
class TWatchLink {
 protected:
  constexpr TWatchLink() = default;
  ~TWatchLink() { Attach(nullptr); }
  void Attach(const TObject* object);

  const TObject* FObject = nullptr;

 private:
  friend TObject;
  TWatchLink* FNext = nullptr;
};

}  // namespace detail

/// What an event's sender is. Has an identity, so it is not copied.
class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() { ClearWatches(); }

 protected:
  void ClearWatches() {
    for (; FWatches; FWatches = FWatches->FNext) FWatches->FObject = nullptr;
  }

 private:
  friend detail::TWatchLink;
  mutable detail::TWatchLink* FWatches = nullptr;
};

inline void detail::TWatchLink::Attach(const TObject* object) {
  if (FObject) {
    TWatchLink** link = &FObject->FWatches;
    while (*link != this) link = &(*link)->FNext;
    *link = FNext;
  }
  FObject = object;
  if (object) {
    FNext = object->FWatches;
// The link leaves the list in its destructor, which GCC does not see for a watch on the stack.
#pragma GCC diagnostic push
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
    object->FWatches = this;
#pragma GCC diagnostic pop
  }
}

/// A pointer that turns null when its object is destroyed. It allocates nothing, and belongs to the object's thread.
///
///     const TWatch alive(this);
///     OnClick(this);
///     if (!alive) return;
template <class T>
class TWatch : private detail::TWatchLink {
 public:
  constexpr TWatch() = default;
  TWatch(T* object) { Attach(object); }
  TWatch(const TWatch& other) : TWatchLink() { Attach(other.FObject); }

  TWatch& operator=(const TWatch& other) {
    Attach(other.FObject);
    return *this;
  }
  TWatch& operator=(T* object) {
    Attach(object);
    return *this;
  }

  T* Get() const { return static_cast<T*>(const_cast<TObject*>(FObject)); }
  operator T*() const { return Get(); }
  T* operator->() const { return Get(); }
};

}  // namespace evo
