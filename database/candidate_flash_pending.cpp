#include "base/pending.h"
#include "database/candidate_flash.h"

// The candidate flashing is not built yet: nothing is shown.
void Flash_Pen_Mask(int /*code*/) { YV_PENDING(); }
