/*
 * Keeps the motion list and the placements at their empty starting state, with counts of 0. The
 * calls only note themselves as pending, except that the two with results also reset them: kind 0
 * with a default record, and a zero change.
 */
#include "base/pending.h"
#include "solids/motion_records.h"

// Pending: no symbol carries a motion record yet.
Motion_List_State Motion_List;
Animation_Placements Animation_Placement;

void Write_Motion_Record(int, int, int, int, int, const double*, const double*) { YV_PENDING(); }
void Read_Motion_Kind(int& kind, int, Motion_Record& record) {
  YV_PENDING();
  kind = 0;
  record = Motion_Record{};
}
void Clear_Motion_Record(int) { YV_PENDING(); }
void Renumber_Motion_Record(std::string&) { YV_PENDING(); }
void Order_Motion_List() { YV_PENDING(); }
void Apply_Motion_Records() { YV_PENDING(); }
void Attached_Movement(int, Placement_Words& change) {
  YV_PENDING();
  change = Placement_Words{};
}
void Motion_Load_Hook() { YV_PENDING(); }
void Edit_Motion_Choice(int, int) { YV_PENDING(); }
