#include <cmath>

#include "base/engine_reset.h"
#include "base/pending.h"
#include "console/prompt_line.h"
#include "database/edit_permission.h"
#include "exchange/dwg_dialog_settings.h"

int Dwg_File_Kind = 1;

namespace {
// Pending: the import does not read dxf.ini yet; it keeps the dialog's
// settings here so that what was handed back is shown next time.
Dwg_Import_Dialog_Settings g_import;
bool g_scaleIsOne = true;
YV_ENGINE_RESET_HOOK([] {
  g_import = {};
  g_scaleIsOne = true;
  Dwg_File_Kind = 1;
});
}  // namespace

void rdwg_get_dialog_settings(Dwg_Import_Dialog_Settings& settings) {
  YV_PENDING();
  settings = g_import;
}

void rdwg_set_dialog_settings(const Dwg_Import_Dialog_Settings& settings) {
  YV_PENDING();
  g_import = settings;
  g_scaleIsOne = std::fabs(settings.scale - 1.0) < 1e-10;
}

void dwg_show_msg(int n, int flag) {
  if (flag != 0)
    Prompt_Message(n);
  else
    Window_Message(n);
}

namespace yv {
bool dwgImportScaleIsOne() { return g_scaleIsOne; }
}  // namespace yv
