// The generators of the families not built yet follow the frame they share
// and emit nothing: the pen mode of solid edges around them, the entity
// stored back in draw mode so that its extents stay what was drawn.
#include "base/pending.h"
#include "console/output_areas.h"
#include "database/entities.h"
#include "display/compound_generators.h"

namespace {
void emptyFrame(int n, int mode) {
  YV_PENDING();
  Load_Plane(n);
  Set_Area_Pen_Mode(yv::area::kSettingsPenMode);
  if (mode == yv::compound::kDrawMode) Put_Plane(n);
  Set_Area_Pen_Mode(yv::area::kSolid);
}
}  // namespace

void Generate_Cuboid(int& n, int& mode) { emptyFrame(n, mode); }
void Generate_Prism(int& n, int& mode) { emptyFrame(n, mode); }
void Generate_Lift_Pyramid(int& n, int& mode, int&) { emptyFrame(n, mode); }
void Generate_Revolution(int& n, int& mode, int&) { emptyFrame(n, mode); }
void Generate_Round_To_Quad(int& n, int& mode, int&) { emptyFrame(n, mode); }
void Generate_Cylinder_Cone(int& n, int& mode, int&, int&) { emptyFrame(n, mode); }
void Generate_Sphere(int& n, int& mode, int&) { emptyFrame(n, mode); }
void Generate_Torus(int& n, int& mode) { emptyFrame(n, mode); }
void Generate_Pipe_Sweep(int& n, int& mode, int&) { emptyFrame(n, mode); }
void Generate_Screw_Thread(int& n, int& mode) { emptyFrame(n, mode); }
void Generate_Ruled_Surface(int& n, int& mode, int&) { emptyFrame(n, mode); }
