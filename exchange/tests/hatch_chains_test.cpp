// A pattern fill's loops put in order: edges stored out of order joined
// into one closed loop, gaps bridged when small beside the loop or else
// closed chain by chain and joined as sub-loops, curve groups turned as a
// whole, arcs kept as arc triples, and the word limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "exchange/hatch_chains.h"
#include "exchange/tests/hatch_table_fixture.h"

namespace {

using Words = std::vector<int>;
using XY = std::pair<double, double>;
using yv::hatch_edge::kArc;
using yv::hatch_edge::kArcReversed;
using yv::hatch_edge::kStraight;

constexpr int kCircle = 123456789;  // the circle number of the arc edges (no point has it)

class HatchChains : public yv::test::HatchTableTest {
 protected:
  void SetUp() override {
    HatchTableTest::SetUp();
    Rdwg_Hatch.solidFill = 0;
  }
  void TearDown() override {
    rdwg_chains_free();
    HatchTableTest::TearDown();
  }
  // The words written for a row of edges given by their end coordinates.
  struct Edge_Of {
    XY from, to;
    int kind = kStraight;
    int group = 0;
  };
  Words chained(const std::vector<Edge_Of>& edges, const double (&box)[4]) {
    Rdwg_Hatch_Row row;
    std::copy(box, box + 4, row.extents);
    for (const Edge_Of& e : edges)
      row.edges.push_back(edge(at(e.from), at(e.to), e.kind, kCircle, e.group));
    Words words;
    EXPECT_TRUE(rdwg_loop_chained(row, words));
    return words;
  }
  // The stored point at (x, y) (the store gives an existing point again).
  static int at(const XY& p) { return store({p})[0]; }
  // The words with every point word as its coordinates; separators and
  // circle numbers as they are.
  static std::vector<std::string> named(const Words& words) {
    std::vector<std::string> out;
    bool circleNext = false;
    for (int w : words) {
      if (circleNext || w == -32000) {
        out.push_back(w == -32000 ? "|" : "c" + std::to_string(w));
        circleNext = false;
        continue;
      }
      const auto xyz = point(std::abs(w));
      char text[64];
      std::snprintf(text, sizeof text, "%s%g,%g", w < 0 ? "-" : "", xyz[0], xyz[1]);
      out.emplace_back(text);
      circleNext = w < 0;
    }
    return out;
  }
};

// A rectangle's sides stored in any order make one closed loop round the
// four corners.
TEST_F(HatchChains, SidesStoredOutOfOrderMakeOneClosedLoop) {
  const Edge_Of bottom{{0, 0}, {10, 0}}, top{{10, 10}, {0, 10}}, left{{0, 10}, {0, 0}},
      right{{10, 0}, {10, 10}};
  const Edge_Of topBackwards{{0, 10}, {10, 10}};
  const std::vector<std::vector<Edge_Of>> orders = {
      {bottom, top, left, right},
      {top, bottom, right, left},
      {bottom, topBackwards, right, left},
      {left, right, bottom, topBackwards},
  };
  const double box[4]{0, 0, 10, 10};
  for (const auto& order : orders) {
    const Words words = chained(order, box);
    ASSERT_EQ(words.size(), 5u);
    EXPECT_EQ(words.front(), words.back()) << "closed on its first corner";
    // Each step of the loop runs along one side: a corner differs from the
    // next in exactly one coordinate.
    std::set<int> corners(words.begin(), words.end());
    EXPECT_EQ(corners.size(), 4u);
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
      const auto a = point(words[i]), b = point(words[i + 1]);
      EXPECT_EQ((a[0] != b[0]) + (a[1] != b[1]), 1) << i;
    }
  }
}

// The sides of a 60-gon shuffled, half of them turned: one closed loop
// through every corner in turn, in one direction or the other.
TEST_F(HatchChains, AShuffledPolygonBecomesOneLoopRoundItsCorners) {
  constexpr int kSides = 60;
  std::vector<int> corners;
  for (int k = 0; k < kSides; ++k) {
    const double a = 2 * 3.141592653589793 * k / kSides;
    corners.push_back(at({50 * std::cos(a), 50 * std::sin(a)}));
  }
  Rdwg_Hatch_Row row;
  const double box[4]{-50, -50, 50, 50};
  std::copy(box, box + 4, row.extents);
  std::mt19937 rng(60);
  for (int k = 0; k < kSides; ++k) {
    int a = corners[static_cast<std::size_t>(k)],
        b = corners[static_cast<std::size_t>((k + 1) % kSides)];
    if (rng() % 2 != 0) std::swap(a, b);
    row.edges.push_back(edge(a, b));
  }
  std::shuffle(row.edges.begin(), row.edges.end(), rng);
  Words words;
  ASSERT_TRUE(rdwg_loop_chained(row, words));
  ASSERT_EQ(words.size(), static_cast<std::size_t>(kSides + 1));
  EXPECT_EQ(words.front(), words.back());
  const auto first = std::find(corners.begin(), corners.end(), words[0]) - corners.begin();
  const long step = words[1] == corners[static_cast<std::size_t>((first + 1) % kSides)] ? 1 : -1;
  for (int i = 0; i <= kSides; ++i) {
    const long k = ((first + step * i) % kSides + kSides) % kSides;
    EXPECT_EQ(words[static_cast<std::size_t>(i)], corners[static_cast<std::size_t>(k)]) << i;
  }
}

