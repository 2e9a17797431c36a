#include "exchange/dxf_layers_step.h"

#include <algorithm>
#include <string>

#include "base/engine_reset.h"
#include "database/layers.h"
#include "exchange/import_layers_table.h"
#include "exchange/line_weights.h"
#include "graphics/pen_state.h"

YV_ENGINE_RECORD(Dxf_Layer_Step_Record, Dxf_Layer_Step);

namespace {

constexpr int kMostProgramStyle = 8;

// The program's line style word of an imported style code: the program's
// own styles 0 to 8 (one higher in the record); a line type of the table
// beyond them is not held by the layer record, which then keeps solid.
int styleWord(int style) { return style >= 0 && style <= kMostProgramStyle ? style + 1 : 1; }

}  // namespace

void Dxf_Add_Layer_Records(int first, int count) {
  for (int n = first; n < first + count; ++n) {
    std::string name;
    int length = 0, pen = 0, style = 0, visible = 0, width = 0, current = 0;
    rdwg_layer_info(n, name, length, pen, style, visible, width, current);
    if (length < 1) continue;
    int number = 0;
    const int widthWord = Map_Code_12(dwg_line_weight_code(width) + 1);
    Define_Layer(number, name, std::clamp(pen, 0, yv::layer::kMaxPen), widthWord, styleWord(style),
                 visible, 0);
    if (number == 0) continue;
    rdwg_set_layer_number(n, number);
    ++Dxf_Layer_Step.layersAdded;
    if (current != 0) Dxf_Layer_Step.restoreLayer = number;
  }
  Refresh_Layer_Indicator();
}

void Dxf_Add_Layers(int count) { Dxf_Add_Layer_Records(1, count); }

void Dxf_Keep_Layer() {
  Dxf_Layer_Step.restoreLayer = Current_Layer();
  Dxf_Layer_Step.keptPen = Pen_State.currentPen;
}

void Dxf_Restore_Layer() {
  const int n = Dxf_Layer_Step.restoreLayer;
  if (n < 1) return;
  int number = n, pen = 0, styleCode = 0, colourCode = 0, on = 0, background = 0;
  std::string name;
  Get_Layer_Fields(number, name, pen, styleCode, colourCode, on, background);
  Find_Or_Add_Layer(name, 1);
  Restore_Attributes();
}
