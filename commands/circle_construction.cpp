/*
 * Defines the one shared record that the construction methods work in.
 */
#include "commands/circle_construction.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Circle_Construction_Record, Circle_Construction_Common);
