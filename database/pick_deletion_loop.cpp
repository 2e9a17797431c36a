#include "database/pick_deletion_loop.h"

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

using namespace yv;
using namespace yv::pick_delete;

namespace {

// An entity the command hid: its number and its mark words before.
struct Marked {
  int n;
  Mark_Words words;
};

// The next candidate of the stepping form below `n` that the user accepts
// (hidden entities are never offered); below the first number when none is
// left. key: the answer.
int stepToCandidate(const Kind_Deletion& kind, int n, int first, int& key) {
  for (--n; n >= first && n >= 1; --n) {
    if (Is_Entity_Hidden(kind.hiddenCode, n) != 0) continue;
    const int list[2] = {0, entityWord(kind.kindClass, n)};
    Flash_Candidate_Entities(list, 1, 1, 1, pick::kChoosePrompt, key);
    if (key != pick::kNext) return n;
  }
  key = pick::kCancelFrom;
  return n;
}

}  // namespace

void yv::pick_delete::runPickDeletion(const Kind_Deletion& kind, int argument, bool stepping) {
  int first = 0, last = 0;
  Kind_Number_Range(kind.kindClass, first, last);
  Window_Message(stepping ? kStepPrompt : kind.pickPrompt);
  int candidate = stepping ? last + 1 : kNonePending;
  // The entities this command hid and has not deleted; the last is the
  // pending one while `pending` is set.
  std::vector<Marked> hidden;
  bool pending = false;
  for (;;) {
    int key = 0;
    if (stepping) {
      candidate = stepToCandidate(kind, candidate, first, key);
    } else {
      int found = 0;
      kind.pick(found, key);
      if (key == pick_loop::kMiddleButton && kind.middleEnds) key = pick_loop::kCancelled;
      if (key == pick_loop::kMiddleButton) {
        if (pending) {
          kind.restore(hidden.back().n, hidden.back().words);
          kind.operation(hidden.back().n, entity_mode::kShow);
          hidden.pop_back();
          pending = false;
        } else {
          Prompt_Message(kNothingToRestore);
        }
        continue;
      }
      candidate = key == pick_loop::kLeftButton ? found : kNonePending;
    }
    Journal_Step(0);
    if (pending && argument > 0 && (key > pick_loop::kMiddleButton || candidate >= 0)) {
      const Marked m = hidden.back();
      hidden.pop_back();
      kind.restore(m.n, m.words);
      kind.operation(m.n, entity_mode::kDeleteJournalled);
    }
    pending = false;
    if (candidate < first || candidate < 1 || key != pick_loop::kLeftButton) break;
    hidden.push_back({candidate, kind.markWords(candidate)});
    pending = true;
    kind.operation(candidate, entity_mode::kMark);
  }
  // Picks that were only hidden (an argument of 0 or below) come back.
  for (const Marked& m : hidden) {
    kind.restore(m.n, m.words);
    kind.operation(m.n, entity_mode::kShow);
  }
}
