#pragma once
// Picking groups: the selection list is filled with the members of the
// groups the user picks, and groups are made from a selection.

// result 1 when a group was selected, 4 when not. mode 7 chooses groups from
// a list of names, -8 picks one group for a move, any other value picks
// groups by pointing at their points until the user ends.
void Group_Pick(int& result, int mode);
// how 0 adds the members of the group to the selection list; -1 adds what
// lies in the group's own number ranges without the membership test; a
// positive value adds its points and redraws its lines, curves and circles.
void Select_Group_Members(int group, int how);
// Asks a name, then a selection: its entities become the group's members.
void Make_Group_From_Selection();

namespace yv {
// Entries of the list of group names: a multiple of 30 enough for the
// names (30 for none), at most 480.
int groupListSize(int names);
}  // namespace yv
