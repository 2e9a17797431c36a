#include <algorithm>
#include <deque>

#include "base/engine_reset.h"
#include "base/pending.h"
#include "database/entity_picking.h"

// Pending: the picks of several kinds are not built yet. The pick list takes
// its entity words from a queue that tests fill; the other picks find
// nothing.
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

void Find_In_Pick_List(int /*mode*/, int /*word*/, int& found) {
  YV_PENDING();
  found = 0;
}

void Count_Pick_Candidates(int /*countAll*/, int /*code*/, double /*x*/, double /*y*/, double /*z*/,
                           int& count) {
  YV_PENDING();
  count = 0;
}

void Pick_Entity_Of_Kind(int& status, int /*code*/, int& kind, int& number, double& /*x*/,
                         double& /*y*/, double& /*z*/) {
  YV_PENDING();
  kind = number = 0;
  status = 4;
}

void Pick_Line_Or_Circle(int& status, int /*code*/, int& kind, int& number, double& /*x*/,
                         double& /*y*/, double& /*z*/, int /*linesAllowed*/,
                         int /*circlesAllowed*/) {
  YV_PENDING();
  kind = number = 0;
  status = 4;
}

void Pick_Point(int& found, double& /*x*/, double& /*y*/, double& /*z*/, int& status) {
  YV_PENDING();
  found = 0;
  status = 4;
}

void Snap_Point_Or_Entity(double& /*x*/, double& /*y*/, double& /*z*/, int& found,
                          double /*factor*/) {
  YV_PENDING();
  found = 0;
}
