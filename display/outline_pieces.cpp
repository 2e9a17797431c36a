// The arc pieces of plane outlines: arcs of circle entities (circles, arcs,
// ellipses, in their own plane) and arcs given by a bulge marker (in the
// plane's frame), each generated as chords from the previous outline point
// to the next and handed to a target.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "attributes/session_flags.h"
#include "database/circle_plane.h"
#include "console/point_prompts.h"
#include "database/circle_record.h"
#include "database/entities.h"
#include "database/extents.h"
#include "database/plane_record.h"
#include "database/point_store.h"
#include "database/records.h"
#include "display/arc_drawing.h"
#include "display/curve_words.h"
#include "display/display_state.h"
#include "display/draw_switches.h"
#include "display/outline_pieces.h"
#include "display/outline_sink.h"
#include "display/view_transforms.h"
#include "geometry/drawing_scale.h"
#include "geometry/plane_geometry.h"
#include "output/print_view.h"
#include "solids/compound_kind.h"
#include "solids/model_output.h"

using namespace yv::outline_piece;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 2.0 * kPi;
constexpr double kDegrees = 180.0 / kPi;
constexpr double kRatioOne = 0.00001;
constexpr double kSpiralShare = 0.001;
// Below this the stored count of a circle is taken; above, the rule.
constexpr int kFullCircleLimit = 25, kArcLimit = 16;
constexpr int kFullCircleFewest = 12, kArcFewest = 4, kRecordingFewest = 8;
constexpr double kRecordingFullSweep = 6.2830853071795865;
constexpr int kResolutionMask = 0xFFFF;

// An arc in its own frame: centre, start q, end p, major-axis point A,
// axis ratio, sweep, and the transformation that takes its points back to
// the world.
struct Arc_Piece {
  double c[3] = {}, q[3] = {}, p[3] = {}, a[3] = {};
  double ratio = 1.0;
  double sweep = 0.0;
  bool full = false, reversed = false;
  int storedCount = 0;  // the circle's chord count; markers have none
  void (*toWorld)(double&, double&, double&) = Apply_Transform_2;
};

void worldPoint(int n, double* v) { Get_Point_Xyz(n, v[0], v[1], v[2]); }
void copy3(const double* from, double* to) { std::copy(from, from + 3, to); }

// Brings an angle into -pi..pi, so that sweeps a whole turn apart compare equal: 270 degrees and
// -90 degrees both give -90.
double normalised(double angle) {
  while (angle > kPi) angle -= kTwoPi;
  while (angle < -kPi) angle += kTwoPi;
  return angle;
}

// The arc of circle r that runs from previousWord; false when the circle
// is missing or the previous point is none of its ends.
bool circlePiece(int r, int previousWord, int& endWord, Arc_Piece& arc) {
  int centre = 0, start = 0, end = 0, axis = 0, spare = 0;
  double ratio = 1.0;
  Get_Circle_Points(r, centre, start, end, axis, spare, ratio);
  if (centre == 0) return false;
  const int stored = static_cast<int>(
      static_cast<unsigned>(Current.circle.rec.w[yv::circle::kResolution]) & kResolutionMask);
  if (axis == 0) axis = start;
  const bool fullRecord = end == start;
  int from = previousWord, to = 0;
  if (fullRecord && (previousWord == start || previousWord == axis)) {
    arc.full = true;
    to = from;
  } else if (previousWord == start) {
    to = end;
  } else if (previousWord == end) {
    to = start;
    arc.reversed = true;
  } else if (previousWord == axis) {
    // A record with two different ends, entered at its axis point instead, gives the whole turn
    // back to that point.
    arc.full = true;
    from = to = axis;
  } else {
    return false;
  }
  if (!arc.full) {
    Arc_Angle_Of_Points(r, start, centre, end, arc.sweep);
    if (arc.reversed) arc.sweep = -arc.sweep;
  }
  int status = 0;
  Set_Circle_Plane(r, status);
  Get_Point_In_Circle_Plane(centre, arc.c[0], arc.c[1], arc.c[2]);
  Get_Point_In_Circle_Plane(from, arc.q[0], arc.q[1], arc.q[2]);
  Get_Point_In_Circle_Plane(to, arc.p[0], arc.p[1], arc.p[2]);
  Get_Point_In_Circle_Plane(axis, arc.a[0], arc.a[1], arc.a[2]);
  // The turn measured in the circle's plane settles the sign: a sweep of 90 degrees against a turn
  // of 270, normalised to -90, lies pi apart and becomes -90. Ends that coincide in the plane have
  // no turn to compare.
  if (!arc.full && (arc.q[0] != arc.p[0] || arc.q[1] != arc.p[1])) {
    double turn = 0.0;
    Sweep_Angle(arc.q[0], arc.q[1], arc.p[0], arc.p[1], arc.c[0], arc.c[1], turn);
    // A plane seen from below turns the other way round.
    if (std::abs(normalised(turn) - normalised(arc.sweep)) > 1.0) arc.sweep = -arc.sweep;
  }
  arc.ratio = ratio;
  arc.storedCount = stored;
  arc.toWorld = Apply_Transform_2;
  endWord = to;
  return true;
}

