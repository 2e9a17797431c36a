#include "bridge/import_options_dialog.h"

#include "gui/dwg_option_dialogs.h"

void dlgDxfImportOptions(int& answer) { dlgDwgImportOptions(answer); }
