#pragma once
// Whether a KIRN program runs, and the hint it shows instead of the point
// prompt while it does.

struct Kirn_Run_State_Record {
  char running = 'F';       // 'T' from the start of a run to its end
  char hintText[257] = {};  // 256 characters, blank-padded; all blank: no hint
};
extern Kirn_Run_State_Record Kirn_Run_State;

inline bool Kirn_Is_Running() { return Kirn_Run_State.running == 'T'; }
