#pragma once
// A test fixture: empty stores, counts and current areas, as a cleared
// drawing has them.
#include <gtest/gtest.h>

#include "database/tests/drawing_state_reset.h"

namespace yv::test {

class FreshDrawing : public ::testing::Test {
 protected:
  void SetUp() override { clearDrawingState(); }
};

}  // namespace yv::test
