// Edit > Clip on lines: the piece between the nearest cutting lines on
// either side of the point removed or kept, widened by the gap, extended
// with keep and extend; by pick through the command, and the dialog's
// refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "commands/construction_tools.h"
#include "commands/tests/line_input_fixture.h"
#include "commands/tests/live_segments.h"
#include "database/entities.h"
#include "database/selection_commands.h"
#include "database/selection_state.h"
#include "geometry/drawing_scale.h"
#include "gui/dlg_table.h"

namespace {

using constructiontest::LineInput;
using yv::test::clickInDialog;
using yv::test::segment;
using yv::test::typeInDialog;

class ClipLines : public LineInput {
 protected:
  void SetUp() override {
    LineInput::SetUp();
    Drawing_Scale_Common.coincidenceTolerance = 0.001;
  }
  static std::vector<std::string> lines() { return yv::test::liveSegments(); }
  static std::vector<std::string> sorted(std::vector<std::string> v) {
    return yv::test::sortedSegments(std::move(v));
  }
  // Every line a cutting element, as the command has it without a selection.
  static int flatLine(double x1, double y1, double x2, double y2) {
    Set_Highlight_Suppressed(1);
    return line(x1, y1, 0, x2, y2, 0);
  }
};

TEST_F(ClipLines, ThePieceBetweenTheCutsGoesOrStays) {
  struct Case {
    const char* name;
    double gap;
    int keep, extend;
    std::vector<std::string> kept;
  } cases[] = {
      {"remove", 0, 0, 0, {segment(0, 0, 3, 0), segment(7, 0, 10, 0)}},
      {"remove with gap 1", 1, 0, 0, {segment(0, 0, 2, 0), segment(8, 0, 10, 0)}},
      {"a gap of 0.4 counts as 0", 0.4, 0, 0, {segment(0, 0, 3, 0), segment(7, 0, 10, 0)}},
      {"a gap of 0.6 counts as 1", 0.6, 0, 0, {segment(0, 0, 2, 0), segment(8, 0, 10, 0)}},
      {"keep", 0, 1, 0, {segment(3, 0, 7, 0)}},
  };
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    const int n = flatLine(0, 0, 10, 0);
    const int a = flatLine(3, -5, 3, 5), b = flatLine(7, -5, 7, 5);
    Clip_Entity_At_Point(2, n, 5, 0, 0, 1, 1, c.gap, c.keep, c.extend);
    std::vector<std::string> want = c.kept;
    want.push_back(segment(3, -5, 3, 5));
    want.push_back(segment(7, -5, 7, 5));
    EXPECT_EQ(lines(), sorted(want)) << c.name;
    (void)a, (void)b;
  }
}

TEST_F(ClipLines, KeepAndExtendReachesACutterBeyondTheEnd) {
  const int n = flatLine(0, 0, 5, 0);
  flatLine(8, -5, 8, 5);
  Clip_Entity_At_Point(2, n, 2, 0, 0, 1, 1, 0, 1, 1);
  EXPECT_EQ(lines(), sorted({segment(0, 0, 8, 0), segment(8, -5, 8, 5)}));
  // Without extend the cutter beyond the end does not count.
  yv::test::clearDrawingState();
  const int m = flatLine(0, 0, 5, 0);
  flatLine(8, -5, 8, 5);
  Clip_Entity_At_Point(2, m, 2, 0, 0, 1, 1, 0, 1, 0);
  EXPECT_EQ(lines(), sorted({segment(0, 0, 5, 0), segment(8, -5, 8, 5)}));
}

