/*
 * Defines the current drawing's names, with all four fields cleared in the initial value.
 */
#include "files/drawing_names.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Current_Drawing_Names_Record, Current_Drawing_Names, [] {
  Current_Drawing_Names_Record r;
  r.storePath.clear();
  r.fileName.clear();
  r.nameInStore.clear();
  r.further.clear();
  return r;
}());
