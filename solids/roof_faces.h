#pragma once
// Roof faces from borders in plan: every border edge carries a slope and
// rises from its eaves until it meets the faces of the other edges; the
// result is the roof's points and one outline of point indices per edge.
#include <vector>

// value rounded to the nearest multiple of 10^p (the fraction half up, the
// sign restored).
double Round_To_Decimal(double value, int p);
double Sign_Of(double value);
int Int_Sign_Of(double value);

namespace yv::roof {

// The roof points, indexed from 1 (entry 0 unused).
struct Roof_Points {
  std::vector<double> x{0.0}, y{0.0}, z{0.0};
  int count() const { return static_cast<int>(x.size()) - 1; }
  void add(double px, double py, double pz) {
    x.push_back(px);
    y.push_back(py);
    z.push_back(pz);
  }
};

// Borders after one another: points 1 .. N, start[i] the first point of
// border i (0-based, start[B] = N + 1), the slope (degrees) of the edge
// starting at each point, and each border's base level.
struct Roof_Borders {
  Roof_Points points;
  std::vector<double> angle{0.0};
  std::vector<int> start{1};
  std::vector<double> level;
  int borderCount() const { return static_cast<int>(level.size()); }
  int pointCount() const { return points.count(); }
};

// One face per border edge, in edge order: its outline of roof point
// indices (empty for a vertical face or one joined into a neighbour).
struct Roof_Result {
  Roof_Points points;
  std::vector<std::vector<int>> faces;
  std::vector<double> angle;
};

// Border 1 anticlockwise, the holes clockwise: a border running the other
// way keeps its first point and reverses the rest, angles with it.
void orientBorders(Roof_Borders& borders);
Roof_Result Compute_Roof_Faces(const Roof_Borders& borders);

}  // namespace yv::roof

// The index of the roof point equal to (x, y, z) after rounding each
// difference to 0.01, or the point appended (count grows by one).
void Find_Or_Add_Roof_Point(double x, double y, double z, yv::roof::Roof_Points& points,
                            int& index);
