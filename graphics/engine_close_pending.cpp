#include "base/pending.h"
#include "graphics/engine_close.h"

// The drawing window's rings are not built yet: nothing is queued.
void Clear_Input_Rings() { YV_PENDING(); }
void Clear_Key_Modifiers() { YV_PENDING(); }
