// Bridges that let the plain-call modules draw through the graphics kernel
// and widen extents.
#include "database/extents.h"
#include "geometry/vector_library.h"
#include "graphics/model_drawing.h"

void Move_To_Point_3D(const double* p) { Move_To_XYZ(p[0], p[1], p[2]); }
void Draw_To_Point(const double* p) { Draw_To(p[0], p[1], p[2]); }
void Set_Line_Style_Value(int style) { Set_Colour_Number(style); }
void Extend_Extents_Xyz(double* extents, double x, double y, double z) {
  Extend_Extents_3D(extents, x, y, z);
}
