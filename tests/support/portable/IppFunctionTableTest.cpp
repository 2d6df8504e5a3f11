#include "support/IppFunctionTable.h"

#include <gtest/gtest.h>

#include "classlib/ScopeExit.h"
#include "tests/kit/LinkedPrimitives.h"

namespace evo {
namespace {

// The primitives that the library calls are the ones whose absence keeps the editor from being made.
TEST(IppFunctionTable, TheGateAsksForEveryCalledPrimitiveAndNoOther) {
  const TScopedValue empty(Ipp, TIppFunctionTable{});
  EXPECT_FALSE(IppPrimitivesReady());
  BindLinkedPrimitives();
  EXPECT_TRUE(IppPrimitivesReady());

#define EVO_WITHOUT(name, ready)                                   \
  {                                                                \
    const TScopedValue without(Ipp.name, decltype(Ipp.name){});    \
    EXPECT_EQ(IppPrimitivesReady(), ready) << "without " << #name; \
  }
#define EVO_CALLED(name) EVO_WITHOUT(name, false)
#define EVO_SWITCH(name) EVO_WITHOUT(name, true)
#define EVO_UNUSED(name) EXPECT_EQ(Ipp.name, nullptr) << #name << " is bound by nothing here";
#include "support/IppFunctions.inc"
#undef EVO_WITHOUT
}

}  // namespace
}  // namespace evo
