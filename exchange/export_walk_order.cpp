// The entity walk of the export in its fixed order, and the ranges its
// kinds run over.
#include "base/engine_reset.h"
#include "database/entity_class.h"
#include "database/numbering.h"
#include "database/records.h"
#include "exchange/dxf_export.h"
#include "exchange/dxf_messages.h"
#include "exchange/export_settings.h"
#include "exchange/export_tables.h"
#include "exchange/export_walk.h"
#include "exchange/export_walk_steps.h"

YV_ENGINE_RECORD(Export_Walk_Bounds_Record, Export_Walk_Bounds);

namespace yv {

int exportWalkLast(int cls) {
  if (Dxf_Exchange_State.referenceWalk != 0 || Export_Walk_Bounds.currentRanges != 0 ||
      Export_Walk_Bounds.noted == 0)
    return Drawing_Counts.highest(cls);
  return Export_Walk_Bounds.last[cls];
}

Export_Range exportRange(int cls, int message) {
  Export_Range r{Drawing_Counts.first(cls), exportWalkLast(cls)};
  if (r.first < 1) r.first = 1;
  if (r.last >= r.first) {
    Put_Dxf_Message(message);
    Show_Class_Usage(cls, r.last - r.first + 1);
  }
  return r;
}

}  // namespace yv

void Export_Entities() {
  // Entities that the symbols' reference pass loads while the walk runs
  // lie above the numbers noted here and are not visited by the main walk.
  const bool mainWalk =
      Dxf_Exchange_State.referenceWalk == 0 && Export_Walk_Bounds.currentRanges == 0;
  if (mainWalk) {
    for (int c = 1; c <= yv::kClassCount; ++c)
      Export_Walk_Bounds.last[c] = Drawing_Counts.highest(c);
    Export_Walk_Bounds.noted = 1;
  }
  struct Noted_Bounds {
    bool on;
    ~Noted_Bounds() {
      if (on) Export_Walk_Bounds.noted = 0;
    }
  } noted{mainWalk};
  Prepare_Export_Fonts();
  const bool textOnly = Dxf_Output_State.textOnly != 0;
  if (!textOnly) {
    Export_Points();
    Export_Lines();
    Export_Dimensions();
  }
  Export_Symbols();
  if (textOnly) return;
  Export_Circles();
  Export_Planes();
  Export_Curves();
  // Paper-space viewports only for a drawing with clipped references.
  if (mainWalk && Dxf_Output_State.hasClippedReferences != 0) Export_Layout_Viewports();
}
