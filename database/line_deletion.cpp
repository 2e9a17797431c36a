// Line > Delete: lines picked one after another, stepped through from the
// highest number down, or every line drawn in the background style.
#include <vector>

#include "console/drawing_counts.h"
#include "console/prompt_line.h"
#include "database/deletion_stepping.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/pick_deletion.h"
#include "database/style_words.h"
#include "database/visibility.h"
#include "display/entity_drawing.h"
#include "graphics/redraw_timing.h"
#include "gui/command_path.h"
#include "shell/engine_start.h"

using namespace yv;

namespace {

// A line hidden by the command: its number and its point pair before the
// mark.
struct Marked_Line {
  int line;
  int p1, p2;
};

void restore(const Marked_Line& m) { Put_Line_Points(m.line, m.p1, m.p2); }

bool lineShown(int n) {
  int p1 = 0, p2 = 0;
  Get_Line_Points(n, p1, p2);
  return p1 > 0 && Is_Entity_Hidden(kLineClass, n) == 0;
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
  int first = 0, last = 0;
  Kind_Number_Range(kLineClass, first, last);
  const bool middleEnds = Misc_Options.RedrawAfterCommand != 0;
  Window_Message(stepping ? pick_delete::kStepPrompt : pick_delete::kLinePrompt);
  int candidate = stepping ? last + 1 : pick_delete::kNonePending;
  // The lines this command hid and has not deleted; the last is the
  // pending one.
  std::vector<Marked_Line> hidden;
  bool pending = false;
  for (;;) {
    int key = 0;
    if (stepping) {
      candidate = Step_To_Deletion_Candidate(candidate, first, kLineClass, lineShown, key);
    } else {
      int found = 0;
      Pick_Line(found, key);
      if (key == pick_loop::kMiddleButton && middleEnds) key = pick_loop::kCancelled;
      if (key == pick_loop::kMiddleButton) {
        if (pending) {
          restore(hidden.back());
          Line_Operation(hidden.back().line, entity_mode::kShow);
          hidden.pop_back();
          pending = false;
        } else {
          Prompt_Message(pick_delete::kNothingToRestore);
        }
        continue;
      }
      candidate = key == pick_loop::kLeftButton ? found : pick_delete::kNonePending;
    }
    Journal_Step(0);
    if (pending && argument > 0 && (key > pick_loop::kMiddleButton || candidate >= 0)) {
      const int line = hidden.back().line;
      restore(hidden.back());
      hidden.pop_back();
      Line_Operation(line, entity_mode::kDeleteJournalled);
    }
    pending = false;
    if (candidate < first || candidate < 1 || key != pick_loop::kLeftButton) break;
    int p1 = 0, p2 = 0;
    Get_Line_Points(candidate, p1, p2);
    hidden.push_back({candidate, p1, p2});
    pending = true;
    Line_Operation(candidate, entity_mode::kMark);
  }
  // Picks that were only hidden (an argument of 0 or below) come back.
  for (const Marked_Line& m : hidden) {
    restore(m);
    Line_Operation(m.line, entity_mode::kShow);
  }
}
