#include "base/pending.h"
#include "symbols/setting_resets.h"

// The text and dimension settings are not built yet: nothing to reset.
void Reset_Text_Settings() { YV_PENDING(); }
void Reset_Dimension_Settings() { YV_PENDING(); }
