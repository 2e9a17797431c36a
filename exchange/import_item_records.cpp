/*
 * Holds the readers' shared records and hands out the open drawing and the kit's buffers. Nothing
 * is cached: each accessor looks its pointer up anew. The entity header and the entity record come
 * from the same kit records, so both are null when there are none.
 */
#include "base/engine_reset.h"
#include "exchange/dwg_kit_frame.h"
#include "exchange/import_item_state.h"
#include "exchange/import_units.h"

// The readers' records, each back at its defaults on an engine reset.
YV_ENGINE_RECORD(Rdwg_Traversal_Record, Rdwg_Traversal);
YV_ENGINE_RECORD(Rdwg_Current_Item_Record, Rdwg_Current_Item);
YV_ENGINE_RECORD(Rdwg_Entity_Words_Record, Rdwg_Entity_Words);
YV_ENGINE_RECORD(Rdwg_Resolved_Record, Rdwg_Resolved);
YV_ENGINE_RECORD(Rdwg_Regapps_Record, Rdwg_Regapps);
YV_ENGINE_RECORD(Rdwg_Outputs_Record, Rdwg_Outputs);

adDrawing* rdwg_drawing() { return Dwg_Handle_Table.drawing; }

adenhd* rdwg_entity_header() {
  Dwg_Kit_Records* records = dwg_kit_records();
  return records ? &records->entityHeader : nullptr;
}

adEntityRecord* rdwg_entity_record() {
  Dwg_Kit_Records* records = dwg_kit_records();
  return records ? &records->entity : nullptr;
}
