#pragma once
// Whether the main window runs a KIRN program: its menus are greyed meanwhile.

struct Program_Run_State_Record {
  int state = 0;  // 1 while a program runs
};
extern Program_Run_State_Record Program_Run_State;

// 1 while a program runs (the top menus greyed), 0 after.
void Set_Program_Run_State(int state);
