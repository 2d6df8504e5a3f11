// Whatever happens to a tree of controls, its windows show what fresh renderings show, and that is what painting
// every control in full, from the bottom up, would give; a control that asks to be painted again has the window wait
// for the part of it that shows, and for no more.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>

#include "classlib/ScopeExit.h"
#include "tests/kit/HostWindow.h"
#include "tests/kit/Pump.h"
#include "tests/kit/ScreenPixels.h"
#include "tests/toolkit/Swatches.h"

namespace evo {
namespace {

constexpr TPixel kColorBits = 0xFFFFFF;
/// The same as a colour and as a pixel value.
constexpr TColor kForeignColor = 0xFF00FF;

/// To the form this is just another window that paints itself.
class TInnerHost : public TQuickCustomControl {
 public:
  explicit TInnerHost(TComponent* owner) : TQuickCustomControl(owner) { SetCompositionHost(this, true); }

  void Paint() override { DIB()->FillRect(GetLocalRect(this), kForeignColor); }
};

TPixel CrossFade(TPixel over, TPixel under, int alpha) {
  TPixel mixed = 0;
  for (const int shift : {0, 8, 16}) {
    const int from = (under >> shift) & 0xFF;
    const int to = (over >> shift) & 0xFF;
    mixed |= TPixel(from + (((to - from) * alpha) >> 8)) << shift;
  }
  return mixed;
}

bool AreNear(TPixel a, TPixel b) {
  constexpr int kRoundingOfNestedFades = 4;
  return std::ranges::all_of(std::array{0, 8, 16}, [=](int shift) {
    return std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) <= kRoundingOfNestedFades;
  });
}

/// Null for a foreign control. It is kept in the tag because a cast at every pixel would take most of the test's time.
TSwatchLook* LookOf(const TControl* control) { return reinterpret_cast<TSwatchLook*>(control->Tag()); }

void TagWithLook(TControl* control) {
  control->SetTag(reinterpret_cast<intptr_t>(dynamic_cast<TSwatchLook*>(control)));
}

/// A window that paints itself and what is composed in it. To the window it lies in it is foreign.
bool PaintsItself(const TControl* control, const TControl* painter) {
  return control != painter && control->AsWinControl() && IsCompositionHost(control->AsWinControl());
}

/// The colour that the control and its children leave at one of its points, worked out without any list or region.
/// `painter` is the window that does the painting.
TPixel ExpectedPixel(const TControl* control, TPoint point, TPixel under, const TControl* painter) {
  const auto* look = LookOf(control);
  if (!look || PaintsItself(control, painter) || !control->Visible() ||
      !PointInRect(control->GetRect_Outside(), point)) {
    return under;
  }
  TPixel pixel = look->IsLight(point)                              ? look->Light
                 : control->ControlStyle().Has(csQuickTransparent) ? under
                                                                   : look->Dark();
  if (const TWinControl* parent = control->AsWinControl(); parent && PointInRect(GetLocalRect(parent), point)) {
    for (const TControl* child : parent->GraphicControls()) {
      pixel = ExpectedPixel(child, point - child->BoundsRect().TopLeft(), pixel, painter);
    }
    for (const TControl* child : parent->WinControls()) {
      pixel = ExpectedPixel(child, point - child->BoundsRect().TopLeft(), pixel, painter);
    }
  }
  return CrossFade(pixel, under, control->PaintAlpha());
}

/// Whether a repaint of `target` may show at a point: it paints there, and nothing opaque that is painted after it
/// covers the point. Its own opacity does not count, since a list entry stands for the place, not for the pixels.
class TVisibility {
 public:
  explicit TVisibility(const TControl* target) : FTarget(target) {}

  bool At(const TControl* painter, TPoint point) {
    FPainter = painter;
    FVisible = false;
    Walk(painter, point);
    return FVisible;
  }

 private:
  static bool HidesWhatIsBeneath(const TControl* control) {
    return control->ControlStyle().Has(csOpaque) && control->PaintAlpha() >= kOpaquePaintAlpha;
  }

