// The plane search of a pick: first the planes that use the point nearest
// the pick, then every shown plane whose extents hold the pick and, for a
// plain plane, whose outline holds it as drawn; the smallest goes first.
#include <algorithm>
#include <cmath>
#include <vector>

#include "console/drawing_counts.h"
#include "console/prompt_line.h"
#include "database/candidate_choice.h"
#include "database/candidate_flash.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/nearest_entities.h"
#include "database/nearest_point.h"
#include "database/plane_dimension_search.h"
#include "database/plane_record.h"
#include "database/point_index.h"
#include "database/records.h"
#include "database/visibility.h"
#include "geometry/drawing_scale.h"
#include "display/plane_outlines.h"
#include "display/view_transforms.h"
#include "geometry/view_extents.h"
#include "geometry/view_projection.h"

using namespace yv;

namespace {

constexpr int kAlwaysAsk = 999;
constexpr double kOutlineChord = 2.8;

struct Candidate {
  int plane;
  double area;  // of the projected extents
};

// Adds the shown planes of the kinds the mode admits that use point p, in
// the point's chain order.
void addPlanesOfPoint(int p, int leaveOut, int mode, std::vector<int>& planes) {
  std::vector<int> users(pick::kMaxCandidates);
  int count = 0;
  Get_Chain_Words(p, users.data(), pick::kMaxCandidates, nearest::kPlaneBand, count);
  for (int i = 0; i < count; ++i) {
    const int n = users[static_cast<std::size_t>(i)];
    if (n == leaveOut || Is_Entity_Hidden(kPlaneClass, n) != 0) continue;
    if (mode == nearest::kPlaneOnlyMode && Plane_Kind(n) != plane_outline::kPlainKind) continue;
    if (std::find(planes.begin(), planes.end(), n) == planes.end()) planes.push_back(n);
  }
}

// The planes that use the point nearest the pick. A count asks nobody: it
// takes the planes of every point within the point search's window instead
// of letting the user choose among points at the same place.
std::vector<int> planesAtNearestPoint(double x, double y, double z, int leaveOut, int mode) {
  std::vector<int> planes;
  if (mode == nearest::kCountOnly) {
    const double window = static_cast<double>(nearest::kPlanePointFactor *
                                              static_cast<float>(Drawing_Scale_Common.displaySize));
    double u = 0, v = 0;
    View_Project_Point(x, y, z, u, v);
    auto consider = [&](int p) {
      if (p == Point_Drag.point || Point_Exists(p) != 0) return;
      double pu = 0, pv = 0;
      Get_Point_In_View(p, pu, pv);
      if (std::fabs(pu - u) <= window && std::fabs(pv - v) <= window)
        addPlanesOfPoint(p, leaveOut, mode, planes);
    };
    // In a plain view the point index gives the points near the pick.
    const int last = Drawing_Counts.highest(kPointClass);
    std::vector<int> near;
    const point_index::Box box = point_index::boxAround(u, v, window);
    if (!viewIs3D() && point_index::pointsInBox(box.x0, box.y0, box.x1, box.y1, 1, last, near)) {
      for (int p : near) consider(p);
    } else {
      for (int p = last; p >= 1; --p) consider(p);
    }
    return planes;
  }
  const int band = Pick_Candidate_List.w[0];
  Pick_Candidate_List.w[0] = nearest::kPlaneBand;
  int point = 0;
  Find_Nearest_Point(x, y, z, point, nearest::kPlanePointFactor);
  Pick_Candidate_List.w[0] = band;
  if (point > 0) addPlanesOfPoint(point, leaveOut, mode, planes);
  return planes;
}

// True when the pick (u, v) lies on plane n as drawn: inside its extents
// widened by the pick size, and for a plain plane inside its outline.
bool planeHoldsPick(int n, double u, double v, double& area) {
  Load_Plane(n);
  const Extents_Block box = Current.plane.rec.extents(plane::kExtents);
  if (Point_In_View_Extents(box.v, u, v) != 0) return false;
  double view[4];
  View_Box_Extents(box.v, view);
  area = std::fabs(view[0] - view[1]) * std::fabs(view[2] - view[3]);
  if (Plane_Kind(n) != plane_outline::kPlainKind) return true;
  int rows = 0, status = 0;
  Read_Plane_Points(n, plane_outline::kWhole, rows, kOutlineChord, status);
  Outline_To_View(rows);
  int crossings = 0;
  return Point_In_Plane_Outline(rows, u, v, crossings) != 0;
}

}  // namespace

void yv::nearest::searchPlanes(int& found, double x, double y, double z, int& mode,
                               int& candidates) {
  const int leaveOut = found;
  const int asked = mode;
  double u = 0.0, v = 0.0;
  View_Project_Point(x, y, z, u, v);
  std::vector<Candidate> list;
  for (int n : planesAtNearestPoint(x, y, z, leaveOut, asked)) list.push_back({n, 0.0});
  const bool atPoint = !list.empty();
  int first = 0, last = 0;
  Kind_Number_Range(kPlaneClass, first, last);
  for (int n = std::max(first, 1); n <= last; ++n) {
    if (n == leaveOut || Is_Entity_Hidden(kPlaneClass, n) != 0) continue;
    if (asked == kPlaneOnlyMode && Plane_Kind(n) != plane_outline::kPlainKind) continue;
    if (std::any_of(list.begin(), list.end(), [n](const Candidate& c) { return c.plane == n; }))
      continue;
    double area = 0.0;
    if (!planeHoldsPick(n, u, v, area)) continue;
    if (static_cast<int>(list.size()) == pick::kMaxCandidates) {
      Prompt_Message_Int(pick::kTooManyMessage, pick::kMaxCandidates);
      break;
    }
    list.push_back({n, area});
  }
  const int count = static_cast<int>(list.size());
  candidates = count;
  mode = kStatusFound;
  found = 0;
  if (asked == kCountOnly) {
    found = count;
    return;
  }
  if (count == 0) return;
  if (count == 1 && asked != kAlwaysAsk) {
    found = list[0].plane;
    return;
  }
  if (!atPoint) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < list.size(); ++i)
      if (list[i].area < list[best].area) best = i;
    std::swap(list[0], list[best]);
  }
  std::vector<int> numbers;
  for (const Candidate& c : list) numbers.push_back(c.plane);
  bool cancelled = false;
  offerCandidates(kPlaneClass, numbers.data(), count, kPlaneCountMessage, found, cancelled);
  if (cancelled) mode = kStatusCancelled;
  if (found == 0 && !cancelled) Prompt_Message(pick::kNonePickedMessage);
}

void Find_Nearest_Plane(int& found, double& x, double& y, double& z, int& mode) {
  int candidates = 0;
  nearest::searchPlanes(found, x, y, z, mode, candidates);
}
