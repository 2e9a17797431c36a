/*
 * Links the chained dimensions to the export: the query reads the shared output state, and the
 * begin and end calls forward to the block writers.
 */
#include "graphics/dimension_export_blocks.h"

#include "exchange/dxf_output_state.h"
#include "exchange/export_dimension_writers.h"

namespace yv {

bool exportDimensionBlocks() {
  const Dxf_Output_State_Record& o = Dxf_Output_State;
  return o.running != 0 && o.dimension != 0 && o.dimensionMode == 1;
}

void exportDimensionBlockBegin() { wdwg_dim_block_begin(); }
void exportDimensionBlockEnd() { wdwg_dim_block_end(); }

}  // namespace yv
