#pragma once
// The points of a scaling or shear moved in place, each with its undo
// record; the entities on them follow through their reference chains.
#include "shell/symbol_scaling.h"

namespace yv {
// Every point in use for which `moves` answers true, scaled about the base
// point by the factor of each axis.
void scalePoints(const double* base, const scaling::Axis_Factors& f, bool (*moves)(int));
// The same, sheared along X: x moves by the height above baseY times the
// shear.
void shearPoints(double baseY, double shear, bool (*moves)(int));
}  // namespace yv
