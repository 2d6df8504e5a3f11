#include "classlib/ColorDialog.h"

#include <commdlg.h>

#include <algorithm>

#include "classlib/Colors.h"

namespace evo {

bool TColorDialog::Execute(HWND owner) {
  const auto withoutAlpha = [](TColor color) { return COLORREF(ColorToRGB(color) & 0xFFFFFF); };
  COLORREF custom[16];
  std::ranges::transform(CustomColors, custom, withoutAlpha);

  CHOOSECOLORW request{};
  request.lStructSize = sizeof request;
  request.hwndOwner = owner;
  request.rgbResult = withoutAlpha(Color);
  request.lpCustColors = custom;
  request.Flags = CC_RGBINIT | (FullOpen ? CC_FULLOPEN : 0);
  if (!ChooseColorW(&request)) return false;

  Color = request.rgbResult;
  std::ranges::copy(custom, CustomColors.begin());
  return true;
}

}  // namespace evo
