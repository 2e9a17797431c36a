/*
 * Collects the noted lines in one list and counts the notes alive, so that a nested note adds no
 * line.
 */
#include "display/view_command_log.h"

#include "base/engine_reset.h"
#include "display/view_commands.h"

namespace {
int g_depth = 0;
}

std::vector<std::string>& yv::viewCommandLog() {
  static std::vector<std::string> log;
  return log;
}
YV_ENGINE_RESET_HOOK([] {
  yv::viewCommandLog().clear();
  g_depth = 0;
});

yv::View_Command_Note::View_Command_Note(const std::string& what,
                                         std::initializer_list<int> values) {
  // The depth rises for a nested note too, because every destructor lowers it.
  if (g_depth++ != 0) return;
  std::string line = what;
  for (int v : values) line += " " + std::to_string(v);
  viewCommandLog().push_back(line);
}

yv::View_Command_Note::~View_Command_Note() { --g_depth; }