// Two chains with gaps of 0.5 at both meetings: on a loop whose diagonal
// is 100 the gaps are bridged by straight edges; with a diagonal of 3 the
// gap is over a tenth of it, and each chain is closed on itself and the
// two joined as sub-loops.
TEST_F(HatchChains, GapsAreBridgedOnlyWhenSmallBesideTheLoop) {
  struct Case {
    const char* what;
    double w, h;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {"diagonal 100", 60, 80, {"0,0", "60,0", "60,80", "59.5,80", "0,80", "0,0.5", "0,0"}},
      {"diagonal 3",
       1.8,
       2.4,
       {"0,0", "1.8,0", "1.8,2.4", "0,0", "-1.3,2.4", "|", "0,2.4", "0,0.5", "1.3,2.4", "-0,0",
        "|"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    yv::test::clearDrawingForFiles();
    const double box[4]{0, 0, c.w, c.h};
    const Words words = chained({{{0, 0}, {c.w, 0}},
                                 {{c.w, 0}, {c.w, c.h}},
                                 {{c.w - 0.5, c.h}, {0, c.h}},
                                 {{0, c.h}, {0, 0.5}}},
                                box);
    EXPECT_EQ(named(words), c.want);
  }
}

// Without extents from the reader the limit is taken from the edges' own
// points.
TEST_F(HatchChains, TheGapLimitIsATenthOfTheDiagonal) {
  Rdwg_Hatch_Row row;
  const double box[4]{1, 2, 7, 10};
  std::copy(box, box + 4, row.extents);
  EXPECT_DOUBLE_EQ(rdwg_gap_limit(row), 1.0);
  Rdwg_Hatch_Row unset;
  unset.edges = {edge(at({0, 0}), at({30, 40}))};
  EXPECT_DOUBLE_EQ(rdwg_gap_limit(unset), 5.0);
}

// The pieces of one ellipse arc or spline stay together, and are turned
// as a whole when the loop runs through them the other way.
TEST_F(HatchChains, CurveGroupsStayTogetherAndTurnAsAWhole) {
  struct Case {
    const char* what;
    std::vector<Edge_Of> edges;
    std::vector<std::string> want;
  };
  const Edge_Of a{{0, 0}, {4, 0}}, b{{4, 0}, {4, 4}};
  const std::vector<std::string> round = {"0,0", "4,0", "4,4", "2,5", "1,3", "0,0"};
  const Case cases[] = {
      {"group in the loop's direction",
       {a,
        b,
        {{4, 4}, {2, 5}, kStraight, 7},
        {{2, 5}, {1, 3}, kStraight, 7},
        {{1, 3}, {0, 0}, kStraight, 7}},
       round},
      {"group stored the other way",
       {a,
        b,
        {{0, 0}, {1, 3}, kStraight, 7},
        {{1, 3}, {2, 5}, kStraight, 7},
        {{2, 5}, {4, 4}, kStraight, 7}},
       round},
      {"group stored first",
       {{{0, 0}, {1, 3}, kStraight, 7},
        {{1, 3}, {2, 5}, kStraight, 7},
        {{2, 5}, {4, 4}, kStraight, 7},
        b,
        a},
       {"0,0", "1,3", "2,5", "4,4", "4,0", "0,0"}},
  };
  const double box[4]{0, 0, 4, 5};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(named(chained(c.edges, box)), c.want);
  }
}

// An arc is written as (start, -end, circle) in the direction the loop
// runs through it, however it was stored; after a corner that is its start
// the start is not repeated.
TEST_F(HatchChains, ArcsAreKeptAsArcTriplesInBothDirections) {
  struct Case {
    const char* what;
    std::vector<Edge_Of> edges;
    std::vector<std::string> want;
  };
  const XY o{0, 0}, p{10, 0}, q{0, 10};
  const std::string c = "c" + std::to_string(kCircle);
  const Case cases[] = {
      {"stored along the loop", {{o, p}, {p, q, kArc}, {q, o}}, {"0,0", "10,0", "-0,10", c, "0,0"}},
      {"stored against the loop",
       {{o, p}, {q, p, kArc}, {q, o}},
       {"0,0", "10,0", "-0,10", c, "0,0"}},
      {"circle running the other way",
       {{o, p}, {p, q, kArcReversed}, {q, o}},
       {"0,0", "10,0", "-0,10", c, "0,0"}},
      {"loop running clockwise",
       {{o, q}, {q, p, kArc}, {p, o}},
       {"0,0", "0,10", "-10,0", c, "0,0"}},
      {"arc first", {{p, q, kArc}, {q, o}, {o, p}}, {"10,0", "-0,10", c, "0,0", "10,0"}},
      {"two arcs, the second stored backwards",
       {{p, q, kArc}, {o, q, kArc}, {o, p}},
       {"10,0", "-0,10", c, "-0,0", c, "10,0"}},
  };
  const double box[4]{0, 0, 10, 10};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(named(chained(k.edges, box)), k.want);
  }
}

