// The settings of the shaper: six targets with six settings each, which the host knows as 36 parameters.

#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

namespace evo {

/// The properties of a note that can be reshaped.
enum TTarget : uint8_t { tgVelocity, tgRelease, tgPitch, tgPan, tgModX, tgModY };
inline constexpr int kTargetCount = 6;

enum TSetting : uint8_t { seCenter, seMultiply, seOffset, seTension, seHumanizeAmount, seHumanizeMode };
inline constexpr int kSettingCount = 6;

enum THumanizeMode : int32_t { hmSubtract, hmSpread, hmAdd };

inline constexpr int kParamCount = kTargetCount * kSettingCount;
/// The value that stands for 1.0 in Center, Multiply, Offset and Tension.
inline constexpr int32_t kParamOne = 8192;
/// The humanize amount that covers a target's whole range.
inline constexpr int32_t kFullHumanize = 16384;

constexpr bool IsParamIndex(int index) { return index >= 0 && index < kParamCount; }
constexpr int ParamIndex(TTarget target, TSetting setting) { return target * kSettingCount + setting; }
constexpr TTarget TargetOfParam(int index) { return static_cast<TTarget>(index / kSettingCount); }
constexpr TSetting SettingOfParam(int index) { return static_cast<TSetting>(index % kSettingCount); }

struct TTargetInfo {
  std::wstring_view TabCaption;
  std::wstring_view LongName;
  int32_t InitialCenter;
  int32_t ResetCenter;  ///< What the editor resets Center to; for Pan that is not where it starts.
};

inline constexpr std::array<TTargetInfo, kTargetCount> kTargets{{
    {L"Velocity", L"Velocity", 0, 0},
    {L"Release", L"Release", 0, 0},
    {L"Pitch", L"Fine Pitch", kParamOne / 2, kParamOne / 2},
    {L"Pan", L"Pan", 0, kParamOne / 2},
    {L"Mod X", L"Mod X", kParamOne / 2, kParamOne / 2},
    {L"Mod Y", L"Mod Y", kParamOne / 2, kParamOne / 2},
}};

struct TSettingInfo {
  std::wstring_view Hint;  ///< The hint of the setting's control, which also names the setting.
  int32_t Min;
  int32_t Max;
  int32_t Neutral;
};

inline constexpr std::array<TSettingInfo, kSettingCount> kSettings{{
    {L"|Center", 0, kParamOne, 0},
    {L"|Multiplier", -2 * kParamOne, 2 * kParamOne, kParamOne},
    {L"|Offset", -kParamOne, kParamOne, 0},
    {L"|Tension", -kParamOne, kParamOne, 0},
    {L"|Humanize amount", 0, kFullHumanize, 0},
    {L"|^b^aHumanize mode", hmSubtract, hmAdd, hmSpread},
}};

/// "Fine Pitch - Multiplier"; any index is answered.
std::wstring ParamName(int index);

/// The value that lies fraction / 65536 of the way through the setting's range.
int32_t FractionToValue(TSetting setting, int32_t fraction);

/// One target's settings at one moment. They are as the host stored them, and may lie outside their ranges.
struct TTargetSettings {
  int32_t Center = 0;
  int32_t Multiply = kParamOne;
  int32_t Offset = 0;
  int32_t Tension = 0;
  int32_t HumanizeAmount = 0;
  int32_t HumanizeMode = hmSpread;

  /// Whether the target changes anything. Center alone never does.
  bool IsActive() const { return Multiply != kParamOne || Offset != 0 || Tension != 0 || HumanizeAmount != 0; }
  bool operator==(const TTargetSettings&) const = default;
};

/// Everything that an instance saves. Any thread reads and writes it without a lock, one value at a time.
class TShaperSettings {
 public:
  /// The values of a new instance.
  TShaperSettings();

  int32_t Param(int index) const { return FParams[index].load(std::memory_order_relaxed); }
  void SetParam(int index, int32_t value) { FParams[index].store(value, std::memory_order_relaxed); }

  TTargetSettings Target(TTarget target) const {
    const auto read = [&](TSetting setting) { return Param(ParamIndex(target, setting)); };
    return {read(seCenter),  read(seMultiply),       read(seOffset),
            read(seTension), read(seHumanizeAmount), read(seHumanizeMode)};
  }

  /// The target whose tab the editor shows.
  TTarget CurrentTarget() const { return FCurrentTarget.load(std::memory_order_relaxed); }
  void SetCurrentTarget(TTarget target) { FCurrentTarget.store(target, std::memory_order_relaxed); }

 private:
  std::atomic<TTarget> FCurrentTarget = tgVelocity;
  std::array<std::atomic<int32_t>, kParamCount> FParams;
};

}  // namespace evo
