// Line > Eliminate Duplicate: a line whose ends coincide with an earlier
// line's, in either direction, is deleted; with "Identical" only when style
// and layer are the same too; a line that carries attributes always stays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attributes/nga.h"
#include "commands/line_commands.h"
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

// The braces in the table fill these fields in order, so a row may stop after the two ends and get
// style 3, layer 1 and no attributes. A fifth value of true makes the line carry an attribute.
struct Line_Spec {
  double a[3], b[3];
  int style = 3, layer = 1;
  bool attributes = false;
};

struct Duplicate_Case {
  const char* name;
  int mode;  // 1 same ends, 2 identical
  std::vector<Line_Spec> lines;
  // Numbers count from 1 in the order of the lines above, and must be listed ascending because
  // keptLines gathers them that way.
  std::vector<int> kept;  // line numbers left
};

const Duplicate_Case kCases[] = {
    {"same direction", 1, {{{0, 0, 0}, {10, 0, 0}}, {{0, 0, 0}, {10, 0, 0}}}, {1}},
    {"reversed", 1, {{{0, 0, 0}, {10, 5, 0}}, {{10, 5, 0}, {0, 0, 0}}}, {1}},
    {"within the tolerance", 1, {{{0, 0, 0}, {10, 0, 0}}, {{0.0004, 0, 0}, {10, 0.0004, 0}}}, {1}},
    {"beyond the tolerance", 1, {{{0, 0, 0}, {10, 0, 0}}, {{0.01, 0, 0}, {10, 0, 0}}}, {1, 2}},
    {"one end shared only", 1, {{{0, 0, 0}, {10, 0, 0}}, {{0, 0, 0}, {10, 1, 0}}}, {1, 2}},
    {"differs in z", 1, {{{0, 0, 0}, {10, 0, 0}}, {{0, 0, 1}, {10, 0, 0}}}, {1, 2}},
    {"three copies",
     1,
     {{{1, 1, 0}, {2, 2, 0}}, {{2, 2, 0}, {1, 1, 0}}, {{1, 1, 0}, {2, 2, 0}}},
     {1}},
    {"same ends ignores the style",
     1,
     {{{0, 0, 0}, {10, 0, 0}, 3}, {{0, 0, 0}, {10, 0, 0}, 7}},
     {1}},
    {"identical needs the same style",
     2,
     {{{0, 0, 0}, {10, 0, 0}, 3}, {{0, 0, 0}, {10, 0, 0}, 7}},
     {1, 2}},
    {"identical needs the same layer",
     2,
     {{{0, 0, 0}, {10, 0, 0}, 3, 1}, {{0, 0, 0}, {10, 0, 0}, 3, 2}},
     {1, 2}},
    {"identical lines", 2, {{{0, 0, 0}, {10, 0, 0}}, {{10, 0, 0}, {0, 0, 0}}}, {1}},
    // The search's cells are 0.004 wide, their borders at odd multiples of
    // 0.002: ends on either side of a border still meet.
    {"across a cell border",
     1,
     {{{0.0019, 0, 0}, {5, 5, 0}}, {{0.0021, 0, 0}, {5, 5.0009, 0}}},
     {1}},
    {"far apart across the drawing",
     1,
     {{{-1e12, 0, 0}, {1e12, 0, 0}}, {{1e12, 0, 0}, {-1e12, 0, 0}}},
     {1}},
    {"coordinates beyond every cell",
     1,
     {{{1e300, -1e300, 0}, {1e300, 0, 0}},
      {{1e300, 0, 0}, {1e300, -1e300, 0}},
      {{-1e300, 0, 0}, {1e300, 0, 0}}},
     {1, 3}},
    {"the later line carries attributes",
     1,
     {{{0, 0, 0}, {10, 0, 0}}, {{0, 0, 0}, {10, 0, 0}, 3, 1, true}},
     {1, 2}},
    {"the earlier line carries attributes",
     1,
     {{{0, 0, 0}, {10, 0, 0}, 3, 1, true}, {{0, 0, 0}, {10, 0, 0}}},
     {1, 2}},
    {"a line with attributes between two copies",
     1,
     {{{0, 0, 0}, {10, 0, 0}}, {{0, 0, 0}, {10, 0, 0}, 3, 1, true}, {{10, 0, 0}, {0, 0, 0}}},
     {1, 2}},
};

