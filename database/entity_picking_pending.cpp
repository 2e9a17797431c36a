#include "base/pending.h"
#include "database/entity_picking.h"

#include <deque>
#include <utility>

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

namespace {
std::deque<std::pair<int, int>>& planePicks() {
  static std::deque<std::pair<int, int>> queue;
  return queue;
}
}  // namespace

namespace yv {
void queuePlanePick(int plane, int status) { planePicks().emplace_back(plane, status); }
void clearPlanePicks() { planePicks().clear(); }
int planePicksLeft() { return static_cast<int>(planePicks().size()); }
}  // namespace yv

void Pick_Plane(int& found, double& /*x*/, double& /*y*/, double& /*z*/, int& mode) {
  YV_PENDING();
  if (!planePicks().empty()) {
    found = planePicks().front().first;
    mode = planePicks().front().second;
    planePicks().pop_front();
    return;
  }
  found = 0;
  mode = kEndedKey;
}
