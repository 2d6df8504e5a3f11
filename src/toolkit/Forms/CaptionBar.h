// What a form knows of its title bar, which is made of buttons and so lives among the widgets.

#pragma once

#include "classlib/Types.h"

namespace evo {

class TControl;

class TCaptionBar {
 public:
  /// The bar as a control: the form sets its caption and margins, and reads its bounds.
  virtual TControl& BarControl() = 0;
  /// From 0, the look of an inactive form, to 1.
  virtual void SetActivity(float activity) = 0;
  virtual TColor ActiveColor() const = 0;

 protected:
  ~TCaptionBar() = default;
};

}  // namespace evo
