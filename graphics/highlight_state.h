#pragma once
// The echo (highlight) mode word: Pen_State.highlightMode, set by
// Set_Highlight. While it is non-zero, drawing-mode and pen-colour changes
// are ignored. The point commands also keep the axis lock of the next point
// in it (11 + k: along axis k from the reference point kept here).

struct Highlight_State_Record {
  double axisLockPoint[3];  // world coordinates
};
extern Highlight_State_Record Highlight_State;

// n not 0: one-pixel XOR echo pen, echo mode n; 0: back to normal drawing.
void Set_Highlight(int& code);
