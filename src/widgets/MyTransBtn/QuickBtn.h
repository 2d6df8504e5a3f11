// The plain button.

#pragma once

#include "widgets/MyTransBtn/CustomQuickBtn.h"

namespace evo {

/// Its `Value` is 1 while it is down, and `OnGetText` supplies the caption for either value.
class TQuickBtn : public TCustomQuickBtn {
 public:
  explicit TQuickBtn(TComponent* owner) : TCustomQuickBtn(owner) {}

  void SetDown(bool down) override;

 protected:
  void Loaded() override;

 private:
  void AskForCaption();
};

}  // namespace evo
