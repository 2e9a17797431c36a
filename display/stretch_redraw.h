#pragma once
// The saved picture stretched onto a new view window (Stretch_Redraw,
// display/view_commands.h): while the toolboxes are hidden for a step the
// picture is not drawn again; the part of the saved one that the new window
// still shows is stretched to where it lies now.

namespace yv {
// Pixel rectangles, the corner nearest the device origin and the size.
struct Pixel_Rect {
  int x = 0, y = 0, w = 0, h = 0;
};
// The part of the picture saved with the window before (corners a, b, c, d:
// x min, x max, y min, y max) that the window after shows, as a rectangle of
// the saved picture and the rectangle it covers now, both on a width x
// height area, without the area's top row (the device's stretch takes no
// source from it). False when the windows do not overlap or either is
// empty.
bool stretchedPictureRects(const double* before, const double* after, int width, int height,
                           Pixel_Rect& from, Pixel_Rect& to);
}  // namespace yv
