// The side inputs and outputs that an instance has registered with the host. The shaper registers none.

#pragma once

#include "plugin/VP_Def.h"
#include "support/QuickLists.h"

namespace evo {

class TVantixPlug;
struct TRegisteredSideIO;

enum TSideIOKind : uint8_t { skInputs, skOutputs };

struct TRegisteredSideIOList {
  TVantixPlug& Plug;
  TSideIOKind Kind;
  TQuickList<TRegisteredSideIO> Items{};

  THostOpcode Opcode() const { return Kind == skInputs ? hoSideInputs : Kind == skOutputs ? hoSideOutputs : hoNone; }
};

}  // namespace evo
