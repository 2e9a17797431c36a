#pragma once
// The walk of the automatic trace: from a position in view coordinates,
// along the nearest lines from junction to junction, always taking the
// largest counter-clockwise turn, until the boundary around the position is
// closed and has passed the lines left of, above and below it. The boundary's
// point numbers are collected in integer work array 1.
#include <vector>

namespace yv::closed_boundary {
inline constexpr int kMaxSteps = 2000;
inline constexpr int kMaxPoints = 2000;
inline constexpr int kMaxVisits = 5;  // a point met more often: the walk goes round
inline constexpr int kNotFoundMessage = 822, kTooLongMessage = 2056;
inline constexpr double kStoreTolerance = -0.01;  // merged, and the point is drawn
inline constexpr double kMaxRay = 100000.0;
}  // namespace yv::closed_boundary

// How the walk ended: 0 done, else the failure message (822 or 2056).
struct Closed_Boundary_Walk_Result {
  int message = 0;
  std::vector<int> words;      // the plane's outline words when done
  std::vector<int> newPoints;  // the points the walk added to the drawing
};

Closed_Boundary_Walk_Result Walk_Closed_Boundary(double px, double py, double rayLength);
// The ray length of the drawing: 5 times the larger range of its model
// extents, at most 100000 (and 100000 when the extents hold nothing).
double Closed_Boundary_Ray_Length();
// Occurrences of the point number among entries 1 to n of integer work
// array 1.
int Count_In_Work_1(int n, int point);
