#pragma once
// A mark of the drawing's highest numbers, and the removal of every entity
// added after it (a failed load, the discard of what was added since).
struct Drawing_Mark_Record {
  int highest[8] = {};  // per class 1..7
};

void Set_Drawing_Mark(Drawing_Mark_Record& mark);
// Takes out the entities numbered above the mark (older points' chains lose
// them), then the points above it.
void Remove_Entities_Since_Mark(const Drawing_Mark_Record& mark);
// The mark set or removed to last: Draw_Entities_Since_Mark draws what was
// added after it.
const Drawing_Mark_Record& Last_Drawing_Mark();
