// The screw thread: a stored profile carried along a path (typically a
// helix). The first ring is the profile where it is stored; each later ring
// is the one before moved onto the mitre plane of its path point, as the
// pipe's rings are, so the profile keeps its shape along the path.
#include <algorithm>
#include <cmath>

#include "console/output_areas.h"
#include "database/entities.h"
#include "database/extents.h"
#include "database/records.h"
#include "display/compound_generators.h"
#include "display/compound_sweep_path.h"
#include "display/plane_outlines.h"
#include "display/view_transforms.h"
#include "display/transform_stack.h"
#include "geometry/drawing_scale.h"
#include "geometry/space_vectors.h"

using yv::sweep::Path_Row;
using yv::sweep::Vec;

namespace {
constexpr int kProfileSkippingTwoWords = -876;
constexpr int kMostRingPoints = yv::compound::kMostFacetSegments;
}  // namespace

void Generate_Screw_Thread(int& n, int& mode) {
  Load_Plane(n);
  const std::vector<int> words = yv::sweep::chainWords(n, 2);
  yv::transformPairOn(yv::transform::kPlanePair) = 0;
  Set_Compound_Transform();  // the rings do not pass through it
  yv::sweep::Ring_Output out;
  out.mode = mode;
  Reset_Extents_3D(out.extents.v);
  std::vector<Vec> profile;
  if (words.size() >= 2) profile = yv::sweep::readProfile(n, kProfileSkippingTwoWords);
  if (profile.size() > static_cast<std::size_t>(kMostRingPoints)) profile.resize(kMostRingPoints);
  Set_Area_Pen_Mode(-2);
  std::vector<Path_Row> path;
  if (profile.size() >= 2) path = yv::sweep::collectPath(words[1]);
  const double tolerance = Drawing_Scale_Common.coincidenceTolerance;
  const int p = static_cast<int>(path.size());
  Vec q{0, 0, 1}, tPrev;
  std::vector<Vec> previous, current;
  bool first = true;
  int block = 2;
  for (int k = 0; k < p; ++k) {
    const Vec& at = path[k].p;
    Vec t = tPrev, c;
    if (k < p - 1) {
      if (std::hypot(path[k + 1].p.x - at.x, path[k + 1].p.y - at.y, path[k + 1].p.z - at.z) <
              tolerance ||
          !yv::sweep::unitDirection(at, path[k + 1].p, t))
        continue;
      if (!yv::sweep::referenceCheck(q, t, c)) break;
    } else if (first) {
      break;  // no usable segment: no ring
    }
    Vec m = t;
    if (first)
      tPrev = t;
    else
      m = yv::sweep::unitSum(t, tPrev);
    // The thread's frame is formed from the mitre direction and the z axis;
    // a vertical mitre direction has none, which the normal reports.
    double nx = 0, ny = 0, nz = 0;
    Unit_Normal_3D(m.x, m.y, m.z, 0.0, 0.0, 1.0, nx, ny, nz);
    Take_Vector_Error();
    block = 3 - block;
    previous = current;
    if (first) {
      current = profile;
    } else {
      current = previous;
      yv::sweep::ontoMitrePlane(current, tPrev, m, at);
    }
    yv::sweep::scaleRing(current, at, path[k].w == 0.0 ? 1.0 : path[k].w);
    yv::sweep::storeRingBlock(block, current);
    out.ring(first ? nullptr : &previous, current, at, at);
    first = false;
    tPrev = t;
  }
  if (mode == yv::compound::kDrawMode) yv::sweep::storePlaneExtents(n, out.extents);
  Set_Area_Pen_Mode(0);
}
