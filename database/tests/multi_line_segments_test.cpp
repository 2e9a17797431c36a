// Multi-line segments: the band's offsets and caps, a closed chain whose
// corners meet, a segment that starts on an existing line and cuts it open,
// the cut of a line with its terminators, and the line search they use.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "console/macro_state.h"
#include "base/pending_calls.h"
#include "database/multi_line_definition.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_picking.h"
#include "database/layers.h"
#include "database/multi_line_segments.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/tests/entity_makers.h"
#include "database/tests/journal_fixture.h"
#include "database/tests/dialog_windows.h"
#include "graphics/pen_state.h"
#include "console/locator_point.h"

namespace {

using namespace yv;
using namespace yv::test;

struct End {
  double x, y;
};

class Multi_Lines : public FreshJournal {
 protected:
  void SetUp() override {
    FreshJournal::SetUp();
    resetLayerTable();  // lines on layer 1, which is shown
    Multi_Line_Definition = Multi_Line_Definition_Record{};
    ASSERT_TRUE(yv::test::startDialogWindows());  // its questions are dialog windows
    clearPendingCallLog();
  }
  void TearDown() override {
    Multi_Line_Definition = Multi_Line_Definition_Record{};
    yv::test::stopDialogToolkit();
    FreshJournal::TearDown();
  }
  // A band of the given gaps; join and caps as given; the next segment starts
  // a chain, as the line commands leave it.
  static void define(const std::vector<double>& gaps, int join, int caps) {
    Multi_Line_Definition_Record& d = Multi_Line_Definition;
    d.on = 1;
    d.join = join;
    d.capMask = caps;
    d.lineCount = static_cast<int>(gaps.size());
    for (std::size_t i = 0; i < gaps.size(); ++i) d.gaps[i + 1] = gaps[i];
    for (auto& set : d.attributes)
      for (int& w : set) w = -1;
    d.newChain = 1;
    d.chainStart = d.lastEnd = multi_line::kNone;
  }
  static int segment(int a, int b) {
    const int pair[2] = {a, b};
    int line = 0, status = 0;
    Add_Line(pair, line, status);
    EXPECT_EQ(status, 0);
    return line;
  }
  static void ends(int line, End& first, End& second) {
    int p1 = 0, p2 = 0;
    double z1 = 0, z2 = 0;
    Get_Line_Ends(line, p1, p2, first.x, first.y, z1, second.x, second.y, z2);
  }
  static void expectLine(int line, End a, End b) {
    End first{}, second{};
    ends(line, first, second);
    EXPECT_NEAR(first.x, a.x, 1e-9) << "line " << line;
    EXPECT_NEAR(first.y, a.y, 1e-9) << "line " << line;
    EXPECT_NEAR(second.x, b.x, 1e-9) << "line " << line;
    EXPECT_NEAR(second.y, b.y, 1e-9) << "line " << line;
  }
  static bool live(int line) {
    int p1 = 0, p2 = 0;
    Get_Line_Points(line, p1, p2);
    return p1 != 0;
  }
};

TEST_F(Multi_Lines, BandLinesLieAtTheCumulativeOffsetsWithTheirCaps) {
  struct Case {
    int caps;
    int lines;  // lines made: the band and its caps
    bool startCap, endCap;
  };
  const Case cases[] = {
      {0, 3, false, false}, {1, 4, true, false}, {2, 4, false, true}, {3, 5, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caps);
    define({0.0, 0.1, 0.1}, 0, c.caps);
    const int before = Drawing_Counts.highest(kLineClass);
    const int a = makePoint(0, 0), b = makePoint(10, 0);
    segment(a, b);
    ASSERT_EQ(Drawing_Counts.highest(kLineClass) - before, c.lines);
    for (int i = 1; i <= 3; ++i) {
      const double y = 0.1 * (i - 1);
      expectLine(Multi_Line_Definition.previousLines[i], {0, y}, {10, y});
    }
    int next = before + 4;
    if (c.startCap) expectLine(next++, {0, 0}, {0, 0.2});
    if (c.endCap) expectLine(next++, {10, 0}, {10, 0.2});
    EXPECT_EQ(Multi_Line_Definition.newChain, 0) << "the next segment continues this one";
    EXPECT_EQ(Multi_Line_Definition.lastEnd, b);
  }
}

TEST_F(Multi_Lines, EachLineTakesItsOwnAttributes) {
  define({0.0, 1.0}, 0, 0);
  Multi_Line_Definition.attributes[1][multi_line::kPen] = 5;
  Multi_Line_Definition.attributes[2][multi_line::kPen] = 7;
  Multi_Line_Definition.attributes[2][multi_line::kStyle] = 3;
  segment(makePoint(0, 0), makePoint(10, 0));
  int pen = 0, style = 0;
  Split_Style_Word(Get_Line_Attr(Multi_Line_Definition.previousLines[1]) & 0xFFFF, pen, style);
  EXPECT_EQ(pen, 5);
  Split_Style_Word(Get_Line_Attr(Multi_Line_Definition.previousLines[2]) & 0xFFFF, pen, style);
  EXPECT_EQ(pen, 7);
  EXPECT_EQ(style, 3);
}

TEST_F(Multi_Lines, AChainBackToItsStartMeetsItsFirstSegment) {
  define({0.0, 1.0}, 1, 0);
  const int a = makePoint(0, 0), b = makePoint(10, 0), c = makePoint(0, 10);
  segment(a, b);
  const int first1 = Multi_Line_Definition.previousLines[1],
            first2 = Multi_Line_Definition.previousLines[2];
  segment(b, c);
  const int second2 = Multi_Line_Definition.previousLines[2];
  Last_Point_Common.x = Last_Point_Common.y = -5.0;
  segment(c, a);
  const int third1 = Multi_Line_Definition.previousLines[1],
            third2 = Multi_Line_Definition.previousLines[2];
  // The inner line of the triangle: every corner trimmed to meet.
  const double k = 9.0 - std::sqrt(2.0);
  expectLine(first2, {1, 1}, {k, 1});
  expectLine(second2, {k, 1}, {1, k});
  expectLine(third2, {1, k}, {1, 1});
  expectLine(first1, {0, 0}, {10, 0});
  expectLine(third1, {0, 10}, {0, 0});
  // The corners are shared points, not copies.
  int p1 = 0, p2 = 0, q1 = 0, q2 = 0;
  Get_Line_Points(third2, p1, p2);
  Get_Line_Points(first2, q1, q2);
  EXPECT_EQ(p2, q1);
  EXPECT_EQ(Multi_Line_Definition.newChain, 1) << "the next segment starts a new chain";
  EXPECT_EQ(Multi_Line_Definition.lastEnd, multi_line::kNone);
  // The rubber band is anchored at the closing point, which becomes the last
  // point of the point input.
  EXPECT_EQ(Last_Point_Common.x, 0.0);
  EXPECT_EQ(Last_Point_Common.y, 0.0);
}

TEST_F(Multi_Lines, WithoutJoinSegmentsAreNotTrimmed) {
  define({0.0, 1.0}, 0, 0);
  const int a = makePoint(0, 0), b = makePoint(10, 0), c = makePoint(10, 10);
  segment(a, b);
  const int inner = Multi_Line_Definition.previousLines[2];
  segment(b, c);
  expectLine(inner, {0, 1}, {10, 1});
  expectLine(Multi_Line_Definition.previousLines[2], {9, 0}, {9, 10});
}

TEST_F(Multi_Lines, AStartOnAnExistingLineCutsItOpen) {
  const int wallA = makePoint(-10, 5), wallB = makePoint(10, 5);
  const int wall = makeLine(wallA, wallB);
  define({0.0, 1.0}, 1, 0);
  const int a = makePoint(0, 5), b = makePoint(0, -10);
  yv::test::clickInDialog(yv::prompt_form::kOk);  // yes: join the line met at the start
  segment(a, b);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_FALSE(live(wall)) << "the line is replaced by two pieces";
  // The band runs downwards: its second line lies to its left, at x = 1.
  expectLine(Multi_Line_Definition.previousLines[1], {0, 5}, {0, -10});
  expectLine(Multi_Line_Definition.previousLines[2], {1, 5}, {1, -10});
  const int pieces = Drawing_Counts.highest(kLineClass);
  expectLine(pieces - 1, {-10, 5}, {0, 5});
  expectLine(pieces, {1, 5}, {10, 5});
}

TEST_F(Multi_Lines, ANoToTheJoinQuestionLeavesTheLineWhole) {
  const int wall = makeLine(makePoint(-10, 5), makePoint(10, 5));
  define({0.0, 1.0}, 1, 0);
  yv::test::clickInDialog(yv::prompt_form::kNo);
  segment(makePoint(0, 5), makePoint(0, -10));
  EXPECT_TRUE(live(wall));
  expectLine(wall, {-10, 5}, {10, 5});
}

TEST_F(Multi_Lines, APointOutOfTheLocalPlaneBuildsNothing) {
  define({0.0, 1.0}, 0, 3);
  const int a = makePoint(0, 0), b = makePoint(10, 0, 5.0);
  const int before = Drawing_Counts.highest(kLineClass);
  segment(a, b);
  EXPECT_EQ(Drawing_Counts.highest(kLineClass), before);
}

TEST_F(Multi_Lines, APlainLineWhileTheSwitchIsOff) {
  define({0.0, 1.0}, 0, 3);
  Multi_Line_Definition.on = 0;
  const int before = Drawing_Counts.highest(kLineClass);
  segment(makePoint(0, 0), makePoint(10, 0));
  EXPECT_EQ(Drawing_Counts.highest(kLineClass), before + 1);
}

TEST_F(Multi_Lines, ACutKeepsEachTerminatorOnItsOwnEnd) {
  Set_Aux_Style_Code(0x0302);  // start terminator 2, end terminator 3
  const int line = makeLine(makePoint(0, 0), makePoint(10, 0));
  Set_Aux_Style_Code(0);
  ASSERT_EQ((Get_Line_Attr(line) >> 16) & 0xFFFF, 0x0302);
  // The cut positions given the far one first: the pieces still run from
  // the first end to the nearer cut and from the farther cut on.
  Cut_Line_Between(line, 7, 0, 0, 3, 0, 0);
  EXPECT_FALSE(live(line));
  const int n = Drawing_Counts.highest(kLineClass);
  expectLine(n - 1, {0, 0}, {3, 0});
  expectLine(n, {7, 0}, {10, 0});
  EXPECT_EQ((Get_Line_Attr(n - 1) >> 16) & 0xFFFF, 0x0002);
  EXPECT_EQ((Get_Line_Attr(n) >> 16) & 0xFFFF, 0x0300);
}

class Nearest_Line : public FreshJournal {
 protected:
  void SetUp() override {
    FreshJournal::SetUp();
    resetLayerTable();
  }
};

TEST_F(Nearest_Line, CandidatesAndTheChoiceAmongThem) {
  // Pick size 1: candidates lie within 2 of the pick at (5, 0).
  const int longer = makeLine(makePoint(-20, 0.3), makePoint(30, 0.3));
  const int shorter = makeLine(makePoint(4, -0.9), makePoint(6, -0.9));
  makeLine(makePoint(0, 2.0), makePoint(10, 2.0));  // exactly 2 away: not a candidate
  makeLine(makePoint(5, 10), makePoint(5, 20));     // off the pick's y range
  struct Case {
    int mode;
    int found;
  };
  const Case cases[] = {
      {nearest_line::kNearestAtOnce, longer},
      {nearest_line::kCountOnly, 2},
      // Both lie within the pick size of the nearest: the shorter is offered
      // first, and the user takes it.
      {0, shorter},
  };
  // The choice is answered by a playing macro: accept the first offered.
  yv::startPlayback({});
  yv::queueMacroKey({0, 0, 1, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    double x = 5, y = 0, z = 0;
    int found = -7;
    Find_Nearest_Line(x, y, z, found, c.mode);
    EXPECT_EQ(found, c.found);
  }
}

TEST_F(Nearest_Line, ADegenerateLineIsMeasuredToItsEnd) {
  const int p = makePoint(1, 1);
  const int q = makePoint(1, 1.0 + 1e-25);
  const int dot = makeLine(p, q);
  double x = 1.0, y = 2.5, z = 0;
  int found = 0;
  Find_Nearest_Line(x, y, z, found, nearest_line::kNearestAtOnce);
  EXPECT_EQ(found, dot);
  y = 3.5;
  Find_Nearest_Line(x, y, z, found, nearest_line::kNearestAtOnce);
  EXPECT_EQ(found, 0);
}

}  // namespace
