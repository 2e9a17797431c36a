#pragma once
// Opcode 467: the drawing commands a program starts by selector (clearing, roofs,
// the conveyor, the wiring schematics, the current layer and the picture
// albums).

namespace yv::kirn {
// Pops &v, four reals, w and c; v is read first and written back, changed
// only by the selectors that answer through it.
void drawingCommandBySelector();
}  // namespace yv::kirn
