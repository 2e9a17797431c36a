#include "base/pending.h"
#include "kirn/kirn_setting_builtins.h"

void Kirn_Set_Hatch(int&, int&, double&) { YV_PENDING(); }
