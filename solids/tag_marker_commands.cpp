// Surface > Options, the marker entries: attach markers spread along a
// picked line, hit-point markers at picked positions, and an axis point
// flipped through the other end of its line.
#include <cmath>

#include "console/pen_settings.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "display/entity_drawing.h"
#include "display/local_axes_command.h"
#include "geometry/local_axes.h"
#include "geometry/point_at_distance.h"
#include "graphics/pen_state.h"
#include "solids/plane_tools.h"
#include "database/tag_markers.h"

using namespace yv::tag_markers;

namespace {

constexpr int kEnded = 2;  // key statuses above this end a prompt
constexpr int kPickColourCode = 3, kPickPen = 0;

// The user's pen and colour code, put back when the command ends so that
// the markers' own pens do not stay current.
class Kept_Pen {
 public:
  Kept_Pen()
      : pen_(Pen_State.chosenPen),
        colour_(Pen_State.chosenLineType),
        width_(Pen_State.chosenStyleCode) {}
  ~Kept_Pen() {
    Set_Pen_Style_Colour(pen_, colour_, width_, 0);
    Restore_Attributes();
  }
  Kept_Pen(const Kept_Pen&) = delete;
  Kept_Pen& operator=(const Kept_Pen&) = delete;

 private:
  int pen_, colour_, width_;
};

// The attributes each pick starts from.
void pickAttributes() {
  Restore_Attributes();
  Set_Pen_Style_Colour(kPickPen, kPickColourCode, -1, 1);
}

// The marker count and height; false when either answer was cancelled.
bool askCountAndHeight(int& count, double& height) {
  Tag_Marker_Defaults_Record& d = Tag_Marker_Defaults;
  int status = 0;
  Ask_Int(kCountPrompt, d.count, count, kFewest, kMost, status);
  if (status != 0) return false;
  Ask_Real(kHeightPrompt, d.height, height, 0.0, 0.0, status);
  if (status != 0) return false;
  d.count = count;
  d.height = height;
  return true;
}

// The base of marker i of n along the line from a to b, raised by the
// height along the local z axis, in local-axes coordinates.
void baseAlongLine(int a, int b, int i, int n, double height, double* base) {
  double ax = 0, ay = 0, az = 0, bx = 0, by = 0, bz = 0;
  Get_Point_Xyz(a, ax, ay, az);
  Get_Point_Xyz(b, bx, by, bz);
  const double length =
      std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay) + (bz - az) * (bz - az));
  Point_At_Distance(a, b, length * i / (n - 1), base[0], base[1], base[2]);
  World_To_Local(base[0], base[1], base[2]);
  base[2] += height;
}

// The other end of the first line in point p's chain, or 0.
int otherEndOfFirstLine(int p) {
  int word = 0, next = 0;
  Get_Chain_Node(p, word, next);
  while (word >= 1) {
    if (word <= yv::kCurveWordBase) {
      int a = 0, b = 0;
      Get_Line_Points(word, a, b);
      a = std::abs(a);
      b = std::abs(b);
      if (a == p) return b;
      if (b == p) return a;
    }
    if (next == 0) break;
    Get_Chain_Node(next, word, next);
  }
  return 0;
}

}  // namespace

void Place_Attach_Points(int kind) {
  const Kind_Style* style = styleOfKind(kind);
  if (style == nullptr) return;
  const Kept_Pen kept;
  const double size = markerSize(kLineSize);
  for (;;) {
    pickAttributes();
    int line = 0, status = 0;
    Pick_Line(line, status);
    if (status > kEnded || line <= 0) return;
    int a = 0, b = 0;
    Get_Line_Points(line, a, b);
    a = std::abs(a);
    b = std::abs(b);
    int count = 0;
    double height = 0;
    if (!askCountAndHeight(count, height)) return;
    Journal_Step(0);
    for (int i = 0; i < count; ++i) {
      double base[3];
      baseAlongLine(a, b, i, count, height, base);
      int points[4];
      for (int axis = 0; axis <= 3; ++axis) points[axis] = storeMarkerPoint(base, size, axis, 1);
      finishMarker(*style, points);
    }
    Redraw_Picture();
  }
}

void Place_Hit_Points(int kind) {
  const Kind_Style* style = styleOfKind(kind);
  if (style == nullptr) return;
  const Kept_Pen kept;
  const double size = markerSize(kSingleSize);
  Tag_Marker_Defaults_Record& d = Tag_Marker_Defaults;
  for (;;) {
    const int axes = Ask_Yes_No(kAxesQuestion, d.localAxes);
    if (axes < 0) return;
    d.localAxes = axes;
    if (axes == 1) {
      int changed = 0;
      Local_Axes_Command(yv::local_axes_command::kThreePointsCode, changed);
      if (changed != 0) Redraw_Picture();
    }
    for (;;) {
      pickAttributes();
      int number = 0, status = 0;
      double base[3] = {0, 0, 0};
      Get_Point(number, base[0], base[1], base[2], status);
      if (status > kEnded) break;
      Journal_Step(0);
      World_To_Local(base[0], base[1], base[2]);
      // The base and the first two axis points are stored before the
      // question; a cancel leaves them without tags or lines.
      int points[4] = {0, 0, 0, 0};
      for (int axis = 0; axis <= 2; ++axis) points[axis] = storeMarkerPoint(base, size, axis, 1);
      const int up = Ask_Yes_No(kAxisThreeQuestion, 1);
      if (up < 0) break;
      points[3] = storeMarkerPoint(base, size, 3, up == 1 ? 1 : -1);
      finishMarker(*style, points);
      Redraw_Picture();
    }
  }
}

void Flip_Point_Through_Line_End() {
  for (;;) {
    int p = 0, status = 0;
    double x = 0, y = 0, z = 0;
    Get_Point(p, x, y, z, status);
    if (status > kEnded) return;
    Journal_Step(0);
    const int q = p > 0 ? otherEndOfFirstLine(p) : 0;
    if (q == 0) {
      Show_Message(kNoLineAtPoint);
      continue;
    }
    double px = 0, py = 0, pz = 0, qx = 0, qy = 0, qz = 0;
    Get_Point_Xyz(p, px, py, pz);
    Get_Point_Xyz(q, qx, qy, qz);
    double nx = 2 * qx - px, ny = 2 * qy - py, nz = 2 * qz - pz;
    Set_Point_Position(nx, ny, nz, p, kPointTolerance);
    Redraw_Picture();
  }
}
