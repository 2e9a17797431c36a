#include "base/pending.h"
#include "graphics/engine_close.h"

// The drawing core's close-down and the drawing window's rings are not built
// yet: nothing is open and nothing is queued.
void Close_Down_Core(int& /*mode*/) { YV_PENDING(); }
void Clear_Input_Rings() { YV_PENDING(); }
void Clear_Key_Modifiers() { YV_PENDING(); }
