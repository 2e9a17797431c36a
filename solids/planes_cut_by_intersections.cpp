// Cutting every plane of the drawing along the lines where the other
// planes meet it. The planes are counted before anything changes: with more
// than 300 the drawing stays as it is.
#include <algorithm>
#include <cmath>
#include <vector>

#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/plane_record.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/style_words.h"
#include "display/plane_measurement.h"
#include "display/plane_number_attribute.h"
#include "geometry/plane_outline.h"
#include "geometry/plane_geometry.h"
#include "geometry/plane_space.h"
#include "geometry/polygon_split.h"
#include "geometry/space_vectors.h"
#include "graphics/space_lines.h"
#include "solids/plane_cut_table.h"
#include "solids/whole_drawing_planes.h"

namespace yv::plane_cuts {

namespace {

using plane_scan::Point3;
using namespace yv::whole_drawing;

constexpr double kLeastArea = 10.0;
// Starts high so that the first plane taken replaces it through std::min.
constexpr double kLowestStart = 9999999.0;
constexpr double kOverlap = 1.0;
constexpr double kSameNormal = 0.01;
constexpr double kSameLine = 0.1;
constexpr double kHalfLength = 20000.0;
constexpr double kRise = 1.0, kFlat = 0.01;
constexpr int kAttributeMode = 10, kAttributeCode = 75, kPenModulus = 64;
constexpr int kBeforeImage = 2, kAfterImage = 3;
// The plan crossing of two edges: the window the crossing is sought in, and
// the part of each edge (away from its ends) where it counts.
constexpr double kCrossMargin = 0.001, kCrossLimit = 1.001;
constexpr double kCrossFrom = 0.01, kCrossTo = 0.99;

// The run's tolerances, set back to their usual values however it ends.
struct Cut_Tolerances {
  Cut_Tolerances() {
    Set_Merge_Tolerance(kCutMergeTolerance);
    Set_3D_Tolerance(kCut3DTolerance);
  }
  ~Cut_Tolerances() {
    Set_3D_Tolerance(kNormal3DTolerance);
    Set_Merge_Tolerance(0.0);
  }
  // A copy would put the usual tolerances back when it is destroyed, in the middle of the run.
  Cut_Tolerances(const Cut_Tolerances&) = delete;
  Cut_Tolerances& operator=(const Cut_Tolerances&) = delete;
};

// On false, p is only partly filled and must be dropped, as collectPlanes does.
bool takePlane(int n, Cut_Plane& p) {
  double fx = 0, fy = 0, fz = 0;
  int curve = 0, status = 0;
  Get_Plane_Outline(n, fx, fy, fz, p.centre.x, p.centre.y, p.centre.z, p.a, p.b, p.c, p.d, curve,
                    status);
  if (status != 0) return false;
  p.n = n;
  p.words = plane_scan::pointWords(n);
  p.box = plane_scan::extentsOf(p.words);
  return true;
}

int attributeOf(int n) { return Plane_Number_Attribute(n, kAttributeCode); }

// Compares the boxes in plan only, and they must overlap by at least 1.0 both ways: 0 to 10
// against 9.5 to 20 fails, since 9.5 + 1.0 is above 10.
bool extentsOverlap(const Cut_Plane& a, const Cut_Plane& b) {
  return a.box[0] + kOverlap <= b.box[1] && b.box[0] + kOverlap <= a.box[1] &&
         a.box[2] + kOverlap <= b.box[3] && b.box[2] + kOverlap <= a.box[3];
}

// The signs count, so parallel planes with opposed normals pass as different here and are left to
// the status of Intersect_Two_Planes.
bool sameNormal(const Cut_Plane& a, const Cut_Plane& b) {
  return std::abs(a.a - b.a) < kSameNormal && std::abs(a.b - b.b) < kSameNormal &&
         std::abs(a.c - b.c) < kSameNormal;
}

double distanceFromLine(const Point3& p, const Point3& on, const Point3& dir) {
  double d = 0;
  Distance_Point_Line_3D(p.x, p.y, p.z, on.x, on.y, on.z, dir.x, dir.y, dir.z, d);
  return d;
}

// An earlier cut is the same line when both its far ends lie within 0.1 of the new one. With the
// ends 20000 out along a unit direction, even a very small angle between the lines makes them
// different cuts.
bool alreadyCut(const Cut_Plane& a, const Point3& on, const Point3& dir) {
  return std::any_of(a.cuts.begin(), a.cuts.end(), [&](const Cut_Line& c) {
    return distanceFromLine(c.from, on, dir) <= kSameLine &&
           distanceFromLine(c.to, on, dir) <= kSameLine;
  });
}

// The cut of a by the plane of b, when there is one to add.
bool cutLineOf(const Cut_Plane& a, const Cut_Plane& b, double lowest, Cut_Line& line) {
  Point3 dir, on;
  int status = 0;
  Intersect_Two_Planes(b.a, b.b, b.c, b.d, a.a, a.b, a.c, a.d, dir.x, dir.y, dir.z, on.x, on.y,
                       on.z, status, 0);
  if (status != 0 || alreadyCut(a, on, dir)) return false;
  // A long segment stands in for the endless line, because the splitting call takes two end
  // points.
  line.from = {on.x - kHalfLength * dir.x, on.y - kHalfLength * dir.y, on.z - kHalfLength * dir.z};
  line.to = {on.x + kHalfLength * dir.x, on.y + kHalfLength * dir.y, on.z + kHalfLength * dir.z};
  // A cut is refused when it is nearly level and runs below every plane taken: with lowest at 0, a
  // level line at height -5 is dropped and one at 3 is kept.
  const bool rises =
      std::abs(line.from.z - line.to.z) >= kRise || line.from.z >= lowest || line.to.z >= lowest;
  if (!rises) return false;
  // The plan test is made only for normals pointing upward by more than 0.01. An upright plane
  // shrinks to a line in plan, where its points have no useful sides.
  if (a.c <= kFlat) return true;
  int oneSide = 1;
  Points_One_Side_Of_Line(line.from.x, line.from.y, line.to.x, line.to.y, a.words,
                          static_cast<int>(a.words.size()), oneSide);
  return oneSide == 0;
}

// Gives a piece the pen of its number, with its before and after images.
void penByNumber(int piece) {
  // The pen is the remainder by 64, so piece 130 gets pen 2 and numbers 64 apart share a pen.
  Load_Plane(piece);
  Put_Plane_J(piece, kBeforeImage);
  Load_Plane(piece);
  Set_Style_Bits(Current.plane.rec.w[plane::kStyle], piece % kPenModulus);
  Put_Plane_J(piece, kAfterImage);
}

// Turns away a number left at 0 by the split, one past the highest plane, and a freed record. It
// leaves the piece loaded in Current.
bool livePiece(int piece) {
  if (piece < 1 || piece > plane_scan::highestPlane()) return false;
  Load_Plane(piece);
  return Current.plane.rec.w[plane::kStyle] != plane::kFree;
}

bool inside(double t) { return t > kCrossFrom && t < kCrossTo; }

}  // namespace

bool collectPlanes(Cut_Table& table) {
  table = Cut_Table{};
  table.lowest = kLowestStart;
  const int highest = plane_scan::highestPlane();
  for (int n = 1; n <= highest; ++n) {
    if (!plane_scan::eligible(n)) continue;
    double area = 0, perimeter = 0;
    int status = 0;
    Plane_Area(n, area, perimeter, status);
    if (status != 0) continue;
    if (area < kLeastArea) {
      // Small planes are only listed here, so a refused run deletes nothing. They do not count
      // towards the limit either.
      table.small.push_back(n);
      continue;
    }
    Cut_Plane p;
    if (!takePlane(n, p)) continue;
    table.lowest = std::min(table.lowest, p.box[4]);
    table.planes.push_back(std::move(p));
  }
  return static_cast<int>(table.planes.size()) <= kCutPlaneLimit;
}

// The mode holds two choices: from 10 up, planes with equal attributes do not cut each other and
// outlines must cross in plan; a units digit other than 0 gives pieces their own pens. Mode 11
// does both, mode 0 neither.
void findCutLines(Cut_Table& table, int mode) {
  for (Cut_Plane& a : table.planes) {
    const int attribute = mode >= kAttributeMode ? attributeOf(a.n) : 0;
    for (const Cut_Plane& b : table.planes) {
      if (b.n == a.n) continue;
      if (static_cast<int>(a.cuts.size()) >= kCutLineLimit) break;  // further cuts refused
      if (mode >= kAttributeMode && attributeOf(b.n) == attribute) continue;
      if (!extentsOverlap(a, b)) continue;
      if (mode >= kAttributeMode) {
        // Outlines_Cross_2D takes the list by a reference it may write to, so it is handed a copy.
        std::vector<int> words = a.words;
        int count = static_cast<int>(words.size());
        if (Outlines_Cross_2D(a.n, b.n, 1, words, count) == 0) continue;
      }
      if (sameNormal(a, b)) continue;
      Cut_Line line;
      // Only a receives the line; b gets its own when the outer loop reaches it.
      if (cutLineOf(a, b, table.lowest, line)) a.cuts.push_back(line);
    }
  }
}

void splitAlongCuts(const Cut_Plane& plane, int mode) {
  struct Piece {
    int n;
    bool done;
  };
  std::vector<Piece> pieces{{plane.n, false}};
  for (const Cut_Line& cut : plane.cuts) {
    // The count is fixed before the cut, so pieces made by a cut first meet the next one. Two
    // crossing cuts through a plane leave 7 entries: 3 done and 4 still whole.
    const std::size_t present = pieces.size();
    for (std::size_t k = 0; k < present; ++k) {
      if (pieces[k].done) continue;
      int made[3] = {0, 0, 0}, lines[2] = {0, 0};
      int chords = 0, count = 0, spare = 0;
      Split_Plane_By_Line(pieces[k].n, cut.from.x, cut.from.y, cut.from.z, cut.to.x, cut.to.y,
                          cut.to.z, 0, 0, made[0], made[1], made[2], lines[0], lines[1], 0, 0,
                          chords, count, spare);
      // The cut misses this piece, which stays open for the later cuts.
      if (count < 2) continue;
      pieces[k].done = true;
      for (int i = 0; i < 2; ++i) {
        if (!livePiece(made[i])) continue;
        if (mode % kAttributeMode != 0) penByNumber(made[i]);
        // Past the table's room a piece stays in the drawing uncut.
        if (static_cast<int>(pieces.size()) < kPieceLimit) pieces.push_back({made[i], false});
      }
    }
  }
}

}  // namespace yv::plane_cuts

