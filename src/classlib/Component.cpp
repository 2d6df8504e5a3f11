#include "classlib/Component.h"

#include <algorithm>

#include "classlib/Exceptions.h"

namespace evo {

TComponent::TComponent(TComponent* owner) : FOwner(owner) {
  if (!owner) return;
  owner->FComponents.push_back(this);
  FComponentState = owner->FComponentState & TComponentState{csLoading, csDesigning};
}

// There are relations left only when a constructor or a BeforeDestruction has thrown.
TComponent::~TComponent() { ReleaseRelations(); }

void TComponent::FinishConstruction() {
  try {
    AfterConstruction();
  } catch (...) {
    Free();
    throw;
  }
}

void TComponent::Free() {
  if (std::exchange(FFreeing, true)) return;
  MarkDestroying();
  Guarded([this] { BeforeDestruction(); });
  ClearWatches();
  delete this;
}

void TComponent::InsertComponent(TComponent* component) {
  FComponents.reserve(FComponents.size() + 1);
  if (component->FOwner) std::erase(component->FOwner->FComponents, component);
  component->FOwner = this;
  FComponents.push_back(component);
}

void TComponent::MarkDestroying() {
  FComponentState.Include(csDestroying);
  for (TComponent* component : FComponents) component->MarkDestroying();
}

void TComponent::BeforeDestruction() { ReleaseRelations(); }

void TComponent::ReleaseRelations() {
  while (!FFreeNotifies.empty()) {
    TComponent* other = FFreeNotifies.back();
    RemoveFreeNotification(other);
    Guarded([&] { other->Notification(this, opRemove); });
  }
  while (!FComponents.empty()) {
    TComponent* component = FComponents.back();
    // One that is in the middle of its own Free further up the stack is only disowned.
    if (component->FFreeing) {
      FComponents.pop_back();
      component->FOwner = nullptr;
    } else {
      component->Free();
    }
  }
  if (FOwner) std::erase(std::exchange(FOwner, nullptr)->FComponents, this);
}

void TComponent::SetDesigning(bool designing) {
  FComponentState.Put(csDesigning, designing);
  for (TComponent* component : FComponents) component->SetDesigning(designing);
}

void TComponent::FreeNotification(TComponent* other) {
  if (other == this || std::ranges::find(FFreeNotifies, other) != FFreeNotifies.end()) return;
  FFreeNotifies.push_back(other);
  other->FFreeNotifies.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* other) {
  std::erase(FFreeNotifies, other);
  std::erase(other->FFreeNotifies, this);
}

void TComponent::EndLoading() {
  // By index: a Loaded may create further components.
  for (size_t i = 0; i < FComponents.size(); ++i) {
    if (FComponents[i]->IsLoading()) FComponents[i]->EndLoading();
  }
  Loaded();
}

}  // namespace evo
