// What the tests of the form family share.

#pragma once

#include "classlib/Application.h"
#include "classlib/ScopeExit.h"
#include "classlib/Screen.h"
#include "tests/kit/RealInput.h"
#include "tests/toolkit/Swatches.h"
#include "toolkit/Forms/GlassForm.h"
#include "toolkit/LookSettings.h"

namespace evo {

// The rectangle holds four thicknesses, not a position: a width of 6 gives {6, 6, 6, 6}.
constexpr TRect UniformBorder(int width) { return {width, width, width, width}; }

/// A form that the application owns, as those are that others snap to.
template <class TFormClass>
TOwned<TFormClass> MakeForm(const TRect& bounds, int border = 0) {
  TOwned<TFormClass> form(Create<TFormClass>(&Application()));
  form->SetWindowBorder(UniformBorder(border));
  form->SetBoundsRect(bounds);
  return form;
}

class TFakeCaptionBar : public TSwatchPanel, public TCaptionBar {
 public:
  using TSwatchPanel::TSwatchPanel;

  static TFakeCaptionBar* AddTo(TUnpaintedWPForm& form) {
    auto* bar = Place<TFakeCaptionBar>(&form, Bounds(0, 0, 10, 20));
    bar->SetAlign(alTop);
    form.SetCaptionBar(bar);
    return bar;
  }

  TControl& BarControl() override { return *this; }
  void SetActivity(float activity) override { Activity = activity; }
  TColor ActiveColor() const override { return 0x604020; }

  // Stays at -1 until the bar is first told its activity, which keeps "never told" apart from the
  // 0 and 1 at the ends of a fade.
  float Activity = -1;
};

class [[nodiscard]] TFancyAnimationsScope {
 public:
  explicit TFancyAnimationsScope(int level) { SetFancyAnimations(level); }
  ~TFancyAnimationsScope() { SetFancyAnimations(FSaved); }

 private:
  // Initialised before the constructor's body runs, so it holds the level from before the change;
  // scopes can nest, as each puts back what it found.
  int FSaved = FancyAnimations();
};

}  // namespace evo
