#pragma once
// A bitmap entity on the printer page: only the picture pixels inside the
// printable area are sent, stretched to their part of the entity.

namespace yv {
// Prints the part of the kept picture (pw x ph pixels, in the handle slot)
// inside the printable area, for the entity at (x, y), width x height world
// units; nothing when the target lies beyond the printer's limits.
void printBitmapEntity(int slot, double x, double y, double width, double height, int pw, int ph);
}  // namespace yv
