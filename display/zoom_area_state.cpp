/*
 * Defines the shared Zoom_Area_State record that the header declares extern.
 */
#include "display/zoom_area_state.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Zoom_Area_State_Record, Zoom_Area_State);
