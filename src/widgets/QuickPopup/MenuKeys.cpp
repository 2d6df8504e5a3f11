#include "widgets/QuickPopup/MenuKeys.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "widgets/QuickPopup/MenuSession.h"

namespace evo {
namespace {

constexpr int kPageSteps = 8;

/// The keys that a code stands for, by the sign of its value; 0 is none.
struct TNavigationCode {
  int Code;
  int PositiveKey;
  int NegativeKey = 0;
};

constexpr TNavigationCode kNavigationCodes[] = {
    {0, VK_DOWN, VK_UP}, {1, VK_DOWN, VK_UP}, {3, VK_DOWN, VK_UP}, {7, VK_DOWN, VK_UP},
    {10, VK_RETURN},     {11, VK_ESCAPE},     {13, VK_UP},         {14, VK_DOWN},
    {40, VK_UP},         {41, VK_DOWN},       {42, VK_LEFT},       {43, VK_RIGHT},
};

/// 0 for a key that is no letter or digit.
wchar_t AcceleratorOf(int key) {
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return wchar_t(key);
  return key >= VK_NUMPAD0 && key <= VK_NUMPAD9 ? wchar_t(L'0' + key - VK_NUMPAD0) : 0;
}

/// The usable rows whose item passes the test, going round from the one after the highlight.
template <class TTest>
std::vector<int> MatchingRows(const TQuickPopupMenuWindow& window, TTest matches) {
  const TMenuLayout& layout = window.Layout();
  std::vector<int> rows;
  for (int step = 1; step <= layout.RowCount(); ++step) {
    const int row = (window.HighlightedRow() + step) % layout.RowCount();
    if (layout.Row(row).IsSelectable() && matches(*layout.Row(row).Item)) rows.push_back(row);
  }
  return rows;
}

/// One key, for the top window.
class TKeyStroke {
 public:
  TKeyStroke(TMenuSession& session, TQuickPopupMenuWindow& window) : FSession(session), FWindow(window) {}

  void Press(int key, LPARAM keyData) {
    FSession.StopHover();
    switch (key) {
      case VK_RETURN: return Enter();
      case VK_ESCAPE:
      case VK_F3: return FSession.Close(&FWindow);
      case VK_UP: return Step(FRow, -1);
      case VK_DOWN: return Step(FRow, 1);
      case VK_PRIOR: return Step(FRow, -kPageSteps);
      case VK_NEXT: return Step(FRow, kPageSteps);
      case VK_HOME: return Step(kNoRow, 1);
      case VK_END: return Step(kNoRow, -1);
      case VK_LEFT: return Left(keyData);
      case VK_RIGHT: return Right(keyData);
      default: return Accelerate(AcceleratorOf(key));
    }
  }

  void Step(int row, int steps) {
    for (int step = 0; step < std::abs(steps); ++step) row = FWindow.Layout().NextRow(row, steps < 0 ? -1 : 1);
    if (row != kNoRow) FSession.Highlight(FWindow, row, siScroll);
  }

 private:
  void Enter() {
    if (FItem && !GetQuickMenuItemFlags(*FItem).Has(qmfNoClick)) FSession.Choose(FWindow, FRow);
  }

  void Left(LPARAM keyData) {
    if (FWindow.Depth() > 0 && (!FItem || FWindow.Layout().Columns().size() == 1)) return FSession.Close(&FWindow);
    if (!ChangeColumn(-1)) HandToMenuBar(VK_LEFT, keyData);
  }

  void Right(LPARAM keyData) {
    if (FItem && FItem->Count() > 0 && IsSelectable(*FItem)) return FSession.Choose(FWindow, FRow);
    if (!ChangeColumn(1)) HandToMenuBar(VK_RIGHT, keyData);
  }

  bool ChangeColumn(int direction) {
    const int row = FWindow.Layout().RowInNextColumn(FRow, direction);
    if (row == kNoRow || row == FRow) return false;
    FSession.Highlight(FWindow, row, siScroll);
    return true;
  }

  static void HandToMenuBar(int key, LPARAM keyData) {
    TMessage message{WM_KEYDOWN, WPARAM(key), keyData};
    if (TWinControl* const bar = ActiveMenuBar()) bar->DoKeyDown(message);
  }

  /// A single match is chosen; among several, each stroke highlights the next.
  void Accelerate(wchar_t key) {
    if (!key) return;
    std::vector<int> rows = MatchingRows(FWindow, [&](const TMenuItem& item) {
      return !GetQuickMenuItemFlags(item).Has(qmfNormalCaption) && IsAccel(key, item.Caption());
    });
    if (rows.empty()) {
      rows = MatchingRows(FWindow, [&](const TMenuItem& item) {
        // A plain caption's "&" marks nothing, so such an item is found by its first letter.
        const std::wstring& caption = item.Caption();
        const bool hasAccelerator = !GetQuickMenuItemFlags(item).Has(qmfNormalCaption) && GetHotkey(caption);
        return !hasAccelerator && !caption.empty() && UpperCaseChar(caption.front()) == key;
      });
    }
    if (rows.empty()) return;

    const TWatch alive(&FWindow);
    FSession.Highlight(FWindow, rows.front(), siScroll);
    if (rows.size() == 1 && FSession.IsOpen(alive)) FSession.Choose(FWindow, rows.front());
  }

  TMenuSession& FSession;
  TQuickPopupMenuWindow& FWindow;
  // The highlight before the key.
  const int FRow = FWindow.HighlightedRow();
  const TMenuItem* const FItem = FWindow.HighlightedItem();
};

void PressKey(TMenuSession& session, int key, LPARAM keyData = 0) {
  if (TQuickPopupMenuWindow* const window = session.TopWindow()) TKeyStroke(session, *window).Press(key, keyData);
}

}  // namespace

void HandleMenuKeyMessage(TMenuSession& session, const MSG& message) {
  if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) {
    PressKey(session, int(message.wParam), message.lParam);
  } else if (message.message == WM_SYSKEYUP && message.wParam == VK_MENU) {
    session.CloseAll();
  }
}

void StepMenuHighlight(TMenuSession& session, int steps) {
  session.StopHover();
  if (TQuickPopupMenuWindow* const window = session.TopWindow()) {
    TKeyStroke(session, *window).Step(window->HighlightedRow(), steps);
  }
}

bool NavigateMenu(TMenuSession& session, int code, int value) {
  const TNavigationCode* const found = std::ranges::find(kNavigationCodes, code, &TNavigationCode::Code);
  if (found == std::end(kNavigationCodes)) return false;
  const int key = value > 0 ? found->PositiveKey : value < 0 ? found->NegativeKey : 0;
  if (key) PressKey(session, key);
  return true;
}

}  // namespace evo
