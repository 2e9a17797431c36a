// The choice under an entity report, as the user makes it in the report's
// window: delete, move once, copy until the copy is ended; none on a
// locked layer; the markers of the report taken off again when the window
// is closed without a button.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "attributes/entity_report_frame.h"
#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "database/entities.h"
#include "database/layers.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/tests/scripted_picks.h"
#include "gui/dialog_script.h"

namespace {

using namespace yv::test;
namespace E = yv::entity_report;

// The report window's buttons.
constexpr int kOkButton = 1000, kDeleteButton = 1005, kMoveButton = 1006, kCopyButton = 1007;

class ReportActions : public ScriptedPickTest {
 protected:
  void SetUp() override {
    ScriptedPickTest::SetUp();
    startDialogs();
    clearDialogScript();
  }
  void TearDown() override {
    clearDialogScript();
    Set_Pick_Prompt(0);
    ScriptedPickTest::TearDown();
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
  int p1 = 0, p2 = 0;
  double x1, y1, z1, x2, y2, z2;
  int m = n;
  Get_Line_Ends_Abs(m, p1, p2, x1, y1, z1, x2, y2, z2);
  EXPECT_DOUBLE_EQ(y1, 60);
  EXPECT_DOUBLE_EQ(y2, 60);
  EXPECT_EQ(Current.reportFollowUp, 0);
  EXPECT_EQ(Layer_Table.pickLayerMode, 1);
}

}  // namespace
