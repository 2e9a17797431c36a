#pragma once
// Rational B-spline (NURBS) surfaces and curves as the engine holds them for
// the length of one operation: read from a plane's chain, used, written back
// and freed. Blocks come from scMalloc and go back through scFree.

namespace yv::nurbs {
// Knot-type bits. A curve uses only the u bits; its 0x10 means own density.
inline constexpr int kPeriodicU = 0x1;
inline constexpr int kNonuniformU = 0x2;
inline constexpr int kOpenU = 0x4;
inline constexpr int kClosedU = 0x8;
inline constexpr int kPeriodicW = 0x10;
inline constexpr int kNonuniformW = 0x20;
inline constexpr int kOpenW = 0x40;
inline constexpr int kClosedW = 0x80;
inline constexpr int kLineValueBits = 0x100 | 0x200 | 0x400;  // the six line values are kept
inline constexpr int kRevolvedLine = 0x100;
inline constexpr int kLiftLine = 0x400;
inline constexpr int kOwnDensities = 0x800;  // surface keeps its own four densities
inline constexpr int kCurveOwnDensity = 0x10;
// The w bits are the u bits shifted by this many bits.
inline constexpr int kWShift = 4;

inline constexpr int kMinOrder = 2;
inline constexpr int kMaxOrder = 100;
// Compound plane kinds.
inline constexpr int kSurfaceKind = 63;
inline constexpr int kCurveKind = 64;
// Chain head of plane n.
inline constexpr int kPlaneChainBase = 40000000;
}  // namespace yv::nurbs

struct Nurbs_Control_Point {
  double x = 0.0, y = 0.0, z = 0.0, weight = 1.0;
};

struct Nurbs_Surface {
  int flags;
  int order_u, order_w;
  Nurbs_Control_Point* controls;  // n_u x n_w, u major (iu * n_w + iw)
  int n_u, n_w;
  double* grid;     // evaluated points, three doubles each
  double* knots_u;  // stored vectors (n + order doubles), null
  double* knots_w;  //   unless the direction is nonuniform
  int shade_u, shade_w;
  int wire_u, wire_w;
  double line[6];   // two points of a surface made from a curve and a line
  int grid_points;  // points the grid block holds (for its release)
};

struct Nurbs_Curve {
  int flags;
  int order;
  Nurbs_Control_Point* controls;  // n points
  int n;
  double* spare;  // never filled; freed with the record
  double* knots;  // n + order doubles, null unless nonuniform
  int density;
};

// Display densities that surfaces and curves without their own use.
struct Nurbs_Display_Settings {
  int wire_u = 10, wire_w = 10;
  int shade_u = 20, shade_w = 20;
  int curve_density = 7;
  bool show_polygon = false;  // the curve display option "Display Polygon"
};
extern Nurbs_Display_Settings Nurbs_Display;

// The u bits of a flag word (bits of the w direction moved down).
constexpr int nurbsWBits(int flags) { return (flags >> yv::nurbs::kWShift) & 0xF; }
