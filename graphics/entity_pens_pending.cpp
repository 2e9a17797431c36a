#include <cstdlib>

#include "base/pending.h"
#include "database/circle_record.h"
#include "database/curve_record.h"
#include "database/dimension_record.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/symbol_record.h"
#include "display/display_state.h"
#include "graphics/entity_pens.h"
#include "graphics/pen_state.h"

// The graphics kernel is not built yet: device colours and markers are not
// shown; attribute words are built and stored from Pen_State.
void Set_Pen_Colour(int /*colour*/) { YV_PENDING(); }

void Set_Colour_Code(int code) {
  YV_PENDING();
  Pen_State.colourCode = code;
}

void Set_Pen_Style(int /*styleWord*/, int colourCode) {
  YV_PENDING();
  Pen_State.colourCode = colourCode;
}

void Mark_Point(double /*x*/, double /*y*/, double /*z*/, int /*colour*/, int /*second*/) { YV_PENDING(); }

void Current_Attribute_Word(int& styleWord, int& layerWord) {
  YV_PENDING();
  int code = Pen_State.lineStyleCode;
  Make_Style_Word(styleWord, Pen_State.currentPen & yv::style::kPenMask, code);
  styleWord |= static_cast<int>(static_cast<unsigned>(Pen_State.auxCode & 0xFFFF) << 16);
  constexpr unsigned kColourField = static_cast<unsigned>(yv::layer_word::kColourMask) << yv::layer_word::kColourShift;
  layerWord = static_cast<int>((static_cast<unsigned>(layerWord) & ~kColourField) |
                               ((static_cast<unsigned>(Pen_State.colourCode) & yv::layer_word::kColourMask)
                                << yv::layer_word::kColourShift));
}

namespace {
// The style and layer words of entity n of a class 2..7.
void getAttributePair(int cls, int n, int& style, int& layerWord) {
  switch (cls) {
    case yv::kLineClass: style = Get_Line_Attr(n); layerWord = Current.attrLayerWord; return;
    case yv::kCurveClass:
      Load_Curve(n);
      style = Current.curve.rec.w[yv::curve::kStyle];
      layerWord = Current.curve.rec.w[yv::curve::kLayer];
      return;
    case yv::kCircleClass:
      Load_Circle(n);
      style = Current.circle.rec.w[yv::circle::kStyle];
      layerWord = Current.circle.rec.w[yv::circle::kLayer];
      return;
    case yv::kSymbolClass:
      Load_Symbol(n);
      style = Current.symbol.rec.w[yv::symbol::kStyle];
      layerWord = Current.symbol.rec.w[yv::symbol::kLayer];
      return;
    case yv::kPlaneClass:
      Load_Plane(n);
      style = Current.plane.rec.w[yv::plane::kStyle];
      layerWord = Current.plane.rec.w[yv::plane::kLayer];
      return;
    default:
      Load_Dimension(n);
      style = Current.dimension.rec.w[yv::dimension::kStyle];
      layerWord = Current.dimension.rec.w[yv::dimension::kLayer];
      return;
  }
}
}  // namespace

void Apply_Attributes_To_Entity(int kind, int n, int value) {
  YV_PENDING();
  if (kind == yv::kLineClass && value == -1) {
    const int line = std::abs(n);
    Get_Line_Attr(line);
    const int oldLayer = Current.attrLayerWord;
    int style = 0, layerWord = Current.attrLayerWord;
    Current_Attribute_Word(style, layerWord);
    Current.attrLayerWord = layerWord;
    Set_Current_Layer_Field(0);
    if (Journal_Suspended() == 0 && oldLayer != Current.attrLayerWord) {
      Journal.pending[1] = oldLayer;
      Journal.pending[2] = Current.attrLayerWord;
      Journal.pendingCount = 2;
      Journal_Record(yv::kLineClass * yv::journal::kClassFactor + yv::journal::kLayerChanged, line);
    }
    Set_Line_Attr(line, style);
    return;
  }
  if (kind < yv::kLineClass || kind > yv::kDimensionClass) return;
  // The style value of a stored entity, journalled with both pairs.
  const int e = std::abs(n);
  int style = 0, layerWord = 0;
  getAttributePair(kind, e, style, layerWord);
  if (Journal_Suspended() == 0) {
    Journal.pending[1] = style;
    Journal.pending[2] = layerWord;
    Journal.pending[3] = value;
    Journal.pending[4] = layerWord;
    Journal.pendingCount = 4;
    Journal_Record(kind * yv::journal::kClassFactor + yv::journal::kAttributes, e);
  }
  const int pair[2] = {value, layerWord};
  Put_Attribute_Pair(kind, e, pair);
}

void Put_Attribute_Pair(int cls, int n, const int* pair) {
  YV_PENDING();
  switch (cls) {
    case yv::kLineClass:
      Current.attrLayerWord = pair[1];
      Set_Line_Attr(n, pair[0]);
      return;
    case yv::kCurveClass:
      Load_Curve(n);
      Current.curve.rec.w[yv::curve::kStyle] = pair[0];
      Current.curve.rec.w[yv::curve::kLayer] = pair[1];
      Put_Curve(n);
      return;
    case yv::kCircleClass:
      Load_Circle(n);
      Current.circle.rec.w[yv::circle::kStyle] = pair[0];
      Current.circle.rec.w[yv::circle::kLayer] = pair[1];
      Put_Circle(n);
      return;
    case yv::kSymbolClass:
      Load_Symbol(n);
      Current.symbol.rec.w[yv::symbol::kStyle] = pair[0];
      Current.symbol.rec.w[yv::symbol::kLayer] = pair[1];
      Put_Symbol(n);
      return;
    case yv::kPlaneClass:
      Load_Plane(n);
      Current.plane.rec.w[yv::plane::kStyle] = pair[0];
      Current.plane.rec.w[yv::plane::kLayer] = pair[1];
      Put_Plane(n);
      return;
    case yv::kDimensionClass:
      Load_Dimension(n);
      Current.dimension.rec.w[yv::dimension::kStyle] = pair[0];
      Current.dimension.rec.w[yv::dimension::kLayer] = pair[1];
      Put_Dimension(n);
      return;
    default: return;
  }
}

// Without a view window every box counts as overlapping the screen.
void Point_On_Screen(const double* /*box*/, int& answer) {
  YV_PENDING();
  answer = 1;
}

int get_import_mode() {
  YV_PENDING();
  return 0;
}

bool redraw_is_fast() {
  YV_PENDING();
  return false;
}
