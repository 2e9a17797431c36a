// The drag image: the captured picture drawn at the cursor, turned and
// scaled by the drag transform. Its device list of {code, x, y} triples is
// built once per output area and transform and then replayed.
#include <cmath>
#include <vector>

#include "base/engine_reset.h"
#include "commands/drag_transform.h"
#include "console/output_areas.h"
#include "display/capture_buffer.h"
#include "geometry/plane_geometry.h"
#include "geometry/transforms.h"
#include "geometry/view_points.h"
#include "graphics/device_output.h"
#include "graphics/device_primitives.h"
#include "graphics/grid_state.h"
#include "graphics/kernel_device.h"
#include "graphics/point_wrappers.h"
#include "graphics/rubber_band.h"
#include "graphics/world_coordinates.h"

using namespace yv;

namespace {

std::vector<int> g_triples;
YV_ENGINE_RESET_HOOK([] { g_triples.clear(); });

constexpr int kNoPixel = -99999;

struct Pixel {
  int x = kNoPixel, y = kNoPixel;
  bool operator==(const Pixel&) const = default;
};

// How model points of the capture reach the device: scaled, then turned in
// space (before the projection) or in the view plane (after it).
struct Drag_View {
  double scale = 1.0;
  bool spatial = false;
  double matrix[9] = {};
  double sine = 0.0, cosine = 1.0;
};

Drag_View dragView() {
  const Drag_Transform_Record& t = Drag_Transform;
  Drag_View v;
  v.scale = t.scale;
  v.spatial = t.angle2 != 0.0 || t.angle3 != 0.0;
  if (v.spatial) {
    Rotation_Matrix_3x3(t.angle, t.angle2, t.angle3, v.matrix);
  } else {
    int exact = 0;
    Sin_Cos_Snapped(Degrees_To_Radians(t.angle), v.sine, v.cosine, exact);
  }
  return v;
}

Pixel toPixel(const Drag_View& v, double x, double y, double z) {
  x *= v.scale;
  y *= v.scale;
  z *= v.scale;
  if (v.spatial) Rotate_Point_3x3(v.matrix, x, y, z);
  double dx = 0.0, dy = 0.0;
  Model_To_Device(x, y, z, dx, dy);
  if (!v.spatial) {
    const double turned = dx * v.cosine - dy * v.sine;
    dy = dx * v.sine + dy * v.cosine;
    dx = turned;
  }
  return {Nearest_Int(dx), Nearest_Int(dy)};
}

int tripleCount() { return static_cast<int>(g_triples.size()) / 3; }
int codeOf(int t) { return g_triples[static_cast<std::size_t>(3 * t)]; }
Pixel pixelOf(int t) {
  const std::size_t i = static_cast<std::size_t>(3 * t);
  return {g_triples[i + 1], g_triples[i + 2]};
}

// Whether the segment a-b (either way) is drawn already, from one triple to
// the next.
bool drawnAlready(const Pixel& a, const Pixel& b) {
  for (int t = 1; t < tripleCount(); ++t) {
    if (codeOf(t) == capture::kMove) continue;
    const Pixel p = pixelOf(t - 1), q = pixelOf(t);
    if ((p == a && q == b) || (p == b && q == a)) return true;
  }
  return false;
}

bool transformChanged() {
  const Drag_Transform_Record& t = Drag_Transform;
  const double now[4] = {t.angle, t.angle2, t.angle3, t.scale};
  for (int k = 0; k < 4; ++k)
    if (now[k] != Capture_Buffer.builtTransform[k]) return true;
  return false;
}

void rebuild(const Drag_View& v) {
  const Drag_Transform_Record& t = Drag_Transform;
  const double now[4] = {t.angle, t.angle2, t.angle3, t.scale};
  for (int k = 0; k < 4; ++k) Capture_Buffer.builtTransform[k] = now[k];
  Capture_Buffer.dragImageArea = Get_Output_Area();
  g_triples.clear();
  // Repeated segments are dropped only while the capture is small: the
  // search runs over the whole list for every draw.
  const bool small = Capture_Buffer.count < capture::kSmallCapture;
  const float* r = Capture_Reals.value;
  Pixel previous;
  for (int i = 0; i + capture::kItemReals <= Capture_Buffer.count; i += capture::kItemReals) {
    int code = i == 0 ? capture::kMove : static_cast<int>(std::lround(r[i]));
    const Pixel p = toPixel(v, r[i + 1], r[i + 2], r[i + 3]);
    if (p == previous) continue;
    if (small) {
      if (code != capture::kMove && drawnAlready(previous, p)) code = capture::kMove;
      // A run of moves keeps only its last.
      if (code == capture::kMove && tripleCount() > 0 &&
          codeOf(tripleCount() - 1) == capture::kMove)
        g_triples.resize(g_triples.size() - 3);
    }
    g_triples.insert(g_triples.end(), {code, p.x, p.y});
    previous = p;
  }
  Capture_Buffer.deviceWords = static_cast<int>(g_triples.size());
}

// The cursor position on the drawing plane, snapped as the point input
// would snap it, back on the device.
Pixel snappedCursor(int x, int y) {
  double wx = 0.0, wy = 0.0, wz = 0.0;
  Device_To_World(x, y, wx, wy);
  View_Point_To_Model(wx, wy, wz);
  if (Get_Grid_Mode() == 1) Snap_To_Grid(wx, wy, wz, grid::kOnlyWhileOn);
  Constrain_Cursor_Point(wx, wy, wz);
  double dx = 0.0, dy = 0.0;
  Model_To_Device(wx, wy, wz, dx, dy);
  return {Nearest_Int(dx), Nearest_Int(dy)};
}

}  // namespace

const int* yv::dragImageTriples() { return g_triples.data(); }

void Draw_Drag_Image(int x, int y) {
  if (Capture_Buffer.count < 0) return;
  if (x < 1) get_pointer_position(x, y);
  drawDragImageAt(x, y);
}

void yv::drawDragImageAt(int x, int y) {
  if (Capture_Buffer.count < 0) return;
  const Pixel cursor = snappedCursor(x, y);
  const Drag_View v = dragView();
  if (Get_Output_Area() != Capture_Buffer.dragImageArea || transformChanged()) rebuild(v);

  Kernel_Device_Calls& device = kernelDevice();
  device.penColour(capture::kDragColour);
  Set_Area_Pen_Mode(0);
  Set_Area_Line_Width(1);
  const double* ref = Output_Area_State.captureRef;
  const Pixel origin = toPixel(v, ref[0], ref[1], ref[2]);
  const int ox = cursor.x - origin.x, oy = cursor.y - origin.y;
  flush_polyline();
  for (int t = 0; t < tripleCount(); ++t) {
    const Pixel p = pixelOf(t);
    if (t == 0 || codeOf(t) == capture::kMove)
      device.move(p.x + ox, p.y + oy);
    else
      device.draw(p.x + ox, p.y + oy);
  }
  flush_polyline();
  flushg();
  device.penColour(0);
}
