#pragma once
// Generic scan conversion and clipping of convex polygons whose vertices
// carry any choice of interpolated values (after Heckbert's generic convex
// polygon scan conversion and clipping), and the depth pass that feeds it
// flat-shaded quadrilaterals of rational B-spline surfaces.
#include <functional>
#include <vector>

namespace yv::scan {
// Field numbers of a poly vertex; bit k of a mask selects field k.
enum Field { kSx, kSy, kSz, kSw, kX, kY, kZ, kU, kV, kQ, kR, kG, kB, kNx, kNy, kNz, kFields };
constexpr unsigned bit(Field f) { return 1u << f; }
inline constexpr int kRoom = 8;  // vertices a polygon starts with room for
inline constexpr int kClipInside = 2, kClipOutside = 0, kClipPartial = 1;
inline constexpr float kEmptyDepth = -3.0e38f;
}  // namespace yv::scan

struct Poly_Vertex {
  double f[yv::scan::kFields];  // sx sy sz sw x y z u v q r g b nx ny nz
};

// A convex polygon. Clipping may add a vertex per plane: the vertex list
// grows as needed.
struct Poly {
  int n = 0;
  unsigned mask = 0;
  std::vector<Poly_Vertex> vert = std::vector<Poly_Vertex>(yv::scan::kRoom);
};

struct Poly_Window {
  int x0, y0, x1, y1;  // inclusive pixel bounds
};

struct Poly_Box {
  double x0, x1, y0, y1, z0, z1;
};

using Poly_Pixel_Step = std::function<void(int x, int y, const Poly_Vertex& point)>;

// Calls pixel_step for every pixel covered, with the masked fields sampled at
// the pixel centre.
void poly_scan(const Poly& poly, const Poly_Window& window, const Poly_Pixel_Step& pixel_step);
// 2 every vertex inside, 0 outside (n becomes 0), 1 clipped in place.
int Clip_Poly_To_Box(Poly& poly, const Poly_Box& box);
// The polygon with its masked fields, to the trace.
void Print_Poly(const char* label, const Poly& poly);

// The depth pass over the drawing window.
int Begin_Surface_Depth_Pass();
void End_Surface_Depth_Pass();
// Shades one polygon (count vertices of three doubles) in the RGB colour and
// scans it; a surface cell is given with its corners in reverse order.
void Shade_Surface_Polygon(const double* vertices, int count, const double* colour);

namespace yv {
// The light direction of the depth pass (normalised when the pass begins).
void setDepthPassLight(double x, double y, double z);
// What the pass scanned: pixels visited since it began.
long depthPassPixels();
}  // namespace yv
