#pragma once
// The line prompt of the commands that pick a reference line, and the
// attribute questions of one line of a multi-line.

// Shows the line prompt and lets the user pick a line: line and its ends in
// stored order; status 1 picked, 2 the second button, 3 or more cancelled.
void Ask_Line(int& line, double& x1, double& y1, double& z1, double& x2, double& y2, double& z2,
              int& status);
// The pen (0 to 63, -1 when none was chosen), the line-style code and the
// colour and auxiliary codes of the line-type choice; the current attributes
// are put back afterwards.
void Ask_Line_Attributes(int& pen, int& style, int& colour, int& aux);
