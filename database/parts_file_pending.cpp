#include "base/pending.h"
#include "base/pending_calls.h"
#include "database/parts_file.h"

// The parts files are not built yet: no working file is made.
void Create_Temp_Parts_File() {
  YV_PENDING();
  yv::notePendingCall("Create_Temp_Parts_File");
}
