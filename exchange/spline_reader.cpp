// SPLINE: its control points, or the control points of the cubic through
// its fit points, into the polyline vertex array; a closed SPLINE sampled
// into polyline points.
#include <algorithm>
#include <cmath>
#include <new>

#include "exchange/bspline_sampling.h"
#include "exchange/curve_accessors.h"
#include "exchange/curve_readers.h"
#include "exchange/declared_counts.h"
#include "exchange/import_item_state.h"
#include "exchange/import_readers.h"
#include "exchange/import_settings.h"
#include "exchange/ocs_geometry.h"
#include "exchange/polyline_state.h"
#include "exchange/spline_fit.h"
#include "exchange/spline_readers.h"

namespace {

constexpr int kSkipped = 2;
constexpr int kClosed = 1;
constexpr int kLowestDegree = 3, kHighestDegree = 9;
constexpr int kManyControlPoints = 12, kDegreeRaise = 2;
constexpr double kPlanarSpread = 0.1;
constexpr double kDegenerate = 1e-10;

// Points minus the base point, three reals each.
std::vector<double> takePoints(const std::vector<adPoint>& run) {
  const double* base = Rdwg_Current_Item.base;
  std::vector<double> out;
  out.reserve(3 * run.size());
  for (const adPoint& p : run) {
    out.push_back(p.x - base[0]);
    out.push_back(p.y - base[1]);
    out.push_back(p.z - base[2]);
  }
  return out;
}

// Consecutive equal points dropped: a fit through them has chords of no
// length and knots that coincide.
void dropRepeats(std::vector<double>& p) {
  std::vector<double> out;
  out.reserve(p.size());
  for (std::size_t i = 0; i + 2 < p.size(); i += 3) {
    const std::size_t o = out.size();
    if (o >= 3 && out[o - 3] == p[i] && out[o - 2] == p[i + 1] && out[o - 1] == p[i + 2]) continue;
    out.insert(out.end(), p.begin() + static_cast<long>(i), p.begin() + static_cast<long>(i) + 3);
  }
  p.swap(out);
}

void reportDeclared(const adSplineRun& run) {
  rdwg_check_declared_count("SPLINE", run.declaredknots, static_cast<long>(run.knots.size()));
  rdwg_check_declared_count("SPLINE", run.declaredcontrol, static_cast<long>(run.control.size()));
  rdwg_check_declared_count("SPLINE", run.declaredfit, static_cast<long>(run.fit.size()));
}

// The degree word of a SPLINE of these counts: at least 3, raised by 2
// for many control points without fit points, at most 9.
int degreeWord(const adSplineRun& run) {
  int degree = std::clamp(run.degree, kLowestDegree, kHighestDegree);
  if (run.fit.empty() && run.control.size() > static_cast<std::size_t>(kManyControlPoints))
    degree += kDegreeRaise;
  return std::min(degree, kHighestDegree);
}

bool storeVertices(const std::vector<double>& points) {
  const int n = static_cast<int>(points.size() / 3);
  if (!rdwg_vertices_alloc(n + 2)) return false;
  for (int i = 0; i < n; ++i) {
    Rdwg_Vertex& v = Rdwg_Vertices.entries[static_cast<std::size_t>(i)];
    v = {};
    v.x = points[3 * i];
    v.y = points[3 * i + 1];
    v.z = points[3 * i + 2];
  }
  Rdwg_Vertices.count = n;
  return true;
}

bool nonPlanar(const std::vector<double>& points) {
  for (std::size_t i = 5; i < points.size(); i += 3)
    if (std::fabs(points[i] - points[2]) > kPlanarSpread) return true;
  return false;
}

void resetSplineWords() {
  rdwg_reset_attrs();
  Rdwg_Current_Item.base[3] = 0;
  Rdwg_Current_Item.realWidth = 0;
  Rdwg_Polyline.ocs = 0;
  Rdwg_Polyline.segmentPosition = 0;
  Rdwg_Spline.converted = 0;
  Rdwg_Spline.closedSampled = 0;
  // Words of the SPLINE before would otherwise outlive it.
  Rdwg_Spline.nonPlanar = 0;
  Rdwg_Spline.keepRepeatsOnce = 0;
}

}  // namespace

