// The arc generator: a centre, a start, an end and an axis point turned into
// chords, drawn or handed to the chord table, the point store or the fence.
#include <algorithm>
#include <cmath>

#include "database/circle_record.h"
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/extents.h"
#include "database/plane_record.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "display/arc_drawing.h"
#include "display/arc_modes.h"
#include "display/arc_plot_hook.h"
#include "display/arc_point_modes.h"
#include "display/display_state.h"
#include "display/entity_drawing.h"
#include "display/transform_stack.h"
#include "display/view_transforms.h"
#include "geometry/drawing_scale.h"
#include "geometry/plane_geometry.h"
#include "graphics/dash_position.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_moves.h"
#include "graphics/styled_drawing.h"
#include "output/print_view.h"

using namespace yv;
using namespace yv::arc;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 2.0 * kPi;
constexpr double kNoRadius = 1e-20;
// An end radius this close to the start radius (in scale values) is the same.
constexpr double kSameRadius = 0.01;

struct Point3 {
  double x, y, z;
};

Point3 copyOf(const double* p) { return {p[0], p[1], p[2]}; }
bool sameXyz(const Point3& a, const Point3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// Pair 1 of the transformation stack from the arc's own points (the centre,
// the start and the axis point; the centre, the end and the axis point when
// the axis point is the start), the remaining point mapped into it.
void buildArcPlane(Point3& c, Point3& s, Point3& e, Point3& w) {
  const bool axisAtStart = sameXyz(s, w);
  Point3& through = axisAtStart ? e : s;
  Point3& other = axisAtStart ? s : e;
  Entity_Plane_Matrix(1, &c.x, &through.x, &w.x, transformMatrix(1), transformMatrix(2),
                      transformPairOn(transform::kCirclePair), Transform_Stack.angleOverride);
  Apply_Transform_1(other.x, other.y, other.z);
}

// The ellipse the chords follow: semi-axes a and b growing by the radius
// change along the sweep, turned by theta0 about the centre.
struct Arc_Shape {
  double a = 0.0, b = 0.0, rmax = 0.0;
  double t0 = 0.0, sweep = 0.0, radiusChange = 0.0;
  double axisSine = 0.0, axisCosine = 1.0;
  bool turned = false;
  int minimum = kArcMinimum;
};

Arc_Shape shapeOf(const Point3& c, const Point3& s, const Point3& e, const Point3& w, double sweep,
                  double ratio, double scale) {
  Arc_Shape sh;
  double theta0 = 0.0;
  const bool circular = ratio == 1.0;
  if (circular) {
    Length_And_Angle_2D(c.x, c.y, s.x, s.y, sh.a, theta0);
  } else {
    Length_And_Angle_2D(c.x, c.y, w.x, w.y, sh.a, theta0);
    Ellipse_Parameter_Angle(w.x, w.y, s.x, s.y, c.x, c.y, ratio, sh.t0);
  }
  sh.b = sh.a * ratio;
  sh.rmax = std::max(sh.a, sh.b);
  int cosineIsOne = 0;
  Sin_Cos_Snapped(theta0, sh.axisSine, sh.axisCosine, cosineIsOne);
  sh.turned = sh.axisCosine != 1.0;
  if (sweep == kTwoPi) {
    sh.sweep = kTwoPi;
    sh.minimum = kFullCircleMinimum;
    return sh;
  }
  if (circular) {
    Sweep_Angle(s.x, s.y, e.x, e.y, c.x, c.y, sh.sweep);
    double re = Distance_2D(c.x, c.y, e.x, e.y);
    if (std::abs(re - sh.a) < kSameRadius * scale) re = sh.a;
    sh.rmax = std::max(sh.rmax, re);
    const long degrees = std::lround(sh.sweep * 180.0 / kPi);
    if (degrees == 90 || degrees == 270) {
      sh.b = re;  // a quarter or three-quarter ellipse through both points
    } else {
      sh.radiusChange = re - sh.a;
    }
  } else {
    double te = 0.0;
    Ellipse_Parameter_Angle(w.x, w.y, e.x, e.y, c.x, c.y, ratio, te);
    sh.sweep = te - sh.t0;
    if (sh.sweep < 0.0) sh.sweep += kTwoPi;
  }
  return sh;
}

void reverseShape(Arc_Shape& sh) {
  sh.t0 += sh.sweep;
  if (sh.t0 > kTwoPi) sh.t0 -= kTwoPi;
  sh.a += sh.radiusChange;
  sh.b += sh.radiusChange;
  sh.sweep = -sh.sweep;
  sh.radiusChange = -sh.radiusChange;
}

void recordArc(int n, double sweep, double ratio, const Point3& c, const Point3& s, const Point3& e,
               const Point3& w, int code, int reverse) {
  Record_Display_Item(kListCentre, c.x, c.y, c.z);
  Record_Display_Item(kListStart, s.x, s.y, s.z);
  Record_Display_Item(kListEnd, e.x, e.y, e.z);
  Record_Display_Item(kListAxis, w.x, w.y, w.z);
  Record_Display_Item(kListSweep, n, sweep, ratio);
  Record_Display_Item(kListCode, code, reverse != 0 ? 1.0 : 0.0, 1.0);
}

// The extents the chords give the circle entity, stored once drawn. Fast
// draw passes the chords by, so the stored extents stay as they were rather
// than shrink to the first point.
struct Entity_Extents {
  int n = 0;
  Extents_Block block{};

  void start(int entity, double x, double y, double z) {
    const bool kept = Point_Switches.bulkLoad != 0 || Drawing_Scale_Common.fastDraw != 0;
    n = entity > 0 && !kept ? entity : 0;
    if (n == 0) return;
    Reset_Extents_3D(block.v);
    widen(x, y, z);
  }
  void widen(double x, double y, double z) {
    Extend_Extents_3D(block.v, x, y, z);
    Extend_Model_Extents(x, y, z);
  }
  void store() const {
    if (n == 0) return;
    Load_Circle(n);
    Current.circle.rec.setExtents(circle::kExtents, block);
    Put_Circle(n);
  }
};

// Each chord point drawn, or handed to the chord table, the point store or
// the fence, as the modes ask.
struct Chord_Output {
  int entity;
  Point_Storing storing;
  Fence_Crossings fence;

  void point(int i, double x, double y, double z) {
    if (entity < 0) {
      double* row = Arc_Chord_Table.row(-entity, i);
      row[0] = x;
      row[1] = y;
      row[2] = z;
    } else if (Arc_Modes.pointStoring != 0) {
      storing.add(i, x, y, z);
    } else if (Arc_Modes.fenceMode != 0) {
      fence.add(i, x, y, z);
    } else {
      // The pen already stands on the first point.
      if (i >= 2) Draw_To_3D(x, y, z);
      widenTarget(x, y, z);
    }
  }
  static void widenTarget(double x, double y, double z) {
    if (Arc_Modes.extentsTarget == kPlaneExtents) {
      widenIn(Current.plane.rec, plane::kExtents, x, y, z);
    } else if (Arc_Modes.extentsTarget == kCurveExtents) {
      widenIn(Current.curve.rec, curve::kExtents, x, y, z);
    }
  }
  template <class Record>
  static void widenIn(Record& r, int word, double x, double y, double z) {
    Extents_Block e = r.extents(word);
    Extend_Extents_3D(e.v, x, y, z);
    r.setExtents(word, e);
  }
};

// The plotter drew the arc itself: its chords go to the screen only.
struct Plot_Diversion_Paused {
  explicit Plot_Diversion_Paused(bool pause) : on(pause), kept(Pen_Moves_State.diversion) {
    if (on) Pen_Moves_State.diversion = 0;
  }
  ~Plot_Diversion_Paused() {
    if (on) Pen_Moves_State.diversion = kept;
  }
  Plot_Diversion_Paused(const Plot_Diversion_Paused&) = delete;
  Plot_Diversion_Paused& operator=(const Plot_Diversion_Paused&) = delete;
  bool on;
  int kept;
};

}  // namespace

