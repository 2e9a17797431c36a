// Circle > Delete: circles, arcs and ellipses picked one after another, or
// stepped through from the highest number down.
#include "database/circle_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/pick_delete_loop.h"
#include "database/pick_deletion.h"
#include "database/records.h"

using namespace yv;

namespace {

constexpr int kCirclePrompt = 342;

void pickCircle(int& found, int& key) {
  found = 0;
  key = 0;
  Pick_Circle(found, key, 0.0, 0.0, 0.0);
}

// The mark of a circle is the sign of its centre word.
Pick_Delete_Mark centreWord(int n) {
  Load_Circle(n);
  return Pick_Delete_Mark{{Current.circle.rec.w[circle::kCentre], 0}};
}

void putCentreWord(int n, const Pick_Delete_Mark& m) {
  Load_Circle(n);
  Current.circle.rec.w[circle::kCentre] = m.w[0];
  Put_Circle(n);
}

}  // namespace

void Delete_Circles_By_Picking(int argument) {
  static constexpr Pick_Delete_Kind kCircles{kCircleClass, kCirclePrompt, pickCircle,
                                             centreWord,   putCentreWord, Circle_Operation};
  Delete_By_Picking(kCircles, argument);
}
