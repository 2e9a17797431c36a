// The grid's four operations: set spacing and origin, switch it, snap a
// point to it and draw it as dots (with a cross on every tenth line) or as
// lines. The rotation applies to snapping only; the display lies along the
// local axes.
#include <cmath>
#include <cstdlib>

#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "console/value_entry.h"
#include "database/records.h"
#include "database/utilities.h"
#include "geometry/local_axes.h"
#include "geometry/view_points.h"
#include "graphics/device_primitives.h"
#include "graphics/grid_state.h"
#include "graphics/interrupt_polling.h"
#include "graphics/model_drawing.h"
#include "graphics/pen_moves.h"
#include "graphics/viewport_walk.h"
#include "graphics/world_coordinates.h"
#include "gui/toolbar.h"
#include "symbols/symbol_services.h"

using namespace yv::grid;

void Set_Grid(double sx, double sy, double sz, double ox, double oy, double oz, double sine,
              double cosine) {
  Grid_State_Record& g = Grid_State;
  const double given[3] = {sx, sy, sz};
  // Each axis on its own: a zero step on any one would make snapping divide
  // by zero, so such an axis takes its previous step back.
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(given[i]) >= kSmallestSpacing) {
      g.previousSpacing[i] = g.spacing[i];
      g.spacing[i] = given[i];
    } else {
      g.spacing[i] = g.previousSpacing[i];
    }
  }
  if (sine > kLargestSine) return;
  g.origin[0] = ox;
  g.origin[1] = oy;
  g.origin[2] = oz;
  g.sine = sine;
  g.cosine = cosine;
  g.rotated = cosine != 1.0 ? 1 : 0;
}

void Set_Grid_Mode(int mode) {
  Grid_State_Record& g = Grid_State;
  const bool quiet = std::abs(mode) == kQuietOn;
  int m = mode;
  if (m == kQuietOn) m = 1;
  if (m == -kQuietOn) m = -1;
  if (m == kRemember) {
    g.rememberedMode = g.mode;
    return;
  }
  if (m == g.mode) return;
  const int oldVisible = std::min(g.mode, 1);
  if (m > kTypedOffset) m = kTypedOffset;
  if (m != kRestore) {
    if (m == kTypedOffset) {
      Open_Message_Window();
      Show_Message(kModeMessage);
    }
    g.mode = m;
  } else {
    g.mode = g.rememberedMode;
  }
  const int newVisible = std::min(g.mode, 1);
  if (oldVisible != newVisible && !quiet) Draw_Grid(kXorDefault);
  Update_Status_Line();
}

int Get_Grid_Mode() { return Grid_State.mode >= 1 ? 1 : -1; }

namespace {

// The nearest multiple of the step, halves away from zero.
double nearestLine(double v, double step) {
  return std::trunc(v / step + std::copysign(0.5, v)) * step;
}

}  // namespace

void Snap_To_Grid(double& x, double& y, double z, int force) {
  const Grid_State_Record& g = Grid_State;
  if (g.mode <= 0 && force != kForceSnap) return;
  double u = x - g.origin[0], v = y - g.origin[1];
  Rotate_2D(u, v, -g.sine, g.cosine);
  u = nearestLine(u, g.spacing[0]);
  v = nearestLine(v, g.spacing[1]);
  if (g.mode == kTypedOffset && force == kAllowOffset) {
    Open_Message_Window();
    Show_Message(kOffsetMessage);
    double tx = u, ty = v, tz = z;
    int asDefault = 99, status = 0;
    Parse_Typed_Point(tx, ty, tz, asDefault, status);
    if (status == 0) {
      u += tx;
      v += ty;
    }
  }
  Rotate_2D(u, v, g.sine, g.cosine);
  x = u + g.origin[0];
  y = v + g.origin[1];
}

