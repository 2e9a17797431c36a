#pragma once
// A clean drawing scale and message record for each test of the kernel.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "geometry/drawing_scale.h"
#include "geometry/kernel_messages.h"
#include "geometry/space_vectors.h"

class KernelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    yv::resetDrawingScale();
    yv::clearKernelMessages();
    Take_Vector_Error();
  }
  static bool shown(int n) {
    const auto& m = yv::kernelMessagesShown();
    return std::find(m.begin(), m.end(), n) != m.end();
  }
  static const std::vector<int>& messages() { return yv::kernelMessagesShown(); }
};
