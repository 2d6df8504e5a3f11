#include "tests/classlib/Probes.h"

namespace evo {
namespace {

/// Layout is the same with windows and without.
class Layout : public testing::TestWithParam<bool> {
 protected:
  Layout() {
    if (GetParam()) Form->HandleNeeded();
  }

  template <class T = TGraphicProbe>
  T* AddAligned(TAlign align, const TRect& bounds) {
    T* const control = Add<T>(Form.get(), bounds);
    control->SetAlign(align);
    return control;
  }

  TOwned<TForm> Form = MakeForm();
};

INSTANTIATE_TEST_SUITE_P(Windowed, Layout, testing::Bool());

TEST_P(Layout, AlignsToTheSidesThenFillsTheRest) {
  Form->SetPadding({1, 2, 3, 4});
  auto* client = AddAligned<TWindowProbe>(alClient, {});
  auto* inner = AddAligned(alRight, Bounds(0, 0, 20, 5));
  auto* outer = AddAligned(alRight, Bounds(500, 0, 30, 5));
  auto* top = AddAligned(alTop, Bounds(0, 0, 5, 40));
  auto* bottom = AddAligned<TWindowProbe>(alBottom, Bounds(0, 0, 5, 10));
  bottom->SetMargins({5, 6, 7, 8});
  bottom->SetAlignWithMargins(true);

  EXPECT_EQ(top->BoundsRect(), (TRect{1, 2, 397, 42}));
  EXPECT_EQ(bottom->BoundsRect(), (TRect{6, 278, 390, 288}));
  EXPECT_EQ(outer->BoundsRect(), (TRect{367, 42, 397, 272}));
  EXPECT_EQ(inner->BoundsRect(), (TRect{347, 42, 367, 272}));
  EXPECT_EQ(client->BoundsRect(), (TRect{1, 42, 347, 272}));

  top->Hide();
  outer->Free();
  Form->SetWidth(200);
  EXPECT_EQ(client->BoundsRect(), (TRect{1, 2, 177, 272}));
}

TEST_P(Layout, AnchorsSurviveAParentThatWasTooSmall) {
  const struct {
    TAnchors Anchors;
    TRect Expected;
  } cases[] = {
      {{akLeft, akTop}, {10, 20, 110, 70}},
      {{akRight, akBottom}, {110, 70, 210, 120}},
      {{akLeft, akTop, akRight, akBottom}, {10, 20, 210, 120}},
      {{}, {60, 45, 160, 95}},
  };
  for (const auto& [anchors, expected] : cases) {
    Form->SetClientSize(400, 300);
    auto* control = Add<TWindowProbe>(Form.get(), {10, 20, 110, 70});
    control->SetAnchors(anchors);
    Form->SetClientSize(5, 5);
    Form->SetClientSize(500, 350);
    EXPECT_EQ(control->BoundsRect(), expected);
  }
}

TEST_P(Layout, CustomAlignmentIsOrderedAndPlacedByTheEvents) {
  auto byTag = [](TWinControl*, TControl* first, TControl* second) { return first->Tag() < second->Tag(); };
  auto inARow = [](TWinControl*, TControl*, int& left, int&, int& width, int&, TRect& room) {
    left = room.Left;
    room.Left += width;
  };
  Form->OnAlignInsertBefore = byTag;
  Form->OnAlignPosition = inARow;
  Form->DisableAlign();
  auto* second = AddAligned(alCustom, Bounds(99, 0, 10, 10));
  auto* first = AddAligned(alCustom, Bounds(99, 0, 30, 10));
  second->SetTag(2);
  EXPECT_EQ(first->Left(), 99);
  Form->EnableAlign();
  EXPECT_EQ(first->Left(), 0);
  EXPECT_EQ(second->Left(), 30);
}

TEST_P(Layout, AutoSizeFollowsTheChildrenWithinTheConstraints) {
  auto* panel = Add<TWindowProbe>(Form.get(), Bounds(0, 0, 10, 10));
  panel->SetPadding({0, 0, 2, 3});
  panel->SetAutoSize(true);
  auto* child = Add(panel, Bounds(5, 5, 50, 20));
  EXPECT_EQ(panel->BoundsRect(), Bounds(0, 0, 57, 28));

  panel->SetConstraints({.MinHeight = 40, .MaxWidth = 80});
  child->SetWidth(200);
  EXPECT_EQ(panel->BoundsRect(), Bounds(0, 0, 80, 40));
}

TEST_P(Layout, ScalingKeepsAnchorsMarginsAndFontsInProportion) {
  Form->SetLeft(7);
  auto* panel = AddAligned<TWindowProbe>(alClient, {});
  auto* corner = Add(panel, Bounds(350, 260, 40, 30));
  corner->SetAnchors({akRight, akBottom});
  Form->Font().SetHeight(-10);

  Form->ScaleBy(144, 96);
  EXPECT_EQ(Form->BoundsRect(), Bounds(7, 0, 600, 450));
  EXPECT_EQ(corner->BoundsRect(), Bounds(525, 390, 60, 45));
  EXPECT_EQ(corner->Margins().Left, 5);
  EXPECT_EQ(corner->Font().Height(), -15);

  Form->SetWidth(700);
  EXPECT_EQ(corner->Left(), 625);
}

class TDescribedForm : public TForm {
 public:
  using TForm::TForm;

  TControl* Corner = nullptr;

 protected:
  void Describe() override {
    SetBorderStyle(fbsNone);
    auto* panel = Add<TWindowProbe>(this, {});
    panel->SetAlign(alClient);
    Corner = Add(panel, Bounds(80, 80, 10, 10));
    Corner->SetAnchors({akRight, akBottom});
    panel->SetBounds(0, 0, 100, 100);
    SetClientSize(150, 100);
  }
};

TEST_P(Layout, ControlsOnTheTopOrTheBottomStackFromTheNearestOutward) {
  Form->DisableAlign();
  auto* lowerTop = AddAligned(alTop, Bounds(0, 100, 5, 10));
  auto* upperTop = AddAligned(alTop, Bounds(0, 50, 5, 20));
  auto* upperBottom = AddAligned(alBottom, Bounds(0, 0, 5, 30));
  auto* lowerBottom = AddAligned(alBottom, Bounds(0, 500, 5, 40));
  Form->EnableAlign();
  EXPECT_EQ(upperTop->BoundsRect(), (TRect{0, 0, 400, 20}));
  EXPECT_EQ(lowerTop->BoundsRect(), (TRect{0, 20, 400, 30}));
  EXPECT_EQ(lowerBottom->BoundsRect(), (TRect{0, 260, 400, 300}));
  EXPECT_EQ(upperBottom->BoundsRect(), (TRect{0, 230, 400, 260}));
}

TEST(Description, AnchorsHoldForTheSizesDescribedInWhateverOrder) {
  const auto form = CreateOwned<TDescribedForm>();
  EXPECT_FALSE(form->HandleAllocated());
  EXPECT_EQ(form->Corner->BoundsRect(), Bounds(130, 80, 10, 10));
}

TEST(Description, AFrameThatAppearsWithTheWindowMovesNoAnchoredChild) {
  const auto form = CreateOwned<TForm>();
  auto* corner = Add(form.get(), Bounds(80, 80, 10, 10));
  corner->SetAnchors({akRight, akBottom});
  form->SetClientSize(320, 240);
  ASSERT_GT(form->Height(), 240);
  EXPECT_EQ(form->ClientRect(), Bounds(0, 0, 320, 240));
  EXPECT_EQ(corner->Top(), 80 + form->Height() - 240);
}

}  // namespace
}  // namespace evo
