// The shell's names of toolkit services.
#include "gui/shell_bridges.h"

#include "gui/command_path.h"
#include "gui/dlg_table.h"
#include "gui/gui_fonts.h"

int mnGetPathCodes(int* codes, std::string* names, int& count, int max) {
  tcGetPathSteps(codes, names, count, max);
  return count;
}

void Reset_Path_Index() { tcResetPath(); }
void gxFreeFonts() {
  dlgCloseDown();
  guiFreeFonts();
}
void Run_Typed_Key() { tcMacroKey(); }
void Run_Macro_Number(int n) { tcRunMacroNumber(n); }
void Remember_Macro() { tcArmRepeat(); }
