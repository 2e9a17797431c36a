// Line > Delete: lines picked one after another, stepped through from the
// highest number down, or every line drawn in the background style.
#include "console/drawing_counts.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/pick_delete_loop.h"
#include "database/pick_deletion.h"
#include "database/style_words.h"
#include "database/visibility.h"
#include "display/entity_drawing.h"
#include "graphics/redraw_timing.h"
#include "gui/command_path.h"
#include "shell/engine_start.h"

using namespace yv;

namespace {

bool lineShown(int n) {
  int p1 = 0, p2 = 0;
  Get_Line_Points(n, p1, p2);
  return p1 > 0 && Is_Entity_Hidden(kLineClass, n) == 0;
}

// The mark of a line changes its point pair.
Pick_Delete_Mark pointPair(int n) {
  Pick_Delete_Mark m{};
  Get_Line_Points(n, m.w[0], m.w[1]);
  return m;
}

void putPointPair(int n, const Pick_Delete_Mark& m) { Put_Line_Points(n, m.w[0], m.w[1]); }

// The line pick; while the program redraws after every command the middle
// button ends the command instead of bringing the last line back.
void pickLine(int& found, int& key) {
  Pick_Line(found, key);
  if (key == pick_loop::kMiddleButton && Misc_Options.RedrawAfterCommand != 0)
    key = pick_loop::kCancelled;
}

void deleteBackgroundLines() {
  int first = 0, last = 0;
  Kind_Number_Range(kLineClass, first, last);
  Journal_Step(0);
  for (int n = first; n <= last; ++n) {
    if (n < 1 || !lineShown(n)) continue;
    if (Line_Style_Of(Get_Line_Attr(n)) != style::kBackgroundStyle) continue;
    Line_Operation(n, entity_mode::kMark);
    Line_Operation(n, entity_mode::kDeleteJournalled);
  }
  if (redraw_is_fast()) Redraw_Picture();
}

}  // namespace

void Delete_Lines_By_Picking(int argument) {
  if (argument >= 2) {
    int sub = 0, variant = 0;
    yvTakeMenuOption(sub, variant);
    if (sub != pick_delete::kStepThrough) {
      deleteBackgroundLines();
      return;
    }
  }
  static constexpr Pick_Delete_Kind kLines{
      kLineClass, pick_delete::kLinePrompt, pickLine, pointPair, putPointPair, Line_Operation};
  Delete_By_Picking(kLines, argument);
}
