// The boundary table handed out loop by loop: the external row first, then
// the islands; a solid fill's pieces turned to follow one another and its
// arcs written as (start, -end, circle); polyline rows as stored; the
// fall-back order with the corners of straight edges that do not meet.
#include "exchange/hatch_loops.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "exchange/tests/hatch_table_fixture.h"

namespace {

using Words = std::vector<int>;
using yv::hatch_edge::kArc;
using yv::hatch_edge::kArcReversed;
using yv::hatch_edge::kPolylineVertex;
using yv::hatch_edge::kStraight;

class HatchLoops : public yv::test::HatchTableTest {
 protected:
  void TearDown() override {
    Rdwg_Entity_Words.pendingRecord = 0;
    HatchTableTest::TearDown();
  }
  static Rdwg_Hatch_Row row(std::vector<Rdwg_Hatch_Edge> edges, int flags = 0) {
    Rdwg_Hatch_Row r;
    r.flags = flags;
    r.edges = std::move(edges);
    return r;
  }
  // Every loop of the table: its words and the loop and more words.
  struct Given {
    Words words;
    int loop, more;
  };
  static std::vector<Given> allLoops() {
    std::vector<Given> out;
    int more = -1;
    for (int guard = 0; guard < 20; ++guard) {
      Words words;
      int count = 0, loop = 0;
      rdwg_next_hatch_loop(words, count, loop, more);
      EXPECT_EQ(count, static_cast<int>(words.size()));
      out.push_back({words, loop, more});
      if (more == 0) break;
    }
    return out;
  }
};

TEST_F(HatchLoops, TheExternalRowComesFirstThenTheIslands) {
  const auto p = store({{0, 0},
                        {10, 0},
                        {10, 10},
                        {1, 1},
                        {2, 1},
                        {2, 2},
                        {5, 5},
                        {6, 5},
                        {6, 6},
                        {8, 8},
                        {9, 8},
                        {9, 9}});
  auto triangle = [&](int k, int flags) {
    return row({edge(p[k], p[k + 1]), edge(p[k + 1], p[k + 2]), edge(p[k + 2], p[k])}, flags);
  };
  using yv::hatch_path::kExternal;
  using yv::hatch_path::kTextBox;
  Rdwg_Hatch.rows = {triangle(3, 0), triangle(0, kExternal), triangle(9, kTextBox), triangle(6, 0)};
  const auto loops = allLoops();
  ASSERT_EQ(loops.size(), 3u);  // the text box is left out
  EXPECT_EQ(loops[0].words, (Words{p[0], p[1], p[2], p[0]}));
  EXPECT_EQ(loops[1].words, (Words{p[3], p[4], p[5], p[3]}));
  EXPECT_EQ(loops[2].words, (Words{p[6], p[7], p[8], p[6]}));
  EXPECT_EQ(loops[0].more, 1);
  EXPECT_EQ(loops[1].more, 1);
  EXPECT_EQ(loops[2].more, 0);
  EXPECT_EQ(loops[0].loop, -1);
  EXPECT_EQ(loops[2].loop, 0);
}

TEST_F(HatchLoops, WithoutAnExternalRowTheFirstRowLeads) {
  const auto p = store({{0, 0}, {4, 0}, {4, 4}, {1, 1}, {2, 1}, {2, 2}});
  Rdwg_Hatch.rows = {row({edge(p[0], p[1]), edge(p[1], p[2]), edge(p[2], p[0])}),
                     row({edge(p[3], p[4]), edge(p[4], p[5]), edge(p[5], p[3])})};
  const auto loops = allLoops();
  ASSERT_EQ(loops.size(), 2u);
  EXPECT_EQ(loops[0].words.front(), p[0]);
  EXPECT_EQ(loops[1].words.front(), p[3]);
}

TEST_F(HatchLoops, AnEmptyTableGivesNothing) {
  Words words{7};
  int count = 5, loop = 3, more = -1;
  rdwg_next_hatch_loop(words, count, loop, more);
  EXPECT_TRUE(words.empty());
  EXPECT_EQ(count, 0);
  EXPECT_EQ(loop, 0);
  EXPECT_EQ(more, 0);
}

// A solid loop of a straight edge, an arc and a straight edge whose pieces
// are stored the wrong way round in several ways.
struct Solid_Case {
  const char* what;
  // Edges as indices into the points a(0) b(1) c(2) d(3); arcs from b to c
  // on circle 9.
  std::vector<std::array<int, 3>> edges;  // start, end, kind
  Words want;                             // indices; -k a negated point, 100 + c circle
};

TEST_F(HatchLoops, SolidPiecesAreTurnedToFollowOneAnother) {
  const Solid_Case cases[] = {
      {"in order", {{0, 1, kStraight}, {1, 2, kArc}, {2, 0, kStraight}}, {0, 1, -2, 109, 0}},
      {"first reversed", {{1, 0, kStraight}, {1, 2, kArc}, {2, 0, kStraight}}, {0, 1, -2, 109, 0}},
      {"arc reversed", {{0, 1, kStraight}, {2, 1, kArc}, {2, 0, kStraight}}, {0, 1, -2, 109, 0}},
      {"last reversed", {{0, 1, kStraight}, {1, 2, kArc}, {0, 2, kStraight}}, {0, 1, -2, 109, 0}},
      // The outline drawer reads a negative word after an arc's end as a
      // curve: a circle running the other way keeps its positive number.
      {"circle the other way",
       {{0, 1, kStraight}, {1, 2, kArcReversed}, {2, 0, kStraight}},
       {0, 1, -2, 109, 0}},
      // The first piece meets the second nowhere: its end is nearer to the
      // second's start, so it stays.
      {"gap kept", {{0, 3, kStraight}, {1, 2, kArc}, {2, 0, kStraight}}, {0, 3, 1, -2, 109, 0}},
  };
  // a (0,0), b (10,0), c (10,10), d (9,0)
  for (const Solid_Case& c : cases) {
    SCOPED_TRACE(c.what);
    rdwg_free_boundary_table();
    const auto p = store({{0, 0}, {10, 0}, {10, 10}, {9, 0}});
    std::vector<Rdwg_Hatch_Edge> edges;
    for (const auto& e : c.edges) edges.push_back(edge(p[e[0]], p[e[1]], e[2], 9));
    Rdwg_Hatch.rows = {row(edges)};
    Words want;
    for (int w : c.want) want.push_back(w == 109 ? 9 : w == -109 ? -9 : w < 0 ? -p[-w] : p[w]);
    const auto loops = allLoops();
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(loops[0].words, want);
    EXPECT_EQ(loops[0].loop, 2) << "an arc in the last solid loop";
  }
}

// The first piece ends where the second ends: the second is the one to turn
// (turning the first would run the loop back along it).
TEST_F(HatchLoops, PiecesOfOneCurveGroupTurnTogether) {
  const auto p = store({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 3}});
  Rdwg_Hatch_Row r = row({edge(p[0], p[1]), edge(p[3], p[2], kStraight, 0, 1),
                          edge(p[2], p[1], kStraight, 0, 1), edge(p[3], p[4]), edge(p[4], p[0])});
  EXPECT_EQ(rdwg_count_curve_groups(r), 4);
  Words words;
  int arcSeen = 0;
  rdwg_loop_solid(r, words, arcSeen);
  EXPECT_EQ(words, (Words{p[0], p[1], p[2], p[3], p[4], p[0]}));
  EXPECT_EQ(arcSeen, 0);
  // The group was put in reverse order with each edge's ends exchanged.
  EXPECT_EQ(r.edges[1].start, p[1]);
  EXPECT_EQ(r.edges[1].end, p[2]);
  EXPECT_EQ(r.edges[2].start, p[2]);
  EXPECT_EQ(r.edges[2].end, p[3]);
}