// The arc from q to p (world) whose bulge the marker gives, in the plane's
// frame.
void markerPiece(int marker, const double* q, const double* p, Arc_Piece& arc) {
  // Markers below kMarkerBase carry a negative bulge: 369999000 gives -1000, 370001000 gives 1000.
  int k = marker - kMarkerBase;
  copy3(q, arc.q);
  copy3(p, arc.p);
  Apply_Transform_3(arc.q[0], arc.q[1], arc.q[2]);
  Apply_Transform_3(arc.p[0], arc.p[1], arc.p[2]);
  // The plane's frame may look at the world from below. Comparing the transformed up point with
  // the transformed origin takes any shift out of the test, and the bulge changes sign when up
  // points down.
  double up[3] = {0, 0, 1}, origin[3] = {0, 0, 0};
  Apply_Transform_3(up[0], up[1], up[2]);
  Apply_Transform_3(origin[0], origin[1], origin[2]);
  if (up[2] < origin[2]) k = -k;
  Arc_Centre_From_Bulge(arc.q[0], arc.q[1], arc.q[2], arc.p[0], arc.p[1], arc.p[2], arc.c[0],
                        arc.c[1], arc.c[2], k);
  arc.ratio = 1.0;
  Sweep_Angle(arc.q[0], arc.q[1], arc.p[0], arc.p[1], arc.c[0], arc.c[1], arc.sweep);
  // A negative bulge runs clockwise through the rest of the turn: a measured 270 degrees becomes
  // -90.
  if (k < 0) arc.sweep = -(kTwoPi - arc.sweep);
  copy3(arc.q, arc.a);
  arc.storedCount = 0;
  arc.toWorld = Apply_Transform_4;
}

double eccentricAngle(const Arc_Piece& arc, const double* v) {
  double t = 0.0;
  Ellipse_Parameter_Angle(arc.a[0], arc.a[1], v[0], v[1], arc.c[0], arc.c[1], arc.ratio, t);
  return t;
}

// Generates the chords of the arc into the sink; false when it refused.
bool generate(Arc_Piece& arc, double chord, const double* endWorld, yv::Outline_Sink& sink) {
  // Within kRatioOne of 1 the arc counts as round and its start point becomes the axis point, so
  // the angle starts at 0 and a is the start radius. An ellipse keeps its axis and starts at the
  // eccentric angle of q.
  const bool ellipse = std::abs(arc.ratio - 1.0) > kRatioOne;
  double t0 = 0.0;
  if (ellipse)
    t0 = eccentricAngle(arc, arc.q);
  else
    copy3(arc.q, arc.a);
  double a = 0.0, phi = 0.0;
  Length_And_Angle_2D(arc.c[0], arc.c[1], arc.a[0], arc.a[1], a, phi);
  double sinPhi = 0.0, cosPhi = 1.0;
  int straight = 0;
  Sin_Cos_Snapped(phi, sinPhi, cosPhi, straight);
  double b = a * arc.ratio;
  double r1 = a;
  if (arc.full) {
    arc.sweep = kTwoPi;
  } else if (arc.ratio != 1.0) {
    arc.sweep = eccentricAngle(arc, arc.p) - t0;
    // The two eccentric angles may lie either side of zero, so a whole turn is added or taken to
    // make the sign follow the direction. Forwards from 300 to 30 degrees, -270 becomes 90.
    if (arc.reversed && arc.sweep > 0.0) arc.sweep -= kTwoPi;
    if (!arc.reversed && arc.sweep < 0.0) arc.sweep += kTwoPi;
  } else {
    r1 = Distance_2D(arc.c[0], arc.c[1], arc.p[0], arc.p[1]);
    // Rounded to whole degrees, so 89.7 counts as a quarter. With radius 10 at the start and 6 at
    // the end the points follow 10 cos t and 6 sin t, and r1 set back to a leaves no growth.
    const long quarter = std::lround(std::abs(arc.sweep) * kDegrees);
    if (quarter == 90 || quarter == 270) {
      // Between two radii a quarter turn is a quarter of an ellipse.
      b = r1;
      r1 = a;
    }
  }
  const int n = Arc_Piece_Chords(arc.sweep, a, arc.full, arc.storedCount, chord);
  // When neither switch forces it, a difference in radius up to a thousandth of the larger one is
  // ignored: 100 against 100.05 is drawn with radius 100, and the end point set below takes up the
  // rest.
  const bool grows = Session_Flags.exactArcs != 0 || Draw_Switches.entityVisible == 0 ||
                     std::abs(r1 - a) > kSpiralShare * std::max(a, b);
  const double growth = grows ? (r1 - a) / n : 0.0;
  const double d = arc.sweep / n;
  const double cd = std::cos(d), sd = std::sin(d);
  double c = std::cos(t0), s = std::sin(t0);
  double ra = a, rb = b;
  // Starts at 1 because the outline already stands on q. Each step turns cosine and sine by d
  // through the addition formulas, so c1 must wait until s has used the old c.
  for (int i = 1; i <= n; ++i) {
    const double c1 = c * cd - s * sd;
    s = s * cd + c * sd;
    c = c1;
    ra += growth;
    rb += growth;
    double w[3];
    // The last point is the given end itself, so rounding in the steps leaves no gap before the
    // next piece.
    if (i == n && endWorld != nullptr) {
      copy3(endWorld, w);
    } else {
      double x = c * ra, y = s * rb;
      if (straight == 0) {
        const double tx = x * cosPhi - y * sinPhi;
        y = x * sinPhi + y * cosPhi;
        x = tx;
      }
      w[0] = arc.c[0] + x;
      w[1] = arc.c[1] + y;
      w[2] = arc.c[2];
      arc.toWorld(w[0], w[1], w[2]);
    }
    if (!sink.add(w)) return false;
  }
  return true;
}

}  // namespace

