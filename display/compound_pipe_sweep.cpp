// The pipe (a circle) and the sweep (a stored profile) carried along a path
// curve: a ring at each path point, mitred between the path's segments.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "console/output_areas.h"
#include "database/entities.h"
#include "database/extents.h"
#include "database/point_store.h"
#include "database/records.h"
#include "display/arc_modes.h"
#include "display/compound_frame.h"
#include "display/compound_generators.h"
#include "display/compound_sweep_path.h"
#include "display/entity_drawing.h"
#include "display/transform_stack.h"
#include "geometry/drawing_scale.h"
#include "geometry/space_vectors.h"
#include "solids/compound_kind.h"

using yv::sweep::Path_Row;
using yv::sweep::Vec;

namespace {
constexpr int kPipe = 81;
constexpr int kProfileSkippingTwoWords = -876;
constexpr int kMostRingPoints = yv::compound::kMostFacetSegments;
constexpr double kTwoPi = 6.283185307179586;

Vec pointOf(int word) {
  Vec v;
  Get_Point_Xyz(std::abs(word), v.x, v.y, v.z);
  return v;
}

// The pipe's first ring: the circle of radius r about the path point in the
// plane of q and c, chorded into ring block b.
std::vector<Vec> pipeCircle(int b, const Vec& at, const Vec& q, const Vec& c, double r, int m) {
  const double centre[3] = {at.x, at.y, at.z};
  const double start[3] = {at.x + r * q.x, at.y + r * q.y, at.z + r * q.z};
  const double axis[3] = {at.x + r * c.x, at.y + r * c.y, at.z + r * c.z};
  Draw_Arc_Geometry(-b, kTwoPi, 1.0, centre, start, start, axis, m, 0, 100);
  return yv::sweep::ringBlock(b, m);
}

// The pipe's radius and reference direction, or the sweep's profile and
// reference direction; false when they are degenerate.
struct Section {
  bool pipe = true;
  double radius = 0.0;
  Vec q;
  std::vector<Vec> profile;
  int m = 0;
};

bool readSection(int n, int mode, const std::vector<int>& words, Section& s) {
  if (s.pipe) {
    if (words.size() < 3) return false;
    const Vec a = pointOf(words[0]), b = pointOf(words[1]);
    if (!yv::sweep::unitDirection(b, a, s.q)) return false;
    s.radius = std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
    s.m = mode == yv::compound::kFacetMode
              ? Facet_Segment_Count()
              : std::clamp(Compound_Kind_Pending.segmentCount, 3, yv::arc::kMaxTableChords);
    return true;
  }
  if (words.size() < 2) return false;
  s.profile = yv::sweep::readProfile(n, kProfileSkippingTwoWords);
  if (s.profile.size() > static_cast<std::size_t>(kMostRingPoints))
    s.profile.resize(kMostRingPoints);
  s.m = static_cast<int>(s.profile.size());
  if (s.m < 2) return false;
  return yv::sweep::unitDirection(pointOf(words[0]), s.profile[0], s.q);
}

}  // namespace

void Generate_Pipe_Sweep(int& n, int& mode, int& kind) {
  Load_Plane(n);
  Section section;
  section.pipe = kind == kPipe;
  const std::vector<int> words = yv::sweep::chainWords(n, section.pipe ? 3 : 2);
  yv::transformPairOn(yv::transform::kPlanePair) = 0;
  yv::sweep::Ring_Output out;
  out.mode = mode;
  out.normals = section.pipe;
  Reset_Extents_3D(out.extents.v);
  const bool usable = readSection(n, mode, words, section);
  Set_Area_Pen_Mode(-2);
  std::vector<Path_Row> path;
  if (usable) path = yv::sweep::collectPath(words[section.pipe ? 2 : 1]);
  const double tolerance = Drawing_Scale_Common.coincidenceTolerance;
  int p = static_cast<int>(path.size());
  Vec tPrev;
  const bool closed =
      p >= 3 && std::hypot(path[0].p.x - path[p - 1].p.x, path[0].p.y - path[p - 1].p.y,
                           path[0].p.z - path[p - 1].p.z) < tolerance;
  if (closed) {
    yv::sweep::unitDirection(path[p - 2].p, path[p - 1].p, tPrev);
    path.push_back(path[1]);
  }
  Vec q = section.q;
  std::vector<Vec> previous, current;
  Vec previousCentre, centre;
  bool first = true;
  int block = 2;
  for (int k = 0; k < p; ++k) {
    const Vec& at = path[k].p;
    const bool lastOpen = !closed && k == p - 1;
    Vec t = tPrev, c;
    if (!lastOpen) {
      // A segment shorter than the tolerance passes its point over; the
      // first ring is built at the first point with a usable segment.
      if (!yv::sweep::unitDirection(at, path[k + 1].p, t) ||
          std::hypot(path[k + 1].p.x - at.x, path[k + 1].p.y - at.y, path[k + 1].p.z - at.z) <
              tolerance)
        continue;
      if (!yv::sweep::referenceCheck(q, t, c)) break;
    } else if (first) {
      break;  // no usable segment before the path's end: no ring
    } else {
      yv::sweep::unitCross(q, t, c);
    }
    Vec m = t;
    if (first && !closed)
      tPrev = t;
    else
      m = yv::sweep::unitSum(t, tPrev);
    double nx = 0, ny = 0, nz = 0;
    Unit_Normal_3D(m.x, m.y, m.z, c.x, c.y, c.z, nx, ny, nz);
    Take_Vector_Error();
    q = {nx, ny, nz};
    block = 3 - block;
    previousCentre = centre;
    centre = at;
    previous = current;
    if (first) {
      current =
          section.pipe ? pipeCircle(block, at, q, c, section.radius, section.m) : section.profile;
      if (closed) {
        yv::sweep::ontoMitrePlane(current, t, m, at);
        block = 3 - block;
      }
    } else {
      current = previous;
      yv::sweep::ontoMitrePlane(current, tPrev, m, at);
    }
    yv::sweep::scaleRing(current, at, path[k].w);
    yv::sweep::storeRingBlock(block, current);
    out.ring(first ? nullptr : &previous, current, previousCentre, centre);
    first = false;
    tPrev = t;
  }
  if (mode == yv::compound::kDrawMode) yv::sweep::storePlaneExtents(n, out.extents);
  Set_Area_Pen_Mode(0);
}
