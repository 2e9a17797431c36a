#pragma once
// The pen-in-use bookkeeping of plotting by pen, and the 64 pen flag words
// that follow the pen state.

struct Pen_Bookkeeping_Record {
  int penSwitch;     // kept 0 unless plotting, fast draw or printing
  int penFlags[64];  // pen p at penFlags[p - 1]
};
extern Pen_Bookkeeping_Record Pen_Bookkeeping;

void Set_Pen_Switch(int n);
// Restarts the dash pattern of styled lines.
void Restart_Dash();
