// One window of an open quick menu.

#pragma once

#include "classlib/Form.h"
#include "widgets/QuickPopup/MenuProp.h"

namespace evo {

class TQuickPopupMenuWindow : public TForm {
 public:
  using TForm::TForm;

  TQuickMenuProp& Look() { return FLook; }

 private:
  TQuickMenuProp FLook;
};

}  // namespace evo
