#include "commands/offset_circle_put.h"

#include "database/circle_record.h"
#include "database/journalled_puts.h"
#include "database/layers.h"
#include "database/records.h"
#include "display/entity_drawing.h"
#include "graphics/attribute_words.h"
#include "graphics/kernel_aliases.h"
#include "graphics/pen_state.h"

namespace yv::offset {

void putCircleWithCurrentAttributes(int n) {
  Circle_Record& r = Current.circle.rec;
  int styleWord = 0, layerWord = 0;
  Current_Attribute_Word(styleWord, layerWord);
  Set_Style_Code_Field(layerWord, Current_Layer());
  r.w[yv::circle::kStyle] = styleWord;
  r.w[yv::circle::kLayer] = layerWord;
  Put_Circle_J(n, 0);
  Redraw_Circle(n, 0);
}

}  // namespace yv::offset
