// The editor's requests waiting for command 579, and the dispatch that runs
// them one by one.
#include <deque>

#include "base/engine_reset.h"
#include "symbols/editor_bridge.h"

namespace {

struct Request {
  int action = 0;
  int group = 0;
};

// Each request posts its own command 579, so requests that arrive while
// another waits are kept in order and each 579 takes one. A bound keeps an
// editor that floods the program from growing the list without end; the
// oldest requests are kept.
constexpr std::size_t kMostWaiting = 64;

struct Requests {
  std::deque<Request> waiting;
  int group = 0;    // the group that goes with the next action set
  Request running;  // the request being dispatched
};
Requests g;
YV_ENGINE_RESET_HOOK([] { g = Requests{}; });

void runRequest(const Request& r) {
  switch (r.action) {
    case 0: Editor_Open(); break;
    case 1: Pickup_Symbol_Strings(); break;
    case 3: Editor_Insert_Text(1); break;
    case 4: Editor_Define_Box(); break;
    case 5: Editor_Change_Group(); break;
    case 6: Edit_Text_Block(); break;
    default: break;
  }
}

}  // namespace

void Editor_Set_Pending_Action(int action) {
  if (action == 0) {
    g.waiting.clear();
    return;
  }
  if (g.waiting.size() < kMostWaiting) g.waiting.push_back({action, g.group});
  g.group = 0;
}

void Editor_Set_Pending_Group(int group) { g.group = group; }

void Editor_Dispatch() {
  Request next;
  if (!g.waiting.empty()) {
    next = g.waiting.front();
    g.waiting.pop_front();
  }
  g.running = next;
  runRequest(next);
  g.running = Request{};
}

namespace yv {
int editorPendingAction() {
  if (g.running.action != 0) return g.running.action;
  return g.waiting.empty() ? 0 : g.waiting.front().action;
}
int editorPendingGroup() {
  if (g.running.action != 0) return g.running.group;
  return g.waiting.empty() ? g.group : g.waiting.front().group;
}
}  // namespace yv
