#pragma once
// The engine started once over a small drawing window in memory, for the
// targets that draw what they read.
#include "fuzz/fuzz_support.h"
#include "graphics/device_startup.h"

namespace yv::fuzz {

inline void startMemoryDrawingWindow() {
  static const bool started = [] {
    scratchFolder();
    yv::useMemoryDrawingWindow(64, 48);
    yv::noteScreenSize(1280, 1024);
    inityv(1);
    return true;
  }();
  (void)started;
}

}  // namespace yv::fuzz
