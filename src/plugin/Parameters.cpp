/*
 * Derives parameter names, scaled values and a new instance's settings from the target and setting
 * tables.
 */
#include "plugin/Parameters.h"

#include "classlib/Hints.h"
#include "classlib/Rounding.h"
#include "plugin/HintFields.h"
#include "plugin/VP_Def.h"

namespace evo {

std::wstring ParamName(int index) {
  if (!IsParamIndex(index)) return L"Unknown parameter #" + std::to_wstring(index);
  std::wstring name(kTargets[TargetOfParam(index)].LongName);
  name += L" - ";
  name += StripHintFields(GetLongHint(kSettings[SettingOfParam(index)].Hint));
  return name;
}

int32_t FractionToValue(TSetting setting, int32_t fraction) {
  const TSettingInfo& range = kSettings[setting];
  // Multiply at 49152 gives 0.75 * 32768 - 16384 = 8192, its neutral value; in 32-bit integers the
  // product 65536 * 32768 would overflow.
  return Round(static_cast<double>(fraction) / kParamFractionOne * (range.Max - range.Min)) + range.Min;
}

TShaperSettings::TShaperSettings() {
  for (int index = 0; index < kParamCount; ++index) {
    const TSetting setting = SettingOfParam(index);
    // Center starts at a value of its own per target, 4096 for Pitch but 0 for Pan, so its Neutral
    // is not used here.
    SetParam(index, setting == seCenter ? kTargets[TargetOfParam(index)].InitialCenter : kSettings[setting].Neutral);
  }
}

}  // namespace evo
