#include "database/pick_deletion_loop.h"

#include <cstdlib>
#include <vector>

#include "console/drawing_counts.h"
#include "console/prompt_line.h"
#include "database/candidate_flash.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/pick_deletion.h"
#include "database/records.h"
#include "database/visibility.h"
#include "display/entity_drawing.h"
#include "graphics/redraw_timing.h"

namespace yv::pick_delete {

namespace {

constexpr int kStepping = 2;  // arguments from here on step through

// The mark word of entity n of the class, read or written in its record.
int& markWordOf(int cls, int n, int word) {
  switch (cls) {
    case kCircleClass: Load_Circle(n); return Current.circle.rec.w[word];
    case kCurveClass: Load_Curve(n); return Current.curve.rec.w[word];
    case kPlaneClass: Load_Plane(n); return Current.plane.rec.w[word];
    case kSymbolClass: Load_Symbol(n); return Current.symbol.rec.w[word];
    default: Load_Dimension(n); return Current.dimension.rec.w[word];
  }
}

void putRecord(int cls, int n) {
  switch (cls) {
    case kCircleClass: return Put_Circle(n);
    case kCurveClass: return Put_Curve(n);
    case kPlaneClass: return Put_Plane(n);
    case kSymbolClass: return Put_Symbol(n);
    default: return Put_Dimension(n);
  }
}

// An entity hidden by the command: its number and its mark word before.
struct Marked {
  int n;
  int word;
};

class Deletion {
 public:
  Deletion(const Pick_Delete_Kind& kind, int argument) : kind_(kind), argument_(argument) {}

  void run() {
    const bool stepping = argument_ >= kStepping;
    int first = 0, last = 0;
    Kind_Number_Range(kind_.cls, first, last);
    if (first < 1) first = 1;
    Window_Message(stepping ? kStepPrompt : kind_.pickPrompt);
    int candidate = stepping ? last + 1 : kNonePending;
    for (;;) {
      int key = 0;
      if (stepping) {
        candidate = stepToCandidate(candidate, first, key);
      } else {
        int found = 0;
        kind_.pick(found, key);
        if (key == pick_loop::kMiddleButton) {
          back();
          continue;
        }
        if (key == pick_loop::kLeftButton && found <= 0 && kind_.noneFoundMessage != 0) {
          Prompt_Message(kind_.noneFoundMessage);
          continue;
        }
        candidate = key == pick_loop::kLeftButton ? found : kNonePending;
      }
      Journal_Step(0);
      if (pending_ && argument_ > 0 && (key > pick_loop::kMiddleButton || candidate >= 0))
        deletePending();
      pending_ = false;
      if (candidate < first || key != pick_loop::kLeftButton) break;
      hidden_.push_back({candidate, markWordOf(kind_.cls, candidate, kind_.markWord)});
      pending_ = true;
      entityOperation(kind_.cls, candidate, entity_mode::kMark);
    }
    // Picks that were only hidden (an argument of 0 or below) come back.
    for (const Marked& m : hidden_) show(m);
  }

 private:
  bool shown(int n) const { return Is_Entity_Hidden(kind_.cls, n) == 0; }

  // The next candidate below n that the user does not pass over; below the
  // first number when none is left. key: the answer.
  int stepToCandidate(int n, int first, int& key) const {
    for (--n; n >= first; --n) {
      if (!shown(n)) continue;
      const int list[2] = {0, entityWord(kind_.cls, n)};
      Flash_Candidate_Entities(list, 1, 1, 1, pick::kChoosePrompt, key);
      if (key != pick::kNext) return n;
    }
    key = pick::kCancelFrom;
    return n;
  }

  void restore(const Marked& m, int word) const {
    markWordOf(kind_.cls, m.n, kind_.markWord) = word;
    putRecord(kind_.cls, m.n);
  }

  void show(const Marked& m) const {
    restore(m, m.word);
    entityOperation(kind_.cls, m.n, entity_mode::kShow);
  }

  void back() {
    if (!pending_) {
      Prompt_Message(kNothingToRestore);
      return;
    }
    show(hidden_.back());
    hidden_.pop_back();
    pending_ = false;
    if (kind_.redrawAfterBack && redraw_is_fast()) Redraw_Picture();
  }

  // The pending entity is deleted with its mark word as it was, so that an
  // undo brings it back unmarked.
  void deletePending() {
    const Marked m = hidden_.back();
    hidden_.pop_back();
    restore(m, std::abs(m.word));
    entityOperation(kind_.cls, m.n, entity_mode::kDeleteJournalled);
  }

  const Pick_Delete_Kind& kind_;
  const int argument_;
  std::vector<Marked> hidden_;  // hidden and not deleted; the last is the pending one
  bool pending_ = false;
};

}  // namespace

void deleteByPicking(const Pick_Delete_Kind& kind, int argument) { Deletion(kind, argument).run(); }

}  // namespace yv::pick_delete
