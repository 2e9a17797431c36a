#pragma once
// The date and time stamp command: places the current date and time as a
// text in the drawing.

// value: the offset of the stamp; mode 1 places it without asking.
void Date_Time_Stamp_Command(double& value, int& mode);
