// The roof's hip tools: a hip end cut back to a small vertical gable, and
// a roof point mirrored across a line in plan.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "console/drawing_counts.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "geometry/plane_geometry.h"
#include "geometry/plane_outline.h"
#include "solids/roof_borders.h"
#include "solids/roof_tools.h"

namespace {

constexpr int kEavePrompt = 3129, kTopPrompt = 3133, kTopChoice = 3126, kTopTitle = 3128;
constexpr int kDistancePrompt = 3134, kNotRoof = 3131, kNoRoofFaces = 3132, kNotValid = 130;
constexpr int kDeleteCommon = 3208;
constexpr int kCancelled = 3, kByPoint = 1;
constexpr double kNewPointTolerance = -0.01;

struct Xyz {
  double x = 0, y = 0, z = 0;
};

Xyz at(int point) {
  Xyz p;
  Get_Point_Xyz(point, p.x, p.y, p.z);
  return p;
}

int storeAt(const Xyz& p) {
  double x = p.x, y = p.y;
  int n = 0;
  Store_Point(x, y, p.z, n, kNewPointTolerance);
  return n;
}

// The picked line's two points; false when nothing was picked.
bool pickLineEnds(int& a, int& b) {
  int line = 0, status = 0;
  Pick_Line(line, status);
  if (status >= kCancelled || line <= 0) return false;
  Get_Line_Points(line, a, b);
  return a > 0 && b > 0;
}

bool pickPoint(int& p) {
  double x = 0, y = 0, z = 0;
  int status = 0;
  // Cleared first, so that a pick which sets no point number counts as nothing picked.
  p = 0;
  Pick_Point(p, x, y, z, status);
  return status < kCancelled && p > 0;
}

struct Line2 {
  double a = 0, b = 0, c = 0;
};

Line2 planLine(int p, int q) {
  const Xyz u = at(p), v = at(q);
  Line2 l;
  Line_Equation_2D(u.x, u.y, v.x, v.y, l.a, l.b, l.c);
  return l;
}

Xyz footOn(const Line2& l, const Xyz& p) {
  // Starting from a copy of p leaves the foot at p's own height; only x and y are projected.
  Xyz f = p;
  Foot_Of_Perpendicular_2D(l.a, l.b, l.c, p.x, p.y, f.x, f.y);
  return f;
}

// The plane the two pairs share, and the other plane of each; false when
// a pair is not shared by exactly two planes or they have none in common.
struct Hip_Faces {
  // side[0] borders the edge to the first eave end and side[1] the edge to the second;
  // Roof_Move_Point_Command pairs them with its eave ends by that index.
  int hip = 0, side[2] = {0, 0};
};
bool hipFaces(int top, int e1, int e2, Hip_Faces& f, int noCommonMessage) {
  const std::vector<int> one = yv::planesSharingEdge(top, e1, 0);
  const std::vector<int> two = yv::planesSharingEdge(top, e2, 0);
  if (one.size() != 2 || two.size() != 2) {
    Show_Message(kNotRoof);
    return false;
  }
  // The plane found at both edges is the hip, and 1 - i and 1 - j pick the remaining one of each
  // pair: {7, 9} and {9, 12} give hip 9 with sides 7 and 12.
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j)
      if (one[i] == two[j]) {
        f.hip = one[i];
        f.side[0] = one[1 - i];
        f.side[1] = two[1 - j];
        return true;
      }
  Show_Message(noCommonMessage);
  return false;
}

void deleteLineBetween(int p, int q) {
  const int highest = Drawing_Counts.highest(yv::kLineClass);
  for (int line = 1; line <= highest; ++line) {
    int a = 0, b = 0;
    Get_Line_Points(line, a, b);
    // A line matches in either direction, and the loop goes on after a hit, so duplicates between
    // the two points go as well.
    if ((a == p && b == q) || (a == q && b == p)) {
      Line_Operation(line, yv::entity_mode::kErase);
      Line_Operation(line, yv::entity_mode::kDeleteJournalled);
    }
  }
}

void addLine(int p, int q) {
  const int ends[2] = {p, q};
  int line = 0, status = 0;
  Add_Line(ends, line, status);
}

// Plane n's outline points, without the closing repetition.
std::vector<int> outlineOf(int n) {
  std::vector<int> points;
  for (int w : yv::chainWords(Chains.planeOffset + n))
    if (w > 0) points.push_back(w);
  // The words 5 8 9 5 become 5 8 9. The size test comes first because front() and back() need a
  // list that is not empty.
  if (points.size() > 1 && points.back() == points.front()) points.pop_back();
  return points;
}

// A new plane with plane `like`'s attributes from the outline.
void storeLike(int like, std::vector<int> outline) {
  // The outline comes without its closing point, which is added here to the function's own copy;
  // it must not be empty. Plane `like` is loaded for its attributes, so callers delete it only
  // after their last call.
  outline.push_back(outline.front());
  Load_Plane(like);
  int stored = 0;
  Store_Plane_Record(outline.data(), static_cast<int>(outline.size()), 0, 0, stored, -1);
  if (stored != 0) Plane_Operation(stored, yv::entity_mode::kShow);
}

void deletePlane(int n) {
  Plane_Operation(n, yv::entity_mode::kErase);
  Plane_Operation(n, yv::entity_mode::kDeleteJournalled);
}