  bool Contains(const TControl* control) const {
    for (const TControl* ancestor = FTarget; ancestor; ancestor = ancestor->Parent()) {
      if (ancestor == control) return true;
    }
    return false;
  }

  void Walk(const TControl* control, TPoint point) {
    if (!LookOf(control) || PaintsItself(control, FPainter) || !control->Visible() ||
        !PointInRect(control->GetRect_Outside(), point)) {
      return;
    }
    if (control == FTarget) {
      FVisible = true;
    } else if (HidesWhatIsBeneath(control) && PointInRect(GetLocalRect(control), point)) {
      FVisible = false;
    }
    const TWinControl* parent = control->AsWinControl();
    if (!parent || !PointInRect(GetLocalRect(parent), point)) return;
    // A translucent window's children hide only what lies inside it, and the target's own children never hide it.
    const bool keep = control == FTarget || (control->PaintAlpha() < kOpaquePaintAlpha && !Contains(control));
    const bool before = FVisible;
    for (const TControl* child : parent->GraphicControls()) Walk(child, point - child->BoundsRect().TopLeft());
    for (const TControl* child : parent->WinControls()) Walk(child, point - child->BoundsRect().TopLeft());
    if (keep) FVisible = before;
  }

  const TControl* FTarget;
  const TControl* FPainter = nullptr;
  bool FVisible = false;
};

/// The innermost window at a point of `window` that paints itself, ours or a foreign one. `point` becomes its own.
const TWinControl* PainterAt(const TWinControl* window, TPoint& point) {
  const TWinControl* painter = window;
  TPoint inPainter = point;
  while (LookOf(window)) {
    const auto& children = window->WinControls();
    const auto top = std::find_if(children.rbegin(), children.rend(), [&](const TWinControl* child) {
      return child->Visible() && PointInRect(child->BoundsRect(), point);
    });
    if (top == children.rend()) break;
    point = point - (*top)->BoundsRect().TopLeft();
    window = *top;
    if (!LookOf(window) || PaintsItself(window, painter)) {
      painter = window;
      inPainter = point;
    }
  }
  point = inPainter;
  return painter;
}

struct TRun {
  unsigned Seed;
  int PPI;
};

class SeededComposition : public testing::TestWithParam<TRun> {
 protected:
  SeededComposition() {
    TagWithLook(FForm.get());
    FForm->SetBounds(10, 10, 240, 180);
    for (int count = 0; count < 24; ++count) AddControl();
    MainMetrics.SetPPI(GetParam().PPI, GetParam().PPI);
    ApplyMainScaling(FForm.get());
    FHost->Embed(*FForm);
  }

  int Below(int limit) { return int(FRandom() % unsigned(limit)); }

  TRect RandomBoundsIn(const TWinControl* parent) {
    const int width = 8 + Below(parent->Width() * 2 / 3 + 1);
    const int height = 8 + Below(parent->Height() * 2 / 3 + 1);
    return Bounds(Below(parent->Width() + 1) - width / 2, Below(parent->Height() + 1) - height / 2, width, height);
  }

  TControl* AnyControl() {
    std::erase(FControls, nullptr);
    return FControls.empty() ? nullptr : FControls[size_t(Below(int(FControls.size())))].Get();
  }

  TWinControl* AnyParent() {
    auto* panel = dynamic_cast<TSwatchPanel*>(AnyControl());
    return panel ? static_cast<TWinControl*>(panel) : FForm.get();
  }

  template <class T>
  TControl* MakeSwatch() {
    T* swatch = Create<T>(nullptr);
    swatch->Light = 0xFF000000 | TPixel(FRandom());
    swatch->Halo = Below(4) == 0 ? 3 : 0;
    swatch->SetTransparent(Below(3) == 0);
    swatch->SetQuickFlag(qfPaintEachRect, Below(3) == 0);
    if (Below(4) == 0) swatch->SetPaintAlpha(128);
    return swatch;
  }

