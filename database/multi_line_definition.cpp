/*
 * Defines the one multi-line record that the segment builder reads and updates.
 */
#include "database/multi_line_definition.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Multi_Line_Definition_Record, Multi_Line_Definition);
