// The menu bar: the top items of a menu as a row of entries, each of which opens its children as a quick menu.

#pragma once

#include <string>
#include <vector>

#include "classlib/Menus.h"
#include "toolkit/QuickWinControl.h"

namespace evo {

/// Posted by a bar to itself, so that one entry's menu has closed before the next opens. wParam is the entry's index.
inline constexpr UINT QM_OPENMENUITEM = 1357;

/// Only `CS_Transparent` looks different.
enum TNewMenuStyle : uint8_t { CS_Normal, CS_OwnerDraw, CS_Sober, CS_Transparent };

struct TNewMenuItem {
  /// An entry whose item has been destroyed counts as a line too.
  bool IsLine() const { return !Item || Item->IsLine(); }

  TWatch<TMenuItem> Item;
  int Left = 0;
  int Right = 0;
  /// In upper case, without its "&".
  std::wstring Caption;
};

using TOnPaint = TEvent<void(TObject* sender, const TNewMenuItem& entry)>;

class TNewMenu : public TQuickCustomControl {
 public:
  static constexpr int kNoEntry = -1;

  explicit TNewMenu(TComponent* owner);

  /// Not owned. The entries are its top items that are visible when it is set; only a quick menu opens.
  TMenu* MirrorMenu() const { return FMirrorMenu; }
  void SetMirrorMenu(TMenu* menu);
  const std::vector<TNewMenuItem>& Entries() const { return FEntries; }
  /// The entry that is open, or about to be.
  int HotEntry() const { return FHotEntry; }

  TNewMenuStyle Style() const { return FStyle; }
  void SetStyle(TNewMenuStyle style);
  /// Of the hot entry's caption.
  TColor ExtraColor() const { return FExtraColor; }
  void SetExtraColor(TColor color);

  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;

  /// A press is about to open a menu.
  TNotifyEvent OnPopup;
  /// Never fired: no style leaves its entries to the owner.
  TOnPaint OnPaint;

 protected:
  void Loaded() override;
  void HandleMessage(TMessage& message) override;
  void Resize() override;
  void FontChanged() override;
  void KeyDown(uint16_t& key, TShiftState shift) override;

 private:
  int EntryCount() const { return int(FEntries.size()); }
  void LayoutEntries();
  int EntryAt(int x) const;

  /// These two answer whether the hot entry has changed. A line is refused.
  bool SetHotEntry(int index);
  bool SwitchTo(int index);
  void OpenEntry(int index);
  void ShowHotMenu();

  void PaintTab(TDIB& dib, const TRect& rect) const;
  void PaintGlow(TDIB& dib, const TRect& rect) const;

  TWatch<TMenu> FMirrorMenu;
  std::vector<TNewMenuItem> FEntries;
  int FHotEntry = kNoEntry;
  TColor FExtraColor = 0;
  TNewMenuStyle FStyle = CS_Normal;
  bool FRunning = false;
};

}  // namespace evo
