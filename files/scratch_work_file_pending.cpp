#include "base/pending.h"
#include "files/scratch_work_file.h"

// The commands that use the scratch work file are not built yet.
void Init_Scratch_Work_File() { YV_PENDING(); }
