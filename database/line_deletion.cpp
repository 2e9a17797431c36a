// Line > Delete: lines picked one after another, stepped through from the
// highest number down, or every line drawn in the background style.
#include "console/drawing_counts.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/pick_deletion.h"
#include "database/pick_deletion_loop.h"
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

// The mark is the sign of the first point of the pair.
pick_delete::Mark_Words pointPair(int n) {
  pick_delete::Mark_Words m;
  Get_Line_Points(n, m.w[0], m.w[1]);
  return m;
}

void restorePointPair(int n, const pick_delete::Mark_Words& m) {
  Put_Line_Points(n, m.w[0], m.w[1]);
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
  bool stepping = false;
  if (argument >= 2) {
    int sub = 0, variant = 0;
    yvTakeMenuOption(sub, variant);
    if (sub != pick_delete::kStepThrough) {
      deleteBackgroundLines();
      return;
    }
    stepping = true;
  }
  pick_delete::Kind_Deletion kind;
  kind.kindClass = kLineClass;
  kind.hiddenCode = kLineClass;
  kind.pickPrompt = pick_delete::kLinePrompt;
  kind.pick = Pick_Line;
  kind.markWords = pointPair;
  kind.restore = restorePointPair;
  kind.operation = Line_Operation;
  kind.middleEnds = Misc_Options.RedrawAfterCommand != 0;
  pick_delete::runPickDeletion(kind, argument, stepping);
}
