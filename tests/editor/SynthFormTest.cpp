/*
 * Drives the editor through its controls, through automation and through host notes, and checks
 * control properties or the pixels of a snapshot. Edits and tab changes glide over several frames,
 * so it matters whether a picture is taken before or after the clock is stepped. Some tests keep a
 * first picture, disturb the editor, undo the disturbance and expect identical pixels.
 */
#include "classlib/ScopeExit.h"
#include "controls/CommonQuickControls/VectorSlider.h"
#include "controls/CommonQuickControls/VectorWheel.h"
#include "controls/QuickPaintBox.h"
#include "editor/SynthRes.h"
#include "support/RectTools.h"
#include "tests/editor/EditorFixture.h"
#include "tests/kit/Printers.h"
#include "toolkit/ControlTools.h"
#include "toolkit/Forms/WPControl.h"
#include "toolkit/LookSettings.h"
#include "widgets/QuickPopup.h"
#include "widgets/QuickTabSelector.h"
#include "widgets/VectorPanel.h"

namespace evo {
namespace {

constexpr TColor kPitchColor = 0x604EFF;
constexpr TPixel kVelocityPixel = 0xFF4ECCFF;
constexpr TPixel kDisplayBackPixel = 0xFF3A4348;

class SynthForm : public TEditorTest {
 protected:
  std::vector<TPixel> Picture() { return SnapshotOf(*FPlug).Pixels; }

  /// The pixel of the live display at an incoming and an outgoing value.
  TPixel DisplayPixel(double in, double out) {
    const TQuickPaintBox* display = Editor().LiveDisplayPanel;
    // Rows count downwards, so the outgoing value is turned over: 1 lies on row 0. The point is
    // then converted from the display to the editor, which is what the snapshot shows.
    const TPoint place =
        ConvertControlPoint(&Editor(), display, {Round(in * display->Width()), Round((1 - out) * display->Height())});
    const TPngImage picture = SnapshotOf(*FPlug);
    return picture.Pixels.at(size_t(place.Y) * picture.Width + place.X);
  }