TEST_F(HatchLoops, ASolidLoopWithoutArcsEndsWithLoopWordZero) {
  const auto p = store({{0, 0}, {5, 0}, {5, 5}, {1, 1}, {2, 1}, {2, 2}});
  Rdwg_Hatch.rows = {row({edge(p[0], p[1]), edge(p[1], p[2], kArc, 4), edge(p[2], p[0])},
                         yv::hatch_path::kExternal),
                     row({edge(p[3], p[4]), edge(p[4], p[5]), edge(p[5], p[3])})};
  const auto loops = allLoops();
  ASSERT_EQ(loops.size(), 2u);
  EXPECT_EQ(loops[0].loop, -1);
  EXPECT_EQ(loops[1].loop, 0) << "the arc was in an earlier loop";
}

TEST_F(HatchLoops, PolylineRowsAreWrittenAsStored) {
  Rdwg_Hatch.solidFill = 0;
  const Words stored{3, -4, 375000000, 5, 3};
  std::vector<Rdwg_Hatch_Edge> edges;
  for (int w : stored) edges.push_back(edge(w, 0, kPolylineVertex));
  Rdwg_Hatch.rows = {row(edges, yv::hatch_path::kPolyline | yv::hatch_path::kExternal)};
  const auto loops = allLoops();
  ASSERT_EQ(loops.size(), 1u);
  EXPECT_EQ(loops[0].words, stored);
}

