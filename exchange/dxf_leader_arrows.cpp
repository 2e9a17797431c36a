// The arrowhead of a leader as a reference symbol: the program's own arrow
// "DIMARROW", or the symbol of the arrow's block.
#include <string>

#include "bridge/bridge.h"
#include "console/pen_settings.h"
#include "display/symbol_entity_drawing.h"
#include "exchange/dxf_converters.h"
#include "exchange/dxf_import_state.h"
#include "exchange/dxf_text_converters.h"
#include "exchange/leader_arrow.h"
#include "graphics/pen_state.h"
#include "symbols/symbol_record_store.h"

namespace {

constexpr int kReferenceCode = 998;
constexpr int kBlockNameKind = 15;
constexpr int kNewJournalled = 1;
constexpr int kCurrentAttributes = -1;
constexpr double kScale = 1.0;

// The arrow named name at the leader's tip, drawn unless a block
// definition is being read.
void placeArrow(const std::string& name, int& status) {
  status = 0;
  double tip[3] = {}, direction = 0, tilt[2] = {}, size = 1;
  int layer = 0, pen = 0, style = 0, width = 0;
  rdwg_leader_arrow_values(tip, direction, tilt, size, layer, pen, style, width);
  // Read before the leader's attributes are taken and put back at the end, so that the arrow's pen
  // and style do not carry over to the next item.
  const int keptPen = Pen_State.currentPen, keptCode = Pen_State.lineStyleCode;
  yv::dxfTakeAttributes(layer, pen, style, width);
  Set_Pen_And_Style(Pen_State.currentPen, Pen_State.lineStyleCode);
  int n = 0;
  // The size scales only the first two axes: a size of 2.5 gives scales 2.5, 2.5 and 1.
  Store_Symbol_Record(n, name, tip[0], tip[1], tip[2], size, size, kScale, direction, tilt[0],
                      tilt[1], kCurrentAttributes, kReferenceCode, kNewJournalled, 0);
  if (n > 0) {
    Last_Entity = {n, yv::dxf_entity::kSymbol};
    if (Dxf_Import_State.inBlock == 0) Draw_Symbol_Entity(n, 0, status);
  }
  Set_Pen_And_Style(keptPen, keptCode);
  // Drops whatever the drawing call reported: an arrow that could not be stored or drawn does not
  // make the leader fail.
  status = 0;
}

}  // namespace

void Dxf_Leader_Arrow(int& status) {
  status = 0;
  const int arrow = rdwg_leader_arrow();
  if (arrow == yv::leader_arrow::kNone) return;
  if (arrow == yv::leader_arrow::kDefault) {
    Dxf_Default_Arrow(status);
    return;
  }
  // Any value other than the two special ones is taken as the number of the arrow's block.
  Dxf_Block_Arrow(arrow, status);
}

void Dxf_Default_Arrow(int& status) { placeArrow("DIMARROW|", status); }

void Dxf_Block_Arrow(int arrow, int& status) {
  std::string name;
  int count = 0, out = 0;
  Get_Dwg_Block_Name(name, count, kBlockNameKind, arrow, out);
  // A count of zero or less gives an empty name; cast directly, a negative count would become a
  // huge length and keep the whole text.
  name = name.substr(0, count > 0 ? static_cast<std::size_t>(count) : 0);
  placeArrow(yv::partFileFolder() + name + "|", status);
}