namespace yv {

void splineExtrusionAngles() {
  Rdwg_Entity_Words_Record& w = Rdwg_Entity_Words;
  if (!w.extrusion) return;
  double alpha = 0, beta = 0;
  dwg_angles_from_ocs(w.direction, 0.0, w.angles, alpha, beta, w.extrusion);
  if (std::fabs(w.angles[0]) < kDegenerate && std::fabs(w.angles[1]) < kDegenerate &&
      std::fabs(w.angles[2]) < kDegenerate) {
    w.angles[0] = w.angles[1] = w.angles[2] = 0;
    w.extrusion = 0;
  }
}

int closedSplineSamples(int c) {
  const int perVertex = c < 10 ? 15 : c < 20 ? 12 : c < 50 ? 10 : 8;
  return perVertex * c;
}

}  // namespace yv

int rdwg_read_spline(int& error) {
  resetSplineWords();
  rdwg_entity_common();
  const int paper = rdwg_in_paper_space();
  if (rdwg_entity_skipped(0) != 0) return kSkipped;
  const adenhd* header = rdwg_entity_header();
  const adEntityRecord* record = rdwg_entity_record();
  adSplineRun run;
  if (!header || !record || !adSplineGet(*header, *record, &run)) return kSkipped;
  reportDeclared(run);

  // Counts are those the entity holds, whatever it declares.
  const std::size_t limit =
      static_cast<std::size_t>(std::max(Dxf_Import_Settings.maxSplineSegs, 0));
  const bool tooMany = run.control.size() > limit || run.fit.size() > limit;
  const bool useFit =
      run.control.empty() || (run.control.size() < 4 && run.fit.size() > 2) || tooMany;
  // Too many control points and no fit points: the control points are
  // handed out as the points of a curve through them.
  std::vector<double> points = takePoints(useFit && !run.fit.empty() ? run.fit : run.control);
  Rdwg_Spline.degree = degreeWord(run);
  Rdwg_Spline.converted = useFit ? 1 : 0;
  const bool closed = (run.flags & kClosed) != 0;
  if (closed && points.size() >= 3) points.insert(points.end(), points.begin(), points.begin() + 3);

  try {
    if (useFit && !tooMany) {
      dropRepeats(points);
      const int n = static_cast<int>(points.size() / 3);
      const double start[3]{run.starttangent.x, run.starttangent.y, run.starttangent.z};
      const double end[3]{run.endtangent.x, run.endtangent.y, run.endtangent.z};
      std::vector<double> control;
      if (n >= 2 && dwg_spline_fit(3, points, n, start, end, control) == n + 2) {
        points.swap(control);
        Rdwg_Spline.converted = 0;
        // The control points are those of a cubic, whatever degree the
        // SPLINE declared.
        Rdwg_Spline.degree = 3;
      }
    }
    int count = static_cast<int>(points.size() / 3);
    // A single point (or none) makes no curve.
    if (count < 2) return kSkipped;
    // No higher degree than the points allow.
    Rdwg_Spline.degree = std::min(Rdwg_Spline.degree, count - 1);
    if (closed) {
      std::copy(points.begin(), points.begin() + 3, points.end() - 3);
      std::vector<double> samples;
      const int m = yv::closedSplineSamples(count);
      if (rdwg_bspline_sample(points, count, samples, m) != m) {
        error = 1;
        return kSkipped;
      }
      points.swap(samples);
      Rdwg_Spline.closedSampled = 1;
    }
  } catch (const std::bad_alloc&) {
    error = 1;
    return kSkipped;
  }
  if (!storeVertices(points)) {
    error = 1;
    return kSkipped;
  }
  rdwg_check_own_data();
  rdwg_resolve_colour(-1, Rdwg_Entity_Words.ltype);
  Rdwg_Entity_Words.inPaperSpace = paper;
  if (!closed) {
    Rdwg_Spline.nonPlanar = nonPlanar(points) ? 1 : 0;
    Rdwg_Spline.keepRepeatsOnce = 1;
  }
  yv::splineExtrusionAngles();
  return 0;
}

void rdwg_get_spline_degree(int& degree) { degree = Rdwg_Spline.degree; }
