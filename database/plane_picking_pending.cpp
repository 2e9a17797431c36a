#include <deque>
#include <utility>

#include "base/engine_reset.h"
#include "base/pending.h"
#include "database/entity_picking.h"

// Pending: planes and dimensions cannot be picked yet. Plane picks are taken
// from a queue that tests and replays fill; with none left the pick is ended.
namespace {
constexpr int kEndedKey = 3;

std::deque<std::pair<int, int>>& planePicks() {
  static std::deque<std::pair<int, int>> queue;
  return queue;
}
}  // namespace

namespace yv {
void queuePlanePick(int plane, int status) { planePicks().emplace_back(plane, status); }
void clearPlanePicks() { planePicks().clear(); }
YV_ENGINE_RESET_HOOK(clearPlanePicks);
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

void Pick_Dimension(int& found, double& /*x*/, double& /*y*/, double& /*z*/, int& mode) {
  YV_PENDING();
  found = 0;
  mode = 8;
}
