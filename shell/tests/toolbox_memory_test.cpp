/*
 * Checks that tbFree raises the freed total for a real block, and that a size of 0 or -4 ends the
 * process, which EXPECT_EXIT runs in a child.
 */
#include <gtest/gtest.h>

#include "base/memory.h"
#include "bridge/startup_services.h"
#include "shell/toolbox_memory.h"

namespace {
TEST(ToolboxMemory, ABlockIsFreedWithItsSize) {
  const auto freedBefore = scFreeTotal();
  tbFree(scMalloc(32), 32);
  EXPECT_GT(scFreeTotal(), freedBefore);
}

TEST(ToolboxMemory, ACorruptBlockSizeEndsTheProgramWithAnErrorCode) {
  for (long size : {0L, -4L}) {
    EXPECT_EXIT(tbFree(nullptr, size), ::testing::ExitedWithCode(yv::kExitCorruptToolbox),
                "Ending session from tbFree Size=" + std::to_string(size));
  }
}
}  // namespace
