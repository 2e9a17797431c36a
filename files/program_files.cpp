// Running the KIRN program that a program file names.
#include <algorithm>
#include <cctype>

#include "base/fixed_text.h"
#include "files/work_files.h"
#include "kirn/program_run.h"
#include "shell/command_line_files.h"
#include "shell/ini_access.h"

namespace {
// Only the last three characters decide, in either case: "part.vqu" passes, and "xvor" too, since
// no dot is looked for.
bool isProgramFileName(std::string_view name) {
  if (name.size() < 3) return false;
  std::string last(name.substr(name.size() - 3));
  std::transform(last.begin(), last.end(), last.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return last == "VQU" || last == "VOR";
}
}  // namespace

void Run_Program_File(const std::string& name) {
  const std::string file(yv::trimmedRight(name));
  if (!isProgramFileName(file)) return;
  std::string program;
  if (!yv::confirmProgramFile(file, program)) return;
  // The file's name is stored under VQU_FILE before the program starts, so that the program can
  // find it there.
  Put_Kirn_Cont_String("VQU_FILE", file);
  Exe_Kirn(program, "", 0, 0);
}
