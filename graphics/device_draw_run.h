#pragma once
// Draws from the device pen through count device points in turn: what
// draw_dev gives point by point, with the screen checks and the viewport
// taken once for the run.
void draw_dev_run(const int* xs, const int* ys, int count);

// A device line (device pixels of the current viewport).
struct Device_Line {
  int x1, y1, x2, y2;
};
// The lines in turn, as draw_line_dev gives them one by one; while the
// device keeps its lines, kept in one call with the checks made once.
void keep_lines(const Device_Line* lines, int count);
