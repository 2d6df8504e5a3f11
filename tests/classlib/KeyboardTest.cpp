#include "classlib/Menus.h"
#include "classlib/Screen.h"
#include "tests/classlib/Probes.h"

namespace evo {
namespace {

class Keyboard : public TEmbeddedFormTest {
 protected:
  TWindowProbe* AddField(TWinControl* parent) {
    auto* field = Add<TWindowProbe>(parent, Bounds(0, 0, 20, 20));
    field->SetTabStop(true);
    return field;
  }

  TWindowProbe* First = AddField(Form.get());
  TWindowProbe* Panel = Add<TWindowProbe>(Form.get(), Bounds(50, 50, 100, 100));
  TWindowProbe* Nested = AddField(Panel);
  TWindowProbe* Last = AddField(Form.get());
};

TEST_F(Keyboard, TabVisitsTheTabStopsInOrderAndTypesNothing) {
  std::wstring typed;
  auto type = [&](TObject*, wchar_t& key) { typed += key; };
  First->OnKeyPress = Nested->OnKeyPress = Last->OnKeyPress = type;
  First->SetFocus();
  for (TWinControl* expected : {Nested, Last, First}) {
    TypeKey(VK_TAB);
    EXPECT_EQ(Screen().ActiveControl(), expected);
  }
  Last->SetTabOrder(1);
  Panel->SetEnabled(false);
  {
    const THeldKey shift(VK_SHIFT);
    TypeKey(VK_TAB);
  }
  EXPECT_EQ(Form->ActiveControl(), Last);
  EXPECT_EQ(typed, L"");

  Last->DialogCode = DLGC_WANTTAB;
  TypeText(L"\taB\u00E9");
  EXPECT_EQ(typed, L"\taB\u00E9");
}

TEST_F(Keyboard, TheFocusEntersAndLeavesEachLevelAndOutlivesNoControl) {
  std::wstring log;
  auto enter = [&](TObject* sender) { log += L"+" + static_cast<TControl*>(sender)->Name(); };
  auto leave = [&](TObject* sender) { log += L"-" + static_cast<TControl*>(sender)->Name(); };
  for (const auto& [control, name] : {std::pair{First, L"F"}, {Panel, L"P"}, {Nested, L"N"}}) {
    control->SetName(name);
    control->OnEnter = enter;
    control->OnExit = leave;
  }
  First->SetFocus();
  Nested->SetFocus();
  Panel->Hide();
  EXPECT_EQ(log, L"+F-F+P+N-N-P");
  EXPECT_TRUE(Form->Focused());

  Nested->SetFocus();
  EXPECT_EQ(Form->ActiveControl(), nullptr);
  Last->SetFocus();
  Last->Free();
  EXPECT_EQ(Form->ActiveControl(), nullptr);
  EXPECT_TRUE(Form->Focused());
}

TEST_F(Keyboard, AKeyThatNothingConsumesReachesTheHostOnce) {
  std::vector<TObject*> seen;
  auto keyDown = [&](TObject* sender, uint16_t& key, TShiftState) {
    seen.push_back(sender);
    if (key == (sender == Nested ? 'N' : 'F')) key = 0;
  };
  Nested->OnKeyDown = Form->OnKeyDown = keyDown;
  Nested->SetFocus();

  TypeKey(VK_SPACE);
  EXPECT_EQ(std::exchange(seen, {}), (std::vector<TObject*>{Nested, Form.get()}));
  Form->SetKeyPreview(true);
  TypeKey(VK_ESCAPE);
  EXPECT_EQ(std::exchange(seen, {}), (std::vector<TObject*>{Form.get(), Nested}));
  TypeKey('F');
  EXPECT_EQ(seen, std::vector<TObject*>{Form.get()});
  TypeKey('N');
  EXPECT_EQ(Host.Received(WM_KEYDOWN), (std::vector<WPARAM>{VK_SPACE, VK_ESCAPE}));
}

TEST_F(Keyboard, ShortcutsAndAcceleratorsComeBeforeTheFocusedControl) {
  auto* menu = Create<TPopupMenu>(Form.get());
  TMenuItem* item = menu->CreateMenuItem();
  menu->Items()->Add(item);
  item->SetShortCut(ShortCut('Z', false, true, false));
  int clicks = 0;
  auto click = [&](TObject*) { ++clicks; };
  item->OnClick = click;
  Panel->SetPopupMenu(menu);
  auto* button = Add(Form.get(), {});
  button->Accelerator = L'\r';
  std::wstring typed;
  auto type = [&](TObject*, wchar_t& key) { typed += key; };
  Nested->OnKeyPress = type;
  Nested->SetFocus();

  {
    const THeldKey ctrl(VK_CONTROL);
    TypeKey('Z');
  }
  TypeText(L"z\r");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->TakeLog(), "accelerator");
  EXPECT_EQ(typed, L"z");
}

TEST_F(Keyboard, AKeyHandlerMayDestroyTheForm) {
  auto destroy = [&](TObject*, uint16_t&, TShiftState) { Form.reset(); };
  Form->OnKeyDown = destroy;
  Form->SetKeyPreview(true);
  Nested->SetFocus();
  TypeKey('Q');
  EXPECT_EQ(Form, nullptr);
  EXPECT_TRUE(Host.Received(WM_KEYDOWN).empty());
}

TEST_F(Keyboard, ArrowsStepThroughTheTabStopsOfOneParentUnlessTheControlWantsThem) {
  TWindowProbe* const second = AddField(Panel);
  second->SetLeft(30);
  std::wstring typed;
  auto type = [&](TObject*, wchar_t& key) { typed += key; };
  First->OnKeyPress = Nested->OnKeyPress = second->OnKeyPress = Last->OnKeyPress = type;
  First->SetFocus();
  const std::pair<int, TWinControl*> steps[] = {
      {VK_RIGHT, Nested}, {VK_DOWN, second}, {VK_RIGHT, Nested}, {VK_UP, second}, {VK_LEFT, Nested},
  };
  for (const auto& [key, expected] : steps) {
    TypeKey(key);
    EXPECT_EQ(Screen().ActiveControl(), expected) << key;
  }
  Nested->DialogCode = DLGC_WANTARROWS;
  TypeKey(VK_DOWN);
  EXPECT_EQ(Screen().ActiveControl(), Nested);
  EXPECT_EQ(typed, L"");
}

}  // namespace
}  // namespace evo
