#include "kirn/program_run.h"

#include <algorithm>
#include <string>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "base/text_case.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "graphics/device_output.h"
#include "kirn/kirn_running.h"
#include "kirn/machine.h"
#include "kirn/program_chain.h"
#include "kirn/program_loader.h"
#include "shell/ini_access.h"

namespace {
constexpr std::size_t kNameLength = 256;
constexpr std::size_t kArgumentLength = 256;
constexpr int kProcedureNotRegistered = 3432;
constexpr std::size_t kProcedureValueLength = 256;
// A value is read into a wider field so that one too long to pass on is
// seen and refused, never cut to the name of another program.
constexpr std::size_t kProcedureReadLength = 1024;
constexpr int kProcedurePathTooLong = 4242;

// The used text of a field of at most limit characters.
std::string trimmed(std::string_view text, std::size_t limit) {
  return yv::usedTextBeforeNul(text.substr(0, std::min(text.size(), limit)));
}

// Ends a start: the drawing output is shown and the rubber band stopped.
void endStart() {
  Kirn_Chain.starting = 0;
  flushg();
  Rubber_Band_Off();
}
}  // namespace

void Exe_Kirn(std::string_view program, std::string_view arguments, int mode, int control) {
  flushg();
  Kirn_Chain.starting = 1;
  Put_Kirn_Cont_Int("EXE_KIRN", control);
  const std::string name = yv::upperCase(trimmed(program, kNameLength));
  // Only a program started from a running one has a caller to come back to;
  // a start from a command or a macro pushes nothing that nobody would pop.
  bool pushed = true;
  if (Kirn_Is_Running() && name != Kirn_Loader.programName) pushed = Kirn_Push_Program();
  if (mode == 3) {
    Kirn_Chain.programStack.clear();
    Kirn_Chain.quitChain = 1;
  } else if (pushed) {
    Kirn_Loader.argumentText = trimmed(arguments, kArgumentLength);
    Kirn_Loader.programName = name;
    Load_Run_Kirn(Kirn_Loader.programName);
  }
  // A program that started this one through an opcode ends its own run.
  Kirn_Halt();
  endStart();
}

std::string Kirn_Procedure_Path(std::string_view value) {
  std::string path = trimmed(value, value.size());
  const bool drive = path.size() >= 3 && path[1] == ':' && path[2] == '\\';
  if (drive || (!path.empty() && path[0] == '\\')) return path;
  return yv::installDir() + path;
}

void Kirn_Run_Procedure(int procedure, int argument) {
  Kirn_Chain.starting = 1;
  flushg();
  const std::string key = std::to_string(procedure);
  std::string value(kProcedureReadLength, ' ');
  Get_Ini_String("KirnProc", key, "", value, static_cast<int>(kProcedureReadLength),
                 yv::installDir() + "KIRNPROC.INI");
  const std::string path = trimmed(value, kProcedureReadLength);
  if (path.empty()) {
    Prompt_Message_Int(kProcedureNotRegistered, procedure);
  } else if (Kirn_Procedure_Path(path).size() >= kProcedureValueLength) {
    Prompt_Message_Int(kProcedurePathTooLong, procedure);
  } else {
    Exe_Kirn(Kirn_Procedure_Path(value), std::to_string(argument), 0, 0);
  }
  Kirn_Chain.starting = 0;
  Rubber_Band_Off();
}