  /// Opaque, since a window of its own cannot be seen through.
  TControl* MakeInnerHost() {
    auto* panel = static_cast<TSwatchPanel*>(MakeSwatch<TSwatchPanel>());
    panel->SetTransparent(false);
    SetPaintAlpha(panel, kOpaquePaintAlpha);
    SetCompositionHost(panel, true);
    return panel;
  }

  TControl* MakeControl() {
    const int kind = Below(13);
    if (kind == 12) return MakeInnerHost();
    if (kind == 0) return Create<TCustomControl>(nullptr);
    if (kind == 1) return Create<TInnerHost>(nullptr);
    return kind < 6 ? MakeSwatch<TSwatchPanel>() : MakeSwatch<TSwatch>();
  }

  void AddControl() {
    TControl* control = MakeControl();
    TagWithLook(control);
    control->SetColor(kForeignColor);
    TWinControl* parent = AnyParent();
    control->SetBoundsRect(RandomBoundsIn(parent));
    control->SetParent(parent);
    FControls.emplace_back(control);
  }

  /// Answers what it did.
  const char* ChangeSomething() {
    TControl* control = AnyControl();
    TSwatchLook* look = control ? LookOf(control) : nullptr;
    switch (control ? Below(15) : 0) {
      case 0:
      case 1: AddControl(); return "add";
      case 2: control->Free(); return "free";
      case 3: control->SetBoundsRect(RandomBoundsIn(control->Parent())); return "place";
      case 4:
      case 5: control->SetBoundsRect(RectMoved(control->BoundsRect(), {Below(21) - 10, Below(21) - 10})); return "move";
      case 6: control->SetVisible(!control->Visible()); return "show or hide";
      case 7: control->BringToFront(); return "raise";
      case 8: control->SendToBack(); return "lower";
      case 9:
        if (look && !PaintsItself(control, FForm.get())) {
          SetPaintAlpha(control, std::array{0, 100, 255, 256, 256}[size_t(Below(5))]);
        }
        return "fade";
      case 10:
        if (look) look->Light ^= TPixel(FRandom()) & kColorBits;
        control->Invalidate();
        return "recolour";
      case 11: control->SetAlign(TAlign(Below(alClient + 1))); return "align";
      case 12:
        if (look && !PaintsItself(control, FForm.get())) {
          SetQuickFlags(control, GetQuickFlags(control) ^ TQuickFlags{qfTransparent});
        }
        control->Invalidate();
        return "see-through";
      case 13:
        if (look) SetQuickFlags(control, GetQuickFlags(control) ^ TQuickFlags{qfPaintEachRect});
        control->Invalidate();
        return "each rect";
      default:
        if (TWinControl* parent = AnyParent();
            !control->AsWinControl() || !control->AsWinControl()->ContainsControl(parent)) {
          control->SetParent(parent);
        }
        return "reparent";
    }
  }

  void MoveToAnotherHost() {
    FForm->Hide();
    FForm->SetParentWindow(nullptr);
    ChangeSomething();
    FHost.reset();
    FHost = std::make_unique<THostWindow>();
    FHost->Embed(*FForm);
  }

  testing::AssertionResult ShowsAFreshRendering() {
    PumpMessages();
    const TWindowPixels shown = ReadWindowPixels(FForm->Handle());
    std::map<const TWinControl*, TDIB> fresh;
    const auto renderingOf = [&](const TWinControl* painter) -> const TDIB& {
      const auto [rendering, made] = fresh.try_emplace(painter, painter->Width(), painter->Height());
      if (made) {
        InvalidatePaintList(const_cast<TWinControl*>(painter));
        RenderHostToDIB(const_cast<TWinControl*>(painter), rendering->second);
      }
      return rendering->second;
    };

    for (int y = 0; y < shown.Height; ++y) {
      for (int x = 0; x < shown.Width; ++x) {
        TPoint point{x, y};
        const TWinControl* painter = PainterAt(FForm.get(), point);
        const bool foreign = !LookOf(painter);
        const TPixel rendered = foreign ? kForeignColor : renderingOf(painter).GetPixel(point.X, point.Y) & kColorBits;
        const TPixel expected = foreign ? kForeignColor : ExpectedPixel(painter, point, 0, painter);
        if (shown.At(x, y) == rendered && AreNear(rendered, expected)) continue;
        return testing::AssertionFailure() << "at " << x << ", " << y << std::hex << ": shown " << shown.At(x, y)
                                           << ", rendered " << rendered << ", expected " << expected;
      }
    }
    return testing::AssertionSuccess();
  }

