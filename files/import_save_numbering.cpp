/*
 * Reports the import's numbering as active only when flag and routine are both set.
 */
#include "files/import_save_numbering.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Import_Save_Numbering_Record, Import_Save_Numbering);

bool yv::drawing::importNumbers() {
  return Import_Save_Numbering.renumber != 0 && Import_Save_Numbering.numbering != nullptr;
}
