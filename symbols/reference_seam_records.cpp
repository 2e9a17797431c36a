// The records that the reference-symbol display shares between its parts.
#include "base/engine_reset.h"
#include "symbols/held_drawing_table.h"
#include "symbols/symbol_instances.h"
#include "symbols/viewport_clip.h"

YV_ENGINE_RECORD(Held_Drawing_Current_Record, Held_Drawing_Current);
YV_ENGINE_RECORD(Instance_Draw_Flags_Record, Instance_Draw_Flags);
YV_ENGINE_RECORD(Instance_Draw_State_Record, Instance_Draw_State);
YV_ENGINE_RECORD(Viewport_Clip_State_Record, Viewport_Clip_State);
YV_ENGINE_RECORD(Viewport_Layer_Table_Record, Viewport_Layer_Table);