// The cutting elements a selection list names: a line split by clipping
// leaves its second piece among them only when the line itself was listed.
TEST_F(ClipLines, TheNewPieceOfASelectedCuttingLineKeepsCutting) {
  struct Case {
    const char* what;
    bool splitLineSelected;
    std::vector<std::string> upright;  // what remains of the line clipped last
  } cases[] = {
      {"selected: the new piece cuts", true, {segment(8.5, -5, 8.5, 0), segment(8.5, 3, 8.5, 5)}},
      {"not selected: only the upper cutter counts", false, {segment(8.5, 3, 8.5, 5)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    yv::test::clearDrawingState();
    const int split = flatLine(0, 0, 10, 0);
    const int left = flatLine(3, -5, 3, 5), right = flatLine(7, -5, 7, 5);
    const int top = flatLine(0, 3, 10, 3);
    const int upright = flatLine(8.5, -5, 8.5, 5);
    std::vector<int> listed = {left, right, top};
    if (c.splitLineSelected) listed.push_back(split);
    std::sort(listed.begin(), listed.end());
    Set_Highlight_Suppressed(0);
    Selection_State.store = listed;
    Selection_State.nonPoint = Selection_State.count = static_cast<int>(listed.size());
    Selection_State.cacheClass = 0;
    // The middle of the long line goes; its piece from 7 to 10 is new.
    Clip_Entity_At_Point(2, split, 5, 0, 0, 1, 0, 0, 0, 0);
    EXPECT_EQ(Selection_State.count,
              static_cast<int>(listed.size()) + (c.splitLineSelected ? 1 : 0));
    Clip_Entity_At_Point(2, upright, 8.5, 1, 0, 1, 0, 0, 0, 0);
    std::vector<std::string> want = {segment(0, 0, 3, 0), segment(7, 0, 10, 0),
                                     segment(3, -5, 3, 5), segment(7, -5, 7, 5),
                                     segment(0, 3, 10, 3)};
    want.insert(want.end(), c.upright.begin(), c.upright.end());
    EXPECT_EQ(lines(), sorted(want));
  }
}

TEST_F(ClipLines, APieceShorterThanTheLimitIsDeleted) {
  const int n = flatLine(0, 0, 10, 0);
  flatLine(3, -5, 3, 5);
  flatLine(9.9995, -5, 9.9995, 5);
  Clip_Entity_At_Point(2, n, 5, 0, 0, 1, 1, 0, 0, 0);
  Delete_Short_Lines(0.001);
  EXPECT_EQ(lines(),
            sorted({segment(0, 0, 3, 0), segment(3, -5, 3, 5), segment(9.9995, -5, 9.9995, 5)}));
}

TEST_F(ClipLines, ACutLineCrossesOnlyInsideBothLines) {
  const double A[3] = {0, 0, 0}, B[3] = {10, 10, 0};
  const double P[3] = {0, 10, 4}, Q[3] = {10, 0, 4}, R[3] = {20, 0, 0}, S[3] = {30, 10, 0};
  double at[3];
  ASSERT_TRUE(yv::clip::cutLineCrossing(A, B, P, Q, at));
  EXPECT_NEAR(at[0], 5, 1e-12);
  EXPECT_NEAR(at[1], 5, 1e-12);
  EXPECT_NEAR(at[2], 4, 1e-12);
  EXPECT_FALSE(yv::clip::cutLineCrossing(A, B, R, S, at));
}

TEST_F(ClipLines, APickBetweenTwoCuttingLinesRemovesThatPiece) {
  flatLine(20, 50, 120, 50);
  flatLine(50, 20, 50, 80);
  flatLine(90, 20, 90, 80);
  clickInDialog(kDlgOkId);
  click(70, 50);
  rightClick();
  Clip_Command();
  EXPECT_EQ(lines(), sorted({segment(20, 50, 50, 50), segment(90, 50, 120, 50),
                             segment(50, 20, 50, 80), segment(90, 20, 90, 80)}));
  Undo_Steps(1);
  EXPECT_EQ(lines(),
            sorted({segment(20, 50, 120, 50), segment(50, 20, 50, 80), segment(90, 20, 90, 80)}));
}

TEST_F(ClipLines, TheDialogAsksAgainWithoutCuttersOrWithoutAnythingToClip) {
  struct Case {
    int off[2];  // the check boxes switched off (dialog ids)
  } cases[] = {{{4, 5}}, {{9, 10}}};
  const int n = flatLine(20, 50, 120, 50);
  flatLine(50, 20, 50, 80);
  for (const Case& c : cases) {
    Clip_Options = Clip_Options_Record{};
    clickInDialog(c.off[0]);
    clickInDialog(c.off[1]);
    clickInDialog(kDlgOkId);
    // Shown again: its cancel ends the command.
    clickInDialog(kDlgCancelId);
    Clip_Command();
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << c.off[0];
    EXPECT_EQ(Clip_Options.items[c.off[0] - 1], 0.0);
    EXPECT_EQ(ends(n).x2, 120);
  }
}

}  // namespace
