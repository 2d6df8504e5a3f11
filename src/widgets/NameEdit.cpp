/*
 * Shows the name dialog or just one of its menus, and copies accepted values back into the
 * caller's references. The shorter functions forward to the full one, with `kNoValue` for what
 * they do not offer.
 */
#include "widgets/NameEdit.h"

#include "widgets/NameEdit/NameEditForm.h"

namespace evo {

bool EditNameColorIcon(int x, int y, std::wstring_view title, std::wstring& name, TColor& color1, TColor& color2,
                       int& icon, int fontHeight, TNameEditFlags flags) {
  const auto form = CreateOwned<TNameEditForm>();
  form->SetUp(title, {name, color1, icon}, color2, fontHeight, flags);
  form->Place({x, y});

  bool accepted = false;
  if (flags.Has(neIconMenuOnly)) {
    accepted = form->PickFromMenu(*form->IconBtn);
  } else if (flags.Has(neColorMenuOnly)) {
    accepted = form->PickFromMenu(*form->Color1Btn);
  } else {
    accepted = form->ShowModal() == mrOk;
    // The menu-only modes skip this, so they leave the name as it was.
    if (accepted) name = form->NameEdit->Text();
  }
  // A hidden button holds nothing of the caller's, and one that the menu left unpicked is back at the caller's value.
  if (accepted && form->Color1Btn->Visible()) color1 = form->Color1Btn->Color();
  if (accepted && form->Color2Btn->Visible()) color2 = form->Color2Btn->Color();
  if (accepted && form->IconBtn->Visible()) icon = form->Icon();

  // After a cancel this still holds the caller's own colour, and that is what gets remembered.
  if (form->Color1Btn->Visible()) RememberColor(color1);
  // A preset is found by its name, so an unnamed one is not kept.
  if (!name.empty()) RememberPreset({name, color1, icon});
  return accepted;
}

bool EditNameColor(int x, int y, std::wstring_view title, std::wstring& name, TColor& color, int fontHeight,
                   TNameEditFlags flags) {
  TColor color2 = kNoValue;
  int icon = kNoValue;
  return EditNameColorIcon(x, y, title, name, color, color2, icon, fontHeight, flags);
}

bool EditName(int x, int y, std::wstring_view title, std::wstring& name, int fontHeight, TNameEditFlags flags) {
  TColor color = kNoValue;
  return EditNameColor(x, y, title, name, color, fontHeight, flags);
}

}  // namespace evo
