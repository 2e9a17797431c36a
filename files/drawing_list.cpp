/*
 * Defines the shared drawing-list state through the engine-reset record macro.
 */
#include "files/drawing_list.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Drawing_List_State_Record, Drawing_List_State);
