// A home for components that belong to no form.

#pragma once

#include "classlib/Component.h"

namespace evo {

class TDataModule : public TComponent {
 public:
  using TComponent::TComponent;

  TNotifyEvent OnCreate;

 protected:
  /// Creates the module's components, all of which are loading meanwhile. `Loaded` and `OnCreate` follow.
  virtual void Describe() {}

  void AfterConstruction() override {
    BeginLoading();
    Describe();
    EndLoading();
    OnCreate(this);
  }
};

}  // namespace evo
