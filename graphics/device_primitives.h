#pragma once
// The lowest drawing operations, in device pixels of the current viewport
// (x to the right, y upwards from its bottom row): lines, pixels,
// rectangles, the buffered polyline, filled polygons, text and copies of
// rectangular areas. They draw into the drawing window, the backing-store
// bitmap (viewport 10) or the printer, and while SVG output is on they write
// SVG elements instead.
#include <string>

void draw_line_dev(int x1, int y1, int x2, int y2);
// One pixel: colour-list entry 2 when the pen's mode is not normal.
void draw_pixel_dev(int x, int y);
// Four lines; with y1 equal to y2 only the first.
void draw_rect_dev(int x1, int y1, int x2, int y2);
// Start and extend the buffered polyline; a move to the buffer's last point
// continues it.
void move_dev(int x, int y);
void draw_dev(int x, int y);
int flush_polyline();
void flush_output();
// Empties the buffer without drawing.
void discard_polyline();
// Style 1 solid, 2 to 14 patterns or transparency steps. More points than
// the buffer holds are refused with message 2533 in the text window.
void fill_polygon(int n, const int* xs, const int* ys, int style);
void draw_text_dev(int x, int y, const char* text, int length);
void draw_text_at(int x, int y, const std::string& text, int length);
// Mode 1 right-aligns the text at the position.
void draw_text_aligned(int x, int y, const std::string& text, int length, int mode);
// Area copies between viewports (10 the backing store, others the window).
void copy_screen_area(int op, int width, int height, int sourceViewport, int sx, int sy,
                      int targetViewport, int tx, int ty);
void copy_area(int ignored, int width, int height, int sourceViewport, int sx, int sy,
               int targetViewport, int tx, int ty);
void stretch_copy_area(int ignored, int sourceViewport, int sx, int sy, int sw, int sh,
                       int targetViewport, int tx, int ty, int tw, int th);
void stretch_copy_in_window(int ignored, int sourceViewport, int sx, int sy, int sw, int sh,
                            int targetViewport, int tx, int ty, int tw, int th);
// While set, every primitive returns at once (except while printing).
void set_drawing_suppressed(int flag);

namespace yv {
inline constexpr int kTooManyPointsMessage = 2533;
}  // namespace yv
