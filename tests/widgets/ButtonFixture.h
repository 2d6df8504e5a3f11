// A button on a form that shows in a host's window, a clock that the test steps, and a count of the button's events.

#pragma once

#include "tests/kit/ManualClock.h"
#include "tests/kit/RealInput.h"
#include "tests/toolkit/Swatches.h"
#include "toolkit/LookSettings.h"
#include "widgets/MyTransBtn.h"

namespace evo {

/// Switches the animations off for as long as it lives.
class TStillLook {
 public:
  TStillLook() { SetFancyAnimations(0); }
  TStillLook(const TStillLook&) = delete;
  TStillLook& operator=(const TStillLook&) = delete;
  ~TStillLook() { SetFancyAnimations(FLevel); }

 private:
  int FLevel = FancyAnimations();
};

template <class TButton>
class TButtonFixture : public testing::Test {
 protected:
  TButtonFixture() {
    FForm->SetBounds(0, 0, 300, 200);
    FButton->SetStyle(FS_Sober);
    FButton->OnClick = Bind<&TButtonFixture::CountClick>(this);
    FButton->OnChange = Bind<&TButtonFixture::CountChange>(this);
    FHost.Embed(*FForm);
  }

  TPoint Inside() const { return CenterOf(*FButton); }
  /// On the form, and clear of the button's menus.
  TPoint Outside() const { return FForm->ClientToScreen({10, 10}); }

  void CountClick(TObject*) { ++FClicks; }
  void CountChange(TObject*) { ++FChanges; }

  TManualClock FClock;
  THostWindow FHost;
  TOwned<TSwatchForm> FForm = CreateOwned<TSwatchForm>();
  TWatch<TButton> FButton = Place<TButton>(FForm.get(), Bounds(60, 60, 120, 24));
  int FClicks = 0;
  int FChanges = 0;
};

}  // namespace evo
