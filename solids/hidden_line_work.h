#pragma once
// The working data of one hidden-line run and the operations on it: facet
// point lists, relations of two facets, crossings, clipping and the sort.
#include <vector>

#include "solids/facet_stores.h"

namespace yv::hidden {
inline constexpr int kMostPoints = 5000;  // points of one facet in memory
inline constexpr int kMostCrossings = 50, kMostForPiercing = 48;
inline constexpr int kSortStack = 15, kInsertionRange = 11;
inline constexpr int kSortStackFull = 184;
inline constexpr int kBackgroundStyle = 8, kSpecialStyleEnd = 10;
// Edge parameters: interior between these, on the segment within the wider pair.
inline constexpr double kInteriorLow = 1e-5, kInteriorHigh = 0.99999;
inline constexpr double kOnLow = -1e-5, kOnHigh = 1.00001;
}  // namespace yv::hidden

struct Hidden_Point {
  double x = 0, y = 0, depth = 0, code = 0;
};

// Tolerances from the overall facet extents (see Hidden_Line_Tolerances).
struct Hidden_Tolerances {
  double t1 = 1e-6, t2 = 1e-6, t3 = 1e-5, t4 = 1e-12, t5 = 1e-4, t6 = 1e-5;
};
Hidden_Tolerances Hidden_Line_Tolerances(const Facet_Extents& overall);

// One facet's points in memory (a face closed by its first point again when
// asked) with its plane.
struct Facet_Points {
  std::vector<Hidden_Point> p;
  int first = 0, last = 0, count = 0;
  int facet = 0;         // negated for an edge
  bool dropped = false;  // crossing points (code magnitude 1) were left out
  bool closed = false;   // the first point appended again
  double n[3] = {0, 0, 1};
  double d = 0;  // n . (x, y, depth) = d on the facet's plane
  bool edge() const { return facet < 0; }
};

// The head block: per facet first and last point index (negated when the
// facet is entirely hidden), style word and point count (negated for an
// edge).
struct Facet_Head_Pair {
  int first = 0, last = 0, style = 0, count = 0;
};

struct Hidden_Line_Blocks_Record {
  std::vector<Facet_Head_Pair> heads;  // [k], k from 1
  std::vector<int> facetAt;            // sorted position -> facet
  std::vector<int> positionOf;         // facet -> sorted position
  std::vector<char> processed;         // facet -> 1 once processed
  // The sweep in x narrowed in y: the sorted extents, and per band of the
  // overall y range the sorted positions of the facets that reach into it.
  std::vector<Facet_Extents> sorted;  // [position], from 1
  std::vector<std::vector<int>> bands;
  double bandLow = 0, bandHeight = 1;
  Hidden_Tolerances tol;
  int facets = 0;
  int removalDone = 0;                // the last run finished its removal
  Store_Handle keptPoints = nullptr;  // the point store the blocks belong to
};
extern Hidden_Line_Blocks_Record Hidden_Line_Blocks;

// The first and last y band a box reaches into.
void Facet_Bands(const Facet_Extents& e, int& first, int& last);
// Rounded code of a point and its piece number (0 none).
int Rounded_Code(double code);
int Piece_Number(double code);

void Load_Facet_Points(int k, bool dropCrossings, bool close, Facet_Points& f);
void Store_Facet_Points(int k, Facet_Points& f);
int Facet_Extents_Overlap(const Facet_Extents& a, const Facet_Extents& b, double t1);
int Outline_Crossing_Test(const Facet_Points& a, const Facet_Points& b, const Hidden_Tolerances& t,
                          int& aFarther);
double Point_Plane_Depth(const Facet_Points& plane, double x, double y, double depth);
int Polygon_Side_Of_Plane(const Facet_Points& plane, const Facet_Points& polygon, double t5);
int Point_Side_Of_Plane(const Facet_Points& plane, const Hidden_Point& p, double t5);
// askSide: -1 on the outline, 0 outside, 1 inside (no side asked); with
// askSide: 2 inside and behind, 1 inside and in front, -1 within threshold.
int Point_In_Facet(const Facet_Points& facet, double x, double y, double depth, bool askSide,
                   double threshold, double t1);
int Test_Point_Near_Vertex(const Facet_Points& a, int r, const Facet_Points& b, bool askSide,
                           double threshold, double t1);
// Crossing parameters along edge (p, q) of A with B's outline, sorted; with
// relation 0 also the piercing points (piercing[i] marks them).
void Edge_Crossings(const Hidden_Point& p, const Hidden_Point& q, const Facet_Points& b,
                    int relation, const Hidden_Tolerances& t, std::vector<double>& at,
                    std::vector<char>& piercing);
// Returns true when A is left entirely hidden.
bool Clip_Edges_By_Facet(Facet_Points& a, const Facet_Points& b, int relation,
                         const Hidden_Tolerances& t, bool keepHidden);
// Sorts records 1..n of the extents store ascending by x min.
void Sort_Facet_Extents(int n);
// The same on records in memory (0-based).
void Sort_Extents_Records(std::vector<Facet_Extents>& records);
