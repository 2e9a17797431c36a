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
void Stretch_Line_Command(int mode) {
  YV_PENDING();
  notBuilt("Stretch_Line_Command", kStretch, mode);
}
void Change_Line_Attributes(int mode) {
  YV_PENDING();
  notBuilt("Change_Line_Attributes", kChangeAttributes, mode);
}
void Merge_Lines_Command(int mode) {
  YV_PENDING();
  notBuilt("Merge_Lines_Command", kMerge, mode);
}
void Break_Command(int mode) {
  YV_PENDING();
  notBuilt("Break_Command", kBreak, mode);
}
void Align_Command(int mode) {
  YV_PENDING();
  notBuilt("Align_Command", kAlign, mode);
}
void Tangent_To_Circle_Command() {
  YV_PENDING();
  notBuilt("Tangent_To_Circle_Command", kOptions);
}
void Tangent_Circle_To_Circle_Command() {
  YV_PENDING();
  notBuilt("Tangent_Circle_To_Circle_Command", kOptions);
}
void Extend_Lines_Command() {
  YV_PENDING();
  notBuilt("Extend_Lines_Command", kOptions);
}
void Trim_Lines_Command() {
  YV_PENDING();
  notBuilt("Trim_Lines_Command", kOptions);
}
void Perpendicular_Line_Command() {
  YV_PENDING();
  notBuilt("Perpendicular_Line_Command", kOptions);
}
void Divide_Command() {
  YV_PENDING();
  notBuilt("Divide_Command", kOptions);
}
void Arrow_Line_Command() {
  YV_PENDING();
  notBuilt("Arrow_Line_Command", kOptions);
}
void Swap_Direction_Command(int flag) {
  YV_PENDING();
  notBuilt("Swap_Direction_Command", kOptions, flag);
}
