#pragma once
// Picking groups: the selection list is filled with the members of the
// groups the user picks.

// result 1 when a group was selected, 4 when not. mode 7 chooses groups from
// a list of names, -8 picks one group for a move, any other value picks
// groups by pointing at their points until the user ends.
void Group_Pick(int& result, int mode);
