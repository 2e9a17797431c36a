#pragma once
// How one symbol record changes when the drawing is scaled or sheared about
// a base point: its position moves, and a symbol lying along an axis has
// the sizes across and along that axis scaled (a bitmap its width and
// height whatever its angle).
#include "database/symbol_record.h"

namespace yv::scaling {
// The factors of one scaling: 1 leaves an axis as it is.
struct Axis_Factors {
  double x = 1.0, y = 1.0, z = 1.0;
};
// Which axis a symbol lies along, from its stored direction.
enum class Alignment { kAlongX, kAlongY, kNeither };
Alignment symbolAlignment(const Symbol_Record& r);
}  // namespace yv::scaling

// The position of symbol record r scaled about the base point, each axis
// by its factor, and its sizes by the rules of its kind and alignment.
void Scale_Symbol_Record(Symbol_Record& r, const double* base, const yv::scaling::Axis_Factors& f);
// The position of symbol record r sheared along X: x moves by its height
// above the base level times the shear.
void Shear_Symbol_Record(Symbol_Record& r, double baseY, double shear);