  /// The top row of the curve in the middle of the display, as a value.
  double CurveInTheMiddle() {
    const TPngImage picture = SnapshotOf(*FPlug);
    const TQuickPaintBox* display = Editor().LiveDisplayPanel;
    const TPoint top = ConvertControlPoint(&Editor(), display, {display->Width() / 2, 0});
    for (int row = 0; row < display->Height(); ++row) {
      const TPixel pixel = picture.Pixels[size_t(top.Y + row) * picture.Width + top.X];
      // The lowest byte tells the curve from its background: the display's back pixel has 0x48
      // there, well below the limit.
      if ((pixel & 0xFF) > 0xB0) return 1 - double(row) / display->Height();
    }
    // No value of the display is negative, so a missing curve fails the comparisons for nearness.
    return -1;
  }
};

TEST_F(SynthForm, CenterResetsToTheMiddleForTargetsThatHaveOne) {
  for (const auto& [target, center] : {std::pair{tgPan, 4096}, {tgRelease, 0}}) {
    Editor().TargetSelect->SetTabIndex(target);
    EXPECT_EQ(Editor().CenterWheel->DefaultValue(), center);
    EXPECT_EQ(Editor().CenterWheel->Options().Has(wwCentered), center != 0);
  }
  // Choosing a tab is no edit of a parameter, so the host must hear nothing.
  EXPECT_TRUE(FHost.TakeCalls().empty());
}

TEST_F(SynthForm, TabTagsAndColoursFollowALoadedStateAtOnce) {
  Editor().TargetSelect->SetTabIndex(tgPitch);
  Automate(tgPitch, seOffset, 1234);
  Settle();
  const std::vector<uint8_t> state = SaveStateOf(*FPlug);
  const std::vector<TPixel> saved = Picture();
  Automate(tgPitch, seOffset, 0);
  Editor().TargetSelect->SetTabIndex(tgModY);

  LoadStateOf(*FPlug, state);
  EXPECT_EQ(Editor().TargetSelect->TabIndex(), tgPitch);
  EXPECT_EQ(Editor().OfsWheel->Tag(), 14);
  EXPECT_EQ(Editor().OfsWheel->Value(), 1234);
  // No frame has been stepped since the load, so the colour must have been set directly and not by
  // a glide.
  EXPECT_EQ(Editor().FadeSpeedWheel->FillColor(), kPitchColor);
  Settle();
  EXPECT_TRUE(Picture() == saved);
}

TEST_F(SynthForm, TheColourGlidesToANewTabUnlessAnimationsAreOff) {
  Editor().TargetSelect->SetTabIndex(tgPitch);
  EXPECT_NE(Editor().MulWheel->FillColor(), kPitchColor);
  Settle();
  EXPECT_EQ(Editor().MulWheel->FillColor(), kPitchColor);

  // The level outlives this test, so it is read before the change and put back at the end.
  const TScopeExit restore([level = FancyAnimations()] { SetFancyAnimations(level); });
  SetFancyAnimations(1);
  Editor().TargetSelect->SetTabIndex(tgVelocity);
  EXPECT_EQ(ColorToPixel(Editor().MulWheel->FillColor()), kVelocityPixel);
  // Nor does the next animation bring the old colour back.
  FHost.StartNote({});
  FClock.Step();
  EXPECT_EQ(ColorToPixel(Editor().MulWheel->FillColor()), kVelocityPixel);
}

TEST_F(SynthForm, TheCurveGlidesAfterAnEditAndJumpsAfterAutomation) {
  EXPECT_NEAR(CurveInTheMiddle(), 0.5, 0.01);
  Editor().OfsWheel->SetValueEx(2048, /*notify=*/true);
  // An offset of 2048 raises the curve by a quarter, from 0.5 to 0.75. Right after the edit it
  // must have left the start without having arrived.
  EXPECT_GT(CurveInTheMiddle(), 0.52);
  EXPECT_LT(CurveInTheMiddle(), 0.73);
  Settle();
  EXPECT_NEAR(CurveInTheMiddle(), 0.75, 0.01);

  Automate(tgVelocity, seOffset, -2048);
  EXPECT_NEAR(CurveInTheMiddle(), 0.25, 0.01);
  // The note starts an animation, whose first frame must not take the curve back to where the
  // earlier glide ended.
  FHost.StartNote({.Velocity = 1});
  FClock.Step();
  EXPECT_NEAR(CurveInTheMiddle(), 0.25, 0.01);
}

TEST_F(SynthForm, TheBandLiesWhereTheModeSays) {
  Automate(tgVelocity, seHumanizeAmount, kFullHumanize / 2);
  for (const THumanizeMode mode : {hmSubtract, hmSpread, hmAdd}) {
    Automate(tgVelocity, seHumanizeMode, mode);
    // The curve is at 0.55 here, so 0.75 and 0.35 lie 0.2 away from it, and 0.85 and 0.25 lie 0.3
    // away. Half the full amount must reach the first pair, on the sides that the mode allows, but
    // never the second.
    EXPECT_EQ(DisplayPixel(0.55, 0.75) != kDisplayBackPixel, mode != hmSubtract) << mode;
    EXPECT_EQ(DisplayPixel(0.55, 0.35) != kDisplayBackPixel, mode != hmAdd) << mode;
    EXPECT_EQ(DisplayPixel(0.55, 0.85), kDisplayBackPixel);
    EXPECT_EQ(DisplayPixel(0.55, 0.25), kDisplayBackPixel);
  }
}

TEST_F(SynthForm, ANoteStaysWhileItSoundsAndThenFadesAtTheSetPersistence) {
  Automate(tgVelocity, seOffset, -2048);
  Settle();
  const std::vector<TPixel> empty = Picture();
  // The frames in which full opacity falls below 0.005.
  for (const auto& [persistence, frames] : {std::pair{kMinPersistence, 2}, {12288, 26}, {kMaxPersistence, 505}}) {
    Editor().FadeSpeedWheel->SetValue(persistence);
    Settle();
    THostVoice& voice = FHost.StartNote({.Velocity = 0.3f});
    // A hundred frames are far more than the two shorter persistences need to fade, so the note is
    // being held because it sounds.
    FClock.Step(100);
    EXPECT_TRUE(IsAnimating());
    // On the display's scale the note goes from 0.448 to 0.198.
    EXPECT_EQ(DisplayPixel(0.448, 0.198), 0xFF1C9ACDu);
    // 0.35 lies between the two values, so the stroke must join them and not just mark its ends.
    EXPECT_NE(DisplayPixel(0.448, 0.35), kDisplayBackPixel);

    FHost.KillNote(voice);
    // The count starts when the note is killed. At 12288 a frame takes 0.18921 of the opacity:
    // 0.0053 is left after 25 frames and 0.0043 after 26.
    EXPECT_EQ(Settle(), frames);
  }
  Editor().FadeSpeedWheel->SetValue(12288);
  Settle();
  EXPECT_TRUE(Picture() == empty);
}

TEST_F(SynthForm, NothingOverlapsOrIsCutOffAtAnySize) {
  for (const TSize size : {TSize{450, 383}, {1100, 900}, {566, 481}}) {
    Resize(size.Width, size.Height);
    const auto& controls = Editor().ctrlPanel->GraphicControls();
    for (const TControl* control : controls) {
      // A control that equals its own intersection with the panel lies wholly inside it.
      EXPECT_EQ(RectIntersection(control->BoundsRect(), Editor().ctrlPanel->ClientRect()), control->BoundsRect());
      for (const TControl* other : controls) {
        EXPECT_TRUE(other == control || !RectsOverlap(control->BoundsRect(), other->BoundsRect()));
      }
    }
    // The display takes up all growth: at 450 x 383 it is 268 x 267, while the distances to the
    // panel's edges stay the same.
    EXPECT_EQ(Editor().LiveDisplayPanel->BoundsRect(), Bounds(160, 6, size.Width - 182, size.Height - 116));
    EXPECT_EQ(Editor().CenterWheel->Height(), size.Height - 282);
    EXPECT_EQ(Editor().FadeSpeedWheel->BoundsRect().TopLeft(), (TPoint{size.Width - 33, size.Height - 40}));
  }
}

TEST_F(SynthForm, TheCurveSpansTheDisplayAtAnySize) {
  // A flat curve, away from the lines of the grid.
  constexpr double kLevel = 0.375;
  Automate(tgVelocity, seMultiply, 0);
  Automate(tgVelocity, seOffset, Round(kLevel * kParamOne));
  for (const TSize size : {TSize{450, 383}, {1100, 900}, {566, 481}}) {
    SCOPED_TRACE(testing::Message() << size.Width << " x " << size.Height);
    Resize(size.Width, size.Height);
    Settle();
    const TQuickPaintBox& display = *Editor().LiveDisplayPanel;
    const int margin = display.Metrics().IntScale;
    // With a margin of 1 and a height of 365 this is 363 - 0.375 * 361 = 227.6, so row 228. The
    // search below allows two rows either way.
    const int row = Round((display.Height() - 2 * margin) - kLevel * (display.Height() - 4 * margin));
    const TPngImage picture = SnapshotOf(*FPlug);
    const auto curveAt = [&](int x) {
      for (int y = row - 2; y <= row + 2; ++y) {
        const TPoint place = ConvertControlPoint(&Editor(), &display, {x, y});
        if ((picture.Pixels.at(size_t(place.Y) * picture.Width + place.X) & 0xFF) > 0xB0) return true;
      }
      return false;
    };
    for (int x = margin; x < display.Width() - 2 * margin; ++x) ASSERT_TRUE(curveAt(x)) << x;
    // The columns next to both ends must be free, so the curve may be neither too short nor too
    // long.
    EXPECT_FALSE(curveAt(margin - 1));
    EXPECT_FALSE(curveAt(display.Width() - 2 * margin));
  }
}

TEST_F(SynthForm, SurvivesWildValuesAndAnySizeInMidGlide) {
  const std::vector<TPixel> untouched = Picture();
  const std::vector<uint8_t> state = SaveStateOf(*FPlug);
  std::vector<THostVoice*> voices;
  for (const float wild : {NAN, INFINITY, -1e30f, 1e30f, 0.5f}) {
    voices.push_back(&FHost.StartNote({wild, wild, wild, wild, wild, wild}));
  }
  int target = 0;
  for (const TSize size : {TSize{900, 700}, {184, 300}, {183, 117}, {1, 1}, {700, 100}, {566, 481}}) {
    for (int setting = 0; setting < kSettingCount; ++setting) {
      // Neighbouring settings get opposite extremes, and the pattern flips with the next target:
      // setting 0 is at its maximum for target 0 and at its minimum for target 1.
      Automate(TTarget(target), TSetting(setting), setting % 2 == target % 2 ? INT32_MAX : INT32_MIN);
    }
    Editor().TargetSelect->SetTabIndex(target++);
    Resize(size.Width, size.Height);
    // Two frames leave glides unfinished, so the next values and the next size arrive in the
    // middle of them.
    FClock.Step(2);
    Picture();
  }
  // Notes that still sound would stay in the display, and the final picture could not equal the
  // first.
  for (THostVoice* voice : voices) FHost.KillNote(*voice);
  LoadStateOf(*FPlug, state);
  Settle();
  EXPECT_TRUE(Picture() == untouched);
}

TEST_F(SynthForm, TheSharedMenuForgetsAnEditorThatIsGone) {
  FHost.MenuItems = {{"Host item", 0}};
  TQuickPopupMenu& menu = *SynthResModule().WheelMenu;
  menu.SetPopupComponent(Editor().OfsWheel);
  menu.NotifyPopup();
  ASSERT_EQ(menu.Items()->Count(), 3);

  FPlug.reset();
  // Calls made while the plug-in goes away are discarded, so the last check sees just those from
  // the menu.
  FHost.TakeCalls();
  for (TMenuItem* item : menu.Items()->Items()) item->Click();
  menu.NotifyPopup();
  EXPECT_TRUE(FHost.TakeCalls().empty());
}

}  // namespace
}  // namespace evo
