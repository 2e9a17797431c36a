#include "display/draw_switches.h"

Draw_Switches_Record Draw_Switches{};
