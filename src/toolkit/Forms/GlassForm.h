// A vector form that can be a child of another control, and one of those that is translucent over glass.

#pragma once

#include "toolkit/Forms/VectorForm.h"

namespace evo {

/// As a child it is activated by the focus, which also brings it before its siblings. Maximised, it follows its parent.
class TChildVectorForm : public TVectorForm {
 public:
  explicit TChildVectorForm(TComponent* owner);

 protected:
  void HandleMessage(TMessage& message) override;

 private:
  void WMSetFocus(TMessage& message);
  void WMSize(TMessage& message);
};

class TBaseGlassForm : public TChildVectorForm {
 public:
  explicit TBaseGlassForm(TComponent* owner) : TChildVectorForm(owner) {}

  uint8_t Opacity() const { return FOpacity; }
  void SetOpacity(uint8_t opacity);
  /// From 0 to 1.
  float OpacityFactor() const { return FOpacity / 255.0f; }

  /// The background and what `OnPaint` adds, all four channels scaled by the opacity. There is no frame.
  void Paint() override;

 protected:
  bool UsesGlassFrame() const override { return true; }

 private:
  uint8_t FOpacity = 255;
};

}  // namespace evo
