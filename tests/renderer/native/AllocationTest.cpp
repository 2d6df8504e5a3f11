/*
 * Draws the scene twice on one sheet under an allocation hook: the first drawing must allocate,
 * which proves that the hook counts, and the second must not.
 */
#include <gtest/gtest.h>
#include <sanitizer/allocator_interface.h>

#include "tests/renderer/Scene.h"

namespace evo {
namespace {

thread_local int Allocations = 0;

TEST(Renderer, AllocatesNothingOnceWarm) {
  ASSERT_TRUE(__sanitizer_install_malloc_and_free_hooks([](const volatile void*, size_t) { ++Allocations; },
                                                        [](const volatile void*) {}));
  const TVectorSheet sheet(kSceneWidth, kSceneHeight);
  Allocations = 0;
  DrawScene(sheet, 0, 0);
  ASSERT_GT(Allocations, 0);

  Allocations = 0;
  DrawScene(sheet, 0, 0);
  EXPECT_EQ(Allocations, 0);
}

}  // namespace
}  // namespace evo
