#pragma once
// Hiding the floating toolboxes while a command draws over the drawing
// window, with the matching screen-save steps.

// toolbox_hiding_mode (code) is declared with the device output services.
#include "graphics/device_output.h"

namespace yv::hiding {
inline constexpr int kNormal = 0;
inline constexpr int kStepRunning = 9;
inline constexpr int kLocked = 11;
inline constexpr int kReset = -11;
}  // namespace yv::hiding

struct Toolbox_Hiding_Record {
  int mode = yv::hiding::kNormal;  // the hiding mode word
  int level = 0;
  int suspend = 0;  // toolbox_hiding_active answers 0 while set
  int lastRestore = 0;
  int lastCode = 0;
  int pendingRefresh = 0;
};
extern Toolbox_Hiding_Record Toolbox_Hiding;

int set_toolbox_hiding(int& n);
int toolbox_hiding_restore(int& code);
// The hiding mode word; 0 while suspended.
int toolbox_hiding_active();
