#pragma once
// Outlines of plane entities: the outline as a clean point list with its
// plane equation, the outline reversed, and the planes that share an edge.
// An outline is the plane's reference chain of point words; a word -p is
// followed by one extra word and marks the piece ending at point p as curved.
#include <vector>

namespace yv {
inline constexpr int kOutlineCapacity = 5000;
inline constexpr int kCommonPlanesCapacity = 50;
}  // namespace yv

// The shared outline point list filled by Get_Plane_Outline: points 1..count
// at index 0..count-1.
struct Plane_Outline_Record {
  int count;
  double points[yv::kOutlineCapacity][3];
};
extern Plane_Outline_Record Plane_Outline;

// Fills Plane_Outline with plane n's outline (collinear points dropped, a
// repeated first point counted once). With three or more points: the plane
// (a, b, c, d), the centre (mean of the points), the plane record's extents
// and status 0. The first point is point 1 of the list.
void Get_Plane_Outline(int n, double& fx, double& fy, double& fz, double& cx, double& cy,
                       double& cz, double& a, double& b, double& c, double& d, int& curveFlag,
                       int& status);
// Reverses plane n's outline in its chain (always closed afterwards; curve
// marks move with their pieces) and clears the upper style bits.
void Reverse_Plane_Outline(int n);
// Visible plain planes other than excluded found in chain A and (unless B is
// 0) in chain B too; with B = 0 only the count.
void Common_Planes(int chainA, int chainB, int excluded, int& count, int* planes);
// The visible plain planes other than plane n that use both points p and q
// (p alone when q is 0): their number and, in list, the planes (at most
// yv::kCommonPlanesCapacity entries).
void Planes_Sharing_Edge(int p, int q, int n, int& count, int* list);
namespace yv {
// The same planes as a list.
std::vector<int> planesSharingEdge(int p, int q, int n);
}  // namespace yv
