#pragma once
// The device outline of a viewport symbol: its boundary curve as output
// points, and its rectangle against the output window.
#include <vector>

namespace yv::viewport {
// Curve k as output points (x, y pairs) of the device, y mirrored in an
// output area of the height: projected into the view, converted to device
// pixels; a point repeating the one before is not added again.
std::vector<int> curvePolygon(int k, int height);
// Appends the first point when the last differs from it.
void closePolygon(std::vector<int>& points);
}  // namespace yv::viewport

// The device box (x0, y0, x1, y1) against an output window of the width and
// height: false when it lies wholly outside, else its corners limited to the
// window.
bool Clip_Box_To_Window(int* box, int width, int height);
