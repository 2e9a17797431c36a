// Circle > Change Circle Attributes and Change (Partial/Global): the
// current attributes (all but the layer, or those chosen) given to picked
// circles or to every circle of a range, and the kind bit turned over.
#include "commands/circle_commands.h"
#include "commands/circle_storing.h"
#include "database/circle_record.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/records.h"
#include "database/selection.h"
#include "display/entity_drawing.h"
#include "display/selection_options.h"
#include "graphics/attribute_words.h"
#include "graphics/kernel_aliases.h"
#include "graphics/pen_attributes.h"
#include "graphics/redraw_timing.h"

namespace {

constexpr int kPrompt = 307, kAllButLayer = -9, kCircleClassCode = 4;
constexpr unsigned kLowHalf = 0xFFFFu;

void changeCircle(int n, int code, bool toggleKind) {
  // This redraw must come before the edits below, while the circle still has its old sides and
  // attributes.
  Set_Pen_Colour(1);
  Redraw_Circle(n, 0);
  Set_Pen_Colour(0);
  int centre = 0, start = 0, end = 0, axis = 0, spare = 0;
  double ratio = 0;
  Get_Circle_Points(n, centre, start, end, axis, spare, ratio);
  // An end point that is 0 or the same as the start means a full circle. The call also resets the
  // group's sides to the remembered number, so the sides are asked for after it.
  Start_Circle_Mode(end != 0 && end != start ? 1 : 0);
  int sides = 0;
  Current_Circle_Sides(sides);
  Apply_Attributes_To_Entity(yv::kCircleClass, n, code);
  // Loaded only after the attributes are applied, so that the record put back below does not undo
  // them.
  Load_Circle(n);
  Circle_Record& r = Current.circle.rec;
  const unsigned word7 = static_cast<unsigned>(r.w[yv::circle::kResolution]);
  // Only the low 16 bits take the sides; the upper half is kept. For example, 0x00030040 with 24
  // sides becomes 0x00030018.
  r.w[yv::circle::kResolution] =
      static_cast<int>((word7 & ~kLowHalf) | (static_cast<unsigned>(sides) & kLowHalf));
  if (toggleKind) {
    int layerWord = r.w[yv::circle::kLayer];
    // The new kind is the opposite of each circle's own bit, so a mixed range is swapped, not made
    // uniform.
    Set_Entity_Attribute_Kind(yv::kCircleClass, n, layerWord,
                              Attribute_Bit31(layerWord) != 0 ? 0 : 1);
    r.w[yv::circle::kLayer] = layerWord;
  }
  Put_Circle(n);
  Redraw_Circle(n, 0);
}

}  // namespace

void Change_Circle_Attributes(int variant) {
  Window_Message(kPrompt);
  int code = kAllButLayer, second = 0, first = 1, last = 0;
  bool toggleKind = false;
  if (variant != 1) {
    int cancelled = 0;
    Selection_Options_Prompt(code, second, yv::kCircleClass, first, last, cancelled);
    if (cancelled != 0) return;
    if (code == yv::selection_options::kKindToggle) {
      code = 0;
      toggleKind = true;
    }
  }
  // The last decimal digit decides: 0 or 10 means picking, 1 or 12 the range. Variant 1 skips the
  // prompt, leaves second at 0 and so picks.
  if (second % 10 == 0) {
    for (;;) {
      int circle = 0, key = 0;
      Pick_Circle(circle, key, 0, 0, 0);
      if (key != yv::pick_loop::kLeftButton || circle <= 0) return;
      Journal_Step(0);
      changeCircle(circle, code, toggleKind);
    }
  }
  for (int n = first; n <= last; ++n) {
    Load_Circle(n);
    // A number without a centre point holds no circle to change.
    if (Current.circle.rec.w[yv::circle::kCentre] <= 0) continue;
    // A filter result of 0 means the circle passes.
    if (Entity_Passes_Filter(kCircleClassCode, n) == 0) changeCircle(n, code, toggleKind);
  }
  if (redraw_is_fast() != 0) Redraw_Picture();
}
