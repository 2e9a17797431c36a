#pragma once
// The selection window prompt: the box, fence, group or pick list the user
// gives for a selection, handed to the selection through Selection_State.
#include <utility>
#include <vector>

// status in/out: the key status (above 2 cancelled); windowMode -888 takes
// only an area that exists already, -777 a box at once; listMade out: 1
// when the entities were put into the selection store here.
void Window_Select(int& status, int windowMode, int& listMade, int code);

namespace yv {
// What the user gives at the window prompt, while the prompt itself is not
// built: tests and replays queue it and Window_Select takes it in order.
struct Window_Select_Answer {
  int status = 1;               // 1 given, above 2 cancelled
  std::vector<double> corners;  // a box: u1, v1, u2, v2 (view coordinates)
  std::vector<double> fence;    // a fence: u, v, w per vertex
  std::vector<int> words;       // a pick list: entity words put into the store
};
void queueWindowSelection(const Window_Select_Answer& answer);
void clearWindowSelections();
int windowSelectionsLeft();
// Entities (class, number) that every window prompt hands over as picked
// while no answer is queued; empty: the prompt is cancelled.
std::vector<std::pair<int, int>>& pendingSelection();
}  // namespace yv
