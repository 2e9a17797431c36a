// A solid fill's path whose edges close on their first point more than
// once holds several loops: each further loop is bridged in from the first
// loop's first point and back (a negated point and -32000 each way), so
// that the fill does not run along the gaps between them.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "exchange/hatch_loops.h"
#include "exchange/tests/hatch_table_fixture.h"

namespace {

using Words = std::vector<int>;
using yv::hatch_edge::kArc;
using yv::hatch_edge::kStraight;

constexpr int kBreak = -32000;
// In a case's words: the first loop's first point negated (the way back).
constexpr int kHome = 50;

class SolidLoopRuns : public yv::test::HatchTableTest {};

struct Runs_Case {
  const char* what;
  std::vector<std::array<int, 3>> edges;  // start, end, kind (indices into the points)
  Words want;  // indices; -k a negated point, 100 + c circle c, kBreak, kHome
};

TEST_F(SolidLoopRuns, FurtherLoopsOfOnePathAreBridgedFromTheFirstPoint) {
  // a (0,0) b (4,0) c (4,4) | d (10,0) e (14,0) f (14,4) | g (20,0) h (24,0)
  const Runs_Case cases[] = {
      {"two triangles",
       {{0, 1, kStraight},
        {1, 2, kStraight},
        {2, 0, kStraight},
        {3, 4, kStraight},
        {4, 5, kStraight},
        {5, 3, kStraight}},
       {0, 1, 2, 0, -3, kBreak, 4, 5, 3, kHome, kBreak}},
      {"a half circle after a triangle",
       {{0, 1, kStraight}, {1, 2, kStraight}, {2, 0, kStraight}, {6, 7, kStraight}, {7, 6, kArc}},
       {0, 1, 2, 0, -6, kBreak, 7, -6, 109, kHome, kBreak}},
      // Edges that never close on the first point mid-way are one loop.
      {"one loop", {{0, 1, kStraight}, {1, 2, kStraight}, {2, 0, kStraight}}, {0, 1, 2, 0}},
  };
  for (const Runs_Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto p = store({{0, 0}, {4, 0}, {4, 4}, {10, 0}, {14, 0}, {14, 4}, {20, 0}, {24, 0}});
    Rdwg_Hatch_Row r;
    for (const auto& e : c.edges) r.edges.push_back(edge(p[e[0]], p[e[1]], e[2], 9));
    Words want;
    for (const int w : c.want)
      want.push_back(w == kBreak  ? kBreak
                     : w == kHome ? -p[0]
                     : w == 109   ? 9
                     : w < 0      ? -p[-w]
                                  : p[w]);
    Words words;
    int arcSeen = 0;
    rdwg_loop_solid(r, words, arcSeen);
    EXPECT_EQ(words, want);
  }
}

}  // namespace
