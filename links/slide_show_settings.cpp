/*
 * Defines the single shared instance of each record the header declares extern.
 */
#include "links/slide_show_settings.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Slide_Show_Display_Record, Slide_Show_Display);
YV_ENGINE_RECORD(Slide_Second_List_Record, Slide_Second_List);
