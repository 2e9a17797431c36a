#pragma once
// The general built-ins of KIRN programs: the point and pick inputs that
// remember the last input, typed texts, program message numbers, the
// grid chooser's name table, a wait, today's date, a field splitter, a text
// scrambler and a bit test. Arguments by reference, results through them.

// The last position and key of a point or pick built-in.
struct Kirn_Last_Input_Record {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  int key = 0;
};
extern Kirn_Last_Input_Record Kirn_Last_Input;

// x, y of the last input; flag 0 when its key was 1, -1 when it was 2, 1
// otherwise (cancelled).
void Kirn_Last_Position(double& x, double& y, int& flag);
// Program message m is catalogue message 20000 + m; 20001 outside 1..5000.
int Kirn_Message_Number(int m);
// Shows "Wait" on the message line and pauses briefly.
void Kirn_Wait();
void Kirn_Today(int& day, int& month, int& year);
