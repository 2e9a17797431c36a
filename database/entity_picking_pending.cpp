#include "base/pending.h"
#include "database/entity_picking.h"

// Pending: picking is not built yet; nothing is found and the user is taken
// to have ended the pick.
namespace {
constexpr int kEndedKey = 3;
}

void Pick_Line_Or_Key(int& /*line*/, double& /*x*/, double& /*y*/, double& /*z*/, int& key) {
  YV_PENDING();
  key = kEndedKey;
}

void Pick_Circle(int& circle, int& key, double /*x*/, double /*y*/, double /*z*/) {
  YV_PENDING();
  circle = 0;
  key = kEndedKey;
}

void Find_Nearest_Circle(int& circle, int /*key*/, double /*x*/, double /*y*/, double /*z*/) {
  YV_PENDING();
  circle = 0;
}

void Pick_Plane(int& found, double& /*x*/, double& /*y*/, double& /*z*/, int& mode) {
  YV_PENDING();
  found = 0;
  mode = kEndedKey;
}
