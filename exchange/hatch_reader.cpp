// HATCH: its boundary paths into the boundary table, its pattern mapped
// through dxf.ini, its angle and the spacing of its pattern lines. The
// boundary-plane converter then takes the loops one at a time.
#include "exchange/hatch_reader.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/engine_reset.h"
#include "display/curve_words.h"
#include "exchange/dxf_point_store.h"
#include "exchange/hatch_patterns.h"
#include "exchange/import_item_state.h"
#include "exchange/import_readers.h"
#include "exchange/import_text_state.h"
#include "exchange/reader_frame.h"

YV_ENGINE_RECORD(Rdwg_Hatch_Reader_Record, Rdwg_Hatch_Reader);

namespace {

constexpr int kSkipped = 2;
constexpr int kSkipBit = 32;  // with two edges: a path the kit marks as not kept
constexpr int kSkipEdges = 2;
constexpr int kPointReach = 100;
constexpr double kSamePoint = 1e-10;
constexpr double kStraightBulge = 0.01;
constexpr int kGrowBy = 50, kLeastFree = 4, kExtraRoom = 10;
constexpr double kRadiansPerDegree = 1.0 / yv::text_state::kDegreesPerRadian;
constexpr double kHalfTurn = 180.0;

void addEntry(Rdwg_Hatch_Row& row, int word) {
  // Room grows in steps, not by one entry at a time.
  if (row.edges.capacity() - row.edges.size() < kLeastFree)
    row.edges.reserve(row.edges.capacity() + kGrowBy);
  Rdwg_Hatch_Edge e;
  e.start = word;
  e.kind = yv::hatch_edge::kPolylineVertex;
  row.edges.push_back(e);
}

int bulgeWord(double bulge) {
  int word = 0;
  Bulge_Code(1, bulge, word);
  return word;
}

// One path into the row; false when the path gives up its row.
bool takePath(const adHatchPath& path, Rdwg_Hatch_Row& row, int solid) {
  Rdwg_Hatch.loopStartPoint = 0;
  row.flags = path.flags;
  // A text box has no place in a pattern hatch: left out, the other paths
  // stay.
  if ((path.flags & yv::hatch_path::kTextBox) && !solid) return false;
  if (path.flags & yv::hatch_path::kPolyline) {
    rdwg_hatch_polyline_path(path, row);
  } else if (path.edges.size() == kSkipEdges && (path.flags & kSkipBit)) {
    rdwg_hatch_skip_edges(path);
    return false;
  } else if (!path.edges.empty()) {
    rdwg_hatch_edges(path, row);
  }
  return !row.edges.empty();
}

// The cut of a pattern name at its first comma; a solid hatch is "SOLID".
std::string patternName(const adHatchRun& run) {
  if (run.solid) return "SOLID";
  return run.pattern.substr(0, run.pattern.find(','));
}

}  // namespace

double rdwg_hatch_half_turn(double degrees) {
  if (!std::isfinite(degrees)) return 0;
  double a = std::fmod(degrees, kHalfTurn);
  if (a < 0) a += kHalfTurn;
  return a >= kHalfTurn ? 0 : a;
}

void rdwg_hatch_extend(Rdwg_Hatch_Row& row, double x, double y, double reach) {
  row.extents[0] = std::fmin(row.extents[0], x - reach);
  row.extents[1] = std::fmin(row.extents[1], y - reach);
  row.extents[2] = std::fmax(row.extents[2], x + reach);
  row.extents[3] = std::fmax(row.extents[3], y + reach);
}

int rdwg_hatch_store_point(double x, double y, Rdwg_Hatch_Row& row) {
  Rdwg_Hatch_State_Record& h = Rdwg_Hatch;
  const double* base = Rdwg_Current_Item.base;
  double p[3] = {x - base[0], y - base[1], Rdwg_Hatch_Reader.elevation};
  yv::frame::toWorld(p);
  rdwg_hatch_extend(row, p[0], p[1], 0);
  if (h.loopStartPoint != 0 && std::fabs(p[0] - h.loopStart[0]) <= kSamePoint &&
      std::fabs(p[1] - h.loopStart[1]) <= kSamePoint)
    return h.loopStartPoint;
  int number = 0, status = 0;
  Dxf_Store_Points(p, &number, 1, status, kPointReach);
  if (status != 0) return 0;
  if (h.loopStartPoint == 0) {
    h.loopStartPoint = number;
    h.loopStart[0] = p[0];
    h.loopStart[1] = p[1];
  }
  return number;
}

