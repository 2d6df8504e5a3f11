#include "toolkit/Forms/WorkArea.h"

#include <algorithm>

#include "classlib/Application.h"
#include "classlib/Screen.h"

namespace evo {
namespace {

constinit TRect AllWorkAreas;

}  // namespace

TRect WorkAreaUnion() { return AllWorkAreas; }

void InitForms() {
  TRect all = Screen().WorkAreaRect();
  for (const TMonitor& monitor : Screen().Monitors()) {
    const TRect& area = monitor.WorkareaRect;
    all = {std::min(all.Left, area.Left), std::min(all.Top, area.Top), std::max(all.Right, area.Right),
           std::max(all.Bottom, area.Bottom)};
  }
  AllWorkAreas = all;
  Application().SetModalPopupMode(pmAuto);
}

}  // namespace evo
