// The line search of a pick: every shown line whose projected segment passes
// within twice the pick size of the pick, the nearest kept apart, and a
// choice among lines that lie about equally near.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "console/drawing_counts.h"
#include "console/prompt_line.h"
#include "database/candidate_flash.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_picking.h"
#include "database/nearest_entities.h"
#include "database/point_index.h"
#include "database/point_pick_state.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/store_views.h"
#include "geometry/view_points.h"
#include "graphics/space_lines.h"
#include "database/style_words.h"
#include "database/visibility.h"
#include "geometry/drawing_scale.h"
#include "geometry/view_projection.h"
#include "database/records.h"
#include "database/segment_box.h"

using namespace yv;

namespace {

struct Candidate {
  int line;
  double distance;
  double length2;  // squared length of the projected line
};

// Get_Point_In_View with the view's kind decided once for the whole search;
// in a plain view the coordinates stay in registers, since only the 3D
// transform takes them by reference.
inline void pointInView(const PointSlots& points, int p, bool inView3D, double& x, double& y) {
  const unsigned char* slot = points(p);
  const double px = slot != nullptr ? slotCoordinate(slot, 0) : 0.0;
  const double py = slot != nullptr ? slotCoordinate(slot, 1) : 0.0;
  if (inView3D) {
    double tx = px, ty = py, tz = slot != nullptr ? slotCoordinate(slot, 2) : 0.0;
    View_Transform_Point(tx, ty, tz);
    x = tx, y = ty;
    return;
  }
  x = px, y = py;
}

using LinePairs = paged::ReadView<kPairShift, kPairMask, 8>;

// Get_Line_Points, read straight from the pair's slot: both numbers go to
// registers instead of through a copied pair.
inline void linePoints(const LinePairs& pairs, int n, int& p1, int& p2) {
  const unsigned char* slot = pairs.slot(n);
  if (slot == nullptr) {
    Get_Line_Points(n, p1, p2);
    return;
  }
  std::int32_t word[2];
  std::memcpy(&word[0], slot + 4 * line::kFirstPoint, 4);
  std::memcpy(&word[1], slot + 4 * line::kSecondPoint, 4);
  p1 = word[0], p2 = word[1];
}

// Asks the memory for the end points of a line some way ahead of the scan,
// so that they are at hand when the scan reaches it: the point pages lie
// apart, where the processor's own prefetching stops.
constexpr int kPrefetchAhead = 32;
inline void prefetchLinePoints(const LinePairs& pairs, const PointSlots& points, int n) {
  int p1 = 0, p2 = 0;
  linePoints(pairs, n, p1, p2);
  if (const unsigned char* slot = points(p1)) __builtin_prefetch(slot);
  if (const unsigned char* slot = points(p2)) __builtin_prefetch(slot);
}

bool lineShown(int n) {
  const int style = Get_Line_Attr(n);
  return Style_Layer_Hidden(style, Current.attrLayerWord) == 0;
}

// Modes that look for the meeting point of two lines under the pick: 1 and
// 2 store it as a point, -1 only reports it.
constexpr int kMeetStored = 1, kMeetOnly = -1, kMeetStoredWindow = 2;
constexpr int kApparentMeetMessage = 1447, kNoMeetMessage = 147;
constexpr double kMeetPointTolerance = -0.01;

bool isMeetMode(int mode) {
  return mode == kMeetStored || mode == kMeetOnly || mode == kMeetStoredWindow;
}

struct Meeting {
  int second = 0;  // the later line of the winning pair
  double x = 0, y = 0, z = 0;
  bool apparent = false;  // met only as drawn on the view plane
};

struct Ends {
  double a[3], d[3];      // first end and unit direction in the model
  double u1, v1, u2, v2;  // both ends on the view plane
};

Ends lineEnds(int n) {
  int p1 = 0, p2 = 0;
  Get_Line_Points(n, p1, p2);
  Ends e{};
  double b[3];
  Get_Point_Xyz(p1, e.a[0], e.a[1], e.a[2]);
  Get_Point_Xyz(p2, b[0], b[1], b[2]);
  const double len = std::hypot(b[0] - e.a[0], b[1] - e.a[1], b[2] - e.a[2]);
  for (int k = 0; k < 3; ++k) e.d[k] = len > 0.0 ? (b[k] - e.a[k]) / len : 0.0;
  View_Project_Point(e.a[0], e.a[1], e.a[2], e.u1, e.v1);
  View_Project_Point(b[0], b[1], b[2], e.u2, e.v2);
  return e;
}

// The pair of candidates whose meeting point lies nearest the pick (u, v),
// strictly nearer than r: first as lines in space, then, when no pair meets
// there, as drawn on the view plane.
bool nearestMeeting(const Candidate* list, int count, double u, double v, double r, Meeting& out) {
  std::vector<Ends> ends;
  ends.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) ends.push_back(lineEnds(list[i].line));
  double best = r;
  bool met = false;
  for (int i = 0; i < count; ++i)
    for (int j = i + 1; j < count; ++j) {
      const Ends &p = ends[i], &q = ends[j];
      double x = 0, y = 0, z = 0, mu = 0, mv = 0;
      int status = 0;
      Intersect_Lines_3D(p.d[0], p.d[1], p.d[2], p.a[0], p.a[1], p.a[2], q.d[0], q.d[1], q.d[2],
                         q.a[0], q.a[1], q.a[2], x, y, z, status);
      if (status != 0) continue;
      View_Project_Point(x, y, z, mu, mv);
      const double d = std::hypot(mu - u, mv - v);
      if (d >= best) continue;
      best = d;
      out = Meeting{list[j].line, x, y, z, false};
      met = true;
    }
  if (met) return true;
  for (int i = 0; i < count; ++i)
    for (int j = i + 1; j < count; ++j) {
      const Ends &p = ends[i], &q = ends[j];
      const double ax = p.u2 - p.u1, ay = p.v2 - p.v1, bx = q.u2 - q.u1, by = q.v2 - q.v1;
      const double den = ax * by - ay * bx;
      if (std::fabs(den) < 1.0e-20) continue;
      const double t = ((q.u1 - p.u1) * by - (q.v1 - p.v1) * bx) / den;
      const double mu = p.u1 + t * ax, mv = p.v1 + t * ay;
      const double d = std::hypot(mu - u, mv - v);
      if (d >= best) continue;
      best = d;
      out = Meeting{list[j].line, mu, mv, 0.0, true};
      met = true;
    }
  if (met) View_Point_To_Model(out.x, out.y, out.z);
  return met;
}