int Arc_Piece_Chords(double sweep, double a, bool full, int storedCount, double chord) {
  const int limit = full ? kFullCircleLimit : kArcLimit;
  const Drawing_Scale_Common_Record& d = Drawing_Scale_Common;
  int n = 0;
  // A stored count is taken only below the limit: a full circle with 24 keeps 24, one with 25 goes
  // to the rule, and one with 8 is raised to 12 at the end.
  if (storedCount != 0 && storedCount < limit) {
    n = storedCount;
  } else {
    // l is the chord length aimed at, so halving it about doubles the count. Model output sets l
    // afresh, and the halving does not reach it.
    double l = d.sizeFactor * std::min(d.baseScale, d.drawingScale) / d.displayFactor;
    if (d.fastDraw != 0 || Print_View_Common.printerOutput != 0) l *= 0.5;
    if (Model_Output_State.active != 0) l = d.sizeFactor * d.baseScale / d.displayFactor;
    const double span = std::abs(sweep);
    // The cap keeps the conversion to int in range and also serves when l is zero or negative.
    const double length = l > 0.0 ? std::min(span * a / l, 1e6) : 1e6;
    n = static_cast<int>(length) + 1;
    const int degrees = static_cast<int>(span * kDegrees);
    // The fixed count replaces the one from the length: 90.5 degrees with 32 segments per turn
    // gives 8. Otherwise the count is held to one chord per 4 degrees, though short arcs may still
    // reach 12.
    if (chord >= kFixedCountLow && chord <= kFixedCountHigh)
      n = static_cast<int>(degrees / 360.0 * Compound_Kind_Pending.segmentCount + 0.5);
    else
      n = std::min(n, std::max(kFullCircleFewest, degrees / 4));
  }
  // Raises stored and fixed counts too, and keeps n above 0, since generate divides by it.
  n = std::max(n, full ? kFullCircleFewest : kArcFewest);
  if (Display_State.recording != 0 && std::abs(sweep) > kRecordingFullSweep)
    n = std::max(n, kRecordingFewest);
  return n;
}

namespace yv {

bool addArcPiece(int previousWord, int& endWord, double chord, int reference, const double* q,
                 double* p, Outline_Sink& sink) {
  Arc_Piece arc;
  if (reference >= kMarkerFrom) {
    markerPiece(reference, q, p, arc);
    return generate(arc, chord, p, sink);
  }
  if (!circlePiece(reference, previousWord, endWord, arc)) return true;
  double end[3];
  worldPoint(endWord, end);
  // Set before the chords are made, so the caller gets the circle's end even after a refusal.
  copy3(end, p);
  return generate(arc, chord, end, sink);
}

}  // namespace yv

void Add_Arc_Piece(int target, int n, int& count, int previousWord, int& endWord, double chord,
                   int reference, double qx, double qy, double qz, double& px, double& py,
                   double& pz, int& status) {
  status = 0;
  const double q[3] = {qx, qy, qz};
  double p[3] = {px, py, pz};
  // Handed on before a keeper exists here, since Add_Curve_Piece keeps plane n's extents itself;
  // an outer keeper would store its older box over the result.
  if (reference < 0) {
    Add_Curve_Piece(target, n, count, -reference, qx, qy, qz, px, py, pz, status);
    return;
  }
  yv::Plane_Extents_Keeper extents(n);
  yv::Outline_Sink sink(target, count, extents.block());
  if (!yv::addArcPiece(previousWord, endWord, chord, reference, q, p, sink)) status = 1;
  px = p[0], py = p[1], pz = p[2];
}
