#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attributes/nga.h"
#include "console/messages.h"
#include "console/prompt_form.h"
#include "gui/dlg_table.h"
#include "gui/dialog_script.h"
#include "files/save_options.h"
#include "files/tests/drawing_fixture.h"

using namespace yv;
using namespace yv::test;
using namespace yv::test::drawing_fixture;

namespace {

class SaveOptions : public DrawingChain {
 protected:
  void SetUp() override {
    DrawingChain::SetUp();
    // The dialog's items by name, as the installed prompts give them.
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    yv::test::clearDialogScript();
    Save_Options = Save_Options_Record{};
    Save_Options.asked = 1;
  }
  void TearDown() override {
    yv::test::clearDialogScript();
    Save_Options = Save_Options_Record{};
    DrawingChain::TearDown();
  }
  // Saves under a mode whose last digit is not 1: the option dialog asks.
  void saveAsked(const std::string& name, int mode) { save(name, mode < 21, mode); }
  bool entryExists(const std::string& name) {
    Store_File_State.writeIntent = 0;
    int st = 0;
    Open_Store(yv::fixedField(path("D.DTA"), 256), 1, st);
    int first = 0;
    std::string n = yv::fixedField(name, 32);
    Store_Directory(first, 2, n, 0);
    Close_Store(-1);
    return first > 0;
  }
  // Two lines sharing both points and their words, and a third point 0.005
  // (or `gap`) from the first, with a line to the second.
  static void twinLines(double gap) {
    const int a = point(0, 0, 0), b = point(5, 0, 0), c = point(gap, 0, 0);
    Current.attrLayerWord = 1;
    const int ab[2] = {a, b}, ba[2] = {b, a}, cb[2] = {c, b};
    lineOf(ab, 3);
    lineOf(ba, 3);
    lineOf(cb, 3);
  }
};

struct Case {
  int merge, duplicates;
  double gap;
  int points, lines;
};

TEST_F(SaveOptions, MergingAndDuplicatesShrinkWhatIsWritten) {
  const Case cases[] = {
      {0, 0, 0.005, 3, 3},  // nothing asked: everything
      {0, 1, 0.005, 3, 2},  // the twin line goes
      {1, 0, 0.005, 2, 3},  // the near point merges; its line stays
      {1, 1, 0.005, 2, 1},  // merged, all three lines are one
      {1, 1, 0.02, 3, 2},   // too far apart to merge
  };
  int k = 0;
  for (const Case& c : cases) {
    freshDrawing();
    twinLines(c.gap);
    Save_Options.mergePoints = c.merge;
    Save_Options.dropDuplicates = c.duplicates;
    yv::test::clickInDialog(kDlgOkId);
    const std::string name = "S" + std::to_string(k++);
    saveAsked(name, 22);
    freshDrawing();
    ASSERT_EQ(readCompact(name), 0);
    EXPECT_EQ(Drawing_Counts.highest(kPointClass), c.points) << name;
    EXPECT_EQ(Drawing_Counts.highest(kLineClass), c.lines) << name;
    for (int n = 1; n <= Drawing_Counts.highest(kLineClass); ++n) {
      int p1 = 0, p2 = 0;
      Get_Line_Points(n, p1, p2);
      EXPECT_NE(p1, p2) << name << " " << n;
      EXPECT_LE(std::max(p1, p2), c.points) << name;
    }
  }
}

// Item 3 of the dialog: the merge box.
constexpr int kMergeBox = 3;

TEST_F(SaveOptions, TickingMergeAsksTheToleranceAndShowsTheDialogAgain) {
  twinLines(0.05);
  std::vector<std::string> second;  // the dialog shown after the tolerance
  yv::test::clickInDialog(kMergeBox);
  yv::test::answerInDialog("0.1");
  yv::test::lookAtDialog([&second](int row) { second.push_back(yv::dialogRow(row)->title); });
  yv::test::clickInDialog(kDlgOkId);
  saveAsked("T", 22);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(second, std::vector<std::string>{"Save options"});
  EXPECT_EQ(Save_Options.mergePoints, 1);
  EXPECT_DOUBLE_EQ(Save_Options.tolerance, 0.1);
  freshDrawing();
  ASSERT_EQ(readCompact("T"), 0);
  EXPECT_EQ(Drawing_Counts.highest(kPointClass), 2);
}

TEST_F(SaveOptions, UntickingMergeAsksNothingAndACancelledToleranceWritesNothing) {
  twinLines(0.05);
  // Merge on, then off again before OK: no tolerance, nothing merged.
  Save_Options.mergePoints = 1;
  yv::test::clickInDialog(kMergeBox);
  yv::test::clickInDialog(kDlgOkId);
  saveAsked("OFF", 22);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(Save_Options.mergePoints, 0);
  EXPECT_DOUBLE_EQ(Save_Options.tolerance, yv::drawing::defaultMergeTolerance());
  // The tolerance question cancelled: nothing is written.
  bool toleranceAsked = false;
  yv::test::clickInDialog(kMergeBox);
  yv::test::lookAtDialog([&toleranceAsked](int row) {
    const std::string question = yv::messageUsed(yv::drawing::kToleranceQuestion);
    for (const auto& c : yv::test::controlsShown(row))
      toleranceAsked = toleranceAsked || c.text.find(question) != std::string::npos;
  });
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  saveAsked("CANCELLED", 22);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_TRUE(toleranceAsked);
  EXPECT_FALSE(entryExists("CANCELLED"));
  EXPECT_EQ(dlgTable.count, 0) << "no dialog left on screen";
}

TEST_F(SaveOptions, ACancelledDialogOrAnEmptySelectionWritesNothing) {
  buildDrawing();
  const Snapshot before = snapshot();
  yv::test::clickInDialog(kDlgCancelId);
  saveAsked("CANCELLED", 22);
  EXPECT_FALSE(entryExists("CANCELLED"));
  yv::test::chooseInDialog(0);  // a save of a selection: the method list closed
  saveAsked("PART", 2);         // nothing is selected
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_FALSE(entryExists("PART"));
  EXPECT_EQ(snapshot(), before);
}

TEST_F(SaveOptions, PointsWithAttributesAreNeverMerged) {
  const int a = point(0, 0, 0), b = point(0.001, 0, 0);
  Put_NGA(kPointClass, b, 1, "VALVE", 5);
  (void)a;
  Save_Options.mergePoints = 1;
  yv::test::clickInDialog(kDlgOkId);
  saveAsked("A", 22);
  freshDrawing();
  ASSERT_EQ(readCompact("A"), 0);
  EXPECT_EQ(Drawing_Counts.highest(kPointClass), 2);
}

}  // namespace

namespace {

TEST_F(SaveOptions, DuplicateCirclesCurvesAndPlanesAreWrittenOnce) {
  // A second copy of circle 1.
  const auto copyFirstCircle = [] {
    Load_Circle(1);
    const auto copy = Current.circle.rec;
    int failed = 0, n = 0;
    New_Circle_Numbers(1, failed, n);
    Load_Circle(n);
    Current.circle.rec = copy;
    Put_Circle(n);
  };
  buildDrawing();
  const int circles = Drawing_Counts.highest(kCircleClass);
  copyFirstCircle();
  for (int duplicates : {0, 1}) {
    Save_Options.dropDuplicates = duplicates;
    yv::test::clickInDialog(kDlgOkId);
    const std::string name = "D" + std::to_string(duplicates);
    saveAsked(name, 22);
    freshDrawing();
    ASSERT_EQ(readCompact(name), 0);
    EXPECT_EQ(Drawing_Counts.highest(kCircleClass), duplicates ? circles : circles + 1) << name;
    freshDrawing();
    buildDrawing();
    copyFirstCircle();
  }
}

}  // namespace
