#pragma once
// The workstation's plotter record (CONTROL.DEF *PLO) as the plot job reads
// it: the plotter's name, dialect, port letter, serial settings, pen count,
// pen names and whether portrait plots are turned in the program.

// Takes the record's plotter name, port, serial settings, pen count and
// names and the rotation words into Plotter_State.
void Plot_Take_Plotter_Record();
// The dialect the workstation's plotter speaks (1-7; 1 when the record
// names none).
int Plot_Workstation_Dialect();

namespace yv::plot {
// A port letter as its number: a digit counts as its value, a letter as its
// distance from "A" (0-7; anything else is port 0).
int portNumberOfLetter(char letter);
}  // namespace yv::plot
