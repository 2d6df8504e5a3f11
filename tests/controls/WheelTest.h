// A wheel on a form that shows in a host's window, a clock that the test steps, and a count of the wheel's events.

#pragma once

#include "controls/CommonQuickControls/VectorWheel.h"
#include "tests/kit/ManualClock.h"
#include "tests/kit/RealInput.h"
#include "tests/toolkit/Swatches.h"

namespace evo {

/// Opens what a knob keeps for itself and its descendants.
class TOpenKnob : public TVectorWheel {
 public:
  using TVectorWheel::TVectorWheel;

  using TVectorWheel::FRepeatCount;
  using TVectorWheel::FStartValue;
  using TVectorWheel::GetIncZone;
  using TVectorWheel::RepeatStep;
  using TVectorWheel::SetOrientation;
};

template <class TWheel = TOpenKnob>
class TWheelTest : protected TWithManualClock, public TEmbeddedFormTest {
 protected:
  TWheelTest() {
    FWheel->OnChange = Bind<&TWheelTest::CountChange>(this);
    FWheel->OnRelease = Bind<&TWheelTest::CountRelease>(this);
  }

  void SetRange(int min, int max, int value) {
    FWheel->SetMin(min);
    FWheel->SetMax(max);
    FWheel->SetValue(value);
  }
  void AddOptions(TWheelOptions options) { FWheel->SetOptions(FWheel->Options() + options); }
  int Value() const { return FWheel->Value(); }

  void CountChange(TObject*) { ++FChanges; }
  void CountRelease(TObject*) { ++FReleases; }

  TWheel* FWheel = Add<TWheel>(Bounds(60, 60, 41, 41));
  int FChanges = 0;
  int FReleases = 0;
};

}  // namespace evo
