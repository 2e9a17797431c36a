// The line search of a pick: every shown line whose projected segment passes
// within twice the pick size of the pick, the nearest kept apart, and a
// choice among lines that lie about equally near.
#include <algorithm>
#include <cmath>
#include <utility>

#include "console/drawing_counts.h"
#include "console/prompt_line.h"
#include "database/candidate_flash.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_picking.h"
#include "database/style_words.h"
#include "database/visibility.h"
#include "geometry/drawing_scale.h"
#include "geometry/view_projection.h"
#include "database/records.h"

using namespace yv;

namespace {

constexpr double kDegenerateLength = 1.0e-40;

struct Candidate {
  int line;
  double distance;
  double length2;  // squared length of the projected line
};

// Squared distance of the pick (u, v) from the projected segment, or a
// negative value when the segment misses the square of half-side r.
double segmentDistance2(double u, double v, double x1, double y1, double x2, double y2, double r) {
  if (std::fmax(x1, x2) < u - r || std::fmin(x1, x2) > u + r) return -1.0;
  if (std::fmax(y1, y2) < v - r || std::fmin(y1, y2) > v + r) return -1.0;
  const double a = x1 - x2, b = y2 - y1;
  // The foot of the perpendicular must fall on the segment along its
  // dominant axis.
  if (std::fabs(b) <= std::fabs(a)) {
    if (u < std::fmin(x1, x2) || u > std::fmax(x1, x2)) return -1.0;
  } else if (v < std::fmin(y1, y2) || v > std::fmax(y1, y2)) {
    return -1.0;
  }
  const double n2 = a * a + b * b;
  if (n2 < kDegenerateLength) return (u - x1) * (u - x1) + (v - y1) * (v - y1);
  const double c = -(a * y1 + b * x1);
  const double e = a * v + b * u + c;
  return e * e / n2;
}

bool lineShown(int n) {
  const int style = Get_Line_Attr(n);
  return Style_Layer_Hidden(style, Current.attrLayerWord) == 0;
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
  for (int n = std::max(first, 1); n <= last; ++n) {
    int p1 = 0, p2 = 0;
    Get_Line_Points(n, p1, p2);
    if (p1 <= 0 || p2 <= 0 || !lineShown(n)) continue;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Get_Point_In_View(p1, x1, y1);
    Get_Point_In_View(p2, x2, y2);
    const double d2 = segmentDistance2(u, v, x1, y1, x2, y2, r);
    if (d2 < 0.0 || d2 >= r * r) continue;
    if (count == pick::kMaxCandidates) {
      Prompt_Message_Int(pick::kTooManyMessage, pick::kMaxCandidates);
      break;
    }
    const double a = x1 - x2, b = y2 - y1;
    list[count] = Candidate{n, std::sqrt(d2), a * a + b * b};
    if (list[count].distance <= bestDistance) {
      bestDistance = list[count].distance;
      best = count;
    }
    ++count;
  }
  if (mode == nearest_line::kNearestAtOnce) {
    found = best >= 0 ? list[best].line : 0;
    return;
  }
  if (mode == nearest_line::kCountOnly) {
    found = count;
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
