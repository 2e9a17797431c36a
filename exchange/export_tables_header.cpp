// The export's header: the text and dimension sizes, the extents shifted
// by the export offset, the current layer and the drawing scale.
#include <cmath>
#include <string>

#include "database/layers.h"
#include "database/records.h"
#include "exchange/dxf_export.h"
#include "exchange/dxf_header_step.h"
#include "exchange/export_dimensions.h"
#include "exchange/export_setup.h"
#include "exchange/export_tables.h"
#include "exchange/export_tables_plan.h"
#include "geometry/drawing_scale.h"
#include "shell/text_slots.h"
#include "symbols/dimension_settings.h"
#include "symbols/text_settings.h"

namespace {
constexpr double kSizeWordUnits = 100;
}  // namespace

// The current layer of the header: the program's current layer when the
// layer table holds it, else "0" (a layer the table does not hold would
// be refused by the kit).
void Default_Layer_Name(std::string& name) {
  const auto plan = yv::export_tables::planLayers(Dxf_Output_State.ignoreLayerOff);
  const int current = Current_Layer();
  name = "0";
  for (const auto& row : plan.rows)
    if (row.number == current && current > 0) name = row.name;
}

void Write_Export_Header() {
  const Dimension_Settings_Record& d = Dimension_Settings;
  double arrow = 0;
  Dimension_Size_From_Code(d.terminatorSize, d.terminatorKind, arrow);
  wdwg_header_sizes(Text_Settings.height, arrow, std::abs(d.heightCode) / kSizeWordUnits);
  Dxf_Exchange_State.drawingScale = Drawing_Scale_Common.drawingScale;
  double minimum[3], maximum[3];
  yv::export_tables::extentsCorners(minimum, maximum);
  for (int j = 0; j < 3; ++j) {
    minimum[j] += Dxf_Header_Step.offset[j];
    maximum[j] += Dxf_Header_Step.offset[j];
  }
  std::string layer;
  Default_Layer_Name(layer);
  Set_Text_Slot(1, layer, static_cast<int>(layer.size()));
  wdwg_header(minimum, maximum, Drawing_Scale_Common.drawingScale,
              Dxf_Output_State.hasClippedReferences != 0 ? 0 : 1);
}
