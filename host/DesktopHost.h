// The host as its user meets it: it tells about hints and edits, and adds items to the controls' context menu.

#pragma once

#include <string_view>

#include "classlib/Event.h"
#include "host/hosting/StandInHost.h"

namespace evo {

class TDesktopHost final : public TStandInHost {
 public:
  /// Something for a status line.
  TEvent<void(std::wstring_view text)> OnStatus;

 private:
  int64_t DoDispatch(int64_t tag, int32_t opcode, int64_t index, int64_t value) override;
  void DoParamEdited(int64_t tag, int32_t index, int32_t value) override;
  void DoShowHint(int64_t tag, const char* utf8) override;

  const THostMenuItem* OfferMenuItem(int32_t param, size_t number);
  void RunMenuItem(int32_t param, size_t number);
  void TellValue(int32_t param, int32_t value);

  THostMenuItem FOfferedItem{};
};

}  // namespace evo
