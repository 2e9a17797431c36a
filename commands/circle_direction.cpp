// Swap Direction: the drawing-direction bit of picked circles.
#include "commands/circle_commands.h"
#include "database/circle_record.h"
#include "database/entities.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/records.h"
#include "display/entity_drawing.h"
#include "graphics/kernel_aliases.h"

namespace {
constexpr int kDirectionBit = 1 << 30;
constexpr int kPicked = 1;
constexpr int kBeforeImage = 2, kChanged = 3;
}  // namespace

// Each swap is journalled with the record before and after, so that undo
// takes it back and later steps replay over the record they changed.
void Swap_Circle_Direction(int& status) {
  for (;;) {
    int circle = 0;
    status = 0;
    Pick_Circle(circle, status, 0.0, 0.0, 0.0);
    if (status != kPicked || circle <= 0) return;
    Journal_Step(0);
    Set_Pen_Colour(1);
    Redraw_Circle(circle, 0);
    Set_Pen_Colour(0);
    Load_Circle(circle);
    Put_Circle_J(circle, kBeforeImage);
    Current.circle.rec.w[yv::circle::kLayer] ^= kDirectionBit;
    Put_Circle_J(circle, kChanged);
    Redraw_Circle(circle, 0);
  }
}
