#pragma once
// FACETS.XYZ, the facet file of the hidden-line view (unit 4): a head line
// per facet and one line per vertex, written while its flag is set.

namespace yv::facets {
inline constexpr int kFacetFileUnit = 4;
}
// "(I3,1X,I3,1X,I1)": pen index, number of vertices, 0.
void Write_Facet_File_Head(int pen, int vertices);
// x, y and depth plus the eye distance, each as the short real text.
void Write_Facet_File_Vertex(double x, double y, double depth);
// "(A8,1X,I4)": "**** END" and the number of facets.
void Write_Facet_File_End(int facets);
