// The dimension style of a leader or tolerance frame: the style the entity
// names, then the overrides of its extended data.
#include "base/engine_reset.h"
#include "exchange/dimension_styles.h"
#include "exchange/import_item_state.h"
#include "exchange/leader_reader.h"

YV_ENGINE_RECORD(Rdwg_Annotation_Style_Record, Rdwg_Annotation_Style);

void rdwg_annotation_style(Rdwg_Dim_Style& style, Rdwg_Dim_Override_Names& names) {
  names = {};
  Rdwg_Dim_Style& kept = Rdwg_Annotation_Style.style;
  const adEntityRecord* r = rdwg_entity_record();
  adDrawing* dwg = rdwg_drawing();
  if (r && dwg && !r->text[3].empty()) {
    const adHandle handle = adDimstyleFindName(dwg, r->text[3]);
    Rdwg_Dim_Style found;
    if (handle != 0 && rdwg_dimstyle_by_handle(handle, found)) kept = found;
  }
  // The overrides are the entity's own: the kept style stays without them.
  style = kept;
  int flags = 0;
  rdwg_dim_overrides(style, names, flags);
}
