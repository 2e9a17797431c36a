// The wires of a schematic from its straight pieces, and where their
// numbers go.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "attributes/wire_numbering.h"
#include "attributes/wire_segment_joins.h"

namespace wirenumbersx5test {

using yv::schematic::Wire_Line;
using yv::schematic::Wire_Stop;

// The last field is the line number, left at 0 because placesOf fills it in; a test that calls
// Build_Wire_Segments directly passes the 0 on.
Wire_Line across(double x1, double x2, double y) { return {x1, y, x2, y, 0}; }
Wire_Line upright(double x, double y1, double y2) { return {x, y1, x, y2, 0}; }
Wire_Stop terminal(int x, int y) { return {x, y, false}; }
// A stop differs from a terminal only in its flag: a junction at 60,50 reaches a piece ending at
// 59, and the cases run the same lines with and without it.
Wire_Stop junction(int x, int y) { return {x, y, true}; }

// The places as "number@x,y" in the order they are written.
std::string placesOf(std::vector<Wire_Line> lines, const std::vector<Wire_Stop>& stops,
                     int first = 100) {
  // Lines are numbered from 1 in the order given, overwriting whatever number the case wrote.
  for (std::size_t i = 0; i < lines.size(); ++i) lines[i].line = static_cast<int>(i) + 1;
  // A refused build is reported as a word that no list of places can equal, so it cannot be
  // mistaken for a drawing in which no wire gets a number.
  if (!yv::schematic::Build_Wire_Segments(lines, stops)) return "full";
  std::ostringstream s;
  for (const auto& p : yv::schematic::Wire_Number_Places(first))
    s << (s.tellp() > 0 ? " " : "") << p.number << "@" << p.x << "," << p.y;
  return s.str();
}

// The sheet's top line sets the rails: it starts at 0 and ends at 200, and
// ending on the right rail it gets no number itself.
const Wire_Line kTopRail = across(0, 200, 100);

struct Case {
  const char* what;
  std::vector<Wire_Line> lines;
  std::vector<Wire_Stop> stops;
  // The expected places in the notation of placesOf, with 100 as the first number.
  const char* places;
};

class X5WireJoins : public ::testing::TestWithParam<Case> {};

TEST_P(X5WireJoins, GiveOneNumberPerWire) {
  const Case& c = GetParam();
  EXPECT_EQ(placesOf(c.lines, c.stops), c.places) << c.what;
}

// A number stands 2 above its wire, over the middle of the stretch chosen for it: the piece from
// 20 to 60 at height 50 gives 40,52. Wires from the left rail are numbered 10 in from it, or at
// their middle if that comes sooner, so one 15 long gives 7.5. They share 100, and the other wires
// count on from 101. Every case starts with the top rail, because the rails are taken from it.
const Case kCases[] = {
    {"the top rail alone", {kTopRail}, {}, ""},
    {"touching pieces are one wire, numbered over the longer piece",
     {kTopRail, across(20, 60, 50), across(60, 80, 50)},
     {},
     "101@40,52"},
    {"pieces a unit apart still touch",
     {kTopRail, across(20, 60, 50), across(61, 80, 50)},
     {},
     "101@40,52"},
    {"pieces further apart are two wires",
     {kTopRail, across(20, 60, 50), across(63, 80, 50)},
     {},
     "101@40,52 102@71.5,52"},
    {"a piece ending on a vertical through its height is a branch",
     {kTopRail, upright(100, 20, 80), across(40, 100, 50), across(120, 160, 30)},
     {},
     "101@140,32"},
    {"a terminal at a piece's end joins it to the piece 10 units on",
     {kTopRail, across(20, 60, 50), across(70, 120, 50)},
     {terminal(60, 50)},
     "101@95,52"},
    {"without the terminal they are two wires",
     {kTopRail, across(20, 60, 50), across(70, 120, 50)},
     {},
     "101@40,52 102@95,52"},
    {"a junction a unit beyond a piece's end brings it onto the vertical",
     {kTopRail, across(20, 59, 50), upright(60, 20, 50), across(60, 120, 20)},
     {junction(60, 50)},
     "101@90,22"},
    {"without the junction the piece stays apart",
     {kTopRail, across(20, 59, 50), upright(60, 20, 50), across(60, 120, 20)},
     {},
     "101@39.5,52 102@90,22"},
    {"pieces at the two ends of a vertical are one wire",
     {kTopRail, across(20, 100, 80), upright(100, 40, 80), across(100, 150, 40)},
     {},
     "101@60,82"},
    {"touching verticals make one vertical",
     {kTopRail, across(40, 100, 80), upright(100, 20, 50), upright(100, 50, 80),
      across(100, 160, 20)},
     {},
     "101@70,82"},
    {"verticals apart join nothing",
     {kTopRail, across(40, 100, 80), upright(100, 20, 45), upright(100, 50, 80),
      across(100, 160, 20)},
     {},
     "101@70,82 102@130,22"},
    {"a vertical ending inside a wire cuts its number range to the longer side",
     {kTopRail, across(20, 140, 50), upright(50, 20, 50)},
     {},
     "101@95,52"},
    {"wires from the left rail share the first number on every second one",
     {kTopRail, across(0, 60, 80), across(0, 60, 60), across(0, 15, 40), across(1, 40, 30),
      across(30, 90, 10)},
     {},
     "100@10,82 100@7.5,42 101@60,12"},
    {"a wire ending near the right rail gets no number",
     {kTopRail, across(100, 198, 60), across(100, 190, 40)},
     {},
     "101@145,42"},
    {"diagonal and short lines are no wires",
     {kTopRail, {20, 20, 60, 40, 0}, across(20, 21.5, 30), upright(50, 30, 31.9)},
     {},
     ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, X5WireJoins, ::testing::ValuesIn(kCases));

// The rejected lines are a diagonal, a level one 1.5 long and an upright one 1.9 long, so the one
// row counted is the top rail.
TEST(X5WireSegments, DiagonalAndShortLinesLeaveNoRows) {
  ASSERT_TRUE(yv::schematic::Build_Wire_Segments(
      {kTopRail, {20, 20, 60, 40, 2}, across(20, 21.5, 30), upright(50, 30, 31.9)}, {}));
  EXPECT_EQ(Wire_Segment_Table.count, 1);
}

TEST(X5WireSegments, MorePiecesThanTheTableHoldsAreRefusedWhole) {
  std::vector<Wire_Line> lines;
  // Running up to and including the capacity makes one line too many. The lines lie 10 apart in
  // height, so none touch and each needs its own row.
  for (int i = 0; i <= yv::schematic::kSegmentCapacity; ++i)
    lines.push_back(across(0, 10, static_cast<double>(10 * i)));
  EXPECT_EQ(placesOf(lines, {}), "full");
  // A refusal leaves the table empty, not filled up to its limit.
  EXPECT_EQ(Wire_Segment_Table.count, 0);
  lines.pop_back();
  EXPECT_NE(placesOf(lines, {}), "full") << "a full table is still taken";
}

// The level pieces meet at 60,50 and cut the vertical from 20 to 90 into 20 to 50 and 50 to 90,
// which takes one row more than there are lines.
TEST(X5WireSegments, SplitsBeyondTheTableAreRefused) {
  // A full table of pieces whose join point splits a vertical: the split
  // row does not fit.
  std::vector<Wire_Line> lines = {across(20, 60, 50), across(60, 80, 50), upright(60, 20, 90)};
  // The fillers lie at 300 to 310, far from the vertical at 60, and each has its own height, so
  // they use up rows without joining anything.
  while (static_cast<int>(lines.size()) < yv::schematic::kSegmentCapacity)
    lines.push_back(across(300, 310, 10.0 * static_cast<double>(lines.size())));
  EXPECT_EQ(placesOf(lines, {}), "full");
}

// Row numbers passed to the swap count from 1, while the array counts from 0: rows 1 and 2 are
// rows[0] and rows[1]. Row 3 is above the count of 2, so the second swap must change nothing.
TEST(X5WireSegments, SwappingExchangesWholeRows) {
  Wire_Segment_Table.count = 2;
  Wire_Segment_Table.rows[0] = {3, -50, 1, 2, 7, 1, 2};
  Wire_Segment_Table.rows[1] = {2, -10, 5, 6, 8, 5, 6};
  Swap_Segment_Rows(1, 2);
  EXPECT_EQ(Wire_Segment_Table.rows[0].level, -10);
  EXPECT_EQ(Wire_Segment_Table.rows[0].state, 8);
  EXPECT_EQ(Wire_Segment_Table.rows[1].kind, 3);
  EXPECT_EQ(Wire_Segment_Table.rows[1].textTo, 2);
  Swap_Segment_Rows(1, 3);  // beyond the table: nothing
  EXPECT_EQ(Wire_Segment_Table.rows[0].level, -10);
}

}  // namespace wirenumbersx5test
