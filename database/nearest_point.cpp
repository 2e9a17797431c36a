#include "database/nearest_point.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/engine_reset.h"
#include "console/prompt_line.h"
#include "database/candidate_flash.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/point_index.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/visibility.h"
#include "geometry/drawing_scale.h"
#include "geometry/view_projection.h"

YV_ENGINE_RECORD(Point_Drag_Record, Point_Drag);

using namespace yv;
using namespace yv::pick;

namespace {

constexpr float kCoincident = 1.0e-8f;
constexpr double kCoincidentWindow = 1.0e-8, kShrinkAbove = 1.01e-8;
constexpr double kNoBest = 1.0e10;
constexpr double kOnlyHere = 1.0e-6;

struct Near {
  std::vector<int> points;  // candidates, in scan order
  int nearest = 0;
};

// Every point within the window, nearest remembered; a coincident point
// shrinks the window so only its duplicates can follow. The points are read
// from the highest number down: through the point index in a plain view,
// where view and model coordinates are the same, else all of them.
Near scanPoints(double u, double v, double window, int leaveOut, int band) {
  Near near;
  double best = kNoBest;
  std::vector<int> users(kMaxCandidates);
  // False ends the scan.
  auto consider = [&](int p) {
    if (p == leaveOut || p == Point_Drag.point || Point_Exists(p) != 0) return true;
    double px = 0, py = 0;
    Get_Point_In_View(p, px, py);
    const double dx = std::fabs(px - u), dy = std::fabs(py - v);
    if (dx > window || dy > window) return true;
    int visibility = 0;
    Point_Chain_Visibility(p, visibility);
    if (visibility == 1) return true;
    if (band != 0) {
      int count = 0;
      Get_Chain_Words(p, users.data(), kMaxCandidates, band, count);
      if (count == 0) return true;
    }
    if (static_cast<int>(near.points.size()) >= kMaxCandidates) {
      Prompt_Message_Int(kTooManyMessage, kMaxCandidates);
      return false;
    }
    const double distance = dx + dy;
    if (distance < best) {
      best = distance;
      near.nearest = p;
    }
    if (distance < static_cast<double>(kCoincident) && window > kShrinkAbove) {
      near.points.clear();
      window = kCoincidentWindow;
    }
    near.points.push_back(p);
    return true;
  };
  const int first = std::max(Drawing_Counts.first(kPointClass), 1);
  const int last = Drawing_Counts.highest(kPointClass);
  std::vector<int> indexed;
  const point_index::Box box = point_index::boxAround(u, v, window);
  if (!viewIs3D() &&
      point_index::pointsInBox(box.x0, box.y0, box.x1, box.y1, first, last, indexed)) {
    for (int p : indexed)
      if (!consider(p)) break;
    return near;
  }
  for (int p = last; p >= first; --p)
    if (!consider(p)) break;
  return near;
}

// The nearest first, then the candidates close to it in the view.
std::vector<int> keepClose(const Near& near, double limit) {
  std::vector<int> kept{near.nearest};
  double nx = 0, ny = 0;
  Get_Point_In_View(near.nearest, nx, ny);
  for (int p : near.points) {
    if (p == near.nearest) continue;
    double px = 0, py = 0;
    Get_Point_In_View(p, px, py);
    if (std::fabs(px - nx) + std::fabs(py - ny) < limit) kept.push_back(p);
  }
  return kept;
}

// Offers each kept point with its coordinates, its users flashed: the
// accepted one, or 0 when all are passed over or the choice is cancelled.
int chooseAmong(const std::vector<int>& kept) {
  int* w = Pick_Candidate_List.w;
  const int n = static_cast<int>(kept.size());
  std::copy(kept.begin(), kept.end(), w + 1);
  Show_Message_Int(kCoincidentCountMessage, n);
  for (int p : kept) {
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(p, x, y, z);
    Clear_Prompt_Line();
    Show_Message_Point(kPointCoordinatesMessage, x, y, z);
    int users = 0;
    Get_Chain_Words(p, w + n + 1, kMaxCandidates - n, 0, users);
    int answer = 0;
    Flash_Candidate_Entities(w, n + users, n + 1, n + users, kChoosePrompt, answer);
    if (answer == kAccept) return p;
    if (answer > kNext) return 0;
  }
  return 0;
}

}  // namespace

void Find_Nearest_Point(double& x, double& y, double& z, int& found, float factor) {
  const int leaveOut = found;
  found = 0;
  const double size = Drawing_Scale_Common.displaySize;
  const double window =
      factor == 0.0f ? size * kOnlyHere : static_cast<double>(factor * static_cast<float>(size));
  const int band = Pick_Candidate_List.w[0];
  double u = 0, v = 0;
  View_Project_Point(x, y, z, u, v);
  const Near near = scanPoints(u, v, window, leaveOut, band);
  std::copy(near.points.begin(), near.points.end(), Pick_Candidate_List.w + 1);
  if (near.points.size() == 1) {
    found = near.nearest;
  } else if (near.points.size() > 1) {
    const std::vector<int> kept = keepClose(near, size / 2.0);
    found = kept.size() == 1 ? kept.front() : chooseAmong(kept);
  }
  if (found == 0) {
    if (band == kCurvePointBand) Prompt_Message(kNoPointMessage);
    return;
  }
  Get_Point_Xyz(found, x, y, z);
  Last_Point_Common.x = x;
  Last_Point_Common.y = y;
  Last_Point_Common.z = z;
}
