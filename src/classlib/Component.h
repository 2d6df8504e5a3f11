// Components: objects in a tree of ownership. All of it belongs to the user-interface thread.
//
// C++ constructors and destructors do not reach overrides, so a component's life has two phases at either end:
//
//   Create<T>(owner)   the constructors, which set fields and defaults; then AfterConstruction, which may call virtuals
//   Free()             BeforeDestruction, while the object is still whole; then the destructors, which release fields
//
// An override of AfterConstruction calls the inherited one first, an override of BeforeDestruction calls it last.

#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "classlib/Event.h"
#include "classlib/Set.h"
#include "classlib/Watch.h"

namespace evo {

enum TComponentStateFlag : uint8_t { csLoading, csDestroying, csDesigning };
using TComponentState = TSet<TComponentStateFlag>;

enum TOperation : uint8_t { opInsert, opRemove };

class TComponent : public TObject {
 public:
  /// Called through `Create`. A component whose owner is loading is loading too.
  explicit TComponent(TComponent* owner);

  /// Destroys the component and all that it owns. Does nothing while that is already under way.
  void Free();

  TComponent* Owner() const { return FOwner; }
  const std::vector<TComponent*>& Components() const { return FComponents; }
  /// Takes a component over from its present owner, if it has one.
  void InsertComponent(TComponent* component);

  bool IsLoading() const { return FComponentState.Has(csLoading); }
  bool IsDestroying() const { return FComponentState.Has(csDestroying); }
  bool IsDesigning() const { return FComponentState.Has(csDesigning); }
  /// Marks the component and all that it owns as being laid out in a designer.
  void SetDesigning(bool designing);

  const std::wstring& Name() const { return FName; }
  void SetName(std::wstring name) { FName = std::move(name); }

  /// Free for the owner's use.
  intptr_t Tag() const { return FTag; }
  void SetTag(intptr_t tag) { FTag = tag; }

  /// From now on, each of the two gets `Notification(other, opRemove)` when the other is destroyed.
  /// Where all that is wanted is a pointer that turns null, `TWatch` is the simpler tool.
  void FreeNotification(TComponent* other);
  void RemoveFreeNotification(TComponent* other);

  /// Between the two calls a form's description builds its tree. `EndLoading` calls `Loaded` on every component
  /// created in between, in the order of creation, and last on this one.
  void BeginLoading() { FComponentState.Include(csLoading); }
  void EndLoading();

 protected:
  ~TComponent() override;

  virtual void AfterConstruction() {}
  /// `csDestroying` is set. This one sends the free notifications and frees the owned components.
  virtual void BeforeDestruction();
  /// All properties are set. An override calls the inherited one first, which clears `csLoading`.
  virtual void Loaded() { FComponentState.Exclude(csLoading); }
  virtual void Notification(TComponent* /*component*/, TOperation /*operation*/) {}

 private:
  template <class T, class... TArgs>
  friend T* Create(TArgs&&... args);

  void FinishConstruction();
  void MarkDestroying();
  void ReleaseRelations();

  TComponent* FOwner;
  std::vector<TComponent*> FComponents;
  std::vector<TComponent*> FFreeNotifies;
  std::wstring FName;
  intptr_t FTag = 0;
  TComponentState FComponentState;
  bool FFreeing = false;
};

/// Makes a component. It lives until its owner, or anybody else, calls `Free`.
template <class T, class... TArgs>
T* Create(TArgs&&... args) {
  T* component = new T(std::forward<TArgs>(args)...);
  static_cast<TComponent*>(component)->FinishConstruction();
  return component;
}

struct TFreeComponent {
  void operator()(TComponent* component) const { component->Free(); }
};

/// Holds a component that has no owner.
template <class T>
using TOwned = std::unique_ptr<T, TFreeComponent>;

template <class T, class... TArgs>
TOwned<T> CreateOwned(TArgs&&... args) {
  return TOwned<T>(Create<T>(nullptr, std::forward<TArgs>(args)...));
}

}  // namespace evo
