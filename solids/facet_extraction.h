#pragma once
// The drawing as facets: the plane loop, the edges of lines and drawn
// geometry, the polygon cleaning and the outline split of the model files.
#include <vector>

// Planes from number `first` to the highest; interrupted non-zero when the
// user interrupted (the loop ends at the next plane).
void Extract_Plane_Facets(int first, int& interrupted);
// Lines from number `first` as edges, then every drawn curve, circle,
// symbol, dimension and plane outline through the edge route.
void Extract_Line_Edges(int first);
// One edge facet; inView 0: the points are model points, transformed first.
void Store_Edge_Facet(double x1, double y1, double z1, double x2, double y2, double z2, int inView);
// The transparency (0..100) of a plane from its kind and layer words (the
// fill pattern in the low half of the kind word); -1 when the plane is left
// out (bit 31 of the layer word with a kind word other than 0).
int Plane_Transparency(int kindWord, int layerWord);
// 1 and the mark cleared when the facets were marked stale, else 0.
int Take_Facets_Stale_Mark();
// The entity removal after each instance of a facet pass: ids stay unique.
void Add_Point_Number_Offset(int n);
void Add_Model_Point_Offset(int n);

// Drops the inner vertices of collinear runs of ordinary vertices from
// vertices 1..count of Facet_Vertex_List; count becomes the vertices kept.
void Clean_Facet_Polygon(int& count);

// The outlines of a cleaned polygon with separator vertices: the vertex
// count of each outline, and the buffer indices of the ordinary vertices in
// the order they are written (grouped outline by outline when an outline was
// re-entered).
struct Facet_Outlines {
  std::vector<int> sizes;
  std::vector<int> order;
  bool irregular = false;
};
void Split_Facet_Outlines(int count, Facet_Outlines& outlines);

// The plane whose faces the extraction is taking (set by the plane loop per
// plane; the faces of generators called outside it carry style word 0).
struct Facet_Plane_Record {
  int styleWord = 0;
  int visibility = 0;  // Visibility_State of the style word
  int reversed = 0;    // Reversed_Normal_Flag of the style word
};
extern Facet_Plane_Record Facet_Plane;
