#pragma once
// The last selection window a program was given: the four corners of its
// box (view coordinates, z 0), which a later selection may take again.

struct Kirn_Selection_Window_Record {
  int kept = 0;  // 1 once a window was given
  double corners[4][3] = {};
};
extern Kirn_Selection_Window_Record Kirn_Selection_Window;
