// RDDEF2: the variables, the function keys and the file lists the input
// layer uses for the rest of the run. A missing file leaves its table as it
// is; nothing here stops the start-up.
#include "shell/start_tables.h"

#include <string>

#include "attributes/start_switches.h"
#include "attributes/variable_table.h"
#include "base/fixed_text.h"
#include "base/units.h"
#include "console/macro_state.h"
#include "console/prompt_line.h"
#include "console/start_services.h"
#include "shell/function_key_file.h"
#include "shell/start_file_units.h"

namespace {

using yv::start::kStartUnit;

constexpr double kPi = 3.141592653589793;
constexpr double kDegreesToRadians = 0.017453292519943;
constexpr int kNameChars = 8;

}  // namespace

namespace yv::start {

void readVariableFile() {
  Init_Variables();
  yv::defineVariable("PI", kPi);
  yv::defineVariable("DTR", kDegreesToRadians);
  if (!openStartFile("VARIABLE.YVA")) return;
  for (;;) {
    std::string name(kNameChars, ' ');
    int status = 0;
    Unit_Read_Formatted(kStartUnit, "(A8)", {name}, status);
    if (status != 0 || yv::trimmedRight(name).empty()) break;
    double value = 0.0;
    Unit_Read_List(kStartUnit, {value}, status);
    if (status != 0) break;
    // The eleven limit names are read-only: defining one keeps nothing.
    yv::defineVariable(name, value);
  }
  Close_Unit(kStartUnit);
}

}  // namespace yv::start

void RDDEF2() {
  yv::start::readVariableFile();
  yv::function_key_file::read();
  Open_Message_Window();
  if (yv::start::readFileLists()) {
    Show_Message_Window();
    int wait = 0;
    Pause_For_Key(wait);
  }
  Close_Message_Window();
  Close_Unit(kStartUnit);
}
