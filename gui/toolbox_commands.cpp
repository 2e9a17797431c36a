// The numbered slot buttons' command callbacks.
#include "gui/toolbox_commands.h"

#include <string>

#include "attributes/macro_programs.h"
#include "console/output_areas.h"
#include "gui/command_path.h"

// Each callback asks the supplier for exactly one code, passes it to its runner and returns 0;
// only the macro-file one calls the cursor refresh hook afterwards.
int tbRunMacroFile(CodeSupplier nextCode) {
  tcRunMacroNumber(nextCode());
  Cursor_Refresh_Hook();
  return 0;
}

int tbRunMacroSymbolFile(CodeSupplier nextCode) {
  int status = 0;
  Run_Macro_Symbol_File(std::string(), status, nextCode());
  return 0;
}

int tbRunKirnProgram(CodeSupplier nextCode) {
  Run_Kirn_Program(nextCode());
  return 0;
}