// The side face with the new point between the top point and the eave end.
void insertBetween(int face, int top, int eaveEnd, int added) {
  std::vector<int> outline = outlineOf(face);
  const std::size_t n = outline.size();
  // The neighbour is taken modulo n so that the closing edge is tested too: with top 9 and eave
  // end 7, the outline 3 7 9 gets point 20 as 3 7 20 9. If the edge is not found, the face is
  // stored again unchanged.
  for (std::size_t i = 0; i < n; ++i) {
    const int a = outline[i], b = outline[(i + 1) % n];
    if ((a == top && b == eaveEnd) || (a == eaveEnd && b == top)) {
      outline.insert(outline.begin() + static_cast<long>(i + 1), added);
      break;
    }
  }
  storeLike(face, outline);
  deletePlane(face);
}

}  // namespace

// Cuts the hip at a chosen plan distance from the eave, leaving a vertical triangle above and a
// shortened hip face below. All picks and questions come before Journal_Step, so cancelling one of
// them changes nothing.
void Roof_Move_Point_Command() {
  Show_Message(kEavePrompt);
  int e[2] = {0, 0};
  if (!pickLineEnds(e[0], e[1])) return;
  int choice = 0, kind = 0;
  Choose_Option(choice, kTopChoice, 2, kind, kTopTitle);
  if (kind >= kCancelled) return;
  const Line2 eave = planLine(e[0], e[1]);
  int top = 0;
  if (choice == kByPoint) {
    Show_Message(kTopPrompt);
    if (!pickPoint(top)) return;
  } else {
    Show_Message(kEavePrompt);
    int a = 0, b = 0;
    if (!pickLineEnds(a, b)) return;
    const auto distance = [&](int p) {
      const Xyz q = at(p), f = footOn(eave, q);
      return std::hypot(q.x - f.x, q.y - f.y);
    };
    // Of the line's two ends the one farther from the eave in plan is the top; on a tie the first
    // is taken.
    top = distance(a) >= distance(b) ? a : b;
  }
  Hip_Faces faces;
  if (!hipFaces(top, e[0], e[1], faces, kNoRoofFaces)) return;
  const Xyz t = at(top), foot = footOn(eave, t);
  const double d = std::hypot(t.x - foot.x, t.y - foot.y);
  // A top straight above the eave line leaves no depth to cut, and d is the divisor of the ratio
  // below.
  if (d <= 0.0) return;
  double v = d / 2;
  int status = 0;
  Ask_Real(kDistancePrompt, d / 2, v, 0.0, d, status);
  if (status != 0) return;
  // The share of the way from the eave to the top: a distance of 1 out of 4 gives 0.25, and a hip
  // rising from 3 to 7 is then cut at height 4.
  const double r = v / d;
  Journal_Step(0);
  int inner[2];
  for (int i = 0; i < 2; ++i) {
    const Xyz p = at(e[i]);
    inner[i] = storeAt({p.x + (t.x - p.x) * r, p.y + (t.y - p.y) * r, p.z + (t.z - p.z) * r});
    deleteLineBetween(top, e[i]);
  }
  // The top slides towards its foot by the same ratio and keeps its height. It then lies at plan
  // distance v from the eave like the two inner points, which is what makes the triangle vertical.
  // The old position in t was needed for the inner points.
  double x = foot.x + (t.x - foot.x) * r, y = foot.y + (t.y - foot.y) * r, z = t.z;
  Set_Point_Position(x, y, z, top, kNewPointTolerance);
  for (int i = 0; i < 2; ++i) {
    addLine(top, inner[i]);
    addLine(inner[i], e[i]);
  }
  addLine(inner[0], inner[1]);
  // The top kept its number when it moved, so the side outlines still contain the edge from it to
  // the eave end that is searched for here.
  for (int i = 0; i < 2; ++i) insertBetween(faces.side[i], top, e[i], inner[i]);
  // The hip face becomes two planes, the triangle above and the four-sided rest down to the eave.
  // The old face goes last because both copies take their attributes from it.
  storeLike(faces.hip, {top, inner[0], inner[1]});
  storeLike(faces.hip, {inner[0], e[0], e[1], inner[1]});
  deletePlane(faces.hip);
}

void Roof_Mirror_Point_Command() {
  // Only a point and line that do not form a hip bring the picks round again; a cancelled pick or
  // question, or a finished mirror, ends the command.
  for (;;) {
    Show_Message(kEavePrompt);
    int a = 0, b = 0, p = 0;
    if (!pickLineEnds(a, b)) return;
    Show_Message(kTopPrompt);
    if (!pickPoint(p)) return;
    Hip_Faces faces;
    if (!hipFaces(p, a, b, faces, kNotValid)) continue;
    const int answer = Ask_Yes_No(kDeleteCommon, Roof_Defaults.deleteCommon);
    if (answer < 0) return;
    // The answer is kept as the default for the next time.
    Roof_Defaults.deleteCommon = answer;
    Journal_Step(0);
    if (answer == 1) deletePlane(faces.hip);
    const Xyz q = at(p), f = footOn(planLine(a, b), q);
    // The foot is the midpoint between the old and new positions: a point at (4, 3) with its foot
    // at (4, 0) goes to (4, -3), at the same height.
    double x = 2 * f.x - q.x, y = 2 * f.y - q.y, z = q.z;
    Set_Point_Position(x, y, z, p, kNewPointTolerance);
    return;
  }
}
