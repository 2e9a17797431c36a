/*
 * Turns point and box requests into stored points and lines. Add_Box_From_Corners stores the two
 * given corners, works out the other two by one of four rules (upright plain view, turned plain
 * view, local axes, working plane) and hands the closed ring of point numbers to Add_Box_Lines.
 * The turn is read from the shared Box_Settings record, so it has to be set before the call, and
 * it shapes the box only when no view is 3D.
 */
#include "geometry/dde_points.h"

#include <cmath>

#include "base/engine_reset.h"
#include "geometry/plane_geometry.h"
#include "console/prompt_line.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "geometry/local_axes.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "graphics/device_transform.h"
#include "graphics/pen_state.h"
#include "attributes/nga.h"
#include "console/cursor_digitiser.h"
#include "base/fixed_text.h"

YV_ENGINE_RECORD(Box_Settings_Record, Box_Settings);

namespace {

// Points of these routines are drawn (negative) and merge within 0.01 x
// 0.001 (the rule of the point store for magnitudes under 0.02).
constexpr double kDrawnPointTolerance = static_cast<double>(-0.01f);
constexpr int kMessageBoxAngle = 714;
constexpr double kNoAngle = 1e-20;
constexpr int kPickModeFree = 0;
constexpr int kPickModeBox = -2;
constexpr int kBoxCorners = 5;

int storePoint(double x, double y, double z) {
  int n = 0;
  Store_Point(x, y, z, n, kDrawnPointTolerance);
  return n;
}

// Keeps the ring running in one sense whichever diagonal was given. For P1 (0,0) and P3 (4,2) the
// product is 8, so the swap makes the second corner (4,0) instead of (0,2). For P1 (0,2) and P3
// (4,0) it is -8, and (0,0) stays second. Both rings run counter-clockwise in the coordinates that
// dx and dy are measured in.
void swapIfSameSense(double dx, double dy, int& n2, int& n4) {
  if (dx * dy > 0.0) {
    const int t = n2;
    n2 = n4;
    n4 = t;
  }
}

}  // namespace

void Add_Named_Point(const std::string& identifier, int& status, double x, double y, double z) {
  int n = 0;
  Set_Point_Position(x, y, z, n, kDrawnPointTolerance);
  const std::string field = yv::fixedField(identifier, yv::kIdentifierWidth);
  // The attribute is written whenever the point was stored: a new point
  // has a head record of its own.
  status = n >= 1 ? 0 : 1;
  if (status == 0)
    Put_NGA(yv::kPointClass, n, yv::kIdentifierAttribute, field, yv::kIdentifierWidth);
}

// The range test comes first, so Point_Exists is asked only about numbers within the table; a
// nonzero answer from it counts as missing.
int Move_Point_To(int n, double x, double y, double z) {
  // Only an existing point is moved, and only through the journalled move:
  // the move's undo record then holds the point's old coordinates.
  if (n < 1 || n > Drawing_Counts.highest(yv::kPointClass) || Point_Exists(n) != 0) return 1;
  // The call takes the number by reference, so it gets a copy.
  int number = n;
  Set_Point_Position(x, y, z, number, kDrawnPointTolerance);
  return 0;
}

void Add_Box_Lines(const int* points) {
  Set_Aux_Style_Code(0);
  // Five entries give four sides; the fifth has to repeat the first or the box stays open.
  for (int k = 0; k < kBoxCorners - 1; ++k) {
    Restore_Attributes();
    const int pair[2] = {points[k], points[k + 1]};
    int line = 0, status = 0;
    Add_Line_Current_Pen(pair, line, status);
  }
  Set_Aux_Style_Code(0);
  Restore_Attributes();
}

void Add_Box_From_Corners(double x1, double y1, double z1, double x3, double y3, double z3) {
  const double angle = Box_Settings.angle;
  if (angle != 0.0) Show_Message_Real(kMessageBoxAngle, angle);
  const int view3D = Any_View_Is_3D(0);
  Journal_Step(0);
  Set_Pick_Mode(kPickModeFree);
  if (view3D == 0 && std::fabs(angle) < kNoAngle) Set_Pick_Mode(kPickModeBox);
  // Ring order: 0 is P1, 2 is P3, 1 and 3 are the built corners, and 4 closes the ring.
  int corner[kBoxCorners] = {0, 0, 0, 0, 0};
  corner[0] = storePoint(x1, y1, z1);
  corner[2] = storePoint(x3, y3, z3);
  const double zMean = 0.5 * (z1 + z3);
  if (view3D == 0 && std::fabs(angle) < kNoAngle) {
    double c4x = x3, c4y = y1, c2x = x1, c2y = y3;
    double dx = x3 - x1, dy = y3 - y1;
    if (Cursor_Digitiser_Block.digitiser == 0) {
      // Upright on the screen: the corners at the device positions.
      double d1x = 0, d1y = 0, d3x = 0, d3y = 0;
      Model_To_Device(x1, y1, z1, d1x, d1y);
      Model_To_Device(x3, y3, z3, d3x, d3y);
      // Each built corner mixes the device x of one given corner with the device y of the other,
      // so the sides follow the screen axes even where these differ from the world axes.
      Device_To_World_Real(d3x, d1y, c4x, c4y);
      Device_To_World_Real(d1x, d3y, c2x, c2y);
      dx = d3x - d1x;
      dy = d3y - d1y;
    }
    corner[3] = storePoint(c4x, c4y, zMean);
    corner[1] = storePoint(c2x, c2y, zMean);
    swapIfSameSense(dx, dy, corner[1], corner[3]);
  } else if (view3D == 0) {
    const double a = Degrees_To_Radians(angle);
    const double across = Degrees_To_Radians(angle + 90.0);
    double r = 0, theta = 0;
    Length_And_Angle_2D(x1, y1, x3, y3, r, theta);
    // Splits the diagonal into its parts along the turned axis and across it. For P1 (0,0), P3
    // (3,4) and 90 degrees, along is 4 and side is -3, which gives corners (0,4) and (3,0).
    const double along = r * std::cos(theta - a), side = r * std::sin(theta - a);
    corner[1] = storePoint(x1 + along * std::cos(a), y1 + along * std::sin(a), zMean);
    corner[3] = storePoint(x1 + side * std::cos(across), y1 + side * std::sin(across), zMean);
  } else if (Local_Axes_On() != 0) {
    double p1[3] = {x1, y1, z1}, p3[3] = {x3, y3, z3};
    World_To_Local(p1[0], p1[1], p1[2]);
    World_To_Local(p3[0], p3[1], p3[2]);
    // The coordinates are mixed in local axes, where the sides are parallel to x and y, and the
    // results go back to world coordinates before they are stored.
    const double zl = 0.5 * (p1[2] + p3[2]);
    double c4[3] = {p3[0], p1[1], zl}, c2[3] = {p1[0], p3[1], zl};
    Local_To_World(c4[0], c4[1], c4[2]);
    Local_To_World(c2[0], c2[1], c2[2]);
    corner[3] = storePoint(c4[0], c4[1], c4[2]);
    corner[1] = storePoint(c2[0], c2[1], c2[2]);
  } else {
    // On the working plane: its level is -d of the drawing plane.
    const double z = -Drawing_Plane.plane[3];
    corner[3] = storePoint(x3, y1, z);
    corner[1] = storePoint(x1, y3, z);
    swapIfSameSense(x3 - x1, y3 - y1, corner[1], corner[3]);
  }
  corner[4] = corner[0];
  Add_Box_Lines(corner);
}