void Cut_Planes_By_Intersections(int mode, int& status) {
  using namespace yv::plane_cuts;
  status = 0;
  // Declared before the first return, so a refused run puts the tolerances back too.
  const Cut_Tolerances tolerances;
  Cut_Table table;
  if (!collectPlanes(table)) {
    status = yv::whole_drawing::kCutPlaneLimit;
    return;
  }
  // The journal step is opened only after the limit check, so a refused run opens none.
  Journal_Step(0);
  for (int n : table.small) yv::plane_scan::deletePlane(n);
  // The cuts of all planes are found before the first split, while the outlines and numbers in the
  // table still match the drawing.
  findCutLines(table, mode);
  for (const Cut_Plane& p : table.planes)
    if (!p.cuts.empty()) splitAlongCuts(p, mode);
}

// With reuse other than 0 the caller's words and count stand for p, which is then not read.
// Heights play no part, and an outline lying wholly inside the other gives 0, since no edges
// cross.
int Outlines_Cross_2D(int p, int q, int reuse, std::vector<int>& words, int& count) {
  if (reuse == 0) {
    words = yv::plane_scan::pointWords(p);
    count = static_cast<int>(words.size());
  }
  using yv::plane_cuts::inside;
  const std::vector<int> other = yv::plane_scan::pointWords(q);
  const int used = std::min(count, static_cast<int>(words.size()));
  for (int i = 0; i + 1 < used; ++i) {
    const auto a1 = yv::plane_scan::pointAt(words[i]), a2 = yv::plane_scan::pointAt(words[i + 1]);
    for (std::size_t j = 0; j + 1 < other.size(); ++j) {
      const auto b1 = yv::plane_scan::pointAt(other[j]);
      const auto b2 = yv::plane_scan::pointAt(other[j + 1]);
      double t1 = -1, t2 = -1, x = 0, y = 0;
      int status = 1;
      Line_Pair_Intersect_2D(a1.x, a1.y, a2.x, a2.y, b1.x, b1.y, b2.x, b2.y, t1, t2, x, y,
                             yv::plane_cuts::kCrossMargin, yv::plane_cuts::kCrossLimit, status);
      // The crossing must lie strictly between 1% and 99% of both edges, so outlines that merely
      // touch at a corner do not count.
      if (status == 0 && inside(t1) && inside(t2)) return 1;
    }
  }
  return 0;
}

// The flag stays 1 when the points lie on one side, and also for an empty list. Points closer than
// 1.0 to the line are passed over: distances 0.5, 3 and 8 give 1, while -2 and 3 give 0.
void Points_One_Side_Of_Line(double x1, double y1, double x2, double y2,
                             const std::vector<int>& words, int count, int& flag) {
  constexpr double kOnLine = 1.0;
  flag = 1;
  double a = 0, b = 0, c = 0;
  Line_Equation_2D(x1, y1, x2, y2, a, b, c);
  bool above = false, below = false;
  const int used = std::min(count, static_cast<int>(words.size()));
  for (int i = 0; i < used; ++i) {
    const auto p = yv::plane_scan::pointAt(words[i]);
    double d = 0;
    Distance_Point_Line_2D(a, b, c, p.x, p.y, d);
    if (std::abs(d) < kOnLine) continue;
    (d > 0 ? above : below) = true;
    if (above && below) {
      flag = 0;
      return;
    }
  }
}
