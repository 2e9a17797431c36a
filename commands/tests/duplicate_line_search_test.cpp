// The duplicate-line search against the plain rule it must reproduce: every
// pair compared in line order, a later line deleted when an earlier line
// that stays has the same ends. Random drawings of many kinds: ends just
// inside and just outside the tolerance, on cell borders, far from the
// origin, lines the search must leave alone, copies, stars.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "attributes/nga.h"
#include "commands/duplicate_line_search.h"
#include "commands/line_commands_handlers.h"
#include "commands/tests/kept_lines.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "files/drawing_entities.h"
#include "files/tests/cleared_drawing.h"
#include "geometry/drawing_scale.h"

namespace {

using yv::test::keptLines;
using yv::test::pointAt;

using yv::duplicates::Ends_Of;
using yv::duplicates::Line_Ends;

struct Test_Line {
  Line_Ends ends;
  bool left = false;  // the search leaves it alone (hidden, attributes)
};

bool near(const double* p, const double* q, double tolerance) {
  const double dx = p[0] - q[0], dy = p[1] - q[1], dz = p[2] - q[2];
  return std::sqrt(dx * dx + dy * dy + dz * dz) <= tolerance;
}

// The rule, pair by pair: for each line i that stays, every later line j
// that stays and matches goes.
std::vector<int> pairwise(const std::vector<Test_Line>& lines, double tolerance,
                          bool sameEndsOnly) {
  if (!(tolerance > 0)) tolerance = 0;
  const std::size_t n = lines.size();
  std::vector<bool> gone(n, false);
  for (std::size_t i = 0; i < n; ++i) {
    if (lines[i].left || gone[i]) continue;
    const Line_Ends& p = lines[i].ends;
    for (std::size_t j = i + 1; j < n; ++j) {
      if (lines[j].left || gone[j]) continue;
      const Line_Ends& q = lines[j].ends;
      if (!sameEndsOnly && (p.style != q.style || p.layer != q.layer)) continue;
      if ((near(p.a, q.a, tolerance) && near(p.b, q.b, tolerance)) ||
          (near(p.a, q.b, tolerance) && near(p.b, q.a, tolerance)))
        gone[j] = true;
    }
  }
  std::vector<int> numbers;
  for (std::size_t j = 0; j < n; ++j)
    if (gone[j]) numbers.push_back(static_cast<int>(j + 1));
  return numbers;
}

std::vector<int> searched(const std::vector<Test_Line>& lines, double tolerance,
                          bool sameEndsOnly) {
  const Ends_Of ends = [&](int n, Line_Ends& l) {
    const Test_Line& t = lines[static_cast<std::size_t>(n - 1)];
    l = t.ends;
    return !t.left;
  };
  return yv::duplicates::duplicateLines(static_cast<int>(lines.size()), tolerance, sameEndsOnly,
                                        ends);
}

// A random drawing: lines between points of a pool, many of them copies of
// earlier lines with each end moved by some fraction of the tolerance
// (inside, on and just past it), some reversed, some in another style or
// layer, some left alone by the search.
struct Drawing_Kind {
  const char* name;
  double tolerance;
  double origin;    // the pool's centre, on every axis
  double spread;    // half the pool's width
  double gridStep;  // > 0: pool points on multiples of it (cell borders)
  bool flat;        // every z is 0
  int lines;
  unsigned seed;
};

std::vector<Test_Line> randomDrawing(const Drawing_Kind& k) {
  std::mt19937 random(k.seed);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
  std::vector<std::array<double, 3>> pool(static_cast<std::size_t>(k.lines / 3 + 2));
  for (auto& p : pool)
    for (int a = 0; a < 3; ++a) {
      double v = k.spread * unit(random);
      if (k.gridStep > 0) v = std::round(v / k.gridStep) * k.gridStep;
      p[static_cast<std::size_t>(a)] = a == 2 && k.flat ? 0 : k.origin + v;
    }
  // Moves as fractions of the tolerance: the comparison's border cases.
  const double moves[] = {0, 0, 0.3, 0.5, 0.999999, 1.0, 1.000001, 1.5, 2.5};
  auto moved = [&](const double* p, double* out) {
    const double f = moves[random() % std::size(moves)] * k.tolerance;
    double d[3] = {unit(random), unit(random), k.flat ? 0 : unit(random)};
    const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    for (int a = 0; a < 3; ++a) out[a] = p[a] + (length > 0 ? f * d[a] / length : 0);
  };
  std::vector<Test_Line> lines;
  for (int i = 0; i < k.lines; ++i) {
    Test_Line t;
    t.ends.style = chance(80) ? 3 : 5;
    t.ends.layer = chance(80) ? 1 : 2;
    t.left = chance(8);
    if (!lines.empty() && chance(50)) {
      const Line_Ends& from = lines[random() % lines.size()].ends;
      moved(from.a, t.ends.a);
      moved(from.b, t.ends.b);
    } else {
      const auto& p = pool[random() % pool.size()];
      const auto& q = pool[random() % pool.size()];
      moved(p.data(), t.ends.a);
      moved(q.data(), t.ends.b);
    }
    if (chance(50)) std::swap(t.ends.a, t.ends.b);
    lines.push_back(t);
  }
  return lines;
}

constexpr double kTolerance = yv::kNewCoincidenceTolerance;

const Drawing_Kind kKinds[] = {
    {"a small crowded drawing", kTolerance, 0, 0.01, 0, true, 1500, 1},
    {"a crowded drawing in space", kTolerance, 0, 0.01, 0, false, 1500, 2},
    {"a sparse drawing", kTolerance, 0, 100, 0, false, 1500, 3},
    {"ends on the cell borders", kTolerance, 0, 0.02, 2 * kTolerance, false, 1500, 4},
    {"ends on whole units", kTolerance, 0, 5, 1, true, 1500, 5},
    {"negative coordinates", kTolerance, -50, 0.01, 0, false, 1500, 6},
    {"far from the origin", kTolerance, 1e7, 0.01, 0, false, 1500, 7},
    {"very far from the origin", kTolerance, 3e12, 0.05, 0, false, 1500, 8},
    {"beyond the tolerance's precision", kTolerance, 1e16, 1e3, 0, false, 1500, 9},
    {"a large tolerance", 2.5, 0, 10, 0, false, 1500, 10},
    {"a tiny tolerance", 1e-12, 1, 1e-11, 0, false, 1500, 11},
    {"no tolerance", 0, 0, 3, 1, true, 1500, 12},
    {"a negative tolerance", -1, 0, 3, 1, true, 800, 13},
};

class DuplicateLineSearch : public ::testing::TestWithParam<Drawing_Kind> {};

TEST_P(DuplicateLineSearch, FindsWhatComparingEveryPairFinds) {
  const Drawing_Kind& k = GetParam();
  const std::vector<Test_Line> lines = randomDrawing(k);
  for (bool sameEndsOnly : {true, false}) {
    const std::vector<int> expected = pairwise(lines, k.tolerance, sameEndsOnly);
    EXPECT_EQ(searched(lines, k.tolerance, sameEndsOnly), expected)
        << k.name << (sameEndsOnly ? ", same ends" : ", identical");
  }
}

INSTANTIATE_TEST_SUITE_P(RandomDrawings, DuplicateLineSearch, ::testing::ValuesIn(kKinds));

// Whether a drawing of random kinds found any duplicates at all (else the
// comparison above would prove little).
TEST(DuplicateLineSearchDrawings, EveryKindHoldsDuplicatesAndLinesThatStay) {
  for (const Drawing_Kind& k : kKinds) {
    const std::vector<Test_Line> lines = randomDrawing(k);
    const std::size_t gone = pairwise(lines, k.tolerance, true).size();
    EXPECT_GT(gone, 10u) << k.name;
    EXPECT_LT(gone, lines.size() - 10) << k.name;
  }
}

Test_Line line(double x1, double y1, double z1, double x2, double y2, double z2) {
  Test_Line t;
  t.ends = {{x1, y1, z1}, {x2, y2, z2}, 3, 1};
  return t;
}

// Hand-made cases whose answer is plain from the rule: the search gives it.
struct Plain_Case {
  const char* name;
  double tolerance;
  std::vector<Test_Line> lines;
  std::vector<int> gone;
};

const double kNan = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

const Plain_Case kPlainCases[] = {
    // Three lines each within the tolerance of the next, the first and the
    // third not: the second goes, so the third has no line to match and stays.
    {"a chain of near lines",
     kTolerance,
     {line(0, 0, 0, 5, 0, 0), line(0.0008, 0, 0, 5, 0, 0), line(0.0016, 0, 0, 5, 0, 0)},
     {2}},
    {"a point that is not a number",
     kTolerance,
     {line(kNan, 0, 0, 5, 0, 0), line(kNan, 0, 0, 5, 0, 0), line(0, 0, 0, 5, 0, 0)},
     {}},
    {"points without bound",
     kTolerance,
     {line(kInf, 0, 0, 5, 0, 0), line(kInf, 0, 0, 5, 0, 0), line(0, -kInf, 0, 5, 0, 0),
      line(0, -kInf, 0, 5, 0, 0)},
     {}},
    {"the largest coordinates",
     kTolerance,
     {line(DBL_MAX, -DBL_MAX, 0, 0, 0, 0), line(0, 0, 0, DBL_MAX, -DBL_MAX, 0),
      line(-DBL_MAX, DBL_MAX, 0, 0, 0, 0)},
     {2}},
    {"a tolerance without bound",
     kInf,
     {line(0, 0, 0, 5, 0, 0), line(1e300, 0, 0, -1e300, 0, 0), line(kInf, 0, 0, 5, 0, 0),
      line(kNan, 0, 0, 5, 0, 0)},
     {2, 3}},
    {"a tolerance that is not a number",
     kNan,
     {line(1, 1, 0, 5, 0, 0), line(1, 1, 0, 5, 0, 0)},
     {2}},
    {"a line whose ends coincide",
     kTolerance,
     {line(1, 1, 1, 1, 1, 1), line(1, 1, 1, 1, 1, 1.0005), line(1, 1, 1.0005, 1, 1, 1)},
     {2, 3}},
};

class DuplicateLinePlainCases : public ::testing::TestWithParam<Plain_Case> {};

TEST_P(DuplicateLinePlainCases, GiveTheRulesAnswer) {
  const Plain_Case& c = GetParam();
  EXPECT_EQ(pairwise(c.lines, c.tolerance, true), c.gone) << c.name;
  EXPECT_EQ(searched(c.lines, c.tolerance, true), c.gone) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Table, DuplicateLinePlainCases, ::testing::ValuesIn(kPlainCases));

// Many copies of one line, and many lines from one point: the copies all go
// (one stays), the star's lines all stay.
TEST(DuplicateLineSearchDrawings, CopiesGoAndAStarStays) {
  std::vector<Test_Line> lines;
  for (int i = 0; i < 3000; ++i) lines.push_back(line(1, 2, 3, 4, 5, 6));
  for (int i = 0; i < 3000; ++i) {
    const double turn = 2 * M_PI * i / 3000;
    lines.push_back(line(0, 0, 0, 10 * std::cos(turn), 10 * std::sin(turn), 0));
  }
  const std::vector<int> gone = searched(lines, kTolerance, true);
  ASSERT_EQ(gone.size(), 2999u);
  EXPECT_EQ(gone.front(), 2);
  EXPECT_EQ(gone.back(), 3000);
}

// Through the drawing: random lines, some carrying attributes; Eliminate
// Duplicate leaves what the rule leaves.
TEST(DuplicateLinesInTheDrawing, RandomDrawingsLoseWhatThePairwiseRuleRemoves) {
  for (int mode : {1, 2}) {
    yv::test::clearDrawingForFiles();
    Drawing_Scale_Common.coincidenceTolerance = kTolerance;
    std::vector<Test_Line> lines =
        randomDrawing({"in the drawing", kTolerance, 20, 0.01, 0, false, 600, 40u + mode});
    std::vector<int> all;
    for (Test_Line& t : lines) {
      t.ends.layer = 1;
      int st = 0;
      yv::drawing::newLineRecord(pointAt(t.ends.a), pointAt(t.ends.b), t.ends.style, t.ends.layer,
                                 st);
      ASSERT_EQ(st, 0);
      const int n = Drawing_Counts.highest(yv::kLineClass);
      all.push_back(n);
      if (t.left) Put_NGA(yv::kLineClass, n, 1, "VALVE", 5);
    }
    const std::vector<int> gone = pairwise(lines, kTolerance, mode == 1);
    ASSERT_FALSE(gone.empty());
    std::vector<int> expected;
    std::set_difference(all.begin(), all.end(), gone.begin(), gone.end(),
                        std::back_inserter(expected));
    Remove_Duplicate_Lines(mode);
    EXPECT_EQ(keptLines(), expected) << "mode " << mode;
  }
}

}  // namespace