// The meeting modes: the meeting point replaces the pick; found is the
// stored point (modes 1, 2) or the later line of the pair (mode -1).
void meetLines(const Candidate* list, int count, double u, double v, double r, double& x, double& y,
               double& z, int& found, int mode) {
  Meeting m;
  found = 0;
  if (count < 2 || !nearestMeeting(list, count, u, v, r, m)) {
    // A point pick trying the meeting point says what it missed itself.
    if (Point_Pick_State.quiet != 0) return;
    if (mode == kMeetStoredWindow)
      Window_Message(kNoMeetMessage);
    else
      Prompt_Message(kNoMeetMessage);
    return;
  }
  if (m.apparent) Prompt_Message(kApparentMeetMessage);
  x = m.x, y = m.y, z = m.z;
  found = m.second;
  if (mode == kMeetOnly) return;
  Store_Point(x, y, z, found, kMeetPointTolerance);
}

}  // namespace

void Find_Nearest_Line(double& x, double& y, double& z, int& found, int mode) {
  const double s = Drawing_Scale_Common.displaySize;
  const double r = 2.0 * s;
  double u = 0.0, v = 0.0;
  View_Project_Point(x, y, z, u, v);
  Candidate list[pick::kMaxCandidates];
  int count = 0;
  int best = -1;
  double bestDistance = r;
  int first = 0, last = 0;
  Kind_Number_Range(kLineClass, first, last);
  const bool inView3D = viewIs3D();
  const nearest::PickSquare square = nearest::pickSquare(u, v, r);
  // The search reads the stores and changes nothing in them.
  const LinePairs pairs(Stores.linePoints);
  const PointSlots points;
  // False ends the scan, which runs from the lowest number up.
  auto consider = [&](int n) {
    int p1 = 0, p2 = 0;
    linePoints(pairs, n, p1, p2);
    if (p1 <= 0 || p2 <= 0) return true;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    pointInView(points, p1, inView3D, x1, y1);
    pointInView(points, p2, inView3D, x2, y2);
    // Nearly every line passes far off the pick: it costs no more than this.
    if (nearest::segmentSurelyFar(square, x1, y1, x2, y2)) return true;
    const double d2 = nearest::segmentDistance2(u, v, x1, y1, x2, y2, r);
    // The visibility test reads the line's style and layer: only for lines
    // that pass the geometry.
    if (d2 < 0.0 || d2 >= r * r || !lineShown(n)) return true;
    if (count == pick::kMaxCandidates) {
      Prompt_Message_Int(pick::kTooManyMessage, pick::kMaxCandidates);
      return false;
    }
    const double a = x1 - x2, b = y2 - y1;
    list[count] = Candidate{n, std::sqrt(d2), a * a + b * b};
    if (list[count].distance <= bestDistance) {
      bestDistance = list[count].distance;
      best = count;
    }
    ++count;
    return true;
  };
  // In a plain view the view coordinates are the model's: the point index
  // gives the lines that can pass near the pick.
  std::vector<int> near;
  const point_index::Box box = point_index::boxAround(u, v, r);
  if (!inView3D &&
      point_index::linesInBox(box.x0, box.y0, box.x1, box.y1, std::max(first, 1), last, near)) {
    for (int n : near)
      if (!consider(n)) break;
  } else {
    for (int n = std::max(first, 1); n <= last; ++n) {
      if (n + kPrefetchAhead <= last) prefetchLinePoints(pairs, points, n + kPrefetchAhead);
      if (!consider(n)) break;
    }
  }
  if (mode == nearest_line::kNearestAtOnce) {
    found = best >= 0 ? list[best].line : 0;
    return;
  }
  if (mode == nearest_line::kCountOnly) {
    found = count;
    return;
  }
  if (isMeetMode(mode)) {
    meetLines(list, count, u, v, r, x, y, z, found, mode);
    return;
  }
  found = 0;
  if (count == 0) return;
  if (count == 1 && mode != nearest_line::kAlwaysAsk) {
    found = list[0].line;
    return;
  }
  // Among the lines within the pick size of the nearest, the shortest is
  // offered first: a short line next to a long one is otherwise hard to hit.
  int lead = -1;
  for (int i = 0; i < count; ++i) {
    if (std::fabs(list[i].distance - bestDistance) >= s) continue;
    if (lead < 0 || list[i].length2 < list[lead].length2) lead = i;
  }
  if (lead < 0) lead = best;
  std::swap(list[0], list[lead]);
  for (int i = 0; i < count; ++i) Pick_Candidate_List.w[i + 1] = list[i].line;
  if (count > 1) Show_Message_Int(nearest_line::kCountMessage, count);
  for (int i = 1; i <= count; ++i) {
    int answer = 0;
    Flash_Candidate_Entities(Pick_Candidate_List.w, count, i, i, pick::kChoosePrompt, answer);
    if (answer == pick::kAccept) {
      found = Pick_Candidate_List.w[i];
      return;
    }
    if (answer >= pick::kCancelFrom) {
      found = -1;
      return;
    }
  }
  Window_Message(pick::kNonePickedMessage);
}
