#pragma once
// The main program's binding of the print and JPEG library: loaded once at
// start-up by name, its eight entry points resolved, freed at close-down.
#include <string>

#include "printlib/yvdll_exports.h"

struct Yvdll_Entries {
  WriteJpgEntry write_jpg = nullptr;
  SaveJpgDialogEntry dlg_save_jpg = nullptr;
  PrintOptionsDialogEntry dlg_yv_print_options = nullptr;
  PrintControlDialogEntry dlg_yv_print_control = nullptr;
  PrintPreviewEntry print_preview_win = nullptr;
  SetupPaperNamesEntry setup_printer_paper_names = nullptr;
  FindPaperNameEntry find_printer_paper_name = nullptr;
  FreePaperNamesEntry free_printer_paper_names = nullptr;
};
extern Yvdll_Entries Yvdll;

// Loads the library (drive-form or Linux path; "YVDLL.dll" names
// libYVDLL.so) and resolves all eight entry points: 1 done. When the library
// or any entry point is missing, the library is freed again and 0 returned.
// A second load while bound does nothing and gives 1.
int yvdllLoad(const std::string& libraryPath);
// Frees the library and clears the entry points.
void yvdllFree();

namespace yv {
bool yvdllBound();
// Why the last load failed (for the trace).
const std::string& yvdllLoadError();
}  // namespace yv