void rdwg_hatch_polyline_path(const adHatchPath& path, Rdwg_Hatch_Row& row) {
  const std::vector<adHatchVertex>& v = path.vertices;
  row.edges.reserve(v.size() + kExtraRoom);
  const bool bulges = path.hasbulge != 0;
  int first = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const int n = rdwg_hatch_store_point(v[i].x, v[i].y, row);
    if (i == 0) first = n;
    // The segment that ends here bends with the previous vertex's bulge.
    const double bulge = i > 0 && bulges ? v[i - 1].bulge : 0;
    if (std::fabs(bulge) > kStraightBulge) {
      addEntry(row, -n);
      addEntry(row, bulgeWord(bulge));
    } else {
      addEntry(row, n);
    }
  }
  const double closing = bulges && !v.empty() ? v.back().bulge : 0;
  if (std::fabs(closing) > kStraightBulge) {
    addEntry(row, -first);
    addEntry(row, bulgeWord(closing));
  }
}

int rdwg_hatch_paths(const adHatchRun& run) {
  Rdwg_Hatch_State_Record& h = Rdwg_Hatch;
  h.rows.clear();
  h.rows.reserve(run.paths.size());
  for (const adHatchPath& path : run.paths) {
    Rdwg_Hatch_Row row;
    if (takePath(path, row, run.solid)) h.rows.push_back(std::move(row));
  }
  return static_cast<int>(h.rows.size());
}

void rdwg_hatch_pattern_lines(const adHatchRun& run) {
  Rdwg_Hatch_State_Record& h = Rdwg_Hatch;
  // The offsets' spread in x and in y, measured from the origin.
  double lo[2] = {0, 0}, hi[2] = {0, 0};
  h.spacing = 0;
  for (std::size_t i = 0; i < run.lines.size(); ++i) {
    const adHatchPatternLine& l = run.lines[i];
    lo[0] = std::fmin(lo[0], l.offset.x);
    hi[0] = std::fmax(hi[0], l.offset.x);
    lo[1] = std::fmin(lo[1], l.offset.y);
    hi[1] = std::fmax(hi[1], l.offset.y);
    if (i == 0) {
      // The offset's distance across the line through the base point.
      const double a = l.angle * kRadiansPerDegree;
      h.spacing = std::fabs(-std::sin(a) * l.offset.x + std::cos(a) * l.offset.y);
    }
  }
  h.offsetRange = std::fmax(hi[0] - lo[0], hi[1] - lo[1]);
  if (!std::isfinite(h.spacing)) h.spacing = 0;
  if (!std::isfinite(h.offsetRange)) h.offsetRange = 0;
}

int rdwg_hatch_seed_points(const adHatchRun& run) {
  Rdwg_Hatch_Reader.seeds = static_cast<int>(run.seeds.size());
  return Rdwg_Hatch_Reader.seeds;
}

int rdwg_read_hatch(int&) {
  Rdwg_Hatch = {};
  Rdwg_Hatch_Reader = {};
  int paper = 0;
  if (!yv::frame::start(paper)) return kSkipped;
  adHatchRun run;
  if (!yv::frame::takeRun(pl::adHatchGet, run)) return kSkipped;
  Rdwg_Hatch_State_Record& h = Rdwg_Hatch;
  yv::frame::extrusionAngles();
  if (Rdwg_Entity_Words.extrusion)
    for (int i = 0; i < 3; ++i) h.reals[i] = Rdwg_Entity_Words.angles[i];
  Rdwg_Hatch_Reader.elevation = run.elevation - Rdwg_Current_Item.base[2];
  yv::frame::end(paper);
  if (run.paths.empty()) return kSkipped;
  h.solidFill = run.solid ? 1 : 0;
  if (rdwg_hatch_paths(run) == 0) return kSkipped;
  h.angle = rdwg_hatch_half_turn(run.patternangle);
  rdwg_hatch_pattern_lines(run);
  rdwg_hatch_seed_points(run);
  rdwg_check_own_data();
  return rdwg_map_hatch_pattern(patternName(run));
}
