/*
 * Deletes very short visible lines before free points, because a line's end points can become free
 * only once that line is gone. Picking point by point takes a separate route.
 */
#include "commands/point_deletion.h"

#include "commands/line_edit_steps.h"
#include "console/typed_input.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/journal.h"
#include "database/records.h"
#include "database/visibility.h"
#include "display/entity_drawing.h"

namespace {
constexpr int kAskFirst = -2, kByPicks = 1;
constexpr int kDeleteQuestion = 738;
constexpr double kShortLine = 0.001;
constexpr int kLineKind = 2;

void deleteShortLines() {
  for (int n = 1; n <= Drawing_Counts.highest(yv::kLineClass); ++n) {
    yv::line_edit::Line_Ends e;
    if (Is_Entity_Hidden(kLineKind, n) != 0 || !yv::line_edit::readLine(n, e)) continue;
    // The limit is included: a line of length 0.001 goes, one of 0.002 stays.
    if (yv::line_edit::length(e.b - e.a) <= kShortLine)
      Line_Operation(n, yv::entity_mode::kDeleteJournalled);
  }
}
}  // namespace

void Delete_Points(int mode) {
  if (mode == kByPicks) {
    yv::point_deletion::deleteByPicks();
    return;
  }
  // A refusal returns before Journal_Step, so no undo step is opened for it.
  if (mode == kAskFirst && Ask_Yes_No(kDeleteQuestion, 1) != 1) return;
  Journal_Step(0);
  // The question has been answered by now, so -2 is passed on as 0 to avoid asking twice.
  yv::point_deletion::deleteUnused(mode == kAskFirst ? 0 : mode);
}

void yv::point_deletion::deleteUnused(int mode) {
  if (mode == kAskFirst && Ask_Yes_No(kDeleteQuestion, 1) != 1) return;
  deleteShortLines();
  for (int p = 1; p <= Drawing_Counts.highest(yv::kPointClass); ++p) Delete_Free_Point_Quiet(p);
  Redraw_Picture();
}
