#include "classlib/Input.h"

#include "classlib/SystemServices.h"

namespace evo {
namespace {

struct TFlagCode {
  TShiftStateFlag Flag;
  uint16_t Code;
};

constexpr TFlagCode kKeyStateBits[] = {
    {ssShift, MK_SHIFT},    {ssCtrl, MK_CONTROL}, {ssLeft, MK_LBUTTON}, {ssRight, MK_RBUTTON},
    {ssMiddle, MK_MBUTTON}, {ssTouch, MK_TOUCH},  {ssPen, MK_PEN},
};

constexpr TFlagCode kVirtualKeys[] = {
    {ssShift, VK_SHIFT},  {ssCtrl, VK_CONTROL},  {ssAlt, VK_MENU},
    {ssLeft, VK_LBUTTON}, {ssRight, VK_RBUTTON}, {ssMiddle, VK_MBUTTON},
};

bool IsDown(int virtualKey) { return GetKeyState(virtualKey) < 0; }

}  // namespace

TShiftState KeysToShiftState(uint16_t keys) {
  TShiftState shift = PointerOrigin();
  for (const auto [flag, bit] : kKeyStateBits) {
    if (keys & bit) shift.Include(flag);
  }
  shift.Put(ssAlt, IsDown(VK_MENU));
  return shift;
}

uint16_t ShiftStateToKeys(TShiftState shift) {
  uint16_t keys = 0;
  for (const auto [flag, bit] : kKeyStateBits) {
    if (shift.Has(flag)) keys |= bit;
  }
  return keys;
}

TShiftState KeyDataToShiftState(intptr_t keyData) {
  TShiftState shift = KeyboardShiftState() & TShiftState{ssShift, ssCtrl};
  shift.Put(ssAlt, HIWORD(keyData) & KF_ALTDOWN);
  return shift;
}

TShiftState KeyboardShiftState() {
  TShiftState shift;
  for (const auto [flag, virtualKey] : kVirtualKeys) shift.Put(flag, IsDown(virtualKey));
  return shift;
}

TShiftState PointerOrigin() {
  constexpr uint32_t kPenSignature = 0xFF515700;
  constexpr uint32_t kTouchSignature = 0xFF515780;
  constexpr uint32_t kDetailBits = 0x7F;
  constexpr uint32_t kBarrelButton = 0x01;

  const auto extraInfo = uint32_t(SystemServices.GetMessageExtraInfo());
  switch (extraInfo & ~kDetailBits) {
    case kPenSignature: return extraInfo & kBarrelButton ? TShiftState{ssPen, ssCommand} : TShiftState{ssPen};
    case kTouchSignature: return {ssTouch};
    default: return {};
  }
}

}  // namespace evo
