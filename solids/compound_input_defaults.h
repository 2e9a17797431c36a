#pragma once
// The answers the compound input keeps for the rest of the program run.

struct Compound_Input_Defaults_Record {
  double pipeRadius = 10.0;     // the pipe's (and the sphere's) typed radius
  double ruledSegments = 32.0;  // the ruled surface's segment count
  double ruledBox = 0.0;        // 1: the ruled surface takes its six box points
  int cylinderEnds = 0;         // the last answer to the cylinder end question, 1 yes
};
extern Compound_Input_Defaults_Record Compound_Input_Defaults;
