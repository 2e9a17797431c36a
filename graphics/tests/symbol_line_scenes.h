#pragma once
// The scene of the symbol line type golden tests, drawn through the graphics
// kernel (kept apart from the device fixture, whose records share names
// with the kernel's).
namespace symbolgolden {
// A cleared drawing, one pixel per world unit, the line-type symbol files
// to be found and the messages that name them.
void symbolScene(int width, int height);
// A bent polyline and a circle in symbol line types with marks of LTYPE1
// and LTYPE2, fitted to their segments and to the circle.
void drawSymbolLines();
}  // namespace symbolgolden
