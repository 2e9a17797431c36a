/*
 * Defines the shared Int_Work_Array, whose 262145 integers all start at zero.
 */
#include "database/int_work_array.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Int_Work_Array_Record, Int_Work_Array);
