// Circle > Delete: circles, arcs and ellipses picked one after another, or
// stepped through from the highest number down.
#include "database/circle_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/pick_deletion.h"
#include "database/pick_deletion_loop.h"
#include "database/records.h"

using namespace yv;

namespace {

constexpr int kCirclePrompt = 342;

void pickCircle(int& found, int& key) {
  found = 0;
  key = 0;
  Pick_Circle(found, key, 0.0, 0.0, 0.0);
}

// The mark is the sign of the centre word.
pick_delete::Mark_Words centreWord(int n) {
  Load_Circle(n);
  pick_delete::Mark_Words m;
  m.w[0] = Current.circle.rec.w[circle::kCentre];
  return m;
}

void restoreCentreWord(int n, const pick_delete::Mark_Words& m) {
  Load_Circle(n);
  Current.circle.rec.w[circle::kCentre] = m.w[0];
  Put_Circle(n);
}

}  // namespace

void Delete_Circles_By_Picking(int argument) {
  pick_delete::Kind_Deletion kind;
  kind.kindClass = kCircleClass;
  kind.hiddenCode = kCircleClass;
  kind.pickPrompt = kCirclePrompt;
  kind.pick = pickCircle;
  kind.markWords = centreWord;
  kind.restore = restoreCentreWord;
  kind.operation = Circle_Operation;
  pick_delete::runPickDeletion(kind, argument, argument >= 2);
}
