// The global records of block, insert, attribute and external-reference
// import, each joined to the engine reset.
#include "base/engine_reset.h"
#include "exchange/attribute_readers.h"
#include "exchange/attribute_tags.h"
#include "exchange/block_definitions.h"
#include "exchange/block_table.h"
#include "exchange/dxf_attribute_holder.h"
#include "exchange/dxf_blocks.h"
#include "exchange/import_ucs.h"
#include "exchange/xref_list.h"

// The first name on each line is the record's type and the second its global object, the order of
// the extern declarations in block_table.h. The objects carry state between calls of the import:
// rdwg_read_block, for instance, leaves blockIndex in Rdwg_Block_State, and dwgBlockNames reads it
// there.
YV_ENGINE_RECORD(Rdwg_Attribute_Tags_Record, Rdwg_Attribute_Tags);
YV_ENGINE_RECORD(Rdwg_Attribute_Names_Record, Rdwg_Attribute_Names);
YV_ENGINE_RECORD(Rdwg_Block_State_Record, Rdwg_Block_State);
YV_ENGINE_RECORD(Rdwg_Special_Layers_Record, Rdwg_Special_Layers);
YV_ENGINE_RECORD(Rdwg_Active_View_Record, Rdwg_Active_View);
YV_ENGINE_RECORD(Rdwg_Block_Table_Record, Rdwg_Block_Table);
YV_ENGINE_RECORD(Rdwg_Layout_Table_Record, Rdwg_Layout_Table);
// mapIndex starts at -1, for which rdwg_block_symbol_for_engine gives an empty file name and size
// 1.0.
YV_ENGINE_RECORD(Rdwg_Insert_State_Record, Rdwg_Insert_State);
YV_ENGINE_RECORD(Rdwg_Saved_Entity_State_Record, Rdwg_Saved_Entity_State);
YV_ENGINE_RECORD(Rdwg_Xref_List_Record, Rdwg_Xref_List);
YV_ENGINE_RECORD(Dxf_Block_State_Record, Dxf_Block_State);
YV_ENGINE_RECORD(Rdwg_Ucs_Walk_Record, Rdwg_Ucs_Walk);
YV_ENGINE_RECORD(Dxf_Attribute_Holder_Record, Dxf_Attribute_Holder);
