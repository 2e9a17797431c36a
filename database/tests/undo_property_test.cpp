// Random sequences of changes over every entity kind, undone and redone:
// the drawing after undoing everything equals the drawing before, and after
// redoing everything the drawing after.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/tests/entity_makers.h"
#include "database/tests/journal_fixture.h"
#include "database/work_arrays.h"
#include "graphics/entity_pens.h"

namespace {

using namespace yv;
using namespace yv::test;

// What the drawing holds: live entities with their record words (before the
// extents), point coordinates, the sorted words of each live point's chain,
// the point-word chains of curves, planes and dimensions, and the counts.
struct Drawing_State {
  std::vector<int> inUse;
  std::map<int, std::vector<std::int64_t>> points;  // coordinates (as bits) and chain words
  std::map<std::pair<int, int>, std::vector<int>> entities;
  bool operator==(const Drawing_State&) const = default;
};

template <typename Area>
std::vector<int> imageOf(Area& area, int extents) {
  return std::vector<int>(area.rec.w, area.rec.w + extents);
}

Drawing_State snapshot() {
  Drawing_State s;
  for (int cls = 1; cls <= kClassCount; ++cls) s.inUse.push_back(Drawing_Counts.inUse(cls));
  for (int p = 1; p <= Drawing_Counts.highest(kPointClass); ++p) {
    if (Point_Exists(p) != 0) continue;
    double xyz[3];
    Get_Point_Xyz(p, xyz[0], xyz[1], xyz[2]);
    std::vector<std::int64_t> v;
    for (double d : xyz) {
      std::int64_t bits = 0;
      std::memcpy(&bits, &d, sizeof bits);
      v.push_back(bits);
    }
    std::vector<int> words = chainWords(p);
    std::sort(words.begin(), words.end());
    v.insert(v.end(), words.begin(), words.end());
    s.points[p] = v;
  }
  for (int n = 1; n <= Drawing_Counts.highest(kLineClass); ++n) {
    int a = 0, b = 0;
    Get_Line_Points(n, a, b);
    if (a == 0) continue;
    const int style = Get_Line_Attr(n);
    s.entities[{kLineClass, n}] = {a, b, style, Current.attrLayerWord};
  }
  for (int n = 1; n <= Drawing_Counts.highest(kCurveClass); ++n) {
    Load_Curve(n);
    if (Current.curve.rec.w[curve::kStyle] == curve::kFree) continue;
    std::vector<int> v = imageOf(Current.curve, curve::kExtents);
    const std::vector<int> c = chainWords(Chains.curveOffset + n);
    v.insert(v.end(), c.begin(), c.end());
    s.entities[{kCurveClass, n}] = v;
  }
  for (int n = 1; n <= Drawing_Counts.highest(kCircleClass); ++n) {
    Load_Circle(n);
    if (Current.circle.rec.w[circle::kCentre] == 0) continue;
    s.entities[{kCircleClass, n}] = imageOf(Current.circle, circle::kExtents);
  }
  for (int n = 1; n <= Drawing_Counts.highest(kSymbolClass); ++n) {
    Load_Symbol(n);
    if (Current.symbol.rec.w[symbol::kCode] == 0) continue;
    s.entities[{kSymbolClass, n}] = imageOf(Current.symbol, symbol::kExtents);
  }
  for (int n = 1; n <= Drawing_Counts.highest(kPlaneClass); ++n) {
    Load_Plane(n);
    if (Current.plane.rec.w[plane::kStyle] == plane::kFree) continue;
    std::vector<int> v = imageOf(Current.plane, plane::kExtents);
    const std::vector<int> c = chainWords(Chains.planeOffset + n);
    v.insert(v.end(), c.begin(), c.end());
    s.entities[{kPlaneClass, n}] = v;
  }
  for (int n = 1; n <= Drawing_Counts.highest(kDimensionClass); ++n) {
    Load_Dimension(n);
    if (Current.dimension.rec.w[dimension::kFirstPoint] == 0) continue;
    std::vector<int> v = imageOf(Current.dimension, dimension::kExtents);
    const std::vector<int> c = chainWords(Chains.dimensionOffset + n);
    v.insert(v.end(), c.begin(), c.end());
    s.entities[{kDimensionClass, n}] = v;
  }
  return s;
}

// Random changes as the commands make them, one undo step each.
class Random_Drawing {
 public:
  explicit Random_Drawing(unsigned seed) : rng_(seed) {}

  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  double coordinate() { return static_cast<double>(pick(2000)) / 8.0; }

  std::vector<int> livePoints() const {
    std::vector<int> out;
    for (int p = 1; p <= Drawing_Counts.highest(kPointClass); ++p)
      if (Point_Exists(p) == 0) out.push_back(p);
    return out;
  }
  std::vector<int> live(int cls) {
    std::vector<int> out;
    const Drawing_State s = snapshot();
    for (const auto& [key, words] : s.entities)
      if (key.first == cls) out.push_back(key.second);
    return out;
  }
  // Distinct live points, or an empty list when there are not enough.
  std::vector<int> distinctPoints(int count) {
    std::vector<int> all = livePoints();
    if (static_cast<int>(all.size()) < count) return {};
    std::shuffle(all.begin(), all.end(), rng_);
    all.resize(static_cast<std::size_t>(count));
    return all;
  }

