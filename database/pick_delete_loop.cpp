/*
 * Runs the delete loop for one entity kind, reaching the kind's records and operations through the
 * function pointers it is given. Each accepted entity has its mark words saved on a list, is
 * marked and becomes the pending one; the next answer deletes it, brings it back or leaves it
 * hidden. Whatever is still on the list at the end is shown again.
 */
#include "database/pick_delete_loop.h"

#include <vector>

#include "console/drawing_counts.h"
#include "console/prompt_line.h"
#include "database/candidate_flash.h"
#include "database/edit_permission.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/pick_deletion.h"
#include "database/visibility.h"
#include "display/entity_drawing.h"
#include "graphics/redraw_timing.h"

using namespace yv;

namespace {

// An entity the command hid and has not deleted: its number and its mark
// words before the mark.
struct Hidden_Entity {
  int n;
  Pick_Delete_Mark words;
};

void restore(const Pick_Delete_Kind& kind, const Hidden_Entity& e) {
  kind.restoreMarkWords(e.n, e.words);
}

}  // namespace

// The number goes down before the first test, so n itself is not offered and the caller starts
// with last + 1. When the candidates run out, the result lies below first.
int Step_To_Delete_Candidate(int cls, int hiddenCode, int n, int first, int& key) {
  for (--n; n >= first; --n) {
    if (n < 1 || Is_Entity_Hidden(hiddenCode, n) != 0) continue;
    const int list[2] = {0, entityWord(cls, n)};
    Flash_Candidate_Entities(list, 1, 1, 1, pick::kChoosePrompt, key);
    if (key != pick::kNext) return n;
  }
  key = pick::kCancelFrom;
  return n;
}

void Delete_By_Picking(const Pick_Delete_Kind& kind, int argument) {
  const bool stepping = argument >= 2;
  int first = 0, last = 0;
  Kind_Number_Range(kind.entityClass, first, last);
  Window_Message(stepping ? pick_delete::kStepPrompt : kind.pickPrompt);
  int candidate = stepping ? last + 1 : pick_delete::kNonePending;
  // The entities this command hid and has not deleted; the last is the
  // pending one while `pending` is set.
  std::vector<Hidden_Entity> hidden;
  bool pending = false;
  for (;;) {
    int key = 0;
    if (stepping) {
      candidate =
          Step_To_Delete_Candidate(kind.entityClass, kind.entityClass, candidate, first, key);
    } else {
      int found = 0;
      kind.pick(found, key);
      if (key == pick_loop::kMiddleButton) {
        if (pending) {
          restore(kind, hidden.back());
          kind.operation(hidden.back().n, entity_mode::kShow);
          hidden.pop_back();
          pending = false;
          if (kind.redrawAfterBack && redraw_is_fast()) Redraw_Picture();
        } else {
          Prompt_Message(pick_delete::kNothingToRestore);
        }
        continue;
      }
      if (key == pick_loop::kLeftButton && found <= 0 && kind.noneFoundMessage != 0) {
        Prompt_Message(kind.noneFoundMessage);
        continue;
      }
      candidate = key == pick_loop::kLeftButton ? found : pick_delete::kNonePending;
    }
    Journal_Step(0);
    // In the pick form an ending key sets the candidate to -999, yet the pending entity is still
    // deleted because the key is above the middle button. With an argument of 0 it stays on the
    // list instead.
    if (pending && argument > 0 && (key > pick_loop::kMiddleButton || candidate >= 0)) {
      const int n = hidden.back().n;
      restore(kind, hidden.back());
      hidden.pop_back();
      kind.operation(n, entity_mode::kDeleteJournalled);
    }
    pending = false;
    if (candidate < first || candidate < 1 || key != pick_loop::kLeftButton) break;
    // The mark words must be read before the mark operation below changes them, or the old values
    // could not be put back.
    hidden.push_back({candidate, kind.markWords(candidate)});
    pending = true;
    kind.operation(candidate, entity_mode::kMark);
  }
  // Picks that were only hidden (an argument of 0 or below) come back.
  for (const Hidden_Entity& e : hidden) {
    restore(kind, e);
    kind.operation(e.n, entity_mode::kShow);
  }
}
