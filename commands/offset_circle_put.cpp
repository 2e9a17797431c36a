/*
 * Builds a new circle in the shared record Current.circle.rec in two steps that must run in this
 * order, with no other circle loaded in between, because the second stores whatever the first left
 * there.
 */
#include "commands/offset_circle_put.h"

#include "database/circle_record.h"
#include "database/entities.h"
#include "database/journalled_puts.h"
#include "database/layers.h"
#include "database/records.h"
#include "display/entity_drawing.h"
#include "graphics/attribute_words.h"
#include "graphics/kernel_aliases.h"
#include "graphics/pen_state.h"

namespace yv::offset {

void loadCircleOnNewPoints(int circle, int centre, int start, int end, int ratioWord, int axis) {
  // Whatever is not overwritten below carries over from the source circle, so this load has to
  // come first.
  Load_Circle(circle);
  Circle_Record& r = Current.circle.rec;
  r.w[yv::circle::kCentre] = centre;
  r.w[yv::circle::kStart] = start;
  r.w[yv::circle::kEnd] = end;
  r.w[yv::circle::kRatio] = ratioWord;
  r.w[yv::circle::kAxisPoint] = axis;
  r.zero(yv::circle::kExtents, yv::circle::kWords);
}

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
