// The form behind `EditNameColorIcon`. Its members are defined in the files beside this one:
//
//   Description.cpp   the components and their colours
//   NameEditForm.cpp  the layout, the place on the screen, the keys and the presets menu
//   ColorMenu.cpp     the colour buttons, their menu and the system's colour dialog
//   IconMenu.cpp      the icon button and its menu

#pragma once

#include <vector>

#include "controls/QuickLabel.h"
#include "graphics/QuickFont.h"
#include "widgets/BaseVectorForm.h"
#include "widgets/NameEdit.h"
#include "widgets/NameEdit/Presets.h"
#include "widgets/QuickMemo.h"

namespace evo {

struct TQuickMenuProp;

/// The name lies above the title bar, between the icon and the colours.
class TNameEditForm : public TTWBaseVectorForm {
 public:
  explicit TNameEditForm(TComponent* owner) : TTWBaseVectorForm(owner) {}

  /// Once: shows the fields that are asked for, and takes the size for them at the popups' scale.
  void SetUp(std::wstring_view title, const TNameColor& values, TColor color2, int fontHeight, TNameEditFlags flags);
  /// At the point as `EditNameColorIcon` takes it, but within the work area.
  void Place(TPoint point);
  /// Opens the button's menu at the mouse, and answers whether something was picked from it.
  bool PickFromMenu(TCustomQuickBtn& button);

  int Icon() const { return int(IconBtn->Tag()); }

  // The form owns them.
  TQuickEdit* NameEdit = nullptr;
  TQuickBtn* Color1Btn = nullptr;
  TQuickBtn* Color2Btn = nullptr;
  TSysBtn* IconBtn = nullptr;
  TQuickLabel* SearchLabel = nullptr;
  TSysBtn* OkBtn = nullptr;
  TQuickPopupMenu* ColMenu = nullptr;
  TQuickPopupMenu* IconMenu = nullptr;
  TQuickPopupMenu* PresetsMenu = nullptr;

 protected:
  void Describe() override;

 private:
  // Description.cpp
  void DescribeMenus();
  TQuickPopupMenu* AddMenu(TOnOpenWindow onOpenWindow);
  TQuickBtn* AddColorButton(int number, int height, TMouseEvent onMouseDown);
  void DescribeColorButtons();
  void DescribeSearchLabel();
  void DescribeIconButton();
  void DescribeTitleButtons();
  void DescribeNameEdit();
  void FormCreate(TObject* sender);

  // NameEditForm.cpp
  void ShowName(std::wstring_view name);
  void Arrange(int nameWidth, int lineHeight);
  void PlaceTitleBar();
  void FormActivate(TObject* sender);
  void NameEditKeyDown(TObject* sender, uint16_t& key, TShiftState shift);
  void TintMenu(TQuickMenuProp& look, int alpha) const;
  static void RemoveMenuSpacing(TQuickMenuProp& look);
  void BuildPresetsMenu();
  TQuickMenuItem* AddPresetItem(const TNameColor& preset);
  void PresetsMenuOpenWindow(TObject* sender, TQuickPopupMenuWindow& window);
  void PresetClick(TObject* sender);

  // ColorMenu.cpp
  void SetUpColors(TColor color1, TColor color2);
  void SetButtonColor(TQuickBtn& button, TColor color);
  /// The colour of an item of the menu, or the button's own while there is no menu to choose from.
  TColor RandomColor(const TQuickBtn& button) const;
  bool RunColorDialog(TQuickBtn& button);
  void ColorBtnMouseDown(TQuickBtn& button, const TQuickBtn& other, TMouseButton mouseButton, TShiftState shift);
  void Color1BtnMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void Color2BtnMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void BuildColorMenu();
  TMenuItem* AddColorItem(TColor color, std::wstring hint);
  void ColorBtnBeforePopup(TObject* sender, TPoint& point);
  void ColMenuPopup(TObject* sender);
  void ColMenuOpenWindow(TObject* sender, TQuickPopupMenuWindow& window);
  void ColMenuSelectItem(TObject* sender, TMenuItem* item);
  void MeasureColorItem(TObject* sender, TCanvas& canvas, int& width, int& height);
  void ColorItemClick(TObject* sender);

  // IconMenu.cpp
  void SetUpIcon(int icon);
  void SetIcon(int icon);
  void NameAfterIcon();
  void BuildIconMenu();
  void IconBtnBeforePopup(TObject* sender, TPoint& point);
  void IconMenuPopup(TObject* sender);
  void IconMenuOpenWindow(TObject* sender, TQuickPopupMenuWindow& window);
  void IconMenuSelectItem(TObject* sender, TMenuItem* item);
  void DrawIconItem(TObject* sender, TCanvas& canvas, const TRect& rect, bool selected);
  void IconItemClick(TObject* sender);

  bool FPickedFromMenu = false;
  /// The button that the colour menu was opened for.
  TQuickBtn* FColorTarget = nullptr;
  // What a menu's preview goes back to.
  TColor FSavedColor = 0;
  int FSavedIcon = 0;
  TQuickFont FIconFont;
  /// By the index of their items.
  std::vector<TNameColor> FPresets;
};

}  // namespace evo
