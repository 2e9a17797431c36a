/*
 * Defines the one Curve_Point_List that the curve code shares.
 */
#include "commands/curve_point_list.h"

Curve_Point_List_Record Curve_Point_List{};
