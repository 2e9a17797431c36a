#pragma once
// Lines in space.

// Meeting point of the lines P1 + t*D1 and P2 + s*D2: status 0 and the point
// (the middle of the two nearest points), or status 1 and (0, 0, 0) when the
// lines are parallel or pass each other.
void Intersect_Lines_3D(double d1x, double d1y, double d1z, double p1x, double p1y, double p1z,
                        double d2x, double d2y, double d2z, double p2x, double p2y, double p2z,
                        double& x, double& y, double& z, int& status);

// Two 2D lines through two points each: status 0 and the crossing when both
// parameters lie in the open window (-margin, limit), else 1. t1 and t2 are
// returned as computed; parallel lines leave them as they were.
void Line_Pair_Intersect_2D(double x1, double y1, double x2, double y2, double x3, double y3,
                            double x4, double y4, double& t1, double& t2, double& x, double& y,
                            double margin, double limit, int& status);

namespace yv::direction_code {
inline constexpr int kXAxis = 3010000;       // and angles from it in hundredths of a degree
inline constexpr int kFirstYAxis = 3000000;  // 3000000 to 3009999: the y axis
inline constexpr int kAcrossBase = 1500000;  // 1500001 and up: across line code - 1500000
}  // namespace yv::direction_code

// The unit direction a dimension's direction code stands for; status 1 when
// its line does not exist (or the plane through the line and P is undefined).
void Decode_Direction_Code(int code, double& dx, double& dy, double& dz, double px, double py,
                           double pz, int& status);
// The first visible line of the chain from head that ends at point q, else 0.
void Find_Line_To_Point(int head, int q, int& line);
// 1 when no line of the chain from head ends at point q, 0 when one does.
int Point_Lacks_Line_To(int head, int q);
