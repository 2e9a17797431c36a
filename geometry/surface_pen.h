#pragma once
// The pen routines the surface and curve drawers draw with: the styled move
// and the plain draw of the graphics kernel, unless a caller puts its own in
// for a while (a recorder of segments, an exporter).
#include "geometry/nurbs_evaluation.h"

namespace yv {
struct Surface_Pen {
  Nurbs_Pen_Routine move;
  Nurbs_Pen_Routine draw;
};
Surface_Pen& surfacePen();

// Puts a pen in for the life of the object.
class Scoped_Surface_Pen {
 public:
  Scoped_Surface_Pen(Nurbs_Pen_Routine move, Nurbs_Pen_Routine draw) : saved_(surfacePen()) {
    surfacePen() = Surface_Pen{move, draw};
  }
  ~Scoped_Surface_Pen() { surfacePen() = saved_; }
  Scoped_Surface_Pen(const Scoped_Surface_Pen&) = delete;
  Scoped_Surface_Pen& operator=(const Scoped_Surface_Pen&) = delete;

 private:
  Surface_Pen saved_;
};
}  // namespace yv
