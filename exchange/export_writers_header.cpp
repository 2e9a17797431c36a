// The preparation every entity writer starts with, and the switches it reads.
#include <cmath>

#include "base/tracing.h"
#include "exchange/dxf_output_state.h"
#include "exchange/export_settings.h"
#include "exchange/export_setup.h"
#include "exchange/export_writer_support.h"

namespace {

// Fills the shared header and record in Dwg_Work_Buffers with the values common to all entities: a
// new handle, layer, colour, line type and space. A writer calls wdwg_entity_header first, then
// sets its own fields and appends. Since that call resets both buffers, anything set earlier, an
// extrusion included, is lost. The two setters at the end change what later headers receive.
constexpr int kColourByBlock = 0;
constexpr int kColourByLayer = 256;
constexpr int kFirstProgramLineStyle = 18;

bool layerWritten(int layer) {
  const auto& t = Export_Layer_Table;
  return layer >= t.lowest && layer <= t.highest && layer >= 0 &&
         layer < static_cast<int>(t.row.size());
}

// The by-block switch overrides every colour. Otherwise -1 gives 256 (by layer), 0 to 63 go
// through the colour map, 64 to 255 stay as they are, and 300 becomes 7.
int outputColour(int colour) {
  if (Export_Writer_State.colourByBlock) return kColourByBlock;
  if (colour < 0) return kColourByLayer;
  if (colour < 64) return Output_Colour_Map.colour[colour][0];
  return colour <= 255 ? colour : 7;
}

// Numbers below 18 index the fixed table and later ones the program's list, so 18 is its entry 0.
// A result of 0 means no line type was found.
adHandle lineTypeHandle(int lineType) {
  if (lineType < 0) return 0;
  if (lineType < kFirstProgramLineStyle) return Linetype_Handle_Table.handle[lineType];
  const auto& program = Linetype_Handle_Table.program;
  const std::size_t i = static_cast<std::size_t>(lineType - kFirstProgramLineStyle);
  return i < program.size() ? program[i].handle : 0;
}

// The name is read from the drawing through the handle, so the two agree; when the lookup fails,
// both fall back together.
void setLineType(adenhd& h, int lineType) {
  const adHandle handle = lineTypeHandle(lineType);
  adTableRecord r;
  if (handle && Dwg_Work_Buffers.drawing &&
      adLtypeSeekHandle(Dwg_Work_Buffers.drawing, handle, &r)) {
    h.entltype = r.name;
    h.entltypeobjhandle = handle;
  } else {
    h.entltype = "BYLAYER";
    h.entltypeobjhandle = 0;
  }
}

}  // namespace

void wdwg_entity_header(int kind, int layer, int colour, int lineType, int slot) {
  if (!yv::writers::spaceSlot(slot)) layer = Export_Writer_State.currentLayer;
  if (!layerWritten(layer)) {
    ctracePrintf("OUT OF RANGE (should not happen) layer_index==%d, itype==%d\n", layer, kind);
    layer = Export_Writer_State.currentLayer;
  }
  adenhd& h = Dwg_Work_Buffers.header;
  adEntityRecord& r = Dwg_Work_Buffers.record;
  h = adenhd{};
  r = adEntityRecord{};
  h.enttype = kind;
  if (Dwg_Work_Buffers.drawing) adEntDefaults(Dwg_Work_Buffers.drawing, &h, &r);
  // Set again because the defaults call was handed the header to fill.
  h.enttype = kind;
  h.dxfname.clear();
  dwg_new_handle(h.enthandle);
  // Tested a second time because the current layer, used as the replacement above, may itself be
  // outside the table. The entity then goes to layer "0" by name.
  if (layerWritten(layer)) {
    const Export_Layer_Row& row = Export_Layer_Table.row[static_cast<std::size_t>(layer)];
    h.entlayer = row.name;
    h.entlayerobjhandle = row.handle;
  } else {
    h.entlayer = "0";
  }
  h.entcolor = outputColour(colour);
  setLineType(h, lineType);
  // Paper space needs both an export that targets paper and the paper slot.
  h.paperspace = Dxf_Output_State.targetPaper != 0 && slot == yv::dxf_slot::kPaper;
}

void wdwg_extrusion(int flag, const double (&direction)[3]) {
  adenhd& h = Dwg_Work_Buffers.header;
  h.extrusioninfovalid = flag != 0;
  h.extrusion = flag ? adPoint{direction[0], direction[1], direction[2]} : adPoint{0, 0, 1};
}

void wdwg_set_current_layer(int layer) { Export_Writer_State.currentLayer = layer; }

void wdwg_set_colour_by_block(int on) { Export_Writer_State.colourByBlock = on != 0; }
