// Edit > Cut on lines: a line the outline crosses becomes a line up to each
// crossing (less the gap) and the line itself, shortened to the part after
// the last crossing.
#include <cmath>
#include <vector>

#include "console/drawing_counts.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/layers.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/selection_state.h"
#include "database/style_words.h"
#include "database/visibility.h"
#include "display/segment_polyline.h"
#include "geometry/drawing_scale.h"
#include "geometry/view_projection.h"
#include "shell/cut_outline.h"

namespace {

constexpr int kLineKind = 2;
constexpr double kNoMerge = 0.0;  // Store_Point makes a point of its own

struct Cut_Line {
  int n = 0, p1 = 0, p2 = 0;
  double a[3] = {}, b[3] = {};            // the model ends
  double u1 = 0, v1 = 0, u2 = 0, v2 = 0;  // the ends in the view
  double viewLength = 0;
};

bool readLine(int n, Cut_Line& l) {
  l.n = n;
  Get_Line_Ends(n, l.p1, l.p2, l.a[0], l.a[1], l.a[2], l.b[0], l.b[1], l.b[2]);
  if (l.p1 <= 0) return false;
  View_Project_Point(l.a[0], l.a[1], l.a[2], l.u1, l.v1);
  View_Project_Point(l.b[0], l.b[1], l.b[2], l.u2, l.v2);
  l.viewLength = std::hypot(l.u2 - l.u1, l.v2 - l.v1);
  return l.viewLength > 0.0;
}

// The point of the line at parameter t (0 at its first end, 1 at its
// second), stored as a new point: its height is the line's there.
int storeAlong(const Cut_Line& l, double t) {
  double x = l.a[0] + (l.b[0] - l.a[0]) * t, y = l.a[1] + (l.b[1] - l.a[1]) * t;
  const double z = l.a[2] + (l.b[2] - l.a[2]) * t;
  int p = 0;
  Store_Point(x, y, z, p, kNoMerge);
  return p;
}

// The crossings' parameters along the line, in order from its first end.
std::vector<double> crossings(const std::vector<double>& outline, const Cut_Line& l) {
  const int rows = static_cast<int>(outline.size() / 3);
  std::vector<double> hits(2 * static_cast<std::size_t>(rows > 1 ? rows : 1));
  int found = 0;
  Intersect_Segment_Polyline(rows, outline.data(), l.u1, l.v1, l.u2, l.v2, hits.data(), found);
  std::vector<double> t;
  for (int i = 0; i < found; ++i)
    t.push_back(std::hypot(hits[2 * i] - l.u1, hits[2 * i + 1] - l.v1) / l.viewLength);
  return t;
}

void cutLine(const Cut_Line& l, const std::vector<double>& at) {
  const double gap = Drawing_Scale_Common.coincidenceTolerance / l.viewLength;
  const int style = Get_Line_Attr(l.n);
  // The pieces go on the line's layer with its attributes.
  Set_Current_Layer(Current.attrLayerWord);
  std::vector<int> pieces;  // first and last point of each new line
  int s = l.p1;
  for (double t : at) {
    const int before = storeAlong(l, t - gap), after = storeAlong(l, t + gap);
    if (before == 0 || after == 0) break;
    pieces.insert(pieces.end(), {s, before});
    s = after;
  }
  if (pieces.empty()) return;
  // The line is shortened first: taking its old picture away would take
  // the pieces drawn over it too.
  const int rest[2] = {s, l.p2};
  Set_Line_End_Points(l.n, rest);
  for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
    Get_Line_Attr(l.n);
    int line = 0, status = 0;
    Add_Line_Between_Points(&pieces[i], style, 0, 0, 1, line, status);
  }
}

}  // namespace

std::vector<double> yv::cut::fenceOutline() {
  const Selection_State_Record& s = Selection_State;
  const int vertices = s.fenceCount == 0 ? 5 : s.fenceCount;
  const int stored = static_cast<int>(s.fence.size() / 3);
  const int rows = vertices < stored ? vertices : stored;
  return std::vector<double>(s.fence.begin(), s.fence.begin() + 3 * (rows > 0 ? rows : 0));
}

void yv::cut::cutLines(const std::vector<double>& outline) {
  const int layer = Current_Layer();
  int first = 0, last = 0;
  Kind_Number_Range(kLineKind, first, last);
  for (int n = first; n <= last; ++n) {
    Cut_Line l;
    if (Is_Entity_Hidden(kLineKind, n) != 0 || !readLine(n, l)) continue;
    const std::vector<double> at = crossings(outline, l);
    if (at.empty()) continue;
    cutLine(l, at);
    Set_Current_Layer(layer);
  }
}
