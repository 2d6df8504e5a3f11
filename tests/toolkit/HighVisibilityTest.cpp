/*
 * Checks that the shared setting reads as off when it is absent or its text is 0, and as on for
 * the other texts tried, even the word off.
 */
#include <gtest/gtest.h>

#include "tests/kit/ScratchRegistry.h"
#include "toolkit/LookSettings.h"
#include "toolkit/QuickDispMetrics.h"

namespace evo {
namespace {

TEST(HighVisibility, IsAnyNumberButZeroAndStaysAsItIsWithoutOne) {
  TScratchRegistry registry;
  ReadHighVisibility();
  EXPECT_FALSE(GlobalHighVisibility());
  for (const auto& [text, on] : {std::pair(L"5", true), {L"off", true}, {L"0", false}}) {
    registry.WriteString(HKEY_CURRENT_USER, kSharedGuiSettingsKey, L"High Visibility", text);
    ReadHighVisibility();
    EXPECT_EQ(GlobalHighVisibility(), on);
  }
}

}  // namespace
}  // namespace evo
