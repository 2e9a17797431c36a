#pragma once
// The highlight mode word of the output hooks (Pen_State.highlightMode). The
// point commands also keep the axis lock of the next point in it (11 + k:
// along axis k from the reference point kept here).

struct Highlight_State_Record {
  double axisLockPoint[3];  // world coordinates
};
extern Highlight_State_Record Highlight_State;

void Set_Highlight(int& code);
