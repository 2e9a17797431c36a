// The surface depth pass: flat-shaded polygons of B-spline surfaces scanned
// into a depth buffer the size of the current viewport.
#include <cmath>
#include <vector>

#include "geometry/poly_scan.h"
#include "geometry/view_projection.h"
#include "graphics/device_transform.h"
#include "graphics/screen_fonts.h"
#include "graphics/viewports.h"
#include "graphics/zbuffer_device.h"

namespace {

using namespace yv::scan;

// State shared by the whole pass. The initial window, ending at -1, covers no pixel; lightGiven
// keeps the direction as set, and light is its unit form.
struct Depth_Pass_State {
  Poly_Window window{0, 0, -1, -1};
  std::vector<float> depth;  // w x h, larger is nearer
  double light[3] = {0.0, 0.0, 1.0};
  double lightGiven[3] = {0.0, 0.0, 1.0};
  long pixels = 0;
  bool active = false;
};
Depth_Pass_State pass;

// Rows are stored one after another, so in a window 100 wide pixel (5, 2) is entry 205. Depths are
// floored before the comparison: 7.9 and 7.2 both count as 7, and the later one passes. The
// counter also includes pixels that lose the comparison.
void depthPixel(int x, int y, const Poly_Vertex& p) {
  const int w = pass.window.x1 + 1;
  float& stored = pass.depth[static_cast<std::size_t>(y) * w + x];
  const float z = static_cast<float>(std::floor(p.f[kSz]));
  if (z >= stored) stored = z;
  ++pass.pixels;
}

}  // namespace

// Returns 0 and leaves the state as it was when the viewport has no area.
int Begin_Surface_Depth_Pass() {
  int x = 0, y = 0, w = 0, h = 0;
  viewport_rect(get_current_viewport(), x, y, w, h);
  if (w < 1 || h < 1) return 0;
  pass.window = Poly_Window{0, 0, w - 1, h - 1};
  pass.depth.assign(static_cast<std::size_t>(w) * h, kEmptyDepth);
  const double* l = pass.lightGiven;
  const double length = std::sqrt(l[0] * l[0] + l[1] * l[1] + l[2] * l[2]);
  // A light of zero length falls back to (0, 0, 1) instead of dividing by zero.
  for (int k = 0; k < 3; ++k) pass.light[k] = length > 0 ? l[k] / length : (k == 2 ? 1.0 : 0.0);
  pass.pixels = 0;
  pass.active = true;
  return 1;
}

// The pixel count is kept, so it can still be read after the pass until the next one begins.
void End_Surface_Depth_Pass() {
  pass.depth.clear();
  pass.depth.shrink_to_fit();
  pass.window = Poly_Window{0, 0, -1, -1};
  pass.active = false;
}

// Does nothing outside a pass or with fewer than three vertices. The normal comes from the first
// three vertices alone; if they are collinear it stays zero, and the polygon is scanned with
// intensity 0.
void Shade_Surface_Polygon(const double* v, int count, const double* colour) {
  if (!pass.active || count < 3) return;
  const double a[3] = {v[3] - v[0], v[4] - v[1], v[5] - v[2]};
  const double b[3] = {v[6] - v[0], v[7] - v[1], v[8] - v[2]};
  double n[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  if (length > 0)
    for (double& c : n) c /= length;
  // The absolute value lights both sides alike, so vertex order does not matter. A normal (0, 0,
  // -1) under light (0, 0.6, 0.8) gives 0.8.
  const double intensity =
      std::fabs(n[0] * pass.light[0] + n[1] * pass.light[1] + n[2] * pass.light[2]);
  Poly poly;
  poly.n = count;
  poly.mask = bit(kSx) | bit(kSy) | bit(kSz) | bit(kR) | bit(kG) | bit(kB);
  poly.vert.resize(count);
  for (int i = 0; i < count; ++i) {
    Poly_Vertex& p = poly.vert[i];
    double x = v[3 * i], y = v[3 * i + 1], z = v[3 * i + 2];
    double dx = 0, dy = 0;
    Model_To_Device(x, y, z, dx, dy);
    // Comes after Model_To_Device because it replaces x, y and z; only the transformed z is used,
    // as the depth.
    View_Transform_Point(x, y, z);
    p.f[kSx] = dx;
    p.f[kSy] = dy;
    p.f[kSz] = z;
    p.f[kSw] = 1.0;
    p.f[kR] = colour[0] * intensity;
    p.f[kG] = colour[1] * intensity;
    p.f[kB] = colour[2] * intensity;
  }
  poly_scan(poly, pass.window, depthPixel);
}

// Takes effect at the next Begin_Surface_Depth_Pass, which makes the unit vector.
void yv::setDepthPassLight(double x, double y, double z) {
  pass.lightGiven[0] = x;
  pass.lightGiven[1] = y;
  pass.lightGiven[2] = z;
}

long yv::depthPassPixels() { return pass.pixels; }