  // One change; false when it found nothing to change.
  bool step() {
    switch (pick(13)) {
      case 0:
      case 1: makePoint(coordinate(), coordinate(), pick(4) == 0 ? 1.5 : 0.0); return true;
      case 2: {
        const auto p = distinctPoints(2);
        return !p.empty() && makeLine(p[0], p[1]) != 0;
      }
      case 3: {
        const auto p = distinctPoints(3);
        if (p.empty()) return false;
        makeCurve(p, pick(2) == 0 ? 0 : 9);
        return true;
      }
      case 4: {
        const auto p = distinctPoints(2);
        if (p.empty()) return false;
        makeCircle(p[0], p[1]);
        return true;
      }
      case 5: {
        const auto p = distinctPoints(2);
        if (p.empty()) return false;
        makeSymbol(p[0], pick(2) == 0 ? p[1] : 0);
        return true;
      }
      case 6: {
        const auto p = distinctPoints(3);
        if (p.empty()) return false;
        makePlane(p);
        return true;
      }
      case 7: {
        const auto p = distinctPoints(3);
        if (p.empty()) return false;
        makeDimension(p[0], p[1], {p[2]});
        return true;
      }
      case 8: {  // delete an entity of any kind
        const int cls = kLineClass + pick(6);
        const auto e = live(cls);
        if (e.empty()) return false;
        entityOperation(cls, e[static_cast<std::size_t>(pick(static_cast<int>(e.size())))],
                        entity_mode::kDeleteJournalled);
        return true;
      }
      case 9: {  // delete a point with everything on it
        const auto p = livePoints();
        if (p.empty()) return false;
        Point_Entities_Operation(p[static_cast<std::size_t>(pick(static_cast<int>(p.size())))],
                                 entity_mode::kDeleteJournalled);
        return true;
      }
      case 10: {  // move a point
        const auto p = livePoints();
        if (p.empty()) return false;
        int n = p[static_cast<std::size_t>(pick(static_cast<int>(p.size())))];
        double x = coordinate(), y = coordinate(), z = 0.0;
        if (pick(2) == 0)
          Set_Point_Position(x, y, z, n, 0.5);
        else
          Move_Point_Record(x, y, z, n);
        return true;
      }
      case 11: {  // style change of any kind
        const int cls = kLineClass + pick(6);
        const auto e = live(cls);
        if (e.empty()) return false;
        int style = 0, code = pick(8);
        Make_Style_Word(style, 1 + pick(60), code);
        Apply_Attributes_To_Entity(
            cls, e[static_cast<std::size_t>(pick(static_cast<int>(e.size())))], style);
        return true;
      }
      default: {  // re-point a line, or give a curve other points
        if (pick(2) == 0) {
          const auto l = live(kLineClass);
          const auto p = distinctPoints(2);
          if (l.empty() || p.empty()) return false;
          const int pair[2] = {p[0], p[1]};
          const int n = l[static_cast<std::size_t>(pick(static_cast<int>(l.size())))];
          if (pick(2) == 0)
            Set_Line_End_Points(n, pair);
          else
            Replace_Line_Points(n, pair);
          return true;
        }
        const auto c = live(kCurveClass);
        const auto p = distinctPoints(2);
        if (c.empty() || p.empty()) return false;
        const int n = c[static_cast<std::size_t>(pick(static_cast<int>(c.size())))];
        int count = 0;
        Put_Curve_Words_J(n, count, 2);
        Curve_Operation(n, entity_mode::kChainsOnly);
        Store_Curve_Words(n, p.data(), 2);
        Put_Curve_Words_J(n, count, 3);
        return true;
      }
    }
  }

 private:
  std::mt19937 rng_;
};

class Undo_Property : public FreshJournal {
 protected:
  // Runs one seeded sequence; the message says which seed failed.
  void runSeed(unsigned seed) {
    clearDrawingState();
    Restart_Journal();
    Random_Drawing d(seed);
    // A few entities that are there before the sequence starts.
    for (int i = 0; i < 6; ++i) d.step();
    const Drawing_State before = snapshot();
    int steps = 0;
    for (int i = 0; i < 14; ++i) {
      Journal_Step(0);
      if (d.step()) ++steps;
    }
    const Drawing_State after = snapshot();
    for (int i = 0; i < steps; ++i) Undo_Steps(1);
    ASSERT_TRUE(snapshot() == before) << "seed " << seed << ": undo";
    for (int i = 0; i < steps; ++i) Redo_Steps(1);
    ASSERT_TRUE(snapshot() == after) << "seed " << seed << ": redo";
  }
};

// Seeds that once failed, kept as fixtures (698: a curve's point words
// stored over it the record of another curve left in the area).
constexpr unsigned kRegressionSeeds[] = {698u};

TEST_F(Undo_Property, RegressionSeeds) {
  for (unsigned seed : kRegressionSeeds) {
    runSeed(seed);
    if (HasFatalFailure()) return;
  }
}

TEST_F(Undo_Property, RandomSequencesOfEveryKindUndoAndRedoExactly) {
  constexpr unsigned kSequences = 3000;
  for (unsigned seed = 100; seed < 100 + kSequences; ++seed) {
    runSeed(seed);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
