// The import's work files: a private folder (mode 0700) made at the first
// conversion of an import, removed with what it holds when the top-level
// import ends. Only that folder is ever emptied: files of the work folder,
// whoever made them, stay.
#include "base/engine_reset.h"
#include "base/private_work_folder.h"
#include "exchange/xref_list.h"
#include "exchange/import_file.h"
#include "exchange/import_item_state.h"
#include "exchange/import_open.h"

namespace {

void removeWorkFolder() {
  if (!Dwg_Import_Paths.workFolder.empty())
    yv::removePrivateWorkFolder(Dwg_Import_Paths.workFolder);
  Dwg_Import_Paths.workFolder.clear();
}
// A run that ends inside an import leaves no work files behind.
YV_ENGINE_RELEASE_HOOK(removeWorkFolder);

}  // namespace

std::string rdwg_work_folder() {
  if (Dwg_Import_Paths.workFolder.empty())
    Dwg_Import_Paths.workFolder = yv::makePrivateWorkFolder("yv-dwg-");
  return Dwg_Import_Paths.workFolder;
}

void rdwg_clear_temps() {
  // The registered applications are scanned again for the next drawing; the
  // external-reference counts are the pass's own (Dxf_Reset_State).
  Rdwg_Regapps = {};
  // The external-reference list lives across the passes of one import:
  // emptied before the first and after the last.
  rdwg_xref_list_free();
  rdwg_close2();
  removeWorkFolder();
  Dwg_Import_Paths.conversions = 0;
  Dwg_Import_Paths.lastConversion = 0;
}
