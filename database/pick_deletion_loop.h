#pragma once
// The loop the delete-by-picking commands of circles, curves, planes and
// dimensions share: each picked entity is marked (it vanishes) and deleted
// for good when the next one is picked or the command ends; the middle
// button brings the pending one back. The stepping form offers every shown
// entity of the kind from the highest number down.

namespace yv::pick_delete {

struct Pick_Delete_Kind {
  int cls;         // entity class (circle 4, curve 3, plane 6, dimension 7)
  int pickPrompt;  // shown at the start of the pick form
  int markWord;    // the record word the mark changes, restored before the delete
  // The pick: the entity (0 none) and the key (1 left, 2 middle, above 2 end).
  void (*pick)(int& found, int& key);
  // Shown when the left button comes back without an entity; the pick is
  // repeated (0: such a pick ends the command).
  int noneFoundMessage;
  bool redrawAfterBack;  // redraw the picture (when fast) after the middle button
};

// A pick loop with its own position (found, x, y, z, mode) as the pick of a
// kind: mode 0 in, the key out.
template <void (*Pick)(int&, double&, double&, double&, int&)>
void pickWithOwnPosition(int& found, int& key) {
  double x = 0, y = 0, z = 0;
  found = 0;
  key = 0;
  Pick(found, x, y, z, key);
}

// Below 2 the pick form (0 or below only hides the picks for the command's
// time), 2 or more the stepping form.
void deleteByPicking(const Pick_Delete_Kind& kind, int argument);

}  // namespace yv::pick_delete
