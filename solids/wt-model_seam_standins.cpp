// Seam stand-ins, replaced by the model writers.
#include "base/engine_reset.h"
#include "solids/model_writers.h"

YV_ENGINE_RECORD(Texture_Table_Record, Texture_Table);
void Write_Colour_Table_Text() {}
void Write_Colour_Table_Binary() {}
void Write_Edge_Facet(double, double, double, double, double, double) {}
// The count is still written, so a caller adding it up reads 0 and not an unset value.
void Write_Face_Facet(int, double, double, double, int& culled) { culled = 0; }
void Load_Plane_Texture(int) {}
void Prepare_Texture_Mapping() {}
// Each point gets the coordinates 0, 0; the first argument is left as it came.
void Texture_Coordinates(int&, double, double, double, double& u, double& v) { u = v = 0; }
void Write_Texture_Table_Text() {}
void Write_Texture_Table_Binary() {}
void Write_Model_Group_Mark(int, const double*, const double*, const double*) {}
// False comes back with the group untouched.
bool Read_Model_Group(int, Model_Group&, int) { return false; }
