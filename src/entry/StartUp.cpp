#include "entry/StartUp.h"

#include <cstddef>
#include <iterator>

#include "classlib/Application.h"
#include "classlib/Exceptions.h"
#include "classlib/Menus.h"
#include "classlib/Screen.h"
#include "classlib/WinControl.h"
#include "controls/CommonQuickControls/InfiniteDrag.h"
#include "editor/SynthRes.h"
#include "graphics/CoverageCurves.h"
#include "graphics/DIBmp/SharedImage.h"
#include "graphics/ImageStrip.h"
#include "graphics/PixelRows.h"
#include "graphics/QuickFont.h"
#include "graphics/QuickFont_Util.h"
#include "graphics/ScratchDIB.h"
#include "graphics/VectorRenderers.h"
#include "plugin/PlugHelper.h"
#include "plugin/Random.h"
#include "support/AutoRepeat.h"
#include "support/DSP_IPP.h"
#include "support/QZLibrary.h"
#include "support/QuickThreads.h"
#include "support/QuickTimers.h"
#include "support/SysTools.h"
#include "support/VistaUtil.h"
#include "support/WinTools.h"
#include "toolkit/AnimClock.h"
#include "toolkit/Forms/UnpaintedWPForm.h"
#include "toolkit/Forms/WorkArea.h"
#include "toolkit/LookSettings.h"
#include "toolkit/QuickCursors.h"
#include "toolkit/QuickDispMetrics.h"
#include "toolkit/TouchTools.h"
#include "widgets/NameEdit/Presets.h"
#include "widgets/QuickMemo.h"
#include "widgets/QuickPopup/MenuProp.h"
#include "widgets/QuickPopup/PopupMenu.h"

namespace evo {
namespace {

/// Either half may be null.
struct TUnit {
  void (*Init)();
  void (*Finalize)();
};

/// Each unit may use those above it.
constexpr TUnit kUnits[] = {
    {InitSysTools, nullptr},

    // Base layer
    {nullptr, FinalizeControls},
    {nullptr, FinalizeScreen},
    {InitApplication, FinalizeApplication},
    {nullptr, FinalizeMenus},

    // Support
    {InitSharedFolders, FinalizeSharedFolders},
    {[] { BindIppFunctions(); }, UnloadIppLibrary},
    {BindVistaApis, UnbindVistaApis},
    {InitQuickThreads, nullptr},
    {nullptr, DestroyTimerWindow},
    {nullptr, FinalizeAutoRepeat},

    // Graphics
    {InitCoverageCurves, nullptr},
    {InitPixelRows, FinalizePixelRows},
    {nullptr, FinalizeSharedImages},
    {InitVectorRenderers, FinalizeVectorRenderers},
    {nullptr, FinalizeScratchDIBPool},
    {InitImageStrips, FinalizeImageStrips},
    {ScanInstalledFonts, ClearInstalledFonts},
    {InitQuickFonts, DoneQuickFonts},

    // Toolkit
    {InitDisplayMetrics, FinalizeDisplayMetrics},
    {InitQuickCursors, FinalizeQuickCursors},
    {InitAnimClock, FinalizeAnimClock},
    {InitTouchTools, FinalizeTouchTools},
    {InitForms, RemoveModalMouseHook},
    {InitWinTools, nullptr},

    // Controls and widgets
    {InitMenuProp, FinalizeMenuProp},
    {InitQuickPopup, FinalizeQuickPopup},
    {nullptr, FinalizeNamePresets},
    {ReadHighVisibility, [] { EndInfiniteDrag(); }},
    {nullptr, FinalizeQuickMemo},

    // Plug-in
    {InitRandom, nullptr},
    {InitPlugHelper, FinalizePlugHelper},
    {nullptr, FinalizeSynthResModule},
};

size_t StartedUnits = 0;

}  // namespace

void StartUp() {
  try {
    for (; StartedUnits < std::size(kUnits); ++StartedUnits) {
      if (const auto init = kUnits[StartedUnits].Init) init();
    }
  } catch (...) {
    ShutDown();
    throw;
  }
}

void ShutDown() noexcept {
  while (StartedUnits > 0) {
    if (const auto finalize = kUnits[--StartedUnits].Finalize) Guarded(finalize);
  }
}

}  // namespace evo
