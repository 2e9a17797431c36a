#pragma once
#include "graphics/device_point_math.h"

// Draws from the device pen through count device points in turn: what
// draw_dev gives point by point, with the screen checks and the viewport
// taken once for the run.
void draw_dev_run(const int* xs, const int* ys, int count);
// The same with the device points of count model points (x, y, z in turn)
// in a 2D view: mapped and rounded as unrotatedToDevice and nearestInt give
// them, as they go into the device's polyline; the last one comes back.
void draw_dev_run_mapped(int count, const double* xyz, const yv::device_point::Unrotated_Mapping& m,
                         int& lastX, int& lastY);
// True when move_dev(x, y) would leave the device as it is: nothing goes to
// the screen, or the buffered polyline already ends at the point.
bool move_dev_stays(int x, int y);
// A move to (x1, y1), then a draw to (x2, y2): what move_dev and draw_dev
// give, with the checks made once while the device keeps its lines.
void move_draw_dev(int x1, int y1, int x2, int y2);

// A device line (device pixels of the current viewport).
struct Device_Line {
  int x1, y1, x2, y2;
};
// The lines in turn, as draw_line_dev gives them one by one; while the
// device keeps its lines, kept in one call with the checks made once.
void keep_lines(const Device_Line* lines, int count);
