// Any bytes are a state: the reader must end, what it loads must survive a save, and notes must stay finite.

#include <cmath>
#include <cstdlib>

#include "classlib/Streams.h"
#include "plugin/StateChunks.h"
#include "plugin/TransferCurve.h"

using namespace evo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TCustomMemoryStream input({data, size});
  TShaperSettings loaded;
  LoadState(input, loaded);
  if (input.Position() > input.Size() || loaded.CurrentTarget() >= kTargetCount) std::abort();

  TMemoryStream saved;
  SaveState(saved, loaded);
  saved.SetPosition(0);
  TShaperSettings reloaded;
  if (!LoadState(saved, reloaded) || reloaded.CurrentTarget() != loaded.CurrentTarget()) std::abort();

  for (int index = 0; index < kTargetCount; ++index) {
    const TTargetSettings settings = loaded.Target(static_cast<TTarget>(index));
    if (settings != reloaded.Target(static_cast<TTarget>(index))) std::abort();
    if (!std::isfinite(TTransferCurve(settings).MapAndHumanize(0.3f, kBipolar, 0.5f))) std::abort();
  }
  return 0;
}
