// The choice under an entity report, as the user makes it in the report's
// window: delete, move once, copy until the copy is ended; none on a
// locked layer; the markers of the report taken off again when the window
// is closed without a button.
#include <gtest/gtest.h>

#include <deque>
#include <utility>
#include <string>
#include <vector>

#include "attributes/entity_report_frame.h"
#include "console/drawing_counts.h"
#include "console/messages.h"
#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "database/entities.h"
#include "database/layers.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/tests/scripted_picks.h"
#include "graphics/tests/screen_pixels.h"
#include "gui/dialog_script.h"

namespace {

using namespace yv::test;
namespace E = yv::entity_report;

// The report window's buttons.
constexpr int kOkButton = 1000, kDeleteButton = 1005, kMoveButton = 1006, kCopyButton = 1007;

class ReportActions : public ScriptedDialogPickTest {
 protected:
  void TearDown() override {
    Set_Pick_Prompt(0);
    ScriptedDialogPickTest::TearDown();
  }
  // The texts of the next dialog, noted before the step that answers it.
  void note() {
    lookAtDialog([this](int row) {
      std::string all;
      for (const std::string& t : textsShown(row)) all += t + "|";
      shown_.push_back(all);
    });
  }
  // The report's window with one line in it, the choice made in it.
  static int choose(int cls, int n, int layer, std::vector<E::Marker> markers = {}) {
    Message_Window(2);
    Put_Message_Line(" Report", 7);
    return E::chooseAction(cls, n, layer, 0, markers);
  }
  static int lineAt(double x0, double y0, double x1, double y1) {
    return makeLine(makePoint(x0, y0), makePoint(x1, y1));
  }
  static int linesInUse() { return Drawing_Counts.highest(yv::kLineClass); }
  static void endsOf(int n, double* y) {
    int p1 = 0, p2 = 0, m = n;
    double x1, z1, x2, z2;
    Get_Line_Ends_Abs(m, p1, p2, x1, y[0], z1, x2, y[1], z2);
  }
  static bool lineExists(int n) {
    int p1 = 0, p2 = 0;
    Get_Line_Points(n, p1, p2);
    return p1 != 0;
  }
  std::vector<std::string> shown_;
};

TEST_F(ReportActions, DeleteRemovesTheEntity) {
  const int n = lineAt(20, 20, 120, 20);
  note();
  clickInDialog(kDeleteButton);
  EXPECT_EQ(choose(E::kLine, n, 1), 1);
  EXPECT_FALSE(lineExists(n));
  ASSERT_EQ(shown_.size(), 1u);
  for (const char* caption : {"Delete", "Move", "Copy"})
    EXPECT_NE(shown_[0].find(caption), std::string::npos) << caption;
}

TEST_F(ReportActions, MoveTakesItsBaseFromThePick) {
  const int n = lineAt(20, 20, 120, 20);
  Current.pickX = 70, Current.pickY = 20, Current.pickZ = 0;
  script({clickStep(70, 60)});
  note();
  clickInDialog(kMoveButton);
  note();
  EXPECT_EQ(choose(E::kLine, n, 1), 2);
  double y[2];
  endsOf(n, y);
  EXPECT_DOUBLE_EQ(y[0], 60);
  EXPECT_DOUBLE_EQ(y[1], 60);
  EXPECT_EQ(linesInUse(), n) << "moved, not copied";
  EXPECT_TRUE(scriptUsedUp()) << "one target, no second move";
  EXPECT_EQ(Current.reportFollowUp, 0);
  EXPECT_EQ(Layer_Table.pickLayerMode, 1);
}

// Copies are placed until the user cancels the target.
TEST_F(ReportActions, CopyRepeatsUntilTheCopyIsEnded) {
  const int n = lineAt(20, 20, 120, 20);
  Current.pickX = 20, Current.pickY = 20, Current.pickZ = 0;
  script({clickStep(20, 50), clickStep(20, 80), clickStep(20, 80, kRight)});
  clickInDialog(kCopyButton);
  EXPECT_EQ(choose(E::kLine, n, 1), 3);
  EXPECT_EQ(linesInUse(), n + 2);
  for (auto [line, level] : {std::pair{n, 20.0}, {n + 1, 50.0}, {n + 2, 80.0}}) {
    double y[2];
    endsOf(line, y);
    EXPECT_DOUBLE_EQ(y[0], level) << line;
  }
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(Current.reportFollowUp, 0);
}

// On a locked layer the window waits for OK alone: no action is offered.
TEST_F(ReportActions, ALockedLayerOffersNoButtons) {
  int held = 0;
  std::string name = yv::fixedField("HELD", 32);
  Define_Layer(held, name, -1, -1, -1, 1, 1);
  Set_Current_Layer(held);
  const int n = lineAt(20, 20, 120, 20);
  Set_Pick_Prompt(1);
  note();
  clickInDialog(kOkButton);
  EXPECT_EQ(choose(E::kLine, n, held), 0);
  EXPECT_TRUE(lineExists(n));
  for (const std::string& dialog : shown_)
    for (const char* caption : {"Delete", "Move", "Copy"})
      EXPECT_EQ(dialog.find(caption), std::string::npos) << caption;
}

// The markers are drawn in exclusive-or: closing the window without a
// button draws them again, which takes them off.
TEST_F(ReportActions, MarkersDrawnTwiceLeaveTheScreenAsItWas) {
  const int n = lineAt(20, 20, 120, 20);
  const std::vector<E::Marker> markers = {{20, 20, 0, 0}, {120, 20, 0, 2}};
  const pl::Surface before = pl::test::windowPixels(window);
  E::markPoints(markers);
  const pl::Surface marked = pl::test::windowPixels(window);
  clickInDialog(kOkButton);
  EXPECT_EQ(choose(E::kLine, n, 1, markers), 0);
  const pl::Surface after = pl::test::windowPixels(window);
  int changedByMarking = 0, changedAfter = 0;
  for (int y = 0; y < before.height(); ++y)
    for (int x = 0; x < before.width(); ++x) {
      changedByMarking += marked.pixel(x, y) != before.pixel(x, y) ? 1 : 0;
      changedAfter += after.pixel(x, y) != before.pixel(x, y) ? 1 : 0;
    }
  EXPECT_GT(changedByMarking, 0);
  EXPECT_EQ(changedAfter, 0);
}

// Plain symbols have the fourth button, which edits the text.
TEST_F(ReportActions, TheFourthButtonIsOfferedForSymbolTextsOnly) {
  for (int set : {0, 1}) {
    SCOPED_TRACE(set);
    shown_.clear();
    Message_Window(2);
    Put_Message_Line(" Report", 7);
    note();
    clickInDialog(kOkButton);
    int b = -1;
    Show_Messages_With_Actions(b, set);
    EXPECT_EQ(b, 0);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].find(yv::messageUsed(2311)) != std::string::npos, set == 1);
  }
}

}  // namespace
