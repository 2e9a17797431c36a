#include "base/pending.h"
#include "database/entities.h"
#include "database/journalled_puts.h"
#include "database/layers.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "display/plane_completion.h"
#include "graphics/attribute_words.h"

// Pending: the plane completion (pending compound kinds, hatching and the
// plane's drawing) is not built. This body stores the plane as a plain plane
// with the current attributes and journals it, so that what made it can be
// taken back.
void End_Plane_Entity(int n, int /*outlineOnly*/) {
  YV_PENDING();
  Load_Plane(n);
  Plane_Record& r = Current.plane.rec;
  int style = 0, layerWord = 0;
  Current_Attribute_Word(style, layerWord);
  Set_Layer_Field(layerWord, Current_Layer());
  r.w[yv::plane::kStyle] = style;
  r.w[yv::plane::kLayer] = layerWord;
  r.w[yv::plane::kKindHatch] = yv::plane::kPlain;
  Put_Plane(n);
  Put_Plane_J(n, 0);
}
