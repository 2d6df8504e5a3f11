/*
 * Tests the text editor from its string model up to real keyboard and mouse input on a form that
 * is showing. MemoTest::Make replaces the editor under test, focuses it and lets pending messages
 * run; the tests then drive it through direct calls, window messages or system input, and compare
 * text, caret, selection, clipboard and pixels. Long random runs call the key handler directly and
 * check it against TPlainEditor, a small model on a plain string. Time comes from a manual clock
 * that is shared through a base class.
 */
#include <random>

#include "classlib/Clipboard.h"
#include "classlib/ScopeExit.h"
#include "classlib/SystemServices.h"
#include "tests/kit/ManualClock.h"
#include "tests/kit/RealInput.h"
#include "tests/kit/ScreenPixels.h"
#include "tests/widgets/MemoFixture.h"
#include "toolkit/Forms/VectorForm.h"
#include "widgets/QuickPopup.h"

namespace evo {
namespace {

/// Takes keys without the system, for tests that need thousands.
class TKeyedMemo : public TQuickCustomMemo {
 public:
  using TQuickCustomMemo::TQuickCustomMemo;

  // Calls the key handler directly, so the editor needs neither the focus nor to be visible.
  // Characters do not come this way; tests use TypeChar or InsertText for them.
  void Key(uint16_t key, TShiftState shift = {}) { KeyDown(key, shift); }
};

std::wstring Repeated(std::wstring_view text, int times) {
  std::wstring all;
  while (times-- > 0) all += text;
  return all;
}

/// A base, so that the clock is there before the form.
struct TWithManualClock {
  TManualClock FClock;
};

// Bases are built in the order listed and destroyed in reverse, so the clock also outlives the
// form.
class MemoTest : protected TWithManualClock, public TEmbeddedFormTest {
 protected:
  // Frees the editor of the previous call, which leaves references to it dangling: fetch a new one
  // after each Make. Several tests count on the size, 200 wide and 120 high, or 24 for a single
  // line, and on the place at the parent's origin.
  TKeyedMemo& Make(TQuickMemoOptions options, std::wstring_view text = {}) {
    if (FMemo) FMemo->Free();
    FMemo = PlaceMemo<TKeyedMemo>(FParent, Bounds(0, 0, 200, options.Has(qmSingleLine) ? 24 : 120), options, text);
    FMemo->SetTabStop(true);
    FMemo->SetFocus();
    PumpMessages();
    return *FMemo;
  }

  /// On the screen, just inside the character.
  TPoint At(int index) const {
    // Character boxes are in text coordinates, so the scroll position is taken off to reach the
    // client area. Five pixels down lands inside the line and not on its upper edge.
    const TCharBox box = FMemo->GetCharPos(index);
    return FMemo->ClientToScreen({Round(box.Left) - FMemo->HPos(), Round(box.Top) + 5 - FMemo->VPos()});
  }

  static void TypeWith(int modifier, int key) {
    // The modifier stays down until held is destroyed, after the key has been typed.
    const THeldKey held(modifier);
    TypeKey(key);
  }

  TWindowPixels Screen() const {
    // Lets pending paint messages run first; otherwise the picture could be older than the last
    // change.
    PumpMessages();
    return ReadWindowPixels(FForm->Handle());
  }

  // A test may point this at another container before it calls Make.
  TWinControl* FParent = FForm.get();
  // Becomes empty when the editor is destroyed, which is how tests see that a handler has freed
  // it.
  TWatch<TKeyedMemo> FMemo;
};

// The model

TEST(MemoStrings, SnapsToWordsAndLinesWithinTheText) {
  // A word takes the punctuation and spaces after it but no line break: position 4 in "a déjà, vu"
  // gives 2 to 8, while "one \r two" stops at 4, before the break. A line takes its break and any
  // empty lines that follow, so position 3 in "a\rbc\r\rd" gives 2 to 6.
  const struct {
    const wchar_t* Text;
    int Pos;
    TTextBoundary Boundary;
    TTextRange Unit;
  } cases[] = {
      {L"", 0, tbWords, {0, 0}},         {L"", 0, tbLines, {0, 0}},           {L"one", 3, tbWords, {0, 3}},
      {L" .. ", 2, tbWords, {0, 4}},     {L"  one", 0, tbWords, {0, 2}},      {L"a déjà, vu", 4, tbWords, {2, 8}},
      {L"one, two", 4, tbWords, {0, 5}}, {L"one \r two", 1, tbWords, {0, 4}}, {L"a\rbc\r\rd", 3, tbLines, {2, 6}},
      {L"\r\r", 1, tbLines, {0, 2}},
  };
  for (const auto& [text, pos, boundary, unit] : cases) {
    const TQuickMemoStrings state{text};
    const TTextRange found{state.SnapToBoundary(pos, tdBackward, boundary),
                           state.SnapToBoundary(pos, tdForward, boundary)};
    EXPECT_EQ(found, unit) << testing::PrintToString(state.Text);
  }
}

/// What an editor does, on a plain string.
struct TPlainEditor {
  int Length() const { return int(Text.size()); }
  // Anchor stays where selecting began and Caret is the end that moves, so either may be the
  // smaller.
  TTextRange Selection() const { return {std::min(Anchor, Caret), std::max(Anchor, Caret)}; }

