/*
 * Writes a style word and a layer word into the stored record of one entity. Apart from lines, the
 * record is loaded into Current, two words are replaced and the record is put back, so Current
 * holds entity n afterwards.
 */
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

// Attribute words are built and stored from Pen_State.
void Put_Attribute_Pair(int cls, int n, const int* pair) {
  YV_PENDING();
  switch (cls) {
    case yv::kLineClass:
      // Set_Line_Attr is given only the style word, so the layer word has to be in Current before
      // the call.
      Current.attrLayerWord = pair[1];
      Set_Line_Attr(n, pair[0]);
      return;
    case yv::kCurveClass:
      // The load must come first: Put_Curve gets only the number, and the words set here belong to
      // the record in Current.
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
    // Other classes store nothing, and the caller is not told.
    default: return;
  }
}
