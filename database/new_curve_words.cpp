/*
 * Stamps a curve record with the current attributes, layer and local axes angles plus the caller's
 * kind; setNewCurveWords finishes by calling setLocalAxesAngles.
 */
#include "database/new_curve_words.h"

#include "database/layers.h"
#include "database/utilities.h"
#include "geometry/local_axes.h"
#include "graphics/attribute_words.h"

namespace yv::curve {

void setLocalAxesAngles(Curve_Record& r) {
  double a[3] = {0.0, 0.0, 0.0};
  Local_Axes_Angles(0, a[0], a[1], a[2]);
  // Each double spans two words, so the angles start at kAngles, +2 and +4.
  for (int i = 0; i < 3; ++i) r.setDbl(kAngles + 2 * i, a[i]);
}

void setNewCurveWords(Curve_Record& r, int kind) {
  int style = 0, layerWord = 0;
  Current_Attribute_Word(style, layerWord);
  Set_Layer_Field(layerWord, Current_Layer());
  Set_Attribute_Kind(layerWord, 0);
  r.w[kStyle] = style;
  r.w[kLayer] = layerWord;
  int word = 0;
  Join_Halves(word, kind, 0);
  r.w[kKind] = word;
  setLocalAxesAngles(r);
}

}  // namespace yv::curve
