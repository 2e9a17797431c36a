// Seam stand-ins, replaced by the unpack commands.
#include "solids/unpack.h"

void Unpack_Compound_Planes() {}
void Unpack_Hatches() {}
void Unpack_Plane_Hatch(int, int) {}
void Redraw_Plane_Filled(int, int) {}
void Store_Facet_Into_Drawing(int, int) {}
