#include "base/pending.h"
#include "base/system_services.h"

// The parts-library work file is not made yet, so it leaves no work files.
void Delete_Pta_Temp_Files() { YV_PENDING(); }
