// The run of a HATCH, read from the record's groups in file order. The
// groups say where each part ends: a 92 opens a path, a 72 opens an edge
// of an edge path, a 97 ends a path, a 75 ends the paths, a 53 opens a
// pattern line and a 98 starts the seed points. Declared counts are kept
// beside what the groups hold and never decide how far to read.
#include "platform/dwgkit/hatch_runs.h"

#include <cstddef>

namespace pl {

namespace {

enum class Phase { Head, Paths, Pattern, Seeds, Done };

struct Reader {
  adHatchRun& run;
  const std::vector<adGroup>& groups;
  std::size_t at = 0;
  Phase phase = Phase::Head;
  // The edges of the path in hand ended at an edge of unknown type.
  bool edgesEnded = false;
  // Fit data of the spline edge in hand (its groups are passed over).
  bool inFitData = false;

  int integer(const adGroup& g) const { return static_cast<int>(g.integer); }
  adHatchPath* path() { return run.paths.empty() ? nullptr : &run.paths.back(); }
  adHatchEdge* edge() {
    adHatchPath* p = path();
    return p && !p->edges.empty() ? &p->edges.back() : nullptr;
  }
  int nextCode() const { return at + 1 < groups.size() ? groups[at + 1].code : -1; }

  void head(const adGroup& g);
  void paths(const adGroup& g);
  void vertexGroup(adHatchPath& p, const adGroup& g);
  void edgeGroup(adHatchPath& p, const adGroup& g);
  void splineGroup(adHatchEdge& e, const adGroup& g);
  void pattern(const adGroup& g);
  void seeds(const adGroup& g);
  void patternTail(const adGroup& g);
};

// Groups before the first path: elevation point, name, fill and path count.
void Reader::head(const adGroup& g) {
  switch (g.code) {
    case 30: run.elevation = g.real; break;
    case 2: run.pattern = g.text; break;
    case 70: run.solid = integer(g); break;
    case 71: run.associative = integer(g); break;
    case 91:
      run.declaredpaths = static_cast<std::int32_t>(g.integer);
      phase = Phase::Paths;
      break;
    default: break;
  }
}

void Reader::vertexGroup(adHatchPath& p, const adGroup& g) {
  switch (g.code) {
    case 72: p.hasbulge = integer(g); return;
    case 73: p.closed = integer(g); return;
    case 93: p.declaredcount = static_cast<std::int32_t>(g.integer); return;
    case 10: p.vertices.push_back(adHatchVertex{g.real, 0, 0}); return;
    default: break;
  }
  if (p.vertices.empty()) return;
  if (g.code == 20) p.vertices.back().y = g.real;
  if (g.code == 42) p.vertices.back().bulge = g.real;
}

void Reader::splineGroup(adHatchEdge& e, const adGroup& g) {
  if (inFitData) return;  // 11/21, 12/22, 13/23 of the fit data
  switch (g.code) {
    case 94: e.degree = integer(g); break;
    case 73: e.rational = integer(g); break;
    case 74: e.periodic = integer(g); break;
    case 95: e.declaredknots = static_cast<std::int32_t>(g.integer); break;
    case 96: e.declaredcontrol = static_cast<std::int32_t>(g.integer); break;
    case 40: e.knots.push_back(g.real); break;
    case 10: e.control.push_back(adPoint{g.real, 0, 0}); break;
    case 20:
      if (!e.control.empty()) e.control.back().y = g.real;
      break;
    case 42: e.weights.push_back(g.real); break;
    default: break;
  }
}

void Reader::edgeGroup(adHatchPath& p, const adGroup& g) {
  if (g.code == 93 && p.edges.empty()) {
    p.declaredcount = static_cast<std::int32_t>(g.integer);
    return;
  }
  if (edgesEnded) return;
  if (g.code == 72) {
    adHatchEdge e;
    e.type = integer(g);
    p.edges.push_back(e);
    inFitData = false;
    edgesEnded = e.type < AD_HATCH_LINE || e.type > AD_HATCH_SPLINE;
    return;
  }
  adHatchEdge* e = edge();
  if (!e) return;
  if (e->type == AD_HATCH_SPLINE) {
    splineGroup(*e, g);
    return;
  }
  switch (g.code) {
    case 10: (e->type == AD_HATCH_LINE ? e->start : e->centre).x = g.real; break;
    case 20: (e->type == AD_HATCH_LINE ? e->start : e->centre).y = g.real; break;
    case 11: (e->type == AD_HATCH_LINE ? e->end : e->majoraxis).x = g.real; break;
    case 21: (e->type == AD_HATCH_LINE ? e->end : e->majoraxis).y = g.real; break;
    case 40: e->radius = g.real; break;
    case 50: e->startangle = g.real; break;
    case 51: e->endangle = g.real; break;
    case 73: e->ccw = integer(g); break;
    default: break;
  }
}

void Reader::paths(const adGroup& g) {
  if (g.code == 92) {
    adHatchPath p;
    p.flags = integer(g);
    run.paths.push_back(p);
    edgesEnded = inFitData = false;
    return;
  }
  if (g.code == 75) {
    phase = Phase::Pattern;
    pattern(g);
    return;
  }
  adHatchPath* p = path();
  if (!p) return;
  if (g.code == 97) {
    // In a spline edge a 97 followed by fit points opens its fit data;
    // otherwise it is the path's source count, the path's last group.
    const adHatchEdge* e = edge();
    const int next = nextCode();
    if (!(p->flags & 2) && e && e->type == AD_HATCH_SPLINE && !edgesEnded && !inFitData &&
        (next == 11 || next == 12 || next == 13)) {
      inFitData = true;
      return;
    }
    p->sourcecount = static_cast<std::int32_t>(g.integer);
    edgesEnded = true;
    return;
  }
  if (p->flags & 2)
    vertexGroup(*p, g);
  else
    edgeGroup(*p, g);
}

// 47 and 98 may follow the paths directly (a solid fill has no pattern).
void Reader::patternTail(const adGroup& g) {
  if (g.code == 47) run.pixelsize = g.real;
  if (g.code == 98) {
    run.declaredseeds = static_cast<std::int32_t>(g.integer);
    phase = Phase::Seeds;
  }
}

void Reader::pattern(const adGroup& g) {
  std::vector<adHatchPatternLine>& lines = run.lines;
  switch (g.code) {
    case 75: run.style = integer(g); return;
    case 76: run.patterntype = integer(g); return;
    case 52: run.patternangle = g.real; return;
    case 41: run.patternscale = g.real; return;
    case 77: run.patterndouble = integer(g); return;
    case 78: run.declaredlines = static_cast<std::int32_t>(g.integer); return;
    case 53: lines.push_back(adHatchPatternLine{g.real, {}, {}, 0, {}}); return;
    case 47:
    case 98: patternTail(g); return;
    default: break;
  }
  if (lines.empty()) return;
  adHatchPatternLine& l = lines.back();
  switch (g.code) {
    case 43: l.base.x = g.real; break;
    case 44: l.base.y = g.real; break;
    case 45: l.offset.x = g.real; break;
    case 46: l.offset.y = g.real; break;
    case 79: l.declareddashes = static_cast<std::int32_t>(g.integer); break;
    case 49: l.dashes.push_back(g.real); break;
    default: break;
  }
}

// Seed points, then the gradient groups (450 ...), which are not kept.
void Reader::seeds(const adGroup& g) {
  if (g.code == 10) run.seeds.push_back(adPoint{g.real, 0, 0});
  if (g.code == 20 && !run.seeds.empty()) run.seeds.back().y = g.real;
  if (g.code >= 450) phase = Phase::Done;
}

}  // namespace

bool adHatchGet(const adenhd& header, const adEntityRecord& record, adHatchRun* run) {
  if (!run) return false;
  *run = {};
  if (header.dxfname != "HATCH") return false;
  run->pattern = record.text[2];
  Reader r{*run, record.groups};
  for (r.at = 0; r.at < record.groups.size(); ++r.at) {
    const adGroup& g = record.groups[r.at];
    switch (r.phase) {
      case Phase::Head: r.head(g); break;
      case Phase::Paths: r.paths(g); break;
      case Phase::Pattern: r.pattern(g); break;
      case Phase::Seeds: r.seeds(g); break;
      case Phase::Done: break;
    }
  }
  return true;
}

}  // namespace pl
