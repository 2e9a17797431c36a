#pragma once
// Draws from the device pen through count device points in turn: what
// draw_dev gives point by point, with the screen checks and the viewport
// taken once for the run.
void draw_dev_run(const int* xs, const int* ys, int count);
