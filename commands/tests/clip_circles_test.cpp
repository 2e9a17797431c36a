// Edit > Clip on circles and arcs: full circles need a cut on both sides,
// arcs are trimmed, split or deleted at their cuts, circles cut lines and
// each other, and a drawn cut line clips the circles it crosses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "commands/construction_tools.h"
#include "commands/tests/line_input_fixture.h"
#include "commands/tests/live_segments.h"
#include "database/circle_record.h"
#include "database/entities.h"
#include "database/selection_commands.h"
#include "database/selection_state.h"
#include "geometry/drawing_scale.h"
#include "gui/dlg_table.h"

namespace {

using constructiontest::LineInput;
using yv::test::clickInDialog;
using yv::test::segment;

constexpr int kLine = 2, kCircle = 4;
constexpr int kCutLineBox = 8;  // the dialog's cut-line mode check box
// sin 60 degrees times 10: where x = 45 and x = 55 cross the circle of
// radius 10 about (50, 50).
const double kH = 10 * std::sqrt(3.0) / 2;

class ClipCircles : public LineInput {
 protected:
  void SetUp() override {
    LineInput::SetUp();
    Drawing_Scale_Common.coincidenceTolerance = 0.001;
    // Every element a cutting element, as the command has it without a selection.
    Set_Highlight_Suppressed(1);
  }
  static int point(double x, double y) { return yv::test::makePoint(x, y, 0); }
  // The circle of radius 10 about (50, 50), from its point at angle a0 to
  // the one at a1 (degrees); a full circle without a1.
  static int arc(double a0, double a1 = -1) {
    const auto at = [](double a) {
      const double r = a * M_PI / 180;
      return point(50 + 10 * std::cos(r), 50 + 10 * std::sin(r));
    };
    const int start = at(a0);
    const int n = yv::test::makeCircle(point(50, 50), start, a1 < 0 ? 0 : at(a1));
    Load_Circle(n);
    Current.circle.rec.w[yv::circle::kAxisPoint] = start;
    Put_Circle(n);
    return n;
  }
  static int cutter(double x1, double y1, double x2, double y2) {
    return line(x1, y1, 0, x2, y2, 0);
  }
  static std::string where(int p) {
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(p, x, y, z);
    char text[48];
    std::snprintf(text, sizeof text, "(%.2f,%.2f)", x + 0.0, y + 0.0);
    return text;
  }
  // Each live circle as "start" for a full circle, else "start->end".
  static std::vector<std::string> circles() {
    std::vector<std::string> out;
    for (int n = 1; n <= Drawing_Counts.highest(yv::kCircleClass); ++n) {
      Load_Circle(n);
      const Circle_Record& r = Current.circle.rec;
      if (r.w[yv::circle::kCentre] <= 0) continue;
      std::string s = where(r.w[yv::circle::kStart]);
      if (r.w[yv::circle::kEnd] != 0) s += "->" + where(r.w[yv::circle::kEnd]);
      out.push_back(s);
    }
    return out;
  }
  static std::string at(double x, double y) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.2f,%.2f)", x + 0.0, y + 0.0);
    return text;
  }
};

TEST_F(ClipCircles, AFullCircleBetweenTwoCuttersLosesOrKeepsThePickedArc) {
  struct Case {
    const char* name;
    int keep;
    std::vector<std::string> left;
  } cases[] = {
      // Cuts at 120 and 240 degrees about the pick at 180.
      {"remove", 0, {at(45, 50 - kH) + "->" + at(45, 50 + kH)}},
      {"keep", 1, {at(45, 50 + kH) + "->" + at(45, 50 - kH)}},
  };
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    Set_Highlight_Suppressed(1);
    const int n = arc(0);
    cutter(45, 30, 45, 70);
    cutter(55, 30, 55, 70);
    Clip_Entity_At_Point(kCircle, n, 40, 50, 0, 1, 1, 0, c.keep, 0);
    EXPECT_EQ(circles(), c.left) << c.name;
  }
}

TEST_F(ClipCircles, AFullCircleCutOnOneSideOnlyStaysWhole) {
  const int n = arc(0);
  cutter(45, 50, 45, 70);
  const int points = Drawing_Counts.highest(yv::kPointClass);
  Clip_Entity_At_Point(kCircle, n, 40, 50, 0, 1, 1, 0, 0, 0);
  EXPECT_EQ(circles(), std::vector<std::string>{at(60, 50)});
  EXPECT_EQ(Drawing_Counts.highest(yv::kPointClass), points) << "no stray cut point is stored";
}

