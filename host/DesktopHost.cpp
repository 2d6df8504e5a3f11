/*
 * Answers what the plug-in asks of its host and turns its hints and edits into status text.
 * DoDispatch offers the menu items by number and runs the chosen one, both from the same table of
 * presets. Edits made in the plug-in and those made through the menu end in TellValue, which
 * passes them on through OnStatus.
 */
#include "host/DesktopHost.h"

#include "classlib/Exceptions.h"
#include "classlib/Utf8.h"
#include "host/hosting/PlugLibrary.h"
#include "plugin/HintFields.h"

namespace evo {
namespace {

/// An item of the context menu: it sets the parameter to a fraction of its range.
struct TPreset {
  const char* Caption;
  int32_t Fraction;
};

constexpr TPreset kPresets[] = {
    {"Set to maximum", kParamFractionOne},
    {"Set to middle", kParamFractionOne / 2},
    {"Set to minimum", 0},
};

}  // namespace

int64_t TDesktopHost::DoDispatch(int64_t, int32_t opcode, int64_t index, int64_t value) {
  if (opcode == hoGetMenuItem) return AsArgument(OfferMenuItem(int32_t(index), size_t(value)));
  if (opcode == hoRunMenuItem) RunMenuItem(int32_t(index), size_t(value));
  return 0;
}

void TDesktopHost::DoParamEdited(int64_t, int32_t index, int32_t value) { TellValue(index, value); }

void TDesktopHost::DoShowHint(int64_t, const char* utf8) {
  Guarded([&] { OnStatus(StripHintFields(FromUtf8(utf8))); });
}

const THostMenuItem* TDesktopHost::OfferMenuItem(int32_t param, size_t number) {
  if (number >= std::size(kPresets)) return nullptr;
  const auto [caption, fraction] = kPresets[number];
  // Without pfStore, the second call only converts the fraction into a value of this parameter, so
  // the check mark compares like with like.
  const bool isThere = Plug()->ParamAccess(param, 0, pfFetch) == Plug()->ParamAccess(param, fraction, pfFraction);
  // The plug-in gets a pointer to this member, so an item holds only until the next one is
  // offered.
  FOfferedItem = {caption, isThere ? hiChecked : 0};
  return &FOfferedItem;
}

void TDesktopHost::RunMenuItem(int32_t param, size_t number) {
  if (number >= std::size(kPresets)) return;
  // The call answers with the value that the fraction stands for, and that is what the status
  // shows.
  TellValue(param, Plug()->ParamAccess(param, kPresets[number].Fraction, pfFraction | pfStore | pfShow));
}

void TDesktopHost::TellValue(int32_t param, int32_t value) {
  Guarded([&] { OnStatus(FromUtf8(ParamNameOf(*Plug(), param) + ": " + std::to_string(value))); });
}

}  // namespace evo