namespace {

// Display steps in grid spacings from the grid word: x in the low half, y in
// the high half modulo 400; each at least 1.
void displaySteps(int word, int& sx, int& sy) {
  const int magnitude = std::abs(word);
  sx = static_cast<std::int16_t>(magnitude & 0xffff);
  sy = static_cast<std::int16_t>((magnitude >> 16) & 0xffff) % 400;
  if (sx < 1) sx = 1;
  if (sy < 1) sy = 1;
}

struct Lattice {
  double gx, gy;  // display steps
  double depth;   // local z of the grid plane in this view
  int nx, ny;     // columns and rows
  int ix0, iy0;   // index of the lattice line before the first
  double x0, y0;  // local position of that line
};

void toDevice(double x, double y, double depth, int& px, int& py) {
  double u = 0.0, v = 0.0;
  Project_Local_Point(x, y, depth, u, v);
  World_To_Device(u, v, px, py);
}

// The lattice lines that cover the viewport: its corners taken back into the
// local plane give the box to cover.
Lattice coverViewport(double gx, double gy, int w, int h) {
  const Grid_State_Record& g = Grid_State;
  const int corners[4][2] = {{0, 0}, {w, 0}, {0, h}, {w, h}};
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0, depth = 0.0;
  for (int c = 0; c < 4; ++c) {
    double x = 0.0, y = 0.0, z = 0.0;
    Device_To_World(corners[c][0], corners[c][1], x, y);
    View_Point_To_Model(x, y, z);
    x -= g.origin[0];
    y -= g.origin[1];
    z -= g.origin[2];
    World_To_Local(x, y, z);
    depth += z / 4.0;
    if (c == 0 || x < xmin) xmin = x;
    if (c == 0 || x > xmax) xmax = x;
    if (c == 0 || y < ymin) ymin = y;
    if (c == 0 || y > ymax) ymax = y;
  }
  Lattice l{gx, gy, depth, 0, 0, 0, 0, 0.0, 0.0};
  l.nx = static_cast<int>((xmax - xmin) / gx) + 1;
  l.ny = static_cast<int>((ymax - ymin) / gy) + 1;
  l.ix0 = static_cast<int>(xmin / gx) - 1;
  l.iy0 = static_cast<int>(ymin / gy) - 1;
  l.x0 = gx * l.ix0 + g.origin[0];
  l.y0 = gy * l.iy0 + g.origin[1];
  return l;
}

void drawLines(Lattice l) {
  Set_Area_Pen_Mode(2);
  l.nx += 1;
  l.ny += 1;
  auto line = [&](double x1, double y1, double x2, double y2) {
    int a = 0, b = 0, c = 0, d = 0;
    toDevice(x1, y1, l.depth, a, b);
    toDevice(x2, y2, l.depth, c, d);
    draw_line_dev(a, b, c, d);
  };
  for (int i = 1; i <= l.nx; ++i) line(l.x0 + i * l.gx, l.y0, l.x0 + i * l.gx, l.y0 + l.ny * l.gy);
  for (int j = 1; j <= l.ny; ++j) line(l.x0, l.y0 + j * l.gy, l.x0 + l.nx * l.gx, l.y0 + j * l.gy);
  Set_Area_Pen_Mode(0);
}

// Dots, and a small cross where both indices are multiples of ten (negative
// ones too). Returns false when an interrupt stopped the drawing.
bool drawDots(const Lattice& l, int w, int h, int mode) {
  const int arm = mode == 2 ? 3 : 2;
  for (int i = 1; i <= l.nx; ++i) {
    int word = 0;
    Check_Interrupt(word);
    if (word != 0) return false;
    const double x = l.x0 + i * l.gx;
    const bool crossColumn = (l.ix0 + i) % kCrossEvery == 0;
    for (int j = 1; j <= l.ny; ++j) {
      int px = 0, py = 0;
      toDevice(x, l.y0 + j * l.gy, l.depth, px, py);
      if (px <= 0 || px >= w || py <= 0 || py >= h) continue;
      if (crossColumn && (l.iy0 + j) % kCrossEvery == 0) {
        draw_line_dev(px, py - 2, px, py + arm);
        draw_line_dev(px - 2, py, px + arm, py);
      } else if (mode == yv::draw_mode::kXor) {
        // A dot drawn twice in XOR must vanish: it goes through the pen's
        // raster operation as a one-pixel line (a set pixel would stay).
        draw_line_dev(px, py, px + 1, py);
      } else {
        draw_pixel_dev(px, py);
      }
    }
  }
  return true;
}

}  // namespace

void Draw_Grid(int mode) {
  if (Reference_Symbol_State.expanding != 0) return;
  if (mode == kXorDefault) mode = yv::draw_mode::kXor;
  int sx = 1, sy = 1;
  const int word = Drawing_Counts.w[yv::counts::kGridWord];
  displaySteps(word, sx, sy);
  const bool lineStyle = word <= 0;
  const double gx = sx * Grid_State.spacing[0], gy = sy * Grid_State.spacing[1];
  bool interrupted = false;
  yv::forEachDrawingViewport([&](int, int area) {
    if (interrupted) return;
    // The size of one display step on the screen.
    int p[3][2] = {};
    const double steps[3][2] = {{gx, gy}, {0.0, gy}, {gx, 0.0}};
    for (int s = 0; s < 3; ++s) toDevice(steps[s][0], steps[s][1], 0.0, p[s][0], p[s][1]);
    const int spanX = std::abs(p[0][0] - p[1][0]) + std::abs(p[0][0] - p[2][0]);
    const int spanY = std::abs(p[0][1] - p[1][1]) + std::abs(p[0][1] - p[2][1]);
    if (spanX < kDensePixels || spanY < kDensePixels) {
      // Drawn normally or in exclusive-or the user is told why nothing
      // shows; taking the grid away needs no word.
      const bool shows = mode == yv::draw_mode::kNormal || mode == yv::draw_mode::kXor;
      if (shows && get_toolbar_mode() < 4) Prompt_Message(kTooDenseMessage);
      return;
    }
    Set_Area_Line_Width(1);
    Set_Area_Pen_Mode(0);
    Set_Colour_Number(0);
    Set_Drawing_Mode(mode);
    int w = 0, h = 0;
    yv::outputAreaSize(area, w, h);
    const Lattice l = coverViewport(gx, gy, w, h);
    if (lineStyle)
      drawLines(l);
    else
      interrupted = !drawDots(l, w, h, mode);
    Set_Colour_Number(-1);
    Set_Drawing_Mode(yv::draw_mode::kNormal);
  });
}