TEST_F(ClipCircles, AnArcIsTrimmedSplitOrKept) {
  // The half circle from 0 to 180 degrees, cut at 60 and 120 degrees.
  const std::string p60 = at(55, 50 + kH), p120 = at(45, 50 + kH);
  struct Case {
    const char* name;
    double x, y;  // the pick
    int keep;
    std::vector<std::string> left;
  } cases[] = {
      {"remove the middle", 50, 60, 0, {at(60, 50) + "->" + p60, p120 + "->" + at(40, 50)}},
      {"keep the middle", 50, 60, 1, {p60 + "->" + p120}},
      {"remove the first piece", 58, 55, 0, {p60 + "->" + at(40, 50)}},
      {"remove the last piece", 42, 55, 0, {at(60, 50) + "->" + p120}},
  };
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    Set_Highlight_Suppressed(1);
    const int n = arc(0, 180);
    int layer = 0;
    Get_Circle_Layer_Word(n, layer);
    cutter(45, 50, 45, 70);
    cutter(55, 50, 55, 70);
    Clip_Entity_At_Point(kCircle, n, c.x, c.y, 0, 1, 1, 0, c.keep, 0);
    EXPECT_EQ(circles(), c.left) << c.name;
    for (int m = 1; m <= Drawing_Counts.highest(yv::kCircleClass); ++m) {
      Load_Circle(m);
      if (Current.circle.rec.w[yv::circle::kCentre] <= 0) continue;
      int word = 0;
      Get_Circle_Layer_Word(m, word);
      EXPECT_EQ(word, layer) << c.name << ": piece " << m << " keeps the layer word";
    }
  }
}