class DuplicateLines : public ::testing::TestWithParam<Duplicate_Case> {
 protected:
  void SetUp() override {
    yv::test::clearDrawingForFiles();
    Drawing_Scale_Common.coincidenceTolerance = yv::kNewCoincidenceTolerance;
  }
};

TEST_P(DuplicateLines, EachLaterCopyGoesUnlessItOrItsOriginalCarriesAttributes) {
  const Duplicate_Case& c = GetParam();
  for (const Line_Spec& l : c.lines) {
    int st = 0;
    // Each end asks for a point of its own, so copies have equal coordinates rather than shared
    // point numbers.
    const int a = pointAt(l.a), b = pointAt(l.b);
    yv::drawing::newLineRecord(a, b, l.style, l.layer, st);
    // Stop here on failure, since a line that was not stored would shift the numbers of those
    // after it.
    ASSERT_EQ(st, 0);
    // The attribute goes to the highest line number, which is the line just made, so this must
    // come before the next line is added.
    if (l.attributes)
      Put_NGA(yv::kLineClass, Drawing_Counts.highest(yv::kLineClass), 1, "VALVE", 5);
  }
  Remove_Duplicate_Lines(c.mode);
  EXPECT_EQ(keptLines(), c.kept) << c.name;
}

// Each row runs as its own test with a fresh SetUp, so no row sees another's lines.
INSTANTIATE_TEST_SUITE_P(Table, DuplicateLines, ::testing::ValuesIn(kCases));

// This shares the fixture of the table but has no row, so it must not call GetParam.
TEST_F(DuplicateLines, TheLineMenuItemsReachTheCleanUp) {
  const double a[3] = {0, 0, 0}, b[3] = {4, 4, 0};
  // The two lines differ in style alone, which makes the two menu items give different results.
  for (int style : {3, 5}) {
    int st = 0;
    yv::drawing::newLineRecord(pointAt(a), pointAt(b), style, 1, st);
  }
  int item = yv::line_group::kDelete, identical = 12;
  Line_Command_Group(item, identical);
  EXPECT_EQ(keptLines(), (std::vector<int>{1, 2}));
  int sameEnds = 11;
  Line_Command_Group(item, sameEnds);
  EXPECT_EQ(keptLines(), (std::vector<int>{1}));
}

// Many lines on a grid, each drawn twice: every second copy goes and no
// original is touched.
TEST_F(DuplicateLines, AGridOfDoubledLinesLosesExactlyItsCopies) {
  constexpr int kSide = 40;
  for (int copy = 0; copy < 2; ++copy)
    for (int i = 0; i < kSide; ++i)
      for (int j = 0; j < kSide; ++j) {
        // Neighbours in a row share one end: the line from (0, 0) to (1, 0) touches the one from
        // (1, 0) to (2, 0). Matching on a single end would therefore delete originals.
        const double a[3] = {i * 1.0, j * 1.0, 0}, b[3] = {i + 1.0, j * 1.0, 0};
        int st = 0;
        if (copy == 0)
          yv::drawing::newLineRecord(pointAt(a), pointAt(b), 3, 1, st);
        else
          yv::drawing::newLineRecord(pointAt(b), pointAt(a), 3, 1, st);
      }
  Remove_Duplicate_Lines(1);
  const std::vector<int> kept = keptLines();
  ASSERT_EQ(kept.size(), static_cast<std::size_t>(kSide * kSide));
  // The numbers are ascending and start at 1 or above, so 1600 of them ending at 1600 can only be
  // 1 to 1600, the whole first pass.
  EXPECT_EQ(kept.back(), kSide * kSide);
}

}  // namespace
