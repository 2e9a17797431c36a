/*
 * Builds the packed layer and style words of imported entities, sets the pen state they are made
 * with, and gives up entities already made. Each drop goes through the shared Current record: load
 * number n, overwrite one word, put it back.
 */
#include <cstdlib>

#include "database/circle_record.h"
#include "database/curve_record.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/numbering.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/symbol_record.h"
#include "exchange/dxf_converters.h"
#include "exchange/line_weights.h"
#include "graphics/pen_state.h"

// The layer must stay below 1 << kColourShift, or it carries into the colour: layer 5 with colour
// 3 gives 5 + 3 * (1 << kColourShift).
int Dxf_Layer_Word(int layer, int colour) {
  return layer + colour * (1 << yv::layer_word::kColourShift);
}

// A negative current pen goes in by its size, -3 as 3.
int Dxf_Style_Word() {
  int word = 0, code = Pen_State.lineStyleCode;
  Make_Style_Word(word, std::abs(Pen_State.currentPen), code);
  return word;
}

void Dxf_Drop_Symbol(int n) {
  Load_Symbol(n);
  Current.symbol.rec.w[yv::symbol::kCode] = 0;
  Put_Symbol(n);
}

void Dxf_Drop_Circle(int n) {
  Load_Circle(n);
  Current.circle.rec.w[yv::circle::kCentre] = 0;
  Put_Circle(n);
}

void Dxf_Drop_Curve(int n) {
  // The highest curve number in use comes down by the one given up.
  int failed = 0, number = 0;
  Reserve_Entity_Numbers(-1, yv::kCurveClass, failed, number);
  Load_Curve(n);
  Current.curve.rec.w[yv::curve::kStyle] = yv::curve::kFree;
  Put_Curve(n);
}

void Dxf_Drop_Plane(int n) {
  Load_Plane(n);
  Current.plane.rec.w[yv::plane::kStyle] = yv::plane::kFree;
  Put_Plane(n);
}

namespace yv {
void dxfTakeAttributes(int layer, int pen, int style, int width) {
  Pen_State.currentPen = pen;
  Pen_State.colourCode = style;
  Pen_State.lineStyleCode = width;
  Snap_Line_Weight();
  // Replaces the whole word, leaving the bits below the shift zero, so it comes before the layer
  // is set.
  Current.attrLayerWord = Pen_State.colourCode * (1 << layer_word::kColourShift);
  Set_Current_Layer_Field(layer);
}
}  // namespace yv