  void Move(int to, bool selecting) {
    Caret = std::clamp(to, 0, Length());
    if (!selecting) Anchor = Caret;
  }

  void Insert(const std::wstring& text) {
    // The range is copied before the text changes. With "abcd", Anchor 3 and Caret 1, inserting
    // "x" gives "axd" and puts both at 2.
    const auto [start, end] = Selection();
    Text = Text.substr(0, start) + text + Text.substr(end);
    Move(start + int(text.size()), false);
  }

  void Erase(int step) {
    // Without a selection, one character in the direction of step is selected first. At the end of
    // the text Move clamps, the selection stays empty and nothing is erased.
    if (Anchor == Caret) Move(Caret + step, true);
    Insert({});
  }

  int LineEdge(int step) const {
    // Stops at line breaks only, not where a line wraps: in "ab\rcd" with the caret at 4, a step
    // of -1 leads to 3 and +1 to 5. The editor has to agree even when it wraps.
    int pos = Caret;
    while (step < 0 ? pos > 0 && Text[pos - 1] != L'\r' : pos < Length() && Text[pos] != L'\r') pos += step;
    return pos;
  }

  std::wstring Text;
  int Caret = 0;
  int Anchor = 0;
};

// Checks that a layout patched up by many edits equals one made from nothing. It measures the
// extents and every character, including the position after the last, then has the font report a
// change so that all is laid out again. The floats must match exactly.
void ExpectLaidOutAsIfAnew(TQuickCustomMemo& memo) {
  const auto measure = [&] {
    std::vector<float> numbers{float(memo.HMax()), float(memo.VMax())};
    for (int index = 0; index <= int(memo.Text().size()); ++index) {
      const TCharBox box = memo.GetCharPos(index);
      numbers.insert(numbers.end(), {box.Left, box.Right, box.Top});
    }
    return numbers;
  };
  // Must be taken before Changed(), which discards the state under test.
  const std::vector<float> patched = measure();
  memo.QuickFont().Changed();
  EXPECT_EQ(patched, measure());
}

TEST_F(MemoTest, RandomEditsAgreeWithAPlainString) {
  const std::wstring pieces[] = {L"a",
                                 L" ",
                                 L"\r",
                                 L"Wave ",
                                 L"\r\r",
                                 L"one\r two\r",
                                 L"a line that is long enough to wrap ",
                                 Repeated(L"a paragraph of many lines ", 50)};
  for (const auto& [options, alignment] : {std::pair<TQuickMemoOptions, TAlignment>{{qmWordBreak}, taLeftJustify},
                                           {{qmCharBreak}, taRightJustify},
                                           {{}, taCenter}}) {
    TKeyedMemo& memo = Make(options);
    memo.SetAlignment(alignment);
    // Nothing in the loop needs the editor on the screen, as Key and InsertText act on it
    // directly.
    memo.Hide();
    // A fixed seed for each alignment, so a failing step comes back on the next run.
    std::mt19937 random(alignment + 1);
    TPlainEditor model;
    // One level only. Undo swaps the two states, so a second undo brings the edit back; before the
    // first edit there is nothing to swap.
    std::optional<TPlainEditor> undo;
    const auto edit = [&](auto change) {
      const TPlainEditor before = model;
      change();
      // Replacing a selection counts as an edit even if the text comes out the same, as when "a"
      // is inserted over a selected "a". Erasing at the edge of the text without a selection does
      // not count and must leave the earlier undo state in place.
      const bool changed = !before.Selection().IsEmpty() || model.Text != before.Text;
      if (changed) undo = before;
    };

    // Stops at the first failure, since editor and model disagree from then on and later steps
    // would only repeat it.
    for (int step = 0; step < 1500 && !HasFailure(); ++step) {
      SCOPED_TRACE(step);
      const bool selecting = random() % 3 == 0;
      const TShiftState shift = selecting ? TShiftState{ssShift} : TShiftState{};
      const int side = random() % 2 ? 1 : -1;
      const std::wstring& piece = pieces[random() % std::size(pieces)];
      // Of eight equal chances, two insert, one erases, one goes to a line's edge, one undoes and
      // the other three move by characters.
      switch (random() % 8) {
        case 0:
        case 1:
          memo.InsertText(piece);
          edit([&] { model.Insert(piece); });
          break;
        case 2:
          // The model's Erase knows nothing of Shift, so with Shift held these keys must still
          // change the text as they do without it.
          memo.Key(side < 0 ? VK_BACK : VK_DELETE, shift);
          edit([&] { model.Erase(side); });
          break;
        case 3:
          memo.Key(side < 0 ? VK_HOME : VK_END, shift);
          model.Move(model.LineEdge(side), selecting);
          break;
        case 4:
          memo.Undo();
          if (undo) std::swap(model, *undo);
          break;
        default:
          // Presses the key 1 to 12 times, as the loop also runs for zero.
          for (int presses = int(random() % 12); presses >= 0; --presses) {
            memo.Key(side < 0 ? VK_LEFT : VK_RIGHT, shift);
            // The caret steps on from where it is, even if that drops a selection; it does not
            // jump to the selection's edge.
            model.Move(model.Caret + side, selecting);
          }
      }
      EXPECT_EQ(memo.Text(), model.Text);
      EXPECT_EQ(memo.CaretPos(), model.Caret);
      EXPECT_EQ(memo.GetSelRange(), model.Selection());
      // Done at every twentieth step only, because it measures the whole text twice.
      if (step % 20 == 0) ExpectLaidOutAsIfAnew(memo);
    }
    // Makes sure that the text outgrew the view, so that the run covered the layout beside a
    // scroller too.
    EXPECT_GT(memo.VMax(), memo.Height());
  }
}

TEST_F(MemoTest, SettingTheTextNormalisesItAndKeepsTheCaretInside) {
  TKeyedMemo& line = Make({qmSingleLine});
  line.TypeChar(L'x');
  // The pair \r\n counts as one break, so four letters and three spaces make seven characters. The
  // caret stood at the end of the old text, at 1, and is expected at the new end. The new text
  // also drops the undo step left by typing.
  line.SetText(L"a\r\nb\nc\rd");
  EXPECT_EQ(line.Text(), L"a b c d");
  EXPECT_EQ(line.CaretPos(), 7);
  EXPECT_FALSE(line.CanUndo());

  TKeyedMemo& memo = Make({}, L"a\r\nb\nc\U0001F3B9");
  EXPECT_EQ(memo.Text(), L"a\rb\rc\U0001F3B9");
  // Selecting all puts an end of the selection at 7, beyond the next text, which is two units
  // long. The caret has to come back to 2, and one Backspace must remove both halves of the
  // character.
  memo.SelectAll();
  memo.SetText(L"\U0001F3B9");
  EXPECT_EQ(memo.CaretPos(), 2);
  memo.Key(VK_BACK);
  EXPECT_EQ(memo.Text(), L"");
}

// In a password the spaces stay visible. A number gets an extra character before its decimal
// point, while "a.b" is no number and is shown as it is. The display text ends with a break that
// Text() does not have.
TEST_F(MemoTest, ShowsPasswordsAndNumbersInDisguise) {
  EXPECT_EQ(Make({qmPassword}, L"a b").GetDisplayText(false),
            (std::wstring{PasswordChar(), L' ', PasswordChar(), L'\r'}));
  EXPECT_EQ(Make({qmSingleLine, qmNumerical}, L"12.5").GetDisplayText(true), L"12\xE5A0.5\r");
  EXPECT_EQ(Make({qmSingleLine, qmNumerical}, L"a.b").GetDisplayText(true), L"a.b\r");
}

TEST_F(MemoTest, TheClipboardMessagesObeyAccessAndPassword) {
  // The clipboard holds \r\n where the editor holds \r. View-only access and the password option
  // both keep "old" on the clipboard, and the password also prevents the cut under full access.
  const struct {
    TQuickMemoAccessMode Access;
    TQuickMemoOptions Options;
    const wchar_t* AfterCut;
    const wchar_t* Clipboard;
  } cases[] = {{qmFull, {}, L"", L"a\r\nb"},
               {qmReadOnly, {}, L"a\rb", L"a\r\nb"},
               {qmViewOnly, {}, L"a\rb", L"old"},
               {qmFull, {qmPassword}, L"a\rb", L"old"}};
  for (const auto& [access, options, afterCut, clipboard] : cases) {
    ASSERT_TRUE(SetClipboardText(L"old"));
    TKeyedMemo& memo = Make(options, L"a\rb");
    memo.SelectAll();
    // Set after the text and the selection, so that the restricted modes have something to refuse.
    memo.SetAccessMode(access);
    memo.Perform(WM_COPY);
    memo.Perform(WM_APPCOMMAND, 0, MAKELPARAM(0, APPCOMMAND_CUT));
    EXPECT_EQ(memo.Text(), afterCut);
    EXPECT_EQ(ClipboardText(), clipboard);

    // Pasting nothing must leave the text and the selection alone. In the password case the whole
    // text is still selected, so the next paste replaces it and leaves exactly "new".
    SetClipboardText(L"");
    memo.Perform(WM_PASTE);
    EXPECT_EQ(memo.Text(), afterCut);
    SetClipboardText(L"new");
    memo.Perform(WM_PASTE);
    EXPECT_EQ(memo.Text(), access == qmFull ? L"new" : L"a\rb");
  }
}

TEST_F(MemoTest, OnChangeFiresOnceAndMayDestroyTheEditor) {
  int changes = 0;
  auto count = [&](TObject*) { ++changes; };
  Make({}, L"abc").OnChange = count;
  FMemo->SelectAll();
  // Typing over a selection removes and inserts, yet must be reported as a single change.
  TypeText(L"x");
  EXPECT_EQ(changes, 1);

  // The handler frees the editor while it is still handling the key, so the editor must not touch
  // its own members after it has called OnChange.
  auto destroy = [&](TObject*) { FMemo->Free(); };
  for (const int key : {int{'A'}, VK_SPACE, VK_DELETE}) {
    Make({}, L"abc").OnChange = destroy;
    TypeKey(key);
    EXPECT_FALSE(FMemo);
  }
  Make({}).TypeChar(L'a');
  // Attached after the typing, so that it is the undo which destroys the editor.
  FMemo->OnChange = destroy;
  TypeWith(VK_CONTROL, 'Z');
  EXPECT_FALSE(FMemo);
}

// Layout and painting

TEST_F(MemoTest, TextIsPlacedInTheViewAndBesideTheScroller) {
  TKeyedMemo& memo = Make({}, L"word");
  memo.SetAlignment(taRightJustify);
  // Index 4 is the position after the last letter. The text ends 4 pixels short of the view's
  // width of 200.
  EXPECT_NEAR(memo.GetCharPos(4).Left, 196, 1);
  memo.SetAlignment(taCenter);
  EXPECT_NEAR((memo.GetCharPos(0).Left + memo.GetCharPos(4).Left) / 2, 100, 1);

  memo.SetAlignment(taRightJustify);
  memo.SetOptions({qmCharBreak});
  memo.SetText(Repeated(L"m", 40));
  EXPECT_NEAR(memo.GetCharPos(40).Left, 196, 1);
  memo.SetText(Repeated(L"m", 400));
  // With 400 letters the text needs the scroller, and the right edge moves in by the scroller's
  // width.
  EXPECT_NEAR(memo.GetCharPos(400).Left, 196 - memo.VScrollerSize(), 1);
  EXPECT_TRUE(memo.VScroller()->Visible());
  EXPECT_EQ(memo.VScroller()->LineSize(), memo.LineHeight());
}

TEST_F(MemoTest, ScrollingInStepsShowsWhatAWholeRepaintDoes) {
  for (const TQuickMemoOptions options : {TQuickMemoOptions{qmWordBreak}, {qmWordBreak, qmVFadeOut}}) {
    TKeyedMemo& memo =
        Make(options, Repeated(L"Some words, enough of them to fill more than one line\r indented\r", 12));
    memo.SelectAll();
    memo.SetAccessMode(qmReadOnly);
    // Each step may reuse what is already on the screen. The picture is read before Invalidate,
    // which has everything painted again, and the two must be equal; a row left over or a fade
    // that scrolled along with the text would show up here.
    for (int pos = 0; pos < 300 && !HasFailure(); pos += 7) {
      memo.SetVPos(pos);
      memo.FinishGlides();
      const TWindowPixels stepped = Screen();
      memo.Invalidate();
      EXPECT_TRUE(stepped == Screen()) << pos;
    }
  }
}

TEST_F(MemoTest, TheCaretBlinksAndTheSystemsFollowsIt) {
  // Static because the clock function below is a plain function pointer and cannot capture. It is
  // set to zero separately, so that a repeated run starts afresh.
  static uint32_t now;
  now = 0;
  const TScopedValue time(
      SystemServices.Milliseconds, +[] { return now; });
  TKeyedMemo& memo = Make({}, L"a \rb");
  TypeKey(VK_END);
  POINT caret{};
  ASSERT_TRUE(GetCaretPos(&caret));
  // The system gives the caret in the window's coordinates. They need no offset here, as the
  // editor lies at the form's origin and is not scrolled.
  EXPECT_EQ(caret.x, Round(memo.GetCharPos(2).Left));

  // The low byte of a screen pixel is blue, which is the high byte of a control's colour: F0 for
  // the text colour 0xF0E8E0, which the caret shows, and 30 for the ground 0x302820.
  const auto caretBlueAt = [&](uint32_t ms) {
    now = ms;
    FClock.Step();
    return Screen().At(caret.x, caret.y + 5) & 0xFF;
  };
  EXPECT_NEAR(caretBlueAt(0), 0xF0, 1);
  EXPECT_EQ(caretBlueAt(500), 0x30u);
  EXPECT_NEAR(caretBlueAt(900), 0xF0, 1);
  TypeKey(VK_ESCAPE);
  EXPECT_FALSE(memo.Focused());
  // At this same time the focused editor showed its caret, so its absence is due to the lost focus
  // and not to the blinking.
  EXPECT_EQ(caretBlueAt(900), 0x30u);
  FClock.StepUntilIdle(200);
  // An editor without the focus must not keep a timer running.
  EXPECT_EQ(FClock.CallbackCount(), 0);
}

// Real input

TEST_F(MemoTest, TypesSelectsPastesAndUndoes) {
  TKeyedMemo& memo = Make({});
  for (const int key : {int{'A'}, int{'B'}, VK_SPACE, int{'C'}, VK_RETURN}) TypeKey(key);
  // Space with Ctrl and Space with Shift each type a wide space of their own, U+2000 and U+2006.
  TypeWith(VK_CONTROL, VK_SPACE);
  TypeWith(VK_SHIFT, VK_SPACE);
  EXPECT_EQ(memo.Text(), L"ab c\r\x2000\x2006");

  TypeWith(VK_CONTROL, 'A');
  TypeText(L"one two three");
  EXPECT_EQ(memo.Text(), L"one two three");
  {
    // Held around the next call, so that Ctrl+Left selects "three" for the cut.
    const THeldKey shift(VK_SHIFT);
    TypeWith(VK_CONTROL, VK_LEFT);
  }
  TypeWith(VK_CONTROL, 'X');
  TypeKey(VK_HOME);
  TypeWith(VK_CONTROL, 'V');
  EXPECT_EQ(memo.Text(), L"threeone two ");
  TypeWith(VK_CONTROL, 'Z');
  EXPECT_EQ(memo.Text(), L"one two ");
  // The second undo restores the paste, giving "threeone two " with the caret at 5. Ctrl+Delete
  // then removes "one " after the caret, and Ctrl+Backspace removes "three" before it.
  TypeWith(VK_CONTROL, 'Z');
  TypeWith(VK_CONTROL, VK_DELETE);
  EXPECT_EQ(memo.Text(), L"threetwo ");
  TypeWith(VK_CONTROL, VK_BACK);
  EXPECT_EQ(memo.Text(), L"two ");

  Make({qmSingleLine, qmNumerical});
  TypeText(L"-a1.5");
  // The letter is refused, while the sign, the digits and the point are taken.
  EXPECT_EQ(FMemo->Text(), L"-1.5");
}

TEST_F(MemoTest, VerticalMovesKeepTheirColumnAndScroll) {
  TKeyedMemo& memo = Make({}, L"00000\r0\r" + Repeated(L"00000\r", 40));
  // From column 4 of the first line, Down meets a line of one character and stops at its end, 6 +
  // 1 = 7. The next Down returns to column 4 of the line that starts at 8, which is 12.
  ClickAt(At(4));
  TypeKey(VK_DOWN);
  EXPECT_EQ(memo.CaretPos(), 7);
  TypeKey(VK_DOWN);
  EXPECT_EQ(memo.CaretPos(), 12);
  TypeKey(VK_NEXT);
  // A page is the number of whole lines in the view, and each line here is six characters long
  // with its break.
  EXPECT_EQ(memo.CaretPos(), 12 + 6 * (120 / memo.LineHeight()));
  memo.FinishGlides();
  // Scrolling goes just far enough to show the caret's line and one pixel below it.
  EXPECT_EQ(memo.VPos() + 120, memo.GetCharPos(memo.CaretPos()).Top + memo.LineHeight() + 1);

  // This view is lower than a line of text, so a page has no whole line to count. Page Up must
  // cope with that.
  Make({qmSingleLine}, L"abc").SetHeight(2);
  TypeKey(VK_PRIOR);
  EXPECT_EQ(FMemo->CaretPos(), 3);
}

TEST_F(MemoTest, TheMouseSelectsCharactersWordsAndLines) {
  TKeyedMemo& memo = Make({}, L"one two three\rfour five\rsix");
  // Dragging backwards leaves the anchor at 16, which the click with Shift then uses: 16 to 18 is
  // "ur".
  DragMouse(At(16), At(5));
  EXPECT_EQ(memo.GetSelectedText(), L"wo three\rfo");
  {
    const THeldKey shift(VK_SHIFT);
    ClickAt(At(18));
    EXPECT_EQ(memo.GetSelectedText(), L"ur");
  }
  DoubleClickAt(At(5));
  EXPECT_EQ(memo.GetSelectedText(), L"two ");
  {
    // Pressing with Ctrl held selects whole lines. The line first pressed stays selected whichever
    // way the mouse goes: up to 3 gives 0 to 24, down to 25 gives 14 to 27.
    const THeldKey ctrl(VK_CONTROL);
    MoveMouse(At(16));
    PressMouse();
    EXPECT_EQ(memo.GetSelectedText(), L"four five\r");
    MoveMouse(At(3));
    EXPECT_EQ(memo.GetSelectedText(), L"one two three\rfour five\r");
    MoveMouse(At(25));
    ReleaseMouse();
  }
  EXPECT_EQ(memo.GetSelectedText(), L"four five\rsix");

  // Escape takes the focus away. The click that brings it back must not move the caret, so the old
  // selection survives.
  TypeKey(VK_ESCAPE);
  ClickAt(At(1));
  EXPECT_TRUE(memo.Focused());
  EXPECT_EQ(memo.GetSelectedText(), L"four five\rsix");
}

TEST_F(MemoTest, EnterLeavesASingleLineAndTypesNothing) {
  // A plug-in's form does not move the focus at Tab.
  const auto dialog = CreateOwned<TVectorForm>();
  dialog->SetBounds(300, 0, 200, 200);
  FHost.Embed(*dialog);
  // From here on Make places its editors in this dialog, beside the edit that can receive the
  // focus.
  FParent = dialog.get();
  auto* const next = Place<TQuickEdit>(FParent, Bounds(0, 150, 200, 24));
  next->SetTabStop(true);
  // Enter normally passes the focus to the next control. With qmUseTab the editor gives it up but
  // the next control does not get it. With qmNoUnfocusOnAccept the editor keeps it, yet OnExit
  // still fires once; with qmNoUnfocus it does not fire.
  const struct {
    TQuickMemoOptions Options;
    bool KeepsFocus;
    bool FocusesNext;
    int Exits;
  } cases[] = {{{}, false, true, 1},
               {{qmUseTab}, false, false, 1},
               {{qmNoUnfocusOnAccept}, true, false, 1},
               {{qmNoUnfocus}, true, false, 0}};
  for (const auto& [options, keepsFocus, focusesNext, expectedExits] : cases) {
    int exits = 0;
    auto count = [&](TObject*) { ++exits; };
    Make(options + qmSingleLine, L"a").OnExit = count;
    TypeKey(VK_RETURN);
    // The handler refers to variables of this round, while the editor lives until the next Make,
    // so it is detached before anything else can fire it.
    FMemo->OnExit = nullptr;
    EXPECT_EQ(std::tuple(FMemo->Focused(), next->Focused(), exits), std::tuple(keepsFocus, focusesNext, expectedExits))
        << options.Bits();
    EXPECT_EQ(FMemo->Text(), L"a");
  }
  Make({qmUseTab});
  TypeKey(VK_TAB);
  EXPECT_EQ(FMemo->Text(), L"\t");
}

TEST_F(MemoTest, ZoomKeepsTheLineUnderThePointerAndStopsAtItsLimit) {
  TKeyedMemo& memo = Make({}, Repeated(L"line\r", 60));
  memo.SetVPos(300);
  memo.FinishGlides();
  const TPoint point{5, 60};
  // Half a line below the pointer, so that the index found belongs to the line whose top is near
  // the pointer.
  const TPoint held = point + TPoint{0, memo.LineHeight() / 2};
  const int index = memo.IndexAtPoint(held);
  MoveMouse(memo.ClientToScreen(point));
  const THeldKey ctrl(VK_CONTROL);
  // The height starts at 13, so 25 notches of one unit or more would go past the limit of 32.
  for (int notch = 0; notch < 25; ++notch) TurnWheel(1);
  EXPECT_EQ(memo.QuickFont().Height(), 32);
  EXPECT_NEAR(memo.GetCharPos(index).Top - memo.VPos(), point.Y, memo.LineHeight() / 2);
  // Ctrl is still held, so Down zooms out by one and does not move the caret.
  TypeKey(VK_DOWN);
  EXPECT_EQ(memo.QuickFont().Height(), 31);
}

TEST_F(MemoTest, GesturesPanAndZoom) {
  const auto gesture = [&](TGestureID id) {
    bool handled = false;
    // Both gestures get the same data: the location goes up by 50 and the distance doubles. A pan
    // must use only the first and scroll to 50; a zoom must use the second and turn 13 into 26.
    FMemo->HandleGesture({.GestureID = id, .Location = {10, 90}, .Flags = {gfBegin}, .Distance = 100}, handled);
    FMemo->HandleGesture({.GestureID = id, .Location = {10, 40}, .Flags = {}, .Distance = 200}, handled);
    FMemo->HandleGesture({.GestureID = id, .Location = {10, 40}, .Flags = {gfEnd}}, handled);
    FMemo->FinishGlides();
  };
  Make({}, Repeated(L"line\r", 60));
  gesture(igiPan);
  EXPECT_EQ(FMemo->VPos(), 50);
  gesture(igiZoom);
  EXPECT_EQ(FMemo->QuickFont().Height(), 26);

  // A single line ignores both gestures and keeps its height of 13.
  Make({qmSingleLine}, L"line");
  gesture(igiPan);
  gesture(igiZoom);
  EXPECT_EQ(FMemo->QuickFont().Height(), 13);
}

TEST_F(MemoTest, TheContextMenuOffersWhatCanBeDone) {
  TKeyedMemo& memo = Make({}, L"text");
  memo.SelectAll();
  SetClipboardText(L"clip");
  // Opens the menu with a right click, notes the captions that can be chosen while it is open,
  // without their & marks, and presses a key. It returns once the script has run and the menu has
  // closed.
  const auto choose = [&](int key) {
    std::wstring offered;
    TScript script;
    script.Then([&] { ClickAt(CenterOf(memo), mbRight); }).When(IsQuickMenuOpen, [&] {
      for (const TMenuItem* item : ActiveQuickMenu()->Items()->Items()) {
        if (IsSelectable(*item)) offered += item->Caption() + L";";
      }
      std::erase(offered, L'&');
      TypeKey(key);
    });
    EXPECT_TRUE(PumpUntil([&] { return script.Finished() && !IsQuickMenuOpen(); }));
    PumpMessages();
    return offered;
  };
  EXPECT_EQ(choose(VK_ESCAPE), L"Cut;Copy;Paste;Clear;Select all;Character map;Edit;Zoom in;Zoom out;");
  memo.SetFocus();
  // Ctrl+E switches to read-only, which takes the commands that change text out of the menu. The
  // key E in the menu then makes the editor editable again, and the last line waits for that and
  // for the focus.
  TypeWith(VK_CONTROL, 'E');
  EXPECT_EQ(memo.EffectiveAccess(), qmReadOnly);
  EXPECT_EQ(choose('E'), L"Copy;Select all;Edit;Zoom in;Zoom out;");
  EXPECT_TRUE(PumpUntil([&] { return memo.IsEditable() && memo.Focused(); }));
}

TEST_F(MemoTest, TheContextMenuCommandsAndTheEditMessagesAct) {
  const auto choose = [&](TKeyedMemo& memo, std::wstring_view caption) {
    TScript script;
    script.Then([&] { ClickAt(CenterOf(memo), mbRight); }).When(IsQuickMenuOpen, [&] {
      for (TMenuItem* item : ActiveQuickMenu()->Items()->Items()) {
        std::wstring shown = item->Caption();
        std::erase(shown, L'&');
        // Runs the command without closing the menu, which is left to the Escape below.
        if (shown == caption) item->Click();
      }
      TypeKey(VK_ESCAPE);
    });
    EXPECT_TRUE(PumpUntil([&] { return script.Finished() && !IsQuickMenuOpen(); }));
  };
  const std::function<void(TKeyedMemo&)> commands[] = {
      [&](TKeyedMemo& memo) { choose(memo, L"Copy"); },
      [&](TKeyedMemo& memo) { choose(memo, L"Clear"); },
      [](TKeyedMemo& memo) { memo.Perform(WM_APPCOMMAND, 0, MAKELPARAM(0, APPCOMMAND_COPY)); },
      [](TKeyedMemo& memo) { memo.Perform(WM_CLEAR); },
  };
  // Row n belongs to command n: the text afterwards, then the clipboard. The clipboard starts as
  // "clip", so a clear that cut the text instead would be noticed.
  const wchar_t* const afterwards[][2] = {{L"text", L"text"}, {L"", L"clip"}, {L"text", L"text"}, {L"", L"clip"}};
  for (size_t index = 0; index < std::size(commands); ++index) {
    SCOPED_TRACE(index);
    ASSERT_TRUE(SetClipboardText(L"clip"));
    TKeyedMemo& memo = Make({}, L"text");
    memo.SelectAll();
    commands[index](memo);
    EXPECT_EQ(memo.Text(), afterwards[index][0]);
    EXPECT_EQ(ClipboardText(), afterwards[index][1]);
  }

  TKeyedMemo& memo = Make({}, L"text");
  memo.SelectAll();
  memo.Perform(WM_CLEAR);
  memo.Perform(WM_UNDO);
  EXPECT_EQ(memo.Text(), L"text");
  memo.Perform(WM_APPCOMMAND, 0, MAKELPARAM(0, APPCOMMAND_REDO));
  EXPECT_EQ(memo.Text(), L"") << "Redo is a second undo.";
  // The clipboard still holds "clip" from the last round above, whose command only clears.
  memo.Perform(WM_APPCOMMAND, 0, MAKELPARAM(0, APPCOMMAND_PASTE));
  EXPECT_EQ(memo.Text(), L"clip");
  // A command that the editor does not know must be reported as not handled.
  EXPECT_EQ(memo.Perform(WM_APPCOMMAND, 0, MAKELPARAM(0, APPCOMMAND_BROWSER_BACKWARD)), 0);

  const float height = memo.QuickFont().Height();
  choose(memo, L"Zoom in");
  EXPECT_EQ(memo.QuickFont().Height(), height + 1);
}

TEST_F(MemoTest, UpGoesBackToTheColumnItCameFromAndSelectsWithShift) {
  TKeyedMemo& memo = Make({}, L"0000\r0\r0000");
  // The lines start at 0, 5 and 7, so End on the third gives 11, at column 4. Up stops at 6, the
  // end of the short line, and the next Up gets back to column 4.
  for (const int key : {VK_DOWN, VK_DOWN, VK_END}) memo.Key(key);
  ASSERT_EQ(memo.CaretPos(), 11);
  memo.Key(VK_UP);
  EXPECT_EQ(memo.CaretPos(), 6);
  memo.Key(VK_UP);
  EXPECT_EQ(memo.CaretPos(), 4) << "The column is remembered.";
  memo.Key(VK_DOWN);
  memo.Key(VK_DOWN);
  memo.Key(VK_UP, {ssShift});
  EXPECT_EQ(memo.CaretPos(), 6);
  EXPECT_EQ(memo.GetSelRange(), (TTextRange{6, 11}));
}

TEST_F(MemoTest, BecomingASingleLineNormalisesTheTextAndWhatUndoBringsBack) {
  int changes = 0;
  auto count = [&](TObject*) { ++changes; };
  TKeyedMemo& memo = Make({}, L"a\rb");
  for (const int key : {VK_DOWN, VK_END}) memo.Key(key);
  memo.TypeChar(L'c');
  memo.OnChange = count;
  // The break in "a\rbc" becomes a space, which is one change. The state kept for Undo must be
  // converted too, or Undo would bring a break back into a single line.
  memo.SetOptions({qmSingleLine});
  EXPECT_EQ(memo.Text(), L"a bc");
  EXPECT_EQ(changes, 1);
  memo.SetOptions({qmSingleLine, qmNoZoom});
  EXPECT_EQ(changes, 1);
  memo.Undo();
  EXPECT_EQ(memo.Text(), L"a b");

  Make({}, L"ab").OnChange = count;
  FMemo->SetOptions({qmSingleLine});
  // The second change was the Undo above; "ab" has no break, so switching the option must not be
  // reported.
  EXPECT_EQ(changes, 2) << "The text is as it was.";
}

TEST_F(MemoTest, AZoomMeasuresTheColumnOfVerticalMovesAnew) {
  for (const TQuickMemoAccessMode mode : {qmFull, qmReadOnly}) {
    TKeyedMemo& memo = Make({}, L"0000\r0\r0000");
    memo.SetAccessMode(mode);
    for (const int key : {VK_END, VK_DOWN}) memo.Key(key);
    ASSERT_EQ(memo.CaretPos(), 6);
    // The caret is at the end of the short line while the remembered column is still that of index
    // 4. Measured anew from the caret, it is one character wide and Down gives 7 + 1 = 8. The old
    // distance would be about two of the doubled characters and give 9.
    memo.ZoomTo(memo.QuickFont().Height() * 2, {});
    memo.Key(VK_DOWN);
    EXPECT_EQ(memo.CaretPos(), 8) << int(mode);
  }
}

TEST_F(MemoTest, ACharacterInTwoHalvesIsTypedAndUndoneAsOne) {
  TKeyedMemo& memo = Make({});
  TypeText(L"a\U0001F3B9");
  EXPECT_EQ(memo.Text(), L"a\U0001F3B9");
  EXPECT_EQ(memo.CaretPos(), 3);
  TypeWith(VK_CONTROL, 'Z');
  EXPECT_EQ(memo.Text(), L"a");

  // The halves come in the wrong order: the second half has no first half before it, and the first
  // half is followed by "b". Both must be dropped without losing the "b".
  for (const wchar_t half : {L'\xDFB9', L'\xD83C'}) memo.Perform(WM_CHAR, half);
  memo.Perform(WM_CHAR, 'b');
  EXPECT_EQ(memo.Text(), L"ab") << "Half a character is not typed.";
}

TEST_F(MemoTest, ATallSingleLineFindsItsCharacters) {
  TKeyedMemo& memo = Make({qmSingleLine}, L"abc");
  memo.SetHeight(60);
  PumpMessages();
  // At already points 5 pixels into the line, so this is 25 below its top, where a line of
  // ordinary height would have ended. A tall single line fills the space between its margins and
  // must still find character 1.
  ClickAt(At(1) + TPoint{1, 20});
  EXPECT_EQ(memo.CaretPos(), 1);
  EXPECT_EQ(memo.GetCharPos(1).Top, memo.MarginY());
  EXPECT_EQ(memo.LineHeight(), memo.ClientHeight() - 2 * memo.MarginY());
}

TEST_F(MemoTest, ATallSingleLineIsSelectedFromMarginToMarginInAnyRepaint) {
  TKeyedMemo& memo = Make({qmSingleLine}, L"Kick & snare");
  memo.SetHeight(60);
  memo.SelectAll();
  const TWindowPixels whole = Screen();
  RECT window{};
  GetWindowRect(FForm->Handle(), &window);
  const auto pixel = [&](const TWindowPixels& pixels, int x, int y) {
    const TPoint at = memo.ClientToScreen({x, y});
    // The picture starts at the window's corner, so the window's origin is taken off the screen
    // position.
    return pixels.At(at.X - window.left, at.Y - window.top);
  };
  const int x = Round(memo.GetCharPos(0).Left) + 1;
  // Inside the band, away from its edges.
  const int top = memo.MarginY() + 1;
  const int bottom = memo.ClientHeight() - memo.MarginY() - 2;
  EXPECT_EQ(pixel(whole, x, top), pixel(whole, x, bottom));
  // The second point lies to the right of the selected text, on plain ground. Without this check,
  // the two pixels above could be equal merely because neither is in the band.
  EXPECT_NE(pixel(whole, x, top), pixel(whole, memo.ClientWidth() - 10, top)) << "The band reaches the top margin.";

  // A strip above the text alone.
  memo.InvalidateRect({0, 0, memo.ClientWidth(), memo.ClientHeight() / 4});
  EXPECT_TRUE(whole == Screen());
}

}  // namespace
}  // namespace evo
