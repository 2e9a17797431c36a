// The conveyor: the macros of a list file run one after the other, pass
// after pass, until the user stops them; the closing macro CONVEYO1.MEX
// after the last pass.
#include "solids/conveyor_player.h"

#include <string>
#include <vector>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "base/units.h"
#include "console/macro_state.h"
#include "console/prompt_line.h"
#include "console/unit_reads.h"
#include "database/unit_files.h"
#include "solids/animation_keys.h"

namespace {

constexpr int kListUnit = 17;
constexpr int kTextKind = 5;  // given, not asked for: -kTextKind
constexpr int kMostLines = 60, kLineChars = 256;
constexpr int kPassMessage = 3500, kPassLimit = 22222;
constexpr const char* kClosingMacro = "CONVEYO1.MEX";
constexpr const char* kCommentLine = "#";

// The listed macros: up to the end, a read error or a blank line; a line
// of '#' alone is left out.
std::vector<std::string> readLines() {
  std::vector<std::string> macros;
  while (static_cast<int>(macros.size()) < kMostLines) {
    std::string line(kLineChars, ' ');
    int status = 0;
    Unit_Read_Line(kListUnit, line, status);
    if (status > 0) break;
    std::string used = yv::usedText(line.substr(0, kLineChars));
    // The end of the file: a last line without its newline still counts.
    if (status < 0) {
      if (!used.empty() && used != kCommentLine) macros.push_back(yv::fixedField(used, kLineChars));
      break;
    }
    if (used == kCommentLine) continue;
    if (used.empty()) break;
    macros.push_back(yv::fixedField(used, kLineChars));
  }
  return macros;
}

}  // namespace

YV_ENGINE_RECORD(Conveyor_State, Conveyor);

bool Read_Conveyor_List(const std::string& list, std::vector<std::string>& macros) {
  macros.clear();
  std::string name = yv::fixedField(yv::usedText(list), kLineChars);
  int result = 0;
  Open_Named_File(kListUnit, name, -kTextKind, result);
  if (result == 0) macros = readLines();
  Close_Any_Unit(kListUnit, 0);
  return result == 0;
}

void Run_Conveyor(const std::string& list) {
  Conveyor.running = 1;
  std::vector<std::string> macros;
  Read_Conveyor_List(list, macros);
  if (macros.empty()) {
    Conveyor.running = 0;
    return;
  }
  for (int pass = 1; pass < kPassLimit; ++pass) {
    for (const std::string& macro : macros) {
      Show_Message_Int(kPassMessage, pass);
      Run_Macro_File(1, macro, 0);
      int stop = 0;
      Check_Key_Interrupt(stop);
      if (stop == 1) {
        Conveyor.running = 0;
        return;
      }
    }
  }
  Run_Macro_File(1, yv::fixedField(kClosingMacro, kLineChars), 0);
}
