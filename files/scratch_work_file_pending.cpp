#include "base/pending.h"
#include "base/pending_calls.h"
#include "files/scratch_work_file.h"

// The commands that use the scratch work file are not built yet.
void Init_Scratch_Work_File() {
  YV_PENDING();
  yv::notePendingCall("Init_Scratch_Work_File");
}
