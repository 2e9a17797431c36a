#include "base/engine_reset.h"
#include "base/pending.h"
#include "display/view_command_log.h"
#include "display/view_commands.h"

#include <initializer_list>

// Pending: these view commands are not built yet. Each call is logged so the
// drawing window's gestures can be followed; nothing is zoomed or redrawn.
namespace {
void logLine(const std::string& line) { yv::View_Command_Note note(line, {}); }
std::string words(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += " " + std::to_string(v);
  return s;
}
}  // namespace

void View_Timer_Tick(int code) {
  YV_PENDING();
  logLine("view tick" + words({code}));
}
int View_Step_Active() {
  YV_PENDING();
  return 0;
}
void Stretch_Redraw() {
  YV_PENDING();
  logLine("stretch redraw");
}
