#include "database/new_symbol_record.h"

#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/layers.h"
#include "database/numbering.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "exchange/dxf_converters.h"
#include "exchange/line_weights.h"
#include "graphics/pen_state.h"

namespace {
constexpr int kCurrent = -1;

// The given attributes become the current ones before the record takes them.
void takeGiven(int layer, int pen, int colour, int style) {
  if (layer != kCurrent) Set_Current_Layer_Field(layer);
  if (pen != kCurrent) Pen_State.currentPen = pen;
  if (colour != kCurrent) Pen_State.colourCode = colour;
  if (style != kCurrent) {
    Pen_State.lineStyleCode = style;
    Snap_Line_Weight();
  }
}
}  // namespace

void New_Symbol_With_Attrs(int layer, int pen, int colour, int style) {
  int failed = 0, n = 0;
  New_Symbol_Numbers(1, failed, n);
  if (failed != 0 || n <= 0) return;
  Current.symbol.numberLoaded = 0;
  Load_Symbol(n);
  takeGiven(layer, pen, colour, style);
  Symbol_Record& r = Current.symbol.rec;
  r.zero(0, yv::symbol::kWords);
  r.w[yv::symbol::kLayer] = Dxf_Layer_Word(Current_Layer(), Pen_State.colourCode);
  r.w[yv::symbol::kStyle] = Dxf_Style_Word();
  Put_Symbol(n);
  Current.symbol.numberLoaded = n;
}
