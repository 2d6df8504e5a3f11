/*
 * Checks how a label sizes, aligns, scales and paints itself, and draws a gallery of its styles.
 * The tests get their labels mostly from PlaceLabel, change a caption or an option, then compare
 * the bounds with those before or read pixels from the window or a bitmap. Sizing depends on the
 * order of the setters, so a label is set up with its options switched off and gets the wanted
 * ones last.
 */
#include <gtest/gtest.h>

#include "controls/QuickLabel.h"
#include "graphics/QuickFont.h"
#include "tests/kit/Gallery.h"
#include "tests/kit/ScreenPixels.h"
#include "tests/toolkit/Swatches.h"

namespace evo {
namespace {

TQuickLabel* PlaceLabel(TWinControl* parent, const TRect& bounds, TQuickLabelOptions options, TAlignment alignment,
                        std::wstring_view caption) {
  auto* label = Place<TQuickLabel>(parent, bounds);
  // Clears the defaults first, as an option that sizes the label or holds its alignment would
  // interfere with the setters below. The bounds are then set again, in case the label had already
  // resized itself.
  label->SetOptions({});
  label->SetBoundsRect(bounds);
  label->QuickFont().SetName(L"P_Normal");
  label->QuickFont().SetColor(clWhite);
  label->SetColor(0x8A7E70);
  label->SetCaption(caption);
  label->SetAlignment(alignment);
  // Comes last, so that a self-sizing label starts from the given bounds and measures the final
  // font and caption, keeping the edge that its alignment names.
  label->SetOptions(options);
  return label;
}

class LabelTest : public TEmbeddedFormTest {
 protected:
  TQuickLabel* AddLabel(TQuickLabelOptions options, TAlignment alignment = taLeftJustify) {
    return PlaceLabel(FForm.get(), Bounds(70, 50, 60, 30), options, alignment, L"Pan");
  }
};

TEST_F(LabelTest, GrowsAwayFromTheEdgeThatItIsAlignedTo) {
  for (const TAlignment alignment : {taLeftJustify, taRightJustify, taCenter}) {
    TQuickLabel* label = AddLabel({loAutoSize}, alignment);
    const TRect before = label->BoundsRect();
    label->SetCaption(L"Panorama");
    const int growth = label->Width() - before.Width();
    EXPECT_GT(growth, 10);
    // The array follows the order of TAlignment: left, right, centre. The left edge stays, moves
    // by the full growth or moves by half of it, rounded down.
    EXPECT_EQ(before.Left - label->Left(), (std::array{0, growth, growth / 2}[alignment]));
    EXPECT_EQ(label->Height(), Round(label->QuickFont().GetLineHeight()));
  }
}

TEST_F(LabelTest, EngravingAddsOneRowToAMeasuredHeightOnly) {
  EXPECT_EQ(AddLabel({loAutoSize, loShowDisabled})->Height(), AddLabel({loAutoSize})->Height() + 1);
  TQuickLabel* label = AddLabel({loAutoWidth, loShowDisabled});
  // Two changes of caption would show an extra row that is added again at each measuring. With
  // loAutoWidth the height isn't measured at all and stays at 30.
  label->SetCaption(L"Pitch");
  label->SetCaption(L"Release");
  EXPECT_EQ(label->Height(), 30);
}

TEST_F(LabelTest, OptionsSetTheFlagsAndHoldTheAlignment) {
  TQuickLabel* label = AddLabel({loTransparent, loNoClicks, loHCenter});
  // While loHCenter is set, the alignment stays centred whatever is asked for.
  label->SetAlignment(taRightJustify);
  EXPECT_EQ(label->Alignment(), taCenter);
  EXPECT_EQ(label->GetRect_Opacity(), TRect());
  EXPECT_EQ(label->GetRect_Outside(), (TRect{-1, 0, 61, 30}));
  // The point lies inside the label, but loNoClicks makes it invisible to the search, and clearing
  // the options brings it back.
  EXPECT_EQ(FForm->ControlAtPos({80, 60}, false), nullptr);
  label->SetOptions({});
  EXPECT_EQ(FForm->ControlAtPos({80, 60}, false), label);
}

TEST_F(LabelTest, IsScaledOnce) {
  TQuickLabel* label = AddLabel({loAutoSize}, taRightJustify);
  const TRect before = label->BoundsRect();
  FForm->ScaleBy(2, 1);
  // The text is measured anew at the larger size, so the width is only roughly doubled, whereas
  // the right edge, which the alignment holds, has to be exact. Scaling both the bounds and the
  // font's measured result would give about four times the width.
  EXPECT_NEAR(label->Width(), 2 * before.Width(), 4);
  EXPECT_EQ(label->BoundsRect().Right, 2 * before.Right);
}

TEST_F(LabelTest, ADescribedLabelSizesItselfOnceItIsLoaded) {
  // Has to come before the label is created, so that the label counts as loading and puts off its
  // sizing. Until EndLoading it keeps the default width of 64, despite its caption.
  FForm->BeginLoading();
  auto* label = Create<TQuickLabel>(FForm.get());
  label->SetParent(FForm.get());
  label->SetCaption(L"Event persistence, and more");
  EXPECT_EQ(label->Width(), 64);
  FForm->EndLoading();
  EXPECT_GT(label->Width(), 100);
  EXPECT_GE(label->GetRect_Outside().Right, label->Width());
}

// Paints onto an empty bitmap, erases the rectangle that the label claims to stay within and
// expects nothing to be left.
TEST_F(LabelTest, NoInkOfASelfSizingLabelIsCutOff) {
  constexpr TQuickLabelOptions kVariants[] = {
      {loAutoSize}, {loAutoWidth}, {loAutoWidth, loVCenter}, {loAutoWidth, loVCenterUpper, loShowDisabled}};
  for (const TQuickLabelOptions options : kVariants) {
    for (const TAlignment alignment : {taLeftJustify, taRightJustify, taCenter}) {
      TQuickLabel* label = AddLabel(options + loTransparent, alignment);
      label->QuickFont().SetItalic(1);
      // In italics, j reaches out to the left and f to the right, while the umlaut adds height, so
      // the ink strains three sides.
      label->SetCaption(L"j\u00C4f");
      TDIB dib(120, 80);
      // Moves the label's corner to (30, 20), so that ink to the left of it or above it lands on
      // the bitmap instead of being lost.
      dib.MoveOrigin(30, 20);
      const TPaintScope scope(*label->QuickCanvas(), dib);
      label->Paint();
      dib.FillRect(label->GetRect_Outside(), 0);
      dib.AutoCrop();
      EXPECT_TRUE(dib.GetEmpty()) << "options " << options.Bits() << ", alignment " << int{alignment};
    }
  }
}

TEST_F(LabelTest, TheWindowFollowsItsChangesAndShowsThroughRoundedCorners) {
  const TWindowPixels bare = ReadWindowPixels(FForm->Handle());
  TQuickLabel* label = AddLabel({loAutoWidth});
  label->SetCaption(L"A caption that is long");
  // The long caption has to reach the window first, or there would be nothing for the short one to
  // clear away.
  PumpMessages();
  label->SetCaption(L"Short");
  label->SetStyle(QL_Rounded);
  PumpMessages();
  const TWindowPixels shown = ReadWindowPixels(FForm->Handle());
  EXPECT_EQ(shown.At(75, 75), 0x707E8Au);
  // The label's lower left corner, which the rounding leaves open to the form. Smoothing may tint
  // it slightly, hence the tolerance.
  EXPECT_NEAR(shown.At(70, 79) & 0xFF, bare.At(70, 79) & 0xFF, 8);
  // Starts one column beyond the right edge, since a label may paint one column outside its
  // bounds.
  for (int x = label->BoundsRect().Right + 1; x < bare.Width; ++x) ASSERT_EQ(shown.At(x, 56), bare.At(x, 56)) << x;
}

TEST(LabelGallery, StylesAndOptions) {
  TGallerySheet sheet("labels", {112, 48}, 6);
  const auto add = [&](std::wstring name, TQuickLabelOptions options, TAlignment alignment = taLeftJustify,
                       std::wstring_view caption = L"Velocity", TQuickLabelStyle style = QL_Square) {
    // Refers to the parameters of the outer lambda, so the drawing has to happen before that one
    // returns.
    sheet.Add(std::move(name), [&](TDIB& dib, int scale) {
      TDispMetrics metrics;
      metrics.SetPPI(TDispMetrics::kBasePPI * scale, TDispMetrics::kBasePPI);
      const auto host = CreateOwned<TQuickCustomControl>();
      SetCompositionHost(host.get(), true);
      host->SetBounds(0, 0, 112, 48);
      // Placed in unscaled units. The host is scaled only after it has received its metrics, and
      // takes the label along, so the layout at each scale comes from the same bounds.
      PlaceLabel(host.get(), Bounds(8, 8, 96, 32), options, alignment, caption)->SetStyle(style);
      SetControlDispMetrics(host.get(), metrics);
      host->ScaleBy(scale, 1);
      RenderHostToDIB(host.get(), dib);
    });
  };
  const wchar_t* const styleNames[] = {L"Square", L"Rounded", L"RoundedTop", L"RoundedBottom", L"RoundedSubtle"};
  // Uses the style as the index of its name, so both lists must keep the same order.
  for (int style = QL_Square; style <= QL_RoundedSubtle; ++style)
    add(styleNames[style], {loVCenter}, taCenter, L"Velocity", TQuickLabelStyle(style));
  add(L"Transparent", {loVCenter, loTransparent}, taCenter);
  add(L"Left", {});
  add(L"Right, not raised", {loNoMoveUp}, taRightJustify);
  add(L"Auto size", {loAutoSize});
  add(L"Auto width, right", {loAutoWidth, loVCenterUpper}, taRightJustify);
  add(L"Engraved", {loShowDisabled, loVCenter, loHCenter});
  add(L"Word wrap", {loWordWrap}, taLeftJustify, L"Note parameter target & more");
  add(L"End ellipsis", {loEndEllipsis, loVCenter}, taLeftJustify, L"Note parameter target & more");
  add(L"Path ellipsis", {loPathEllipsis, loVCenter}, taLeftJustify, L"C:\\Presets\\Humanize\\Soft");
  sheet.ExpectAllDistinct();
}

}  // namespace
}  // namespace evo
