// Joining the neighbouring planes that lie in one plane over the whole
// drawing, pass after pass until no pass joins anything.
#include <cmath>
#include <vector>

#include "database/journal.h"
#include "geometry/plane_outline.h"
#include "solids/plane_outline_cleaning.h"
#include "solids/plane_scan.h"

namespace {

constexpr double kWeldTolerance = 6.5;
constexpr double kNormalAgreement = 0.02, kConstantAgreement = 200.0;
constexpr int kTriangle = 3;

struct Plane_Equation {
  double a = 0, b = 0, c = 0, d = 0;
};

// Plane n's unit normal and constant; false when its outline fails.
bool equationOf(int n, Plane_Equation& e) {
  double fx = 0, fy = 0, fz = 0, cx = 0, cy = 0, cz = 0;
  int curve = 0, status = 0;
  Get_Plane_Outline(n, fx, fy, fz, cx, cy, cz, e.a, e.b, e.c, e.d, curve, status);
  return status == 0;
}

bool coplanar(const Plane_Equation& p, const Plane_Equation& q) {
  return std::abs(p.a - q.a) < kNormalAgreement && std::abs(p.b - q.b) < kNormalAgreement &&
         std::abs(p.c - q.c) < kNormalAgreement && std::abs(p.d - q.d) < kConstantAgreement;
}

// The planes' equations of one pass, each worked out once when first
// asked (a plane whose outline changed is asked again).
class Pass_Equations {
 public:
  explicit Pass_Equations(int highest) : known_(static_cast<std::size_t>(highest) + 1) {}
  bool of(int n, Plane_Equation& e) {
    Entry& k = known_[static_cast<std::size_t>(n)];
    if (!k.asked) {
      k.asked = true;
      k.valid = equationOf(n, k.equation);
    }
    e = k.equation;
    return k.valid;
  }
  void forget(int n) { known_[static_cast<std::size_t>(n)] = Entry{}; }

 private:
  struct Entry {
    bool asked = false, valid = false;
    Plane_Equation equation;
  };
  std::vector<Entry> known_;
};

// Joins plane a with the first later coplanar neighbour; true when joined.
bool joinFirstNeighbour(int a, int highest, Pass_Equations& equations) {
  std::vector<int> words = yv::plane_scan::outlineWords(a, 0);
  // Only outlines of plain points: a half disc has two points and an arc.
  if (yv::plane_scan::plainPoints(words) && yv::plane_scan::distinctPoints(words) < kTriangle) {
    yv::plane_scan::deletePlane(a);
    return false;
  }
  Plane_Equation ea;
  if (!equations.of(a, ea)) return false;
  for (int b = a + 1; b <= highest; ++b) {
    Plane_Equation eb;
    if (!yv::plane_scan::eligible(b) || !equations.of(b, eb) || !coplanar(ea, eb)) continue;
    // The copy of a's words keeps the points each try inserted.
    std::vector<int> joined;
    int count = static_cast<int>(words.size()), failure = 1;
    Union_Adjacent_Outlines(b, words, joined, count, failure);
    if (failure != 0) continue;
    // a takes the joined outline before b goes, so that b's points are
    // already a's when b lets go of them.
    Replace_Plane_Points(a, joined.data(), count);
    yv::plane_scan::deletePlane(b);
    equations.forget(a);
    return true;
  }
  return false;
}

}  // namespace

void Merge_Coplanar_Planes(int& count) {
  count = 0;
  // The step opens before the welding and the first cleaning, so that one
  // undo takes back everything the merge changed.
  Journal_Step(0);
  Weld_Points_Since_Mark(kWeldTolerance);
  Clean_All_Plane_Outlines();
  for (int joins = 1; joins > 0;) {
    joins = 0;
    const int highest = yv::plane_scan::highestPlane();
    Pass_Equations equations(highest);
    for (int a = 1; a <= highest; ++a)
      if (yv::plane_scan::eligible(a) && joinFirstNeighbour(a, highest, equations)) ++joins;
    count += joins;
    Clean_All_Plane_Outlines();
  }
}
