#include <string>

#include "base/engine_reset.h"
#include "base/pending.h"
#include "commands/line_commands.h"
#include "commands/line_commands_handlers.h"
#include "console/command_not_available.h"

namespace {
yv::Unbuilt_Line_Call g_last;
YV_ENGINE_RESET_HOOK([] { g_last = yv::Unbuilt_Line_Call{}; });

void notBuilt(const char* name, int item, int argument = -1) {
  g_last = {name, argument, g_last.calls + 1};
  Show_Command_Not_Available("Line", item);
}
}  // namespace

const yv::Unbuilt_Line_Call& yv::lastUnbuiltLineCall() { return g_last; }

using namespace yv::line_group;

// Pending: the line editing commands of the Line menu that are not built
// say so on the message line.
void Divide_Command() {
  YV_PENDING();
  notBuilt("Divide_Command", kOptions);
}
void Arrow_Line_Command() {
  YV_PENDING();
  notBuilt("Arrow_Line_Command", kOptions);
}
