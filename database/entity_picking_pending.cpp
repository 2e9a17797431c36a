#include "base/engine_reset.h"
#include "base/pending.h"
#include "database/entity_picking.h"

#include <algorithm>
#include <deque>
#include <utility>

// Pending: picking is not built yet; nothing is found and the user is taken
// to have ended the pick.
namespace {
constexpr int kEndedKey = 3;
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

namespace {
std::deque<int>& listPicks() {
  static std::deque<int> queue;
  return queue;
}
}  // namespace

void yv::queueEntityListPick(int word) { listPicks().push_back(word); }
void yv::clearEntityListPicks() { listPicks().clear(); }
YV_ENGINE_RESET_HOOK(yv::clearEntityListPicks);

void Pick_Entity_List(int& status, int /*code*/, int& kind, int& number, double& /*x*/,
                      double& /*y*/, double& /*z*/, int /*clearAtEnd*/, int& count, int& lastCount,
                      std::vector<int>& store) {
  YV_PENDING();
  constexpr int kNothingPicked = 4;
  kind = number = 0;
  store.clear();
  while (!listPicks().empty()) {
    const int word = listPicks().front();
    listPicks().pop_front();
    // A second pick of a listed entity takes it out again.
    const auto it = std::find(store.begin(), store.end(), word);
    if (it != store.end())
      store.erase(it);
    else
      store.push_back(word);
  }
  std::sort(store.begin(), store.end());
  count = lastCount = static_cast<int>(store.size());
  status = store.empty() ? kNothingPicked : 1;
}
