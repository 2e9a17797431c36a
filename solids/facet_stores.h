#pragma once
// The facet stores that a facet pass fills and the hidden-line view and the
// model export read: points (x, y, view depth, vertex code), planes (unit
// normal and constant), centres, heads (first point index and style word of
// each facet) and extents, with the counts kept beside them.
#include "database/paged_store.h"

namespace yv::facets {
enum Store { kPoints = 1, kPlanes = 2, kCentres = 3, kExtents = 4 };
// The point count that marks an edge facet (two points, no closing side).
inline constexpr int kEdgeCount = -2;
// Vertex codes of the point store.
inline constexpr double kVisibleEdge = 2.0, kOutlineEnd = -3.0, kInnerEdge = -4.0;
}  // namespace yv::facets

// Seven singles in a 32-byte record; depths relative to the depth reference.
struct Facet_Extents {
  float xMax = 0, xMin = 0, yMax = 0, yMin = 0, depthMax = 0, depthMin = 0;
  float facet = 0;
  float unused = 0;
};
static_assert(sizeof(Facet_Extents) == 32);

struct Facet_Stores_Record {
  Store_Handle points = nullptr;   // running point index
  Store_Handle planes = nullptr;   // facet number
  Store_Handle centres = nullptr;  // facet number
  Store_Handle heads = nullptr;    // 2k-1 first point index, 2k style word
  Store_Handle extents = nullptr;  // facet number
  Facet_Extents overall;           // extended by every face's extents
  int facetCount = 1;              // the number of the next facet
  int nextPoint = 1;               // the next point index
  // The facet just stored: first and last point index and its point count
  // (kEdgeCount for an edge).
  int lastFirst = 0, lastLast = 0, lastCount = 0;
};
extern Facet_Stores_Record Facet_Stores;

// The per-point sums of face normals (x, y, z and the number of faces) for
// the smoothing of the shaded view, indexed by point number plus the
// point-number offset; the store exists only while smoothing is on.
struct Point_Normal_Sums_Record {
  Store_Handle sums = nullptr;
};
extern Point_Normal_Sums_Record Point_Normal_Sums;
void Add_Point_Normal(int index, const double* normal);
// The four words of the sum (x, y, z, count); zeros without a store.
void Get_Point_Normal_Sum(int index, double* sum);
void Put_Point_Normal_Sum(int index, const double* sum);

// Creates the point, plane, centre and head stores (32-byte records, 128 to
// a page; heads an integer store) and clears the counts and the overall
// extents; status 0, else the failure of the store that could not be had.
// The extents store is created by the consumer that sorts it.
void Create_Facet_Stores(int& status);
// True while the point, plane, centre and head stores exist.
bool Facet_Stores_Ready();
// Frees every facet store; the counts start again.
void Free_Facet_Stores();
// Four doubles of record n of a 32-byte facet store (zeros when absent).
void Put_Facet_Record(int store, int n, const double* values);
void Get_Facet_Record(int store, int n, double* values);
void Put_Facet_Extents(int n, const Facet_Extents& e);
Facet_Extents Get_Facet_Extents(int n);
// Head words of facet k: first point index (word 2k-1) and style word (2k).
void Put_Facet_Head(int k, int firstPoint, int styleWord);
void Get_Facet_Head(int k, int& firstPoint, int& styleWord);
// A box that contains nothing, and one extended by a point or another box.
Facet_Extents Empty_Facet_Extents();
void Extend_Facet_Extents(Facet_Extents& e, double x, double y, double depth);
void Extend_Facet_Extents(Facet_Extents& e, const Facet_Extents& other);
