/*
 * Defines the shared curve point list that the header declares.
 */
#include "database/curve_point_list.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Curve_Point_List_Record, Curve_Point_List);
