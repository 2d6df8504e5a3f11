// A native run has no library start-up, so the tables that drawing needs are built here.

#include <gtest/gtest.h>

#include "graphics/CoverageCurves.h"

namespace evo {
namespace {

class TDrawingTables : public testing::Environment {
 public:
  void SetUp() override { InitCoverageCurves(); }
};

[[maybe_unused]] const auto* const DrawingTables = testing::AddGlobalTestEnvironment(new TDrawingTables);

}  // namespace
}  // namespace evo
