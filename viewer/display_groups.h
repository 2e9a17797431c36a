#pragma once
// Which of the model's display groups are drawn: groups 0..19 and their
// negative twins -1..-19, each hidden, shown or shown as a mesh. Two counters
// (only their parity matters) switch the toggling between its cycles: the
// mesh counter adds the mesh state, the negative counter lets a group and its
// negative twin take turns.
namespace vz {

inline constexpr int kGroupHidden = 0;
inline constexpr int kGroupShown = 1;
inline constexpr int kGroupMesh = 2;

struct DisplayGroupEntry {
  bool negativePresent = false;  // the model has faces in group -n
  int state = kGroupShown;
  int negativeState = kGroupHidden;
};

struct DisplayGroupTable {
  DisplayGroupEntry groups[20];
  int meshCounter = 0;
  int negativeCounter = 0;

  // Every group shown, every negative group hidden and absent.
  void reset();
  // Digit keys: the next state of group n by the counters' parity.
  void toggle(int n);
  // "+": every group shown; "-": every group hidden (negatives hidden both ways).
  void showAll(int state);
};

DisplayGroupTable& displayGroupTable();

}  // namespace vz