  /// A control of ours asks to be painted again: the form's window waits for exactly the part of it that shows.
  testing::AssertionResult RepaintsOnlyWhatShows(int pick) {
    std::erase(FControls, nullptr);
    if (FControls.empty()) return testing::AssertionSuccess();
    TControl* control = FControls[size_t(pick) % FControls.size()];
    TWinControl* host = FindCompositionHost(control->AsWinControl() ? control->AsWinControl() : control->Parent());
    if (!LookOf(control) || !IsWindowVisible(host->Handle())) return testing::AssertionSuccess();

    control->Invalidate();
    const TRegion pending = RectRegion();
    GetUpdateRgn(host->Handle(), pending.get(), FALSE);
    TPoint origin;
    for (const TControl* window = host; window != FForm.get(); window = window->Parent()) {
      origin = origin + window->BoundsRect().TopLeft();
    }
    TVisibility visibility(control);
    for (int y = 0; y < host->Height(); ++y) {
      for (int x = 0; x < host->Width(); ++x) {
        // The host's window is not seen beyond its parents, and its painting never reaches into a window that paints
        // itself, whatever it was asked to paint.
        TPoint point = origin + TPoint{x, y};
        if (!PointInRect(GetLocalRect(FForm.get()), point) || PainterAt(FForm.get(), point) != host) continue;
        const bool shows = visibility.At(host, {x, y});
        if (bool(PtInRegion(pending.get(), x, y)) == shows) continue;
        return testing::AssertionFailure()
               << "at " << x << ", " << y << (shows ? " a visible pixel waits not" : " a hidden pixel waits")
               << " for the " << (control->AsWinControl() ? "window" : "control") << " at "
               << testing::PrintToString(control->BoundsRect()) << " in "
               << (host == FForm.get() ? "the form"
                   : host == control   ? "itself"
                                       : "a host")
               << " of " << testing::PrintToString(host->BoundsRect());
      }
    }
    return testing::AssertionSuccess();
  }

  const TScopedValue<TDispMetrics> FMetrics{MainMetrics, MainMetrics};
  std::mt19937 FRandom{GetParam().Seed};
  std::unique_ptr<THostWindow> FHost = std::make_unique<THostWindow>();
  TOwned<TSwatchForm> FForm = CreateOwned<TSwatchForm>();
  std::vector<TWatch<TControl>> FControls;
};

TEST_P(SeededComposition, TheWindowShowsAFreshRendering) {
  ASSERT_EQ(FForm->Width(), 240 * GetParam().PPI / 96);
  ASSERT_TRUE(ShowsAFreshRendering());
  for (int step = 1; step <= 90; ++step) {
    std::string changes;
    for (int count = 1 + Below(3); count > 0; --count) changes += std::string(", ") + ChangeSomething();
    if (step % 30 == 0) MoveToAnotherHost();
    ASSERT_TRUE(ShowsAFreshRendering()) << "step " << step << changes;
    ASSERT_TRUE(RepaintsOnlyWhatShows(step * 7)) << "step " << step << changes;
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, SeededComposition,
                         testing::Values(TRun{1, 96}, TRun{2, 96}, TRun{11, 96}, TRun{101, 96}, TRun{4, 144},
                                         TRun{5, 144}));

}  // namespace
}  // namespace evo
