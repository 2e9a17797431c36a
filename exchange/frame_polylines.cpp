/*
 * Zeroes fields in four shared import records, so it has to run before a frame's polyline is built
 * from them, not after.
 */
#include "exchange/frame_polylines.h"

#include "exchange/import_item_state.h"
#include "exchange/polyline_state.h"

namespace yv {
void plainFrameWords() {
  Rdwg_Entity_Words_Record& w = Rdwg_Entity_Words;
  w.extrusion = 0;
  w.angles[0] = w.angles[1] = w.angles[2] = 0;
  w.pendingRecord = 0;
  w.lineweight = 0;
  Rdwg_Current_Item.realWidth = 0;
  Rdwg_Polyline.segmentPosition = 0;
  Rdwg_Polyline.tapering = 0;
  Rdwg_Polyline.constantWidth = 0;
  Rdwg_Current_Item.base[3] = 0;
  Rdwg_Spline.converted = 0;
}
}  // namespace yv
