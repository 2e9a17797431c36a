/*
 * Holds the single definitions of the records the schematic tools share, among them the settings
 * and the line-number table that schematic.h declares extern.
 */
#include "attributes/cross_references.h"
#include "attributes/schematic.h"
#include "attributes/wire_numbering.h"
#include "base/engine_reset.h"

YV_ENGINE_RECORD(Schematic_Settings_Record, Schematic_Settings);
YV_ENGINE_RECORD(Line_Number_Table_Record, Line_Number_Table);
YV_ENGINE_RECORD(Contact_Table_Record, Contact_Table);
YV_ENGINE_RECORD(Relay_Defaults_Record, Relay_Defaults);
YV_ENGINE_RECORD(Wire_Segment_Table_Record, Wire_Segment_Table);
YV_ENGINE_RECORD(Schematic_Numbering_Record, Schematic_Numbering);
