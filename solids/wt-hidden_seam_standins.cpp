// Seam stand-ins, replaced by the hidden-line view.
#include "solids/facet_file.h"

void Write_Facet_File_Head(int, int) {}
void Write_Facet_File_Vertex(double, double, double) {}
