/*
 * Passes blocks on to scFree, but takes a size below 1 as the sign of a corrupt model: it shows
 * the size, then sets the exit code before the close-down, which ends the process.
 */
#include "shell/toolbox_memory.h"

#include <cstdio>
#include <cstdlib>

#include "base/memory.h"
#include "bridge/message_box.h"
#include "bridge/startup_services.h"
#include "shell/program_frame.h"

void tbFree(void* block, long size) {
  if (size < 1) {
    char text[96];
    std::snprintf(text, sizeof text, "%s Size=%ld", "Ending session from tbFree", size);
    yv::showBox(text, "Delete corrupt Toolbox.620", yv::box::Ok | yv::box::IconStop);
    yv::setCloseDownExitCode(yv::kExitCorruptToolbox);
    mainCloseDown();
    std::exit(yv::kExitCorruptToolbox);  // the close-down ends the process first
  }
  scFree(block, size);
}
