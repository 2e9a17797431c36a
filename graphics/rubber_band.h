#pragma once
// The rubber-band echo drawn over the drawing window with an inverting pen.

struct Rubber_Band_State_Record {
  int echoOn = 0;
  int drawnBits = 0;  // what of the echo is on the screen now (0 nothing)
};
extern Rubber_Band_State_Record Rubber_Band_State;

// The echo engine: erase 1 removes what is drawn, 0 draws it at the pointer.
void rubber_band(int erase);
