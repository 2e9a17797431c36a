/*
 * Words the two messages about a damaged chain; both go through one helper that puts the slot
 * number into the text and shows the box.
 */
#include <cstdio>

#include "base/box_styles.h"
#include "base/engine_reset.h"
#include "base/system_hooks.h"
#include "output/container_chains.h"

YV_ENGINE_RECORD(Picture_Container_State, Picture_Container);

namespace yv::containers {
namespace {
void show(const char* format, int slot) {
  // Room enough: the longer text with an 11-character number takes 80 bytes.
  char text[128];
  std::snprintf(text, sizeof text, format, slot);
  above::showBox(text, "", box::IconExclamation);
}
}  // namespace

void showChainLeavesFile(int slot) {
  show("Picture container is corrupt: the blocks of slot %d leave the file", slot);
}
void showChainLoops(int slot) {
  show("Picture container is corrupt: the blocks of slot %d go round in a loop", slot);
}

}  // namespace yv::containers
