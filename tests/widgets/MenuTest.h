// A quick menu that belongs to a form inside a foreign window, and the means to drive it from within its own loop.

#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classlib/ScopeExit.h"
#include "classlib/SystemServices.h"
#include "tests/kit/HostWindow.h"
#include "tests/kit/Printers.h"
#include "tests/kit/Pump.h"
#include "tests/kit/RealInput.h"
#include "tests/support/FakeCompositor.h"
#include "widgets/QuickPopup.h"
#include "widgets/QuickPopup/MenuSession.h"

namespace evo {

/// A compositor that takes glass frames, with the menus' defaults made for it.
class TGlassDesktop {
 public:
  TGlassDesktop() {
    VistaApis.UpdateLayeredWindow = &UpdateLayeredWindow;
    Refresh();
  }

 private:
  static void Refresh() {
    UpdateMenuAnimationMode();
    DefaultMenuProp().ApplyDefaults();
  }

  TScopeExit<void (*)()> FRefreshAfterwards{Refresh};
  TFakeCompositor FCompositor;
  TScopedValue<bool (*)(HWND, const TRect&)> FGlass{SystemServices.ExtendFrame,
                                                    [](HWND, const TRect&) { return true; }};
};

/// Gives the menus and the main windows a scale for the length of a scope.
inline auto ScaledDisplay(int scale) {
  SetDisplayScaling(96 * scale, 0, 0, 0, 0);
  return TScopeExit([] { SetDisplayScaling(0, 0, 0, 0, 0); });
}

/// Shown or not.
inline int CountMenuWindows() {
  int count = 0;
  const auto visit = [](HWND handle, LPARAM counter) -> BOOL {
    *reinterpret_cast<int*>(counter) += dynamic_cast<TQuickPopupMenuWindow*>(FindControl(handle)) != nullptr;
    return TRUE;
  };
  EnumThreadWindows(GetCurrentThreadId(), visit, reinterpret_cast<LPARAM>(&count));
  return count;
}

class TMenuTest : public testing::Test {
 protected:
  using TCaptions = std::vector<std::wstring>;

  static constexpr TPoint kMenuPoint{300, 200};
  /// In the host's window, beside the form and any menu at `kMenuPoint`.
  static constexpr TPoint kOnHost{850, 650};

  TMenuTest() {
    FForm->SetBounds(0, 0, 400, 60);
    FHost.Embed(*FForm);
    FMenu->SetAutoHotkeys(maManual);
    FMenu->SetAutoLineReduction(maManual);
  }

  void TearDown() override {
    EXPECT_FALSE(IsQuickMenuOpen());
    EXPECT_TRUE(PumpUntil([] { return CountMenuWindows() == 0; }));
    EXPECT_EQ(GetCapture(), nullptr);
  }

  /// Its click goes into `FClicks`, unless it is given children.
  TQuickMenuItem* Add(std::wstring caption, TMenuItem* parent = nullptr, TQuickMenuItemFlags flags = {}) {
    TQuickMenuItem* const item =
        AddQuickMenuItem(parent ? parent : FMenu->Items(), -1, std::move(caption), FRecordClick);
    item->SetFlags(flags);
    return item;
  }

  /// Opens the menu, and pumps as a host does until the script has run out and the last click has arrived.
  void Run(TPoint point = kMenuPoint) {
    FMenu->Popup(point.X, point.Y);
    Finish();
  }
  void Finish() {
    EXPECT_TRUE(PumpUntil([&] { return FScript.Finished(); }));
    PumpMessages();
  }

  static TQuickPopupMenuWindow* Top() { return TMenuSession::Active() ? TMenuSession::Active()->TopWindow() : nullptr; }
  static int OpenWindows() { return Top() ? Top()->Depth() + 1 : 0; }
  static TCondition WindowsAre(int count) {
    return [count] { return OpenWindows() == count; };
  }
  static std::wstring Highlighted() {
    return Top() && Top()->HighlightedItem() ? Top()->HighlightedItem()->Caption() : L"";
  }

  /// The middle of the item's row, on the screen.
  TPoint At(const TMenuItem* item) const {
    for (TComponent* component : FMenu->Components()) {
      const auto* window = dynamic_cast<TQuickPopupMenuWindow*>(component);
      if (!window || !window->Visible() || window->ShownItem() != item->Parent()) continue;
      const TRect row = window->RowOnScreen(item->MenuIndex());
      return {(row.Left + row.Right) / 2, (row.Top + row.Bottom) / 2};
    }
    ADD_FAILURE() << "the item is not shown";
    return {};
  }

  /// Adds the steps that type a key and check where the highlight is afterwards.
  void ExpectKeyHighlights(int key, std::wstring caption) {
    FScript.Then([key] { TypeKey(key); }).Then([key, caption] { EXPECT_EQ(Highlighted(), caption) << "key " << key; });
  }

  THostWindow FHost;
  TOwned<TForm> FForm = CreateOwned<TForm>();
  TWatch<TQuickPopupMenu> FMenu = Create<TQuickPopupMenu>(FForm.get());
  TScript FScript;
  TCaptions FClicks;

 private:
  void RecordClick(TObject* sender) {
    const auto* item = static_cast<TMenuItem*>(sender);
    if (item->Count() == 0) FClicks.push_back(item->Caption());
  }

  TNotifyEvent FRecordClick = Bind<&TMenuTest::RecordClick>(this);
};

}  // namespace evo