// A pattern fill with an outer loop and two islands, their edges out of
// order: the outer loop first, each island after it, the last call saying
// that no loop follows.
TEST_F(HatchChains, TheOuterLoopComesFirstThenTheIslands) {
  auto rowOf = [&](const std::vector<Edge_Of>& edges, int flags) {
    Rdwg_Hatch_Row r;
    r.flags = flags;
    for (const Edge_Of& e : edges) r.edges.push_back(edge(at(e.from), at(e.to)));
    return r;
  };
  Rdwg_Hatch.rows = {
      rowOf({{{2, 2}, {4, 2}}, {{3, 4}, {2, 2}}, {{4, 2}, {3, 4}}}, 0),
      rowOf({{{0, 0}, {10, 0}}, {{10, 10}, {0, 10}}, {{0, 10}, {0, 0}}, {{10, 0}, {10, 10}}},
            yv::hatch_path::kExternal),
      rowOf({{{6, 6}, {8, 6}}, {{8, 8}, {6, 6}}, {{8, 6}, {8, 8}}}, 0),
  };
  const std::vector<std::set<std::string>> corners = {
      {"0,0", "10,0", "10,10", "0,10"}, {"2,2", "4,2", "3,4"}, {"6,6", "8,6", "8,8"}};
  int more = -1;
  for (std::size_t k = 0; k < corners.size(); ++k) {
    SCOPED_TRACE(k);
    Words words;
    int count = 0, loop = 0;
    rdwg_next_hatch_loop(words, count, loop, more);
    EXPECT_EQ(count, static_cast<int>(words.size()));
    const auto names = named(words);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), corners[k]);
    EXPECT_EQ(words.front(), words.back());
    EXPECT_EQ(more, k + 1 < corners.size() ? 1 : 0);
    EXPECT_EQ(loop, k + 1 < corners.size() ? -1 : 0);
  }
}

// No more than 16000 words are written; an arc only when all three of its
// words fit, so that no negated point is left without its circle.
TEST_F(HatchChains, TheWordsStopAtTheirLimit) {
  struct Case {
    const char* what;
    int straightBefore;  // straight edges before the arc
    bool arcWritten;
  };
  for (const Case& c : {Case{"three free", 15996, true}, Case{"two free", 15997, false}}) {
    SCOPED_TRACE(c.what);
    yv::test::clearDrawingForFiles();
    // A zigzag of straight edges, an arc, and a way back to the start.
    std::vector<Edge_Of> edges;
    XY last{0, 0};
    for (int i = 0; i < c.straightBefore; ++i) {
      const XY next{i + 1.0, (i % 2) != 0 ? 0.0 : 1.0};
      edges.push_back({last, next});
      last = next;
    }
    const XY arcEnd{last.first + 1, -5};
    edges.push_back({last, arcEnd, kArc});
    edges.push_back({arcEnd, {0, 0}});
    const double box[4]{0, -5, last.first + 1, 1};
    const Words words = chained(edges, box);
    ASSERT_LE(words.size(), 16000u);
    const bool hasCircle = std::find(words.begin(), words.end(), kCircle) != words.end();
    EXPECT_EQ(hasCircle, c.arcWritten);
    EXPECT_GT(words.back(), 0) << "no word announces an arc that is not there";
    // Written in full, or up to the last straight edge and closed on the
    // first point.
    EXPECT_EQ(words.size(), c.arcWritten ? 16000u : 15999u);
  }
}

}  // namespace
