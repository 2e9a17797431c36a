#include "base/pending.h"
#include "console/prompt_line.h"

void Update_Status_Line() { YV_PENDING(); }
