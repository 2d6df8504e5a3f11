// The value control: one integer within a range. Knobs, sliders, buttons and combo boxes derive from it.

#pragma once

#include <string>

#include "controls/CommonQuickControls/Effects.h"
#include "toolkit/QuickGraphicControl.h"

namespace evo {

/// Asks for the text that stands for a value.
using TOnVectorDigiGetText = TEvent<void(TObject* sender, int thisValue, std::wstring& thisText)>;

enum TRangeEnd : uint8_t { reMin, reMax };

class TCustomSelector : public TQuickGraphicControl {
 public:
  /// Neither end is checked against the other, and the value is clamped only when it is next set.
  int Min() const { return FMin; }
  int Max() const { return FMax; }
  void SetMin(int min) { SetMinMax(reMin, min); }
  void SetMax(int max) { SetMinMax(reMax, max); }
  /// `Max` less `Min`.
  int64_t Range() const { return int64_t{FMax} - FMin; }
  /// 0 unless `Max` is above `Min`.
  double InvRange() const { return FInvRange; }

  int Value() const { return FValue; }
  /// Shows a value that came from elsewhere: no event fires.
  void SetValue(int value) { SetValueEx(value, false); }
  /// The one way in for a value. With `notify`, a change fires `OnChange`.
  virtual void SetValueEx(int value, bool notify) = 0;

  /// `kNoValue` is none.
  int DefaultValue() const { return FDefaultValue; }
  bool HasDefault() const { return FDefaultValue != kNoValue; }
  virtual void SetDefaultValue(int value) { FDefaultValue = value; }
  /// Sets the default as the user would, then fires `OnRelease` whether or not that changed anything. Does nothing
  /// without a default.
  virtual void ResetToDefault();

  THighVisibilityMode HighVisibility() const { return FHighVisibility; }
  virtual void SetHighVisibility(THighVisibilityMode mode) { FHighVisibility = mode; }

  /// A handler of either may destroy the control.
  TNotifyEvent OnChange;
  /// The user's gesture has ended.
  TNotifyEvent OnRelease;

 protected:
  explicit TCustomSelector(TComponent* owner) : TQuickGraphicControl(owner) {}

  virtual void SetMinMax(TRangeEnd end, int value);

  int FValue = 0;

 private:
  int FMin = 0;
  int FMax = 0;
  int FDefaultValue = kNoValue;
  THighVisibilityMode FHighVisibility = HV_OnDown;
  double FInvRange = 0;
};

}  // namespace evo
