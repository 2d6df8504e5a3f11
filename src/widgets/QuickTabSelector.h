// A row of tab buttons, of which one is active.

#pragma once

#include "classlib/StringList.h"
#include "controls/QuickBorderedControl.h"
#include "support/QuickLists.h"
#include "toolkit/BtnFrames.h"

namespace evo {

class TQuickBtn;

/// The tabs' shapes. Only a vector `BtnStyle` shows them.
enum TTabSelectorStyle : uint8_t {
  tsNormal,
  tsRoundEnds,
  tsAltNormalLeft,   ///< The last tab slopes down to the right.
  tsAltNormalRight,  ///< The first tab slopes down to the left.
  tsItalic,          ///< Slanted joints.
  tsAltItalic,
  tsClassic,         ///< Both sides slope.
  tsClassicClipped,  ///< But for the ends of the row.
  tsAltClassic,
  tsHybridLeft,   ///< Rounded on the left, sloping on the right.
  tsHybridRight,  ///< The other way round.
  tsHybrid2Left,  ///< These two are square where those are rounded.
  tsHybrid2Right,
  tsArrow,
  tsArrowEndless,  ///< The last tab is pointed too.
};

enum TTabSelectorOption : uint8_t {
  tsFixedWidth,  ///< Every tab is as wide as the widest.
  tsFillWidth,   ///< The tabs share the control's width; with a `MaxWidth` they only shrink to that.
  tsShowPressed,
  tsLeftAlign,
  tsRightAlign,
  tsStayDown,  ///< The active tab is down.
  tsBottomUp,  ///< The tabs hang from what is above them.
  tsActiveUp,  ///< With `tsStayDown`, it is the other tabs that are down.
  tsActiveNoBorder,
  tsInactiveNoBorder,
  tsConnectToPanel,  ///< The active tab's bottom border is cut off.
  tsEnlargeActive,
  tsAltZOrder,     ///< Later tabs lie above earlier ones.
  tsRoughHitTest,  ///< A tab takes the mouse in all its rectangle.
  tsFadeAnim,      ///< Has no effect.
};
using TTabSelectorOptions = TSet<TTabSelectorOption>;

/// Leaves a tab's colour to be derived from the selector's.
inline constexpr TColor kNoTabColor = 0xFFFFFFFF;

/// Sizes, shapes and colours the buttons that a derived class puts in its list. Unless it is aligned to a width or
/// fills one, it is as wide as its row.
class TQuickCustomTabSelector : public TQuickBorderedControl {
 public:
  TBtnFrameStyle BtnStyle() const { return FBtnStyle; }
  virtual void SetBtnStyle(TBtnFrameStyle style);
  /// Buttons keep the behaviour and the caption alignment that they were made with.
  TTabSelectorOptions Options() const { return FOptions; }
  void SetOptions(TTabSelectorOptions options);
  /// What a tab is wider than its caption.
  int TextSpacing() const { return FTextSpacing; }
  void SetTextSpacing(int spacing);
  /// For `tsFillWidth`; 0 is none.
  int MaxWidth() const { return FMaxWidth; }
  void SetMaxWidth(int width);

  // These take effect when the tabs are next arranged or change their state.

  TTabSelectorStyle Style() const { return FStyle; }
  void SetStyle(TTabSelectorStyle style) { FStyle = style; }
  /// Below 0 the tabs overlap.
  int BtnGap() const { return FBtnGap; }
  void SetBtnGap(int gap) { FBtnGap = gap; }
  TQuickBorderStyle BtnBorderStyle() const { return FBtnBorderStyle; }
  void SetBtnBorderStyle(TQuickBorderStyle style) { FBtnBorderStyle = style; }
  TColor BtnColor() const { return FBtnColor; }
  void SetBtnColor(TColor color) { FBtnColor = color; }
  TColor BtnPressedColor() const { return FBtnPressedColor; }
  void SetBtnPressedColor(TColor color) { FBtnPressedColor = color; }
  TColor TextPressedColor() const { return FTextPressedColor; }
  void SetTextPressedColor(TColor color) { FTextPressedColor = color; }

  /// Sets `TextPressedColor` and shows it at once. Does nothing without an active tab.
  void SetActiveTextColor(TColor color);

  /// Null for an index that names no tab.
  virtual TQuickBtn* GetTab(int index) const = 0;
  /// One that names no tab means that none is active.
  virtual int GetTabIndex() const = 0;
  virtual void SetTabIndex(int index) = 0;
  /// Goes round at either end.
  virtual void StepTabIndex(int delta) = 0;
  /// Lays out the visible tabs, and gives all their look.
  virtual void Arrange();

  void Paint() override;
  TColor GetBackColor() const override;
  bool DoMouseWheel(TShiftState shift, int delta, TPoint screenPos) override;

  TNotifyEvent OnChange;
  TNotifyEvent OnArrange;

 protected:
  explicit TQuickCustomTabSelector(TComponent* owner);

  /// Makes a button from the present settings. It is for the caller to put it in the list.
  TQuickBtn* AddTabButton(TComponent* owner, std::wstring_view caption);
  void SetTabState(TQuickBtn* button, bool active);
  virtual void TabClick(TObject* sender);

  void HandleMessage(TMessage& message) override;
  void ChangeScale(int multiplier, int divisor) override;
  void ControlListChanged(TControl* child, bool inserted) override;

  /// In the order of the row.
  TQuickList<TQuickBtn> FButtons;

 private:
  int PlaceTabs();
  void FitToRow(int rowWidth);
  void ShowActive(TQuickBtn& button);
  void ShowInactive(TQuickBtn& button);

  TTabSelectorOptions FOptions{tsShowPressed, tsStayDown};
  int FTextSpacing = 10;
  int FMaxWidth = 0;
  int FBtnGap = 0;
  TColor FBtnColor = kNoTabColor;
  TColor FBtnPressedColor = kNoTabColor;
  TColor FTextPressedColor = kNoTabColor;
  TTabSelectorStyle FStyle = tsNormal;
  TBtnFrameStyle FBtnStyle = FS_ClassicFlat2;
  TQuickBorderStyle FBtnBorderStyle = bsNone;
};

/// Has a tab for each string of `Tabs`. A change of those, of the font, the scale or `BtnStyle` makes the buttons anew;
/// the active tab stays where it can, and `OnChange` does not fire.
class TQuickTabSelector : public TQuickCustomTabSelector {
 public:
  explicit TQuickTabSelector(TComponent* owner);

  TStringList& Tabs() { return FTabs; }
  const TStringList& Tabs() const { return FTabs; }
  void SetTabs(const TStringList& tabs) { FTabs.Assign(tabs); }
  int TabIndex() const { return FTabIndex; }

  void SetBtnStyle(TBtnFrameStyle style) override;
  TQuickBtn* GetTab(int index) const override;
  int GetTabIndex() const override { return FTabIndex; }
  /// A change fires `OnChange`, except while loading.
  void SetTabIndex(int index) override;
  void StepTabIndex(int delta) override;

 protected:
  void TabClick(TObject* sender) override;
  void Loaded() override;
  void FontChanged() override;
  void ChangeScale(int multiplier, int divisor) override;

 private:
  void TabsChanged(TObject* sender);
  void RebuildTabs();

  TStringList FTabs;
  int FTabIndex = 0;
};

}  // namespace evo
