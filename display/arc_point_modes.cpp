#include "display/arc_point_modes.h"

#include <vector>

#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/extents.h"
#include "database/plane_record.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/selection_state.h"
#include "display/arc_modes.h"
#include "display/segment_polyline.h"
#include "display/view_transforms.h"
#include "geometry/view_projection.h"

namespace yv::arc {

namespace {

// The point input's tolerance: points within 0.00001 are one point.
constexpr double kChordPointTolerance = -0.01;

// Puts point p at the end of plane n's outline chain, registers the plane
// with it and widens the plane's extents.
void addToPlane(int n, int p, double x, double y, double z) {
  Add_Plane_Ref_To_Point(p, n);
  Load_Plane(n);
  Extents_Block e = Current.plane.rec.extents(plane::kExtents);
  Extend_Extents_3D(e.v, x, y, z);
  Current.plane.rec.setExtents(plane::kExtents, e);
  Put_Plane(n);
  int node = Chains.planeOffset + n, word = 0, next = 0;
  Get_Chain_Node(node, word, next);
  while (word != 0 && next != 0) {
    node = next;
    Get_Chain_Node(node, word, next);
  }
  if (word != 0) Append_Chain_Word(word, node);  // steps past the last word
  Append_Chain_Word(p, node);
}

// The fence in view coordinates (a box keeps its five rows there too; the
// box itself when they are missing).
std::vector<double> fenceOutline() {
  const Selection_State_Record& s = Selection_State;
  if (!s.fence.empty()) return s.fence;
  const double* b = s.box;
  using namespace yv::selection;
  return {b[kXMax], b[kYMax], 0.0,      b[kXMin], b[kYMax], 0.0,      b[kXMin], b[kYMin],
          0.0,      b[kXMax], b[kYMin], 0.0,      b[kXMax], b[kYMax], 0.0};
}

}  // namespace

void Point_Storing::add(int i, double x, double y, double z) {
  int p = 0;
  Store_Point(x, y, z, p, kChordPointTolerance);
  if (i >= 2) {
    const int pair[2] = {previous_, p};
    int line = 0, status = 0;
    Add_Line(pair, line, status);
  }
  previous_ = p;
  if (Arc_Modes.addToLastPlane == 0) return;
  const int plane = Drawing_Counts.highest(kPlaneClass);
  if (plane > 0) addToPlane(plane, p, x, y, z);
}

void Fence_Crossings::add(int i, double x, double y, double z) {
  if (Arc_Modes.fenceMode == kTextFrameFence)
    Apply_Transform_7(x, y, z);
  else
    View_Transform_Point(x, y, z);
  if (i >= 2) {
    const std::vector<double> outline = fenceOutline();
    const int rows = static_cast<int>(outline.size() / 3);
    std::vector<double> hits(2 * static_cast<std::size_t>(rows > 1 ? rows : 1));
    int found = 0;
    Intersect_Segment_Polyline(rows, outline.data(), previous_[0], previous_[1], x, y, hits.data(),
                               found);
    Arc_Modes.fenceHits.insert(Arc_Modes.fenceHits.end(), hits.begin(), hits.begin() + 2 * found);
    Arc_Modes.fenceHitCount += found;
  }
  previous_[0] = x;
  previous_[1] = y;
}

}  // namespace yv::arc
