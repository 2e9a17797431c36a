// The DDE server's command table and its commands.
#include "links/dde_commands.h"

#include <array>
#include <string_view>

#include "base/tracing.h"
#include "database/journal.h"
#include "files/display_commands.h"
#include "geometry/dde_points.h"

namespace {

// One table row. The handler gets the whole text, command name included, and returns kDone or
// kFailed.
struct DDE_Command {
  std::string_view name;  // compared over its length
  int (*run)(const std::string& text);
};

constexpr std::array<DDE_Command, 4> kCommands{{
    {"point_add", dde_point_add_cmd},
    {"point_move", dde_point_move_cmd},
    {"box_add", dde_box_cmd},
    {"redraw", dde_redraw_cmd},
}};

constexpr int kDone = 0, kFailed = 1;

}  // namespace

int dde_get_opcode(const std::string& text) {
  if (text.empty()) return -1;
  const std::string_view after = std::string_view(text).substr(1);
  // The first row whose name begins the text wins: "[redraw]" gives 3, and "[box_adder" would
  // still give box_add. A new command whose name extends an existing one must therefore stand
  // before it in the table.
  for (std::size_t k = 0; k < kCommands.size(); ++k)
    if (after.substr(0, kCommands[k].name.size()) == kCommands[k].name) return static_cast<int>(k);
  return -1;
}

int dde_parse_commands(const std::string& text) {
  const int op = dde_get_opcode(text);
  if (op < 0) {
    ctracePrintf("dde_parse_commands> Unknown command: %s\n", text.c_str());
    return kFailed;
  }
  return kCommands[static_cast<std::size_t>(op)].run(text);
}

// Without a NUL, find returns npos and substr keeps all the data.
yv::dde::Answer dde_execute(const std::string& data) {
  // The text ends at its first NUL, as a C string would.
  const std::string text = data.substr(0, data.find('\0'));
  ctracePrintf("dde_execute> %s\n", text.c_str());
  return dde_parse_commands(text) == kDone ? yv::dde::Answer::processed
                                           : yv::dde::Answer::notProcessed;
}

int dde_point_add_cmd(const std::string& text) {
  std::size_t at = 0;
  std::string name;
  if (!dde_find_str(text, at, name)) {
    ctracePrintf("dde_point_add_cmd> no point name: %s\n", text.c_str());
    return kFailed;
  }
  // Searched from behind the closing quote, so a comma inside the name does not count:
  // ("A,B",1,2,3) gives the name A,B and the numbers 1, 2, 3.
  const std::size_t comma = text.find(',', at);
  std::vector<double> xyz;
  if (comma == std::string::npos || !ddeReadNumbers(text, comma + 1, 3, xyz)) {
    ctracePrintf("dde_point_add_cmd> not enough coordinates for a point: %s\n", text.c_str());
    return kFailed;
  }
  // Comes after the text has been read in full, so a text refused above makes no journal step.
  Journal_Step(0);
  int status = 0;
  Add_Named_Point(name, status, xyz[0], xyz[1], xyz[2]);
  return status == 0 ? kDone : kFailed;
}

int dde_point_move_cmd(const std::string& text) {
  std::size_t at = 0;
  std::string name;
  if (!dde_find_str(text, at, name)) {
    ctracePrintf("dde_point_move_cmd> no point name: %s\n", text.c_str());
    return kFailed;
  }
  std::vector<double> xyz;
  // Skips the one character after the closing quote, where the comma stands, without looking at
  // it. With a blank in front of the comma, reading would start on the comma itself and fail.
  if (!ddeReadNumbers(text, at + 1, 3, xyz)) {
    ctracePrintf("dde_point_move_cmd> not enough coordinates for a point: %s\n", text.c_str());
    return kFailed;
  }
  const int n = dde_find_point_id(name);
  if (n == 0) {
    ctracePrintf("dde_point_move_cmd> no point named %s\n", name.c_str());
    return kFailed;
  }
  Journal_Step(0);
  return Move_Point_To(n, xyz[0], xyz[1], xyz[2]) == 0 ? kDone : kFailed;
}

int dde_box_cmd(const std::string& text) {
  // The four corners and the first again, so that the last side closes.
  int points[5] = {};
  std::size_t at = 0;
  for (int k = 0; k < 4; ++k) {
    std::string name;
    // Each search goes on behind the previous name's closing quote, and the test also stores the
    // point found. One missing name or unknown point ends the command before any line is added.
    if (!dde_find_str(text, at, name) || (points[k] = dde_find_point_id(name)) == 0) {
      ctracePrintf("dde_box_cmd> Could not find four point strings\n");
      return kFailed;
    }
  }
  points[4] = points[0];
  Journal_Step(0);
  Add_Box_Lines(points);
  return kDone;
}

// The text is not read, so whatever follows the command's name is ignored.
int dde_redraw_cmd(const std::string&) {
  int item = 1, variant = 1;
  Display_Command_Group(item, variant);
  return kDone;
}