// The cutting elements a selection list names: the new arc of a selected
// arc split by clipping cuts the line clipped next; of an arc that was not
// listed it does not.
TEST_F(ClipCircles, TheNewArcOfASelectedCuttingArcKeepsCutting) {
  const double onArc = 50 - std::sqrt(91.0);  // where y = 53 meets the arc's left end
  struct Case {
    const char* what;
    bool arcSelected;
    std::vector<std::string> kept;  // of the line y = 53
  } cases[] = {
      {"selected", true, {segment(35, 53, onArc, 53), segment(45, 53, 50, 53)}},
      {"not selected", false, {segment(45, 53, 50, 53)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    yv::test::clearDrawingState();
    const int n = arc(0, 180);
    const int left = cutter(45, 50, 45, 70), right = cutter(55, 50, 55, 70);
    const int across = cutter(35, 53, 50, 53);
    std::vector<int> listed = {left, right};
    if (c.arcSelected) listed.push_back(yv::entityWord(yv::kCircleClass, n));
    Set_Highlight_Suppressed(0);
    Selection_State.store = listed;
    Selection_State.nonPoint = Selection_State.count = static_cast<int>(listed.size());
    Selection_State.cacheClass = 0;
    // The middle of the half circle goes; its piece from 120 to 180 degrees is new.
    Clip_Entity_At_Point(kCircle, n, 50, 60, 0, 1, 1, 0, 0, 0);
    ASSERT_EQ(circles().size(), 2u);
    Clip_Entity_At_Point(kLine, across, 43, 53, 0, 1, 1, 0, 0, 0);
    std::vector<std::string> want = c.kept;
    want.push_back(segment(45, 50, 45, 70));
    want.push_back(segment(55, 50, 55, 70));
    EXPECT_EQ(yv::test::liveSegments(), yv::test::sortedSegments(want));
  }
}

TEST_F(ClipCircles, AnArcCutAtBothItsEndsIsDeleted) {
  const int n = arc(0, 90);
  cutter(50, 50, 70, 50);  // crosses the arc at its start only
  cutter(50, 50, 50, 70);  // and at its end
  Clip_Entity_At_Point(kCircle, n, 50 + 10 * std::cos(M_PI / 4), 50 + 10 * std::sin(M_PI / 4), 0, 1,
                       1, 0, 0, 0);
  EXPECT_TRUE(circles().empty());
  Load_Circle(n);
  EXPECT_LE(Current.circle.rec.w[yv::circle::kCentre], 0);
}

TEST_F(ClipCircles, KeepAndExtendCarriesAnArcOnToACutterBeyondItsEnd) {
  struct Case {
    const char* name;
    int extend;
    std::string left;
  } cases[] = {
      {"extended to the cut at 120 degrees", 1, at(60, 50) + "->" + at(45, 50 + kH)},
      {"without extend the cutter beyond the end does not count", 0,
       at(60, 50) + "->" + at(50, 60)},
  };
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    Set_Highlight_Suppressed(1);
    const int n = arc(0, 90);
    cutter(45, 50, 45, 70);
    Clip_Entity_At_Point(kCircle, n, 50 + 10 * std::cos(M_PI / 4), 50 + 10 * std::sin(M_PI / 4), 0,
                         1, 1, 0, 1, c.extend);
    EXPECT_EQ(circles(), std::vector<std::string>{c.left}) << c.name;
  }
}

TEST_F(ClipCircles, ACuttingCircleClipsACircle) {
  const int n = arc(0);
  yv::test::makeCircle(point(60, 50), point(70, 50));
  Clip_Entity_At_Point(kCircle, n, 40, 50, 0, 1, 1, 0, 0, 0);
  // The piece outside the other circle goes: the arc from 300 to 60 degrees stays.
  EXPECT_EQ(circles()[0], at(55, 50 - kH) + "->" + at(55, 50 + kH));
  // Without circles as cutting elements nothing counts.
  yv::test::clearDrawingState();
  Set_Highlight_Suppressed(1);
  const int m = arc(0);
  yv::test::makeCircle(point(60, 50), point(70, 50));
  Clip_Entity_At_Point(kCircle, m, 40, 50, 0, 1, 0, 0, 0, 0);
  EXPECT_EQ(circles()[0], at(60, 50));
}

TEST_F(ClipCircles, ACircleCutsALine) {
  struct Case {
    const char* name;
    double x;  // the pick along the line y = 50
    int keep;
    std::vector<std::string> kept;
  } cases[] = {
      {"remove the outer piece", 35, 0, {segment(40, 50, 70, 50)}},
      {"remove the inner piece", 50, 0, {segment(30, 50, 40, 50), segment(60, 50, 70, 50)}},
      {"keep the inner piece", 50, 1, {segment(40, 50, 60, 50)}},
  };
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    Set_Highlight_Suppressed(1);
    const int n = cutter(30, 50, 70, 50);
    arc(90);
    Clip_Entity_At_Point(kLine, n, c.x, 50, 0, 1, 1, 0, c.keep, 0);
    EXPECT_EQ(yv::test::liveSegments(), yv::test::sortedSegments(c.kept)) << c.name;
  }
  // An arc cuts only where it runs: the upper half circle never reaches y = 45.
  yv::test::clearDrawingState();
  Set_Highlight_Suppressed(1);
  const int n = cutter(30, 45, 70, 45);
  arc(0, 180);
  Clip_Entity_At_Point(kLine, n, 50, 45, 0, 1, 1, 0, 0, 0);
  EXPECT_EQ(yv::test::liveSegments(), std::vector<std::string>{segment(30, 45, 70, 45)});
}

TEST_F(ClipCircles, ACutLineClipsTheCircleItCrossesAsOneUndoStep) {
  arc(0);
  cutter(45, 30, 45, 70);
  cutter(55, 30, 55, 70);
  clickInDialog(kCutLineBox);
  clickInDialog(kDlgOkId);
  click(30, 50);  // the cut line crosses the circle at 180 degrees only
  click(42, 50);
  rightClick();
  Clip_Command();
  EXPECT_EQ(circles(), std::vector<std::string>{at(45, 50 - kH) + "->" + at(45, 50 + kH)});
  Undo_Steps(1);
  EXPECT_EQ(circles(), std::vector<std::string>{at(60, 50)});
  Clip_Options = Clip_Options_Record{};
}

TEST_F(ClipCircles, ACutLineAcrossACircleClipsBothCrossings) {
  arc(0);
  cutter(45, 30, 45, 70);
  cutter(55, 30, 55, 70);
  clickInDialog(kCutLineBox);
  clickInDialog(kDlgOkId);
  click(50, 30);  // crosses at 270 and at 90 degrees
  click(50, 70);
  rightClick();
  Clip_Command();
  // Both pieces between the cutters go; the two side arcs stay.
  std::vector<std::string> got = circles();
  std::sort(got.begin(), got.end());
  std::vector<std::string> want = {at(45, 50 + kH) + "->" + at(45, 50 - kH),
                                   at(55, 50 - kH) + "->" + at(55, 50 + kH)};
  std::sort(want.begin(), want.end());
  EXPECT_EQ(got, want);
  Clip_Options = Clip_Options_Record{};
}

}  // namespace
