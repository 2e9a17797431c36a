// The rational B-spline planes (compound kinds 63, a surface, and 64, the
// second form) keep their control data in their chains: these entries hand
// the plane's chain to the B-spline module that draws, cuts into facets or
// writes it.
#include "database/chains.h"
#include "database/model_entities.h"
#include "geometry/nurbs_entities.h"

namespace {
int headOf(int plane) { return plane + Chains.planeOffset; }
}  // namespace

void Draw_Bspline_Surface_Plane(int plane) { Draw_Nurbs_Surface(headOf(plane)); }

void Draw_Bspline_Plane_B(int plane) { Draw_Nurbs_Curve(headOf(plane)); }

void Facet_Bspline_Surface_Plane(int plane) { Facet_Nurbs_Surface(headOf(plane)); }

void Write_Bspline_Surface_Words(int& chain) { Save_Nurbs_Surface(chain); }

void Write_Bspline_Plane_B_Words(int& chain) { Save_Nurbs_Curve(chain); }