void Reset_Dash_State() {
  Dash_Position = {};
  if (Display_State.recording != 0)
    Record_Display_Item(kListDashReset, Dash_Position.x, Dash_Position.y, 0.0);
}

void Draw_Arc_Geometry(int n, double sweep, double ratio, const double* c, const double* s,
                       const double* e, const double* w, int code, int reverse, int planeCode) {
  const bool plotter = Drawing_Scale_Common.fastDraw != 0 || Print_View_Common.printerOutput != 0;
  const double scale = screenScaleValue();
  Point3 C = copyOf(c), S = copyOf(s), E = copyOf(e), W = copyOf(w);
  if (planeCode % 100 == 0) buildArcPlane(C, S, E, W);
  const int recording = Display_State.recording;
  const double z0 = C.z;
  Arc_Shape sh = shapeOf(C, S, E, W, sweep, ratio, scale);
  if (sh.rmax < kNoRadius) return;
  if (reverse != 0) reverseShape(sh);

  Point3 first = reverse != 0 ? E : S;
  first.z = z0;
  Apply_Transform_2(first.x, first.y, first.z);
  Move_To_3D(first.x, first.y, first.z);
  if (recording != 0 && planeCode < kNoRecordFrom) {
    recordArc(n, sh.sweep, ratio, C, S, E, W, code, reverse);
    Display_State.recording = 0;
  }
  Set_Style_Override(1);
  Entity_Extents extents;
  extents.start(n, first.x, first.y, first.z);

  const int chords = chordCount(code, n, sh.sweep, sh.rmax, scale, sh.minimum, plotter,
                                Arc_Modes.pointStoring != 0);
  const double angleStep = sh.sweep / chords, radiusStep = sh.radiusChange / chords;
  const double stepCos = std::cos(angleStep), stepSin = std::sin(angleStep);
  double cosT = std::cos(sh.t0), sinT = std::sin(sh.t0);
  const bool plotted = Plot_Arc_If_Native(
      n, {C.x, C.y, z0, sh.a, sh.b, sh.t0, sh.sweep, sh.axisSine, sh.axisCosine, sh.radiusChange});
  Plot_Diversion_Paused paused(plotted);
  Chord_Output out{n, {}, {}};
  for (int i = 1; i <= chords + 1; ++i) {
    if (i >= 2) {
      sh.a += radiusStep;
      sh.b += radiusStep;
      const double nextCos = cosT * stepCos - sinT * stepSin;
      sinT = sinT * stepCos + cosT * stepSin;
      cosT = nextCos;
    }
    double x = sh.a * cosT, y = sh.b * sinT;
    if (sh.turned) {
      const double tx = x * sh.axisCosine - y * sh.axisSine;
      y = x * sh.axisSine + y * sh.axisCosine;
      x = tx;
    }
    x += C.x;
    y += C.y;
    double z = z0;
    Apply_Transform_2(x, y, z);
    out.point(i, x, y, z);
    if (extents.n != 0) extents.widen(x, y, z);
  }
  extents.store();
  Set_Style_Override(0);
  Display_State.recording = recording;
}
