/*
 * Defines the one Layer_Redraw_Table that the header declares for its users.
 */
#include "display/layer_redraw.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Layer_Redraw_Table_Record, Layer_Redraw_Table);
