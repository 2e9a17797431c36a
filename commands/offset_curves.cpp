// Edit > Offset > Curve: new curves beside a picked one, at a distance to
// the left of its direction of travel (to the right for a negative one), on
// both sides, or at the offsets of the multi-line definition with their own
// attributes. Each vertex of the new curve is mitred against its
// neighbours.
#include <cmath>
#include <vector>

#include "commands/construction_tools.h"
#include "database/multi_line_definition.h"
#include "console/prompt_line.h"
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/entity_picking.h"
#include "database/extents.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/layers.h"
#include "database/multi_line_segments.h"
#include "database/numbering.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "display/curve_draw_state.h"
#include "display/curve_points.h"
#include "display/entity_drawing.h"
#include "display/view_transforms.h"
#include "geometry/drawing_scale.h"
#include "geometry/plane_geometry.h"
#include "graphics/attribute_words.h"
#include "graphics/kernel_aliases.h"
#include "graphics/pen_state.h"

using namespace yv::offset;

namespace {

constexpr int kEnded = 3, kPointCountMessage = 648;
constexpr int kOpenControlled = 0, kClosed = 1, kPolyline = 6, kPolylineWithArcs = 7;
constexpr double kPointTolerance = -0.01;
// The smallest half angle a mitre is taken at: a vertex where the curve turns
// back on itself would otherwise have none (its mitre is then at most 1000
// times the distance).
constexpr double kSmallestHalfAngle = 0.001;

struct Row {
  double x = 0, y = 0, z = 0;
};

// Rows 1 .. count of the expanded curve; for a polyline the positions it
// runs through, markers and arc centres left out.
std::vector<Row> curveRows(int count, int kind) {
  std::vector<Row> rows;
  const bool polyline = kind == kPolyline || kind == kPolylineWithArcs;
  bool centreNext = false;
  for (int r = 1; r <= count; ++r) {
    const double* p = Curve_Point_Coords.row(r);
    if (polyline && yv::curve_rows::isMarker(p[0])) {
      centreNext = yv::curve_rows::isArcMarker(p[0]);
      continue;
    }
    if (centreNext) {
      centreNext = false;
      continue;
    }
    rows.push_back({p[0], p[1], p[2]});
  }
  return rows;
}

double mitre(double a, const Row& before, const Row& at, const Row& after) {
  double sweep = 0;
  Sweep_Angle(after.x, after.y, before.x, before.y, at.x, at.y, sweep);
  const double phi = sweep / 2;
  const double sine = std::max(std::sin(phi), std::sin(kSmallestHalfAngle));
  return a * std::cos(phi) / sine;
}

// The new position of row k: moved a across the direction (s, c) and e
// along it.
Row moved(const Row& p, double a, double e, double s, double c) {
  return {p.x + e * c - a * s, p.y + a * c + e * s, p.z};
}

void direction(const Row& from, const Row& to, double& s, double& c) {
  double length = 0;
  Unit_Direction_2D(from.x, from.y, to.x, to.y, s, c, length);
}

}  // namespace

void Offset_Curve(int curve, int n, int kind, double a) {
  if (n <= 2) return;
  Show_Message_Int(kPointCountMessage, n);
  std::vector<Row> p = curveRows(n, kind);
  const int m = static_cast<int>(p.size());
  if (m < 2) return;
  int low = 1, high = m;  // 1-based, into p
  if (kind == kClosed) {
    low = 2;
    high = m - 2;
  }
  const bool polyline = kind == kPolyline || kind == kPolylineWithArcs;
  const double tolerance = Drawing_Scale_Common.coincidenceTolerance;
  const bool closed = polyline && std::hypot(p[0].x - p[m - 1].x, p[0].y - p[m - 1].y) < tolerance;
  const bool open = kind != kClosed && !closed;
  if (high < low) return;
  int failed = 0, target = 0;
  New_Curve_Numbers(1, failed, target);
  if (failed != 0 || target <= 0) return;
  Load_Curve(curve);
  Curve_Record r = Current.curve.rec;
  r.resetExtents(yv::curve::kExtents);
  yv::Extents_Block extents = r.extents(yv::curve::kExtents);
  auto at = [&](int k) -> const Row& { return p[static_cast<std::size_t>(k - 1)]; };
  std::vector<int> words;
  int firstOffset = 0;
  Row shiftOfFirst;  // the open controlled curve's second point moves as its first
  for (int k = low; k <= high; ++k) {
    int point = 0;
    if (closed && k == high && firstOffset != 0) {
      point = firstOffset;
    } else {
      const bool last = k == high;
      double s = 0, c = 0;
      if (last && open)
        direction(at(k - 1), at(k), s, c);
      else
        direction(at(k), at(k + 1 <= m ? k + 1 : 2), s, c);
      double e = 0;
      const bool plain = open && (k == low || (last && kind != kClosed) ||
                                  (kind == kOpenControlled && k == high - 1));
      if (!plain) {
        const Row& before = closed && k == low ? at(m - 1) : at(k - 1);
        e = mitre(a, before, at(k), at(k + 1));
      }
      Row q = moved(at(k), a, e, s, c);
      if (kind == kOpenControlled && k == low + 1 && high > low + 1) {
        q = {at(k).x + shiftOfFirst.x, at(k).y + shiftOfFirst.y, at(k).z};
      }
      if (k == low) shiftOfFirst = {q.x - at(k).x, q.y - at(k).y, 0};
      Apply_Transform_10(q.x, q.y, q.z);
      Store_Point(q.x, q.y, q.z, point, kPointTolerance);
      Extend_Extents_3D(extents.v, q.x, q.y, q.z);
      if (k == low) firstOffset = point;
    }
    words.push_back(point);
  }
  r.setExtents(yv::curve::kExtents, extents);
  int styleWord = 0, layerWord = 0;
  Current_Attribute_Word(styleWord, layerWord);
  Set_Style_Code_Field(layerWord, Current_Layer());
  r.w[yv::curve::kStyle] = styleWord;
  r.w[yv::curve::kLayer] = layerWord;
  Current.curve.rec = r;
  Put_Curve(target);
  Store_Curve_Words(target, words.data(), static_cast<int>(words.size()));
  Load_Curve(target);
  Put_Curve_J(target, 0);
  Redraw_Curve(target, 0);
}

void Offset_Curve_Copies(int multi, int curve, int both, double d, int /*askSide*/,
                         int sideAnswer) {
  Journal_Step(0);
  double a = 0;
  for (const auto& e : yv::multi_line::offsetSteps(multi, both, d)) {
    // The curve's own points, not the rows saved for its drawing.
    int count = 0, kind = 0;
    Get_Curve_Points(-curve, count, kind);
    Restore_Attributes();
    if (e.line > 0) {
      yv::multi_line::applyLineAttributes(e.line);
      a += sideAnswer == 1 ? e.distance : -e.distance;
    } else {
      a += e.distance;
    }
    Offset_Curve(curve, count, kind, a);
  }
  Reset_Transforms();
}

void Offset_Curve_Command(int sub) {
  Offset_Options_Record& o = Offset_Options;
  int both = 0, multi = 0, cancel = 0;
  Ask_Offset_Options(sub, o.curveSide, o.curveSide, o.curveDistance, both, multi, kCurveSide,
                     kCurveLabel, cancel);
  if (cancel != 0) return;
  for (;;) {
    int curve = 0, status = 0;
    Pick_Curve_Echo(curve, status);
    if (status >= kEnded || curve <= 0) return;
    Offset_Curve_Copies(multi, curve, both, o.curveDistance, 1, o.curveSide);
  }
}
