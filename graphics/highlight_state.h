#pragma once
// The highlight mode word of the output hooks. The point commands also keep
// the axis lock of the next point in it (11 + k: along axis k from the
// reference point beside it).

struct Highlight_State_Record {
  int mode;                 // 1000 highlight drawing on, 0 off, 12..14 axis lock
  double axisLockPoint[3];  // world coordinates
};
extern Highlight_State_Record Highlight_State;

void Set_Highlight(int& code);
