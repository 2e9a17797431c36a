/*
 * Both hatch setters take unnamed parameters, so the caller's arguments stay unchanged.
 */
#include "base/pending.h"
#include "kirn/kirn_setting_builtins.h"

void Kirn_Set_Hatch(int&, int&, double&) { YV_PENDING(); }
void Kirn_Set_Hatch_By_Angle(int&, double&, double&, double&, double&, int&, double&) {
  YV_PENDING();
}
