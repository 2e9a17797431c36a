#include "graphics/device_records.h"

Viewport_Table_Record Viewport_Table;
Colour_List_Record Colour_List;
Device_Pen_Record Device_Pen;
Device_State_Record Device_State;
Screen_Setup_Record Screen_Setup;
Colour_Ramps_Record Colour_Ramps;
