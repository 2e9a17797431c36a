// Line > Eliminate Duplicate and the clean-up before every save: a line whose
// two ends coincide with those of an earlier line that stays (in either
// direction) is deleted. The search itself is in duplicate_line_search.cpp;
// this file gives it the drawing's lines and deletes what it finds.
#include "commands/duplicate_line_search.h"
#include "commands/line_commands_handlers.h"
#include "commands/line_edit_steps.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/journal.h"
#include "database/nga_store.h"
#include "database/records.h"
#include "database/visibility.h"
#include "geometry/drawing_scale.h"

namespace {

constexpr int kLineKind = 2;
constexpr int kSameEnds = 1;  // mode: the ends alone decide

// A line that carries non-graphic attributes is never taken as a duplicate
// nor deleted as one: its attributes would be lost with it.
using yv::line_edit::carriesAttributes;

// The ends, style and layer of a line the search takes: shown, with both
// ends, and without attributes.
bool lineEnds(int n, yv::duplicates::Line_Ends& l) {
  if (Is_Entity_Hidden(kLineKind, n) != 0) return false;
  int p1 = 0, p2 = 0;
  Get_Line_Ends(n, p1, p2, l.a[0], l.a[1], l.a[2], l.b[0], l.b[1], l.b[2]);
  if (p1 == 0 || p2 == 0 || carriesAttributes(n)) return false;
  std::int32_t pair[2];
  Get_Store_Pair(Stores.lineAttrs, n, pair);
  l.style = pair[yv::line::kStyle];
  l.layer = pair[yv::line::kLayer];
  return true;
}

}  // namespace

void Remove_Duplicate_Lines(int mode) {
  Journal_Step(0);
  const int last = Drawing_Counts.highest(yv::kLineClass);
  if (last < 2) return;
  // The search reads every line before the first goes: a deletion changes
  // no line that stays.
  const std::vector<int> gone = yv::duplicates::duplicateLines(
      last, Drawing_Scale_Common.coincidenceTolerance, mode == kSameEnds, lineEnds);
  for (int n : gone) Line_Operation(n, yv::entity_mode::kDeleteJournalled);
}
