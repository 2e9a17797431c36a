// Seam stand-ins, replaced by the hidden-line view.
#include "solids/facet_file.h"
#include "solids/hidden_line.h"

void Write_Facet_File_Head(int, int) {}
void Write_Facet_File_Vertex(double, double, double) {}
void Write_Facet_File_End(int) {}
void Free_Hidden_Line_Blocks() {}
