// Pens, codes, layers and the three reals of entities a KIRN program names,
// each change journalled so that Edit > Undo gives the old value back.
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journalled_puts.h"
#include "database/records.h"
#include "graphics/attribute_words.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_state.h"
#include "kirn/kirn_entity_builtins.h"
#include "kirn/kirn_entity_class.h"

namespace {

using yv::kirn::classOf;
using yv::kirn::decodeEntityRef;

// The change codes of Apply_Attributes_To_Entity: the pen, the line style
// (the style code of the style word) and the line type field of the layer
// word, which holds the colour code.
constexpr int kPenChange = 1, kStyleChange = 100, kColourChange = 10;
constexpr int kUnchanged = -1;

// The entity gets the current value of one attribute, the value (0 or
// more) made current for it; the user's attributes are then back.
void applyValue(int entityRef, int value, int change) {
  const yv::kirn::Entity_Ref e = decodeEntityRef(entityRef);
  const int cls = classOf(e.kind);
  if (cls < yv::kLineClass) return;
  const Pen_State_Record kept = Pen_State;
  if (value >= 0) {
    const int pen = change == kPenChange ? value : kUnchanged;
    const int style = change == kStyleChange ? value : kUnchanged;
    const int colour = change == kColourChange ? value : kUnchanged;
    Set_KIRN_Attributes(pen, style, colour, kUnchanged, kUnchanged, 0.0, 0);
  }
  Apply_Attributes_To_Entity(cls, e.number, change);
  Pen_State = kept;
  Restore_Attributes();
}

// Journalled change of a record's words: the before image, the change, the
// record stored as changed.
template <typename Change>
void changeRecord(int cls, int n, Change change) {
  constexpr int kBefore = 2, kChanged = 3;
  switch (cls) {
    case yv::kCurveClass:
      Load_Curve(n);
      Put_Curve_J(n, kBefore);
      change(Current.curve.rec, yv::curve::kAngles);
      Put_Curve_J(n, kChanged);
      break;
    case yv::kCircleClass:
      Load_Circle(n);
      Put_Circle_J(n, kBefore);
      change(Current.circle.rec, yv::circle::kAngles);
      Put_Circle_J(n, kChanged);
      break;
    case yv::kSymbolClass:
      Load_Symbol(n);
      Put_Symbol_J(n, kBefore);
      change(Current.symbol.rec, yv::symbol::kAngles);
      Put_Symbol_J(n, kChanged);
      break;
    case yv::kPlaneClass:
      Load_Plane(n);
      Put_Plane_J(n, kBefore);
      change(Current.plane.rec, yv::plane::kAngles);
      Put_Plane_J(n, kChanged);
      break;
    case yv::kDimensionClass:
      Load_Dimension(n);
      Put_Dimension_J(n, kBefore);
      change(Current.dimension.rec, yv::dimension::kAngles);
      Put_Dimension_J(n, kChanged);
      break;
    default: break;
  }
}

}  // namespace

void Kirn_Set_Entity_Pen(int& entityRef, int& value) { applyValue(entityRef, value, kPenChange); }
void Kirn_Set_Entity_Style(int& entityRef, int& value) {
  applyValue(entityRef, value, kStyleChange);
}
void Kirn_Set_Entity_Colour(int& entityRef, int& value) {
  applyValue(entityRef, value, kColourChange);
}

// Journalled like every other change (the layer change of the record alone
// would leave Edit > Undo without the old layer).
void Kirn_Set_Entity_Layer(int& entityRef, int& layer) {
  const yv::kirn::Entity_Ref e = decodeEntityRef(entityRef);
  const int cls = classOf(e.kind);
  if (cls < yv::kLineClass) return;
  int words[2] = {0, 0};
  yv::loadAttributeWords(cls, e.number, words[0], words[1]);
  Set_Entity_Layer_Journalled(cls, e.number, words[1], layer & yv::attr::kLayerMask);
  Put_Attribute_Pair(cls, e.number, words);
}

void Kirn_Set_Entity_Vector(int& entityRef, double& r1, double& r2, double& r3) {
  const yv::kirn::Entity_Ref e = decodeEntityRef(entityRef);
  const double values[3] = {r1, r2, r3};
  changeRecord(classOf(e.kind), e.number, [&](auto& record, int first) {
    for (int k = 0; k < 3; ++k) record.setDbl(first + 2 * k, values[k]);
  });
}