TEST_F(HatchLoops, InStoredOrderCornersOfEdgesThatDoNotMeetAreFound) {
  // Two sides of a square that stop just short of the corner at (10, 0),
  // and an arc that is met from its end.
  const auto p = store({{0, 0}, {9.95, 0}, {10, 0.05}, {10, 10}, {0, 10}});
  const Rdwg_Hatch_Row r =
      row({edge(p[0], p[1]), edge(p[2], p[3]), edge(p[4], p[3], kArc, 6), edge(p[4], p[0])});
  Words words;
  rdwg_loop_in_order(r, words);
  ASSERT_EQ(words.size(), 6u);
  const auto corner = point(words[0]);
  EXPECT_NEAR(corner[0], 10, 1e-9);
  EXPECT_NEAR(corner[1], 0, 1e-9);
  EXPECT_EQ(Words(words.begin() + 1, words.end()), (Words{p[3], p[3], -p[4], 6, p[0]}));
}

TEST_F(HatchLoops, FreeingTheLoopsClearsThePendingAttributeFlag) {
  const auto p = store({{0, 0}, {1, 0}, {1, 1}});
  Rdwg_Hatch.rows = {row({edge(p[0], p[1]), edge(p[1], p[2]), edge(p[2], p[0])})};
  Rdwg_Entity_Words.pendingRecord = 1;
  rdwg_free_hatch_loops();
  EXPECT_TRUE(Rdwg_Hatch.rows.empty());
  EXPECT_EQ(Rdwg_Entity_Words.pendingRecord, 0);
}

}  // namespace

namespace {

// A text box is never a loop of the plane, not even when no row is marked
// external and it is the first row.
TEST_F(HatchLoops, ATextBoxIsNeverTheOuterLoop) {
  using yv::hatch_path::kExternal;
  using yv::hatch_path::kTextBox;
  struct Case {
    const char* what;
    std::vector<int> flags;  // of the rows 0, 1, 2
    std::vector<int> given;  // the rows given, in order
  };
  const Case cases[] = {
      {"text box first, no external row", {kTextBox, 0, 0}, {1, 2}},
      {"external text box", {kTextBox | kExternal, 0, kExternal}, {2, 1}},
      {"only text boxes", {kTextBox, kTextBox, kTextBox}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rdwg_free_boundary_table();
    std::vector<int> firsts;
    for (std::size_t r = 0; r < c.flags.size(); ++r) {
      const double x = 10.0 * static_cast<double>(r);
      const auto p = store({{x, 0}, {x + 1, 0}, {x + 1, 1}});
      firsts.push_back(p[0]);
      Rdwg_Hatch.rows.push_back(
          row({edge(p[0], p[1]), edge(p[1], p[2]), edge(p[2], p[0])}, c.flags[r]));
    }
    const auto loops = allLoops();
    std::vector<int> given;
    for (const Given& g : loops) {
      if (g.words.empty()) continue;
      const auto at = std::find(firsts.begin(), firsts.end(), g.words.front());
      given.push_back(static_cast<int>(at - firsts.begin()));
    }
    EXPECT_EQ(given, c.given);
    EXPECT_EQ(loops.back().more, 0);
  }
}

// A polyline path's negated point is written only together with the word
// after it: at the limit it is left out rather than cut from its bulge.
TEST_F(HatchLoops, APolylineEntryIsNotCutFromItsBulgeAtTheLimit) {
  struct Case {
    const char* what;
    int plainBefore;  // entries before the negated point
    std::size_t written;
  };
  for (const Case& c : {Case{"both fit", 15998, 16000}, Case{"one fits", 15999, 15999}}) {
    SCOPED_TRACE(c.what);
    std::vector<Rdwg_Hatch_Edge> edges;
    for (int i = 0; i < c.plainBefore; ++i) edges.push_back(edge(1 + i % 50, 0, kPolylineVertex));
    edges.push_back(edge(-7, 0, kPolylineVertex));
    edges.push_back(edge(375000000, 0, kPolylineVertex));
    Words words;
    rdwg_loop_as_stored(row(edges, yv::hatch_path::kPolyline), words);
    EXPECT_EQ(words.size(), c.written);
    EXPECT_GT(words.back(), 0);
  }
}

}  // namespace
