#include "base/engine_reset.h"
#include "base/pending.h"
#include "display/view_command_log.h"
#include "display/view_commands.h"

// Pending: these view commands are not built yet. Each call is logged so the
// drawing window's gestures can be followed; nothing is zoomed or redrawn.
namespace {
void logLine(const std::string& line) { yv::View_Command_Note note(line, {}); }
}  // namespace

void Stretch_Redraw() {
  YV_PENDING();
  logLine("stretch redraw");
}
