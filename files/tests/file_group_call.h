#pragma once
// The file command group called as a menu item calls it: the preset set
// (none for kNoPreset), then the group with the mode, item and status.
#include "files/file_commands.h"
#include "gui/command_path.h"

namespace yv::test {
inline constexpr int kNoPreset = -1;

// Takes whatever preset is left, so that a test starts and ends without one.
inline void dropMenuPreset() {
  int sub = 0, variant = 0;
  yvTakeMenuOption(sub, variant);
}

// The status the group gives back.
inline int callFileGroup(int mode, int item, int status, int preset) {
  if (preset != kNoPreset) yvSetMenuOption(preset, 1);
  void (*const byReference)(int&, int&, int&) = File_Command_Group;
  byReference(mode, item, status);
  return status;
}
}  // namespace yv::test
