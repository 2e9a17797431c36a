/*
 * Hands the six device records declared extern in the header, type and name, to the engine's
 * record macro.
 */
#include "graphics/device_records.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Viewport_Table_Record, Viewport_Table);
YV_ENGINE_RECORD(Colour_List_Record, Colour_List);
YV_ENGINE_RECORD(Device_Pen_Record, Device_Pen);
YV_ENGINE_RECORD(Device_State_Record, Device_State);
YV_ENGINE_RECORD(Screen_Setup_Record, Screen_Setup);
YV_ENGINE_RECORD(Colour_Ramps_Record, Colour_Ramps);
