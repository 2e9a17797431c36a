/*
 * Answers the selection prompt from a queue filled beforehand: while answers remain, Window_Select
 * uses up the oldest and writes its words, box or fence into Selection_State. With the queue
 * empty, the class and number pairs of pendingSelection serve instead, and they stay there for the
 * next call.
 */
#include <algorithm>
#include <deque>

#include "base/engine_reset.h"
#include "base/pending.h"
#include "base/pending_calls.h"
#include "database/entity_class.h"
#include "database/selection_state.h"
#include "display/window_select.h"

namespace {
constexpr int kCancelled = 4;
std::deque<yv::Window_Select_Answer>& answers() {
  static std::deque<yv::Window_Select_Answer> queue;
  return queue;
}

void takeWords(std::vector<int> words, int& listMade) {
  std::sort(words.begin(), words.end());
  Selection_State.store = std::move(words);
  Selection_State.count = -1;
  Selection_State.cacheClass = 0;
  listMade = 1;
}
}  // namespace

void yv::queueWindowSelection(const Window_Select_Answer& answer) { answers().push_back(answer); }
void yv::clearWindowSelections() { answers().clear(); }
YV_ENGINE_RESET_HOOK(yv::clearWindowSelections);
int yv::windowSelectionsLeft() { return static_cast<int>(answers().size()); }

std::vector<std::pair<int, int>>& yv::pendingSelection() {
  static std::vector<std::pair<int, int>> chosen;
  return chosen;
}

void Window_Select(int& status, int windowMode, int& listMade, int code) {
  YV_PENDING();
  yv::notePendingCall("Window_Select", {windowMode, code});
  listMade = 0;
  if (answers().empty()) {
    if (!yv::pendingSelection().empty()) {
      std::vector<int> words;
      for (auto [cls, n] : yv::pendingSelection()) words.push_back(yv::entityWord(cls, n));
      takeWords(std::move(words), listMade);
      status = 1;
    } else if (windowMode != yv::selection::kOnlyExisting) {
      status = kCancelled;
    }
    // With kOnlyExisting and nothing queued or pending, status keeps the value the caller passed
    // in.
    return;
  }
  // Copied, not referenced: pop_front destroys the queue's element while its fields are still
  // needed below.
  const yv::Window_Select_Answer a = answers().front();
  answers().pop_front();
  status = a.status;
  // A cancelled answer is used up too, but leaves Selection_State as it was.
  if (status > 2) return;
  // Words win over corners, and corners over a fence, when an answer holds more than one.
  if (!a.words.empty()) return takeWords(a.words, listMade);
  // A new area replaces the list an earlier selection left.
  Selection_State.count = -1;
  if (a.corners.size() >= 4) {
    yv::setSelectionBox(a.corners[0], a.corners[1], a.corners[2], a.corners[3]);
    // A box dragged from right to left takes what it crosses.
    Selection_State.crossing = a.corners[0] > a.corners[2] ? 1 : 0;
  } else if (!a.fence.empty()) {
    yv::setSelectionFence(a.fence);
    Selection_State.crossing = 0;
  }
}
