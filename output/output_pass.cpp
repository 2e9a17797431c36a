/*
 * Holds the output's pen-width factor, put back to 1.0 by the reset hook.
 */
#include "output/output_pass.h"

#include "base/engine_reset.h"

double Output_Width_Scale = 1.0;
YV_ENGINE_RESET_HOOK([] { Output_Width_Scale = 1.0; });
YV_ENGINE_RECORD(Plot_Text_Lines_Record, Plot_Text_Lines);
