// The HATCH writers: boundary paths laid out as the HATCH entity's groups
// (polyline paths: type 2, no bulges, closed, the vertices; edge paths:
// type 0, the edges; no source objects), then the pattern, the style and
// one seed point.
#include <cmath>
#include <numbers>

#include "base/engine_reset.h"
#include "base/tracing.h"
#include "exchange/hatch_writers.h"
#include "exchange/export_setup.h"
#include "exchange/export_writer_state.h"
#include "exchange/export_writer_support.h"

// Gathers the boundary paths of one hatch as group values in Hatch_Writer and writes them as a
// single entity at the end. The begin call prepares the entity header and keeps a copy. Paths then
// arrive either whole, as a polyline, or piecewise, as an edge path that is opened, given line and
// arc edges, and closed. The end call restores the header, puts the counts and the pattern around
// the collected paths and appends the record. Every call after begin does nothing unless a hatch
// is open.
YV_ENGINE_RECORD(Hatch_Writer_Record, Hatch_Writer);

namespace {

using namespace yv::writers;

constexpr int kHatchCode = 3998;
constexpr int kPolylinePath = 2, kEdgePath = 0;
constexpr int kLineEdge = 1, kArcEdge = 2;
constexpr double kSamePoint = 1e-10;
// ANSI31: lines at 45 degrees, 1/8 unit apart at scale 1.
constexpr double kPatternAngle = 45.0;
// The step from one pattern line to the next, at right angles to the 45 degree lines: 0.125 times
// (-sin 45, cos 45) gives about (-0.0884, 0.0884). It must change together with kPatternAngle.
constexpr double kPatternOffset[2] = {-0.08838834764831845, 0.0883883476483185};

adGroup text(int code, const char* v) { return adGroup{code, v, 0, 0}; }
adGroup real(int code, double v) { return adGroup{code, "", v, 0}; }
adGroup integer(int code, std::int64_t v) { return adGroup{code, "", static_cast<double>(v), v}; }

std::vector<adGroup>& paths() { return Hatch_Writer.paths; }

// The Y code lies 10 above the X code: 10 goes with 20, and 11 with 21.
void point2(int code, double x, double y) {
  paths().push_back(real(code, x));
  paths().push_back(real(code + 10, y));
}

bool layerWritten(int layer) {
  const auto& t = Export_Layer_Table;
  return layer >= t.lowest && layer <= t.highest && layer >= 0 &&
         layer < static_cast<int>(t.row.size());
}

// Degrees in [0, 360) of the direction from c to p.
double directionDegrees(const Export_Point& c, const Export_Point& p) {
  double a = std::atan2(p[1] - c[1], p[0] - c[0]) * 180.0 / std::numbers::pi;
  if (a < 0.0) a += 360.0;
  // Adding 360 to a tiny negative angle, such as -1e-20, rounds to exactly 360, so this brings it
  // back to 0 and keeps the range half open.
  return a >= 360.0 ? a - 360.0 : a;
}

// The groups of the pattern, the style and the seed point behind the paths.
void patternAndSeed(std::vector<adGroup>& g) {
  g.push_back(integer(75, 0));
  g.push_back(integer(76, Hatch_Writer.solid ? 0 : 1));
  // A solid fill carries no angle, scale or line definition. A patterned one has a single
  // definition line (78) without dashes (79), so its lines run unbroken.
  if (!Hatch_Writer.solid) {
    g.push_back(real(52, 0.0));
    g.push_back(real(41, 1.0));
    g.push_back(integer(77, 0));
    g.push_back(integer(78, 1));
    g.push_back(real(53, kPatternAngle));
    g.push_back(real(43, 0.0));
    g.push_back(real(44, 0.0));
    g.push_back(real(45, kPatternOffset[0]));
    g.push_back(real(46, kPatternOffset[1]));
    g.push_back(integer(79, 0));
  }
  // The count of seed points, which must match the number of 10/20 pairs that follow.
  g.push_back(integer(98, 1));
  g.push_back(real(10, 0.0));
  g.push_back(real(20, 0.0));
}

}  // namespace

void wdwg_hatch_begin(int colour, int layer, int slot, int /*paper*/, int solid) {
  if (!spaceSlot(slot)) layer = Export_Writer_State.currentLayer;
  if (!layerWritten(layer)) {
    ctracePrintf("(hatch)OUT OF RANGE (should not happen) lay_index==%d\n", layer);
    layer = Export_Writer_State.currentLayer;
  }
  const int kind = Dwg_Work_Buffers.drawing ? adTypeHatch(Dwg_Work_Buffers.drawing) : -1;
  wdwg_entity_header(kind, layer, colour, -1, slot);
  // Starting from a fresh record throws away the paths and counts of a hatch that was begun but
  // never ended.
  Hatch_Writer = Hatch_Writer_Record{};
  // Kept because the work buffer is shared: any entity header prepared before the hatch ends would
  // overwrite it.
  Hatch_Writer.header = Dwg_Work_Buffers.header;
  Hatch_Writer.solid = solid == 1 ? 1 : 0;
  Hatch_Writer.open = 1;
}

