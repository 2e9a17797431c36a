#pragma once
// The scene of the symbol line type golden tests, drawn through the graphics
// kernel (kept apart from the device fixture, whose records share names
// with the kernel's).
namespace symbolgolden {
// The loaded symbol figure forgotten, so that each scene loads its own.
void forgetSymbolFigure();
// A bent polyline and a circle in symbol line types with marks of LTYPE1
// and LTYPE2, fitted to their segments and to the circle.
void drawSymbolLines();
}  // namespace symbolgolden