void wdwg_hatch_polyline_path(int count, const double* points) {
  Hatch_Writer_Record& h = Hatch_Writer;
  if (!h.open || !points || count < 1) return;
  // An edge path still open is finished first, or this path's groups would land among its edges.
  if (h.edgePathOpen) wdwg_hatch_path_end();
  const double* first = points;
  const double* last = points + 2 * (count - 1);
  // The path is flagged as closed (73), so a last point that repeats the first is dropped. A
  // square given as five points is written with 93 = 4.
  if (count > 1 && std::abs(first[0] - last[0]) < kSamePoint &&
      std::abs(first[1] - last[1]) < kSamePoint)
    --count;
  // Checked after the repeated point is gone: three points whose last equals the first leave two,
  // which bound no area, and nothing is written.
  if (count < 3) return;
  paths().push_back(integer(92, kPolylinePath));
  paths().push_back(integer(72, 0));
  paths().push_back(integer(73, 1));
  paths().push_back(integer(93, count));
  for (int i = 0; i < count; ++i) point2(10, points[2 * i], points[2 * i + 1]);
  paths().push_back(integer(97, 0));
  ++h.pathCount;
  ++h.polylinePaths;
}

void wdwg_hatch_edge_path(int edges) {
  Hatch_Writer_Record& h = Hatch_Writer;
  if (!h.open) return;
  if (h.edgePathOpen) wdwg_hatch_path_end();
  // Positions are kept as indexes, not pointers, since later push_backs may move the vector's
  // storage.
  h.edgePathAt = paths().size();
  paths().push_back(integer(92, kEdgePath));
  h.edgeCountAt = paths().size();
  // The caller's count only holds the place; closing the path overwrites it with the number of
  // edges really written.
  paths().push_back(integer(93, edges));
  h.edges = 0;
  h.edgePathOpen = 1;
}

void wdwg_hatch_line_edge(const Export_Point& start, const Export_Point& end) {
  Hatch_Writer_Record& h = Hatch_Writer;
  if (!h.open || !h.edgePathOpen) return;
  paths().push_back(integer(72, kLineEdge));
  point2(10, start[0], start[1]);
  point2(11, end[0], end[1]);
  ++h.edges;
}

void wdwg_hatch_arc_edge(const Export_Point& start, const Export_Point& end,
                         const Export_Point& centre, int ccw) {
  Hatch_Writer_Record& h = Hatch_Writer;
  if (!h.open || !h.edgePathOpen) return;
  // The radius comes from the start point alone; the end point gives only a direction.
  const double radius = std::hypot(start[0] - centre[0], start[1] - centre[1]);
  double a1 = directionDegrees(centre, start), a2 = directionDegrees(centre, end);
  // Equal start and end points mean a full circle. Their directions would both be the same angle
  // and describe an arc of no length, so 0 to 360 is written instead, counterclockwise.
  const bool whole =
      std::abs(start[0] - end[0]) < kSamePoint && std::abs(start[1] - end[1]) < kSamePoint;
  if (whole) {
    a1 = 0.0, a2 = 360.0, ccw = 1;
  } else if (ccw == 0) {
    // A clockwise edge holds its angles measured clockwise, as 360 less
    // the direction: the angles themselves would name the mirrored arc.
    a1 = 360.0 - a1, a2 = 360.0 - a2;
  }
  paths().push_back(integer(72, kArcEdge));
  point2(10, centre[0], centre[1]);
  paths().push_back(real(40, radius));
  // A clockwise edge from direction 90 to direction 0 arrives here as 270 and 360.
  paths().push_back(real(50, a1));
  paths().push_back(real(51, a2));
  paths().push_back(integer(73, ccw != 0 ? 1 : 0));
  ++h.edges;
}

void wdwg_hatch_path_end() {
  Hatch_Writer_Record& h = Hatch_Writer;
  if (!h.open || !h.edgePathOpen) return;
  h.edgePathOpen = 0;
  if (h.edges < 1) {
    // A path without edges is cut off again from its first group, so neither its type nor its
    // count stays behind, and pathCount is not raised.
    paths().resize(h.edgePathAt);
    return;
  }
  paths()[h.edgeCountAt] = integer(93, h.edges);
  paths().push_back(integer(97, 0));
  ++h.pathCount;
}

void wdwg_hatch_end(int /*count*/, int slot) {
  Hatch_Writer_Record& h = Hatch_Writer;
  if (!h.open) return;
  if (h.edgePathOpen) wdwg_hatch_path_end();
  // Cleared before the early return below, so a second end call cannot append the hatch again.
  h.open = 0;
  if (h.pathCount < 1) {
    // Nothing to append: the extended data meant for the hatch must not
    // go to the next entity.
    Pending_Xdata.count = 0;
    return;
  }
  // Puts back the header made at the beginning, with the handle, layer and colour chosen then.
  Dwg_Work_Buffers.header = h.header;
  adEntityRecord& r = Dwg_Work_Buffers.record;
  r = adEntityRecord{};
  std::vector<adGroup>& g = r.groups;
  // Room for the paths plus the fixed groups: 4 before them and at most 15 after.
  g.reserve(h.paths.size() + 24);
  g.push_back(text(2, h.solid ? "SOLID" : "ANSI31"));
  g.push_back(integer(70, h.solid));
  g.push_back(integer(71, 0));
  // The number of paths must stand before the paths themselves but is known only now, which is why
  // they are collected apart and copied in.
  g.push_back(integer(91, h.pathCount));
  g.insert(g.end(), h.paths.begin(), h.paths.end());
  patternAndSeed(g);
  h.paths.clear();
  append(slot, kHatchCode);
}
