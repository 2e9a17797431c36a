// The compose command: refusals, a new composition's sheet, the list of
// the composition, the placement form and the pen labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/text_window.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/composition_command.h"
#include "database/pen_maps.h"
#include "database/records.h"
#include "database/sub_drawing_table.h"
#include "database/tests/fresh_drawing.h"
#include "gui/dlg_table.h"
#include "database/tests/dialog_windows.h"
#include "shell/start_records.h"

using namespace yv;
using namespace yv::composition;

namespace {

bool shown(int n) {
  const std::string t(yv::trimmedRight(messageText(n)));
  for (const std::string& line : textWindowLines())
    if (line.find(t) != std::string::npos) return true;
  return false;
}

class ComposeCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    resetMessageCatalogue();
    ASSERT_TRUE(setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    yv::test::clearDrawingState();
    resetTable();
    markComposition(false);
    ASSERT_TRUE(yv::test::startDialogWindows());  // its questions are dialog windows
    resetPromptLine();
    clearTextWindowLines();
    savedPapers_ = Paper_Table;
    Paper_Table = Paper_Table_Record();
    const char* names[] = {"A4", "A3", "XX"};
    for (int i = 0; i < 3; ++i) Paper_Table.entry[i + 1].name = yv::fixedField(names[i], 8);
    Paper_Table.entry[1].first[0] = 210.0;
    Paper_Table.entry[1].first[1] = 297.0;
    Paper_Table.entry[1].second[0] = 200.0;
    Paper_Table.entry[1].second[1] = 281.0;
    Paper_Table.entry[2].first[0] = 420.0;
    Paper_Table.entry[2].first[1] = 297.0;
    Paper_Table.entry[2].second[0] = 400.0;
    Paper_Table.entry[2].second[1] = 287.0;
    Paper_Table.count = 2;
    Paper_Table.listLength = 3;
  }
  void TearDown() override {
    Paper_Table = savedPapers_;
    resetTable();
    markComposition(false);
    yv::test::stopDialogToolkit();
    resetMessageCatalogue();
  }
  // Placement k named PLACEk with view code v.
  static void place(int k, int view = 0) {
    Sub_Drawing_Placement& p = Sub_Drawing_Table.placements[k];
    p.name = yv::fixedField("PLACE" + std::to_string(k), kNameChars);
    p.storePath = yv::fixedField("/D/S" + std::to_string(k) + ".DTA", kPathChars);
    p.viewCode = view;
    p.viewName = yv::fixedField(view ? "TOP" : "", kNameChars);
    p.values[kScale] = 10.0 * k;
    p.values[kOffsetX] = k;
    p.values[kOffsetY] = k;
    Sub_Drawing_Table.count = std::max(Sub_Drawing_Table.count, k);
  }
  Paper_Table_Record savedPapers_;
};

TEST_F(ComposeCommand, ADrawingInMemoryIsRefused) {
  Drawing_Counts.inUse(kPointClass) = 1;
  Compose_Drawing();
  EXPECT_TRUE(shown(kNotEmpty));
  EXPECT_EQ(Sub_Drawing_Table.composing, 0);
  EXPECT_EQ(Sub_Drawing_Table.paperCode, "    ");
}

TEST_F(ComposeCommand, ANewCompositionTakesThePaperChosen) {
  // With a composition in memory the user is asked first; no starts anew,
  // yes edits the one in memory, cancel leaves it.
  struct Case {
    bool holds;
    int answer;  // to "edit the existing composition?"
    bool fresh;
  };
  const Case cases[] = {
      {false, 0, true},
      {true, yv::prompt_form::kNo, true},
      {true, yv::prompt_form::kOk, false},
      {true, yv::prompt_form::kCancel, false},
  };
  for (const Case& c : cases) {
    resetTable();
    place(1);
    Sub_Drawing_Table.paperCode = "A4  ";
    markComposition(c.holds);
    yv::test::clearDialogScript();
    if (c.holds) yv::test::clickInDialog(c.answer);
    if (c.fresh) {
      yv::test::chooseInDialog(2);                        // the paper: A3
      yv::test::clickInDialog(yv::prompt_form::kCancel);  // the sheet size: given up
    } else if (c.answer == yv::prompt_form::kOk)
      yv::test::chooseInDialog(0);  // the composition list: nothing chosen
    Compose_Drawing();
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << c.holds << " " << c.answer;
    EXPECT_EQ(Sub_Drawing_Table.paperCode, c.fresh ? "A3  " : "A4  ") << c.holds << " " << c.answer;
    EXPECT_EQ(Sub_Drawing_Table.count, c.fresh ? 0 : 1) << c.holds << " " << c.answer;
    EXPECT_EQ(Sub_Drawing_Table.composing, 0);
  }
}

TEST_F(ComposeCommand, TheSheetComesFromThePaperTableOrIsAsked) {
  const std::string kGiveUp = "(Cancel)";  // the user cancels the question
  struct Case {
    const char* code;
    int mode;
    std::vector<std::string> typed;  // the sheet sizes typed, in order ("": OK)
    int status;
    double width, height, margin;
    bool notFound;
  };
  const Case cases[] = {
      {"A3", -1, {}, 0, 420.0, 297.0, 10.0, false},   // one more placement: not asked
      {"A3", 1, {""}, 0, 420.0, 297.0, 10.0, false},  // appending: asked, the table's size
      {"A4", 0, {""}, 0, 210.0, 297.0, 5.0, false},   // a new sheet: asked, the default taken
      {"A4", 0, {"-5,100", "300,200"}, 0, 300.0, 200.0, 5.0, false},  // not above 0: asked again
      {"B5", 0, {"500,300"}, 0, 500.0, 300.0, 10.0, true},            // not in the table
      {"B5", -1, {kGiveUp}, 1, 0.0, 0.0, 10.0, true},  // not in the table: asked, given up
      {"XX", 0, {""}, 0, 210.0, 297.0, 10.0, false},   // the user's paper starts from A4
  };
  for (const Case& c : cases) {
    resetTable();
    yv::test::clearDialogScript();
    clearTextWindowLines();
    Sub_Drawing_Table.paperCode = yv::fixedField(c.code, 4);
    for (const std::string& t : c.typed) {
      if (t.empty())
        yv::test::clickInDialog(yv::prompt_form::kOk);
      else if (t == kGiveUp)
        yv::test::clickInDialog(yv::prompt_form::kCancel);
      else
        yv::test::answerInDialog(t);
    }
    int status = -7;
    setUpSheet(c.mode, status);
    EXPECT_EQ(status, c.status) << c.code << " " << c.mode;
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << c.code << " " << c.mode;
    EXPECT_EQ(shown(kPaperNotFound), c.notFound) << c.code << " " << c.mode;
    if (c.status != 0) continue;
    EXPECT_DOUBLE_EQ(Sub_Drawing_Table.sheetWidth, c.width) << c.code << " " << c.mode;
    EXPECT_DOUBLE_EQ(Sub_Drawing_Table.sheetHeight, c.height) << c.code << " " << c.mode;
    EXPECT_DOUBLE_EQ(Sub_Drawing_Table.margins[0], c.margin) << c.code << " " << c.mode;
  }
  // The size typed for the user's paper is kept for it.
  resetTable();
  Sub_Drawing_Table.paperCode = "XX  ";
  yv::test::answerInDialog("1000,700");
  int status = 0;
  setUpSheet(0, status);
  EXPECT_DOUBLE_EQ(Paper_Table.entry[3].first[0], 1000.0);
  EXPECT_DOUBLE_EQ(Paper_Table.entry[3].first[1], 700.0);
}

TEST_F(ComposeCommand, TheListOffersPensAppendRepositionAndEachPlacement) {
  place(1);
  place(2, 3);
  std::vector<std::string> lines = compositionListLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(yv::usedText(lines[0]), "* APPEND *");
  EXPECT_EQ(yv::usedText(lines[1]), "* REPOSITION *");
  EXPECT_EQ(yv::usedText(lines[2]), "PLACE1");
  EXPECT_EQ(yv::usedText(lines[3]), "PLACE2                   (TOP)");
  Sub_Drawing_Table.penLabelCount = 2;
  lines = compositionListLines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(yv::usedText(lines[0]), "* PEN *");
}

TEST_F(ComposeCommand, ThePlacementFormShowsAndTakesBackTheSigns) {
  struct Case {
    double scale, x, y;
    int code;
    double form[8];  // [1..7]
  };
  const Case cases[] = {
      {50.0, 120.004, 80.0, 0, {0, 1, 1, 1, 0, 50.0, 120.0, 80.0}},
      {-20.0, 15.555, -7.0, 1003, {0, 1, 0, 0, 1, 20.0, 15.56, 7.0}},
  };
  for (const Case& c : cases) {
    Sub_Drawing_Placement& p = Sub_Drawing_Table.placements[1];
    p.values[kScale] = c.scale;
    p.values[kOffsetX] = c.x;
    p.values[kOffsetY] = c.y;
    p.placementCode = c.code;
    double values[8] = {};
    placementFormValues(1, values);
    for (int i = 1; i <= 7; ++i)
      EXPECT_DOUBLE_EQ(values[i], c.form[i]) << c.scale << " field " << i;
    // Taken back: the signs as the fields say, the own pens as the fourth.
    values[kFormFields - 3] = 1.0 - values[kFormFields - 3];
    applyPlacementForm(1, values);
    EXPECT_DOUBLE_EQ(p.values[kScale], c.scale);
    EXPECT_DOUBLE_EQ(p.values[kOffsetX], c.form[6]);
    EXPECT_DOUBLE_EQ(p.values[kOffsetY], c.y);
    EXPECT_EQ(hasOwnPens(1), c.code <= 900) << c.code;
  }
}

TEST_F(ComposeCommand, EditingAPlacementCanChangeItsStore) {
  place(1);
  place(2);
  markComposition(true);
  yv::test::chooseInDialog(4);                        // PLACE2
  yv::test::answerInDialog("/D/MOVED.DTA");           // its store
  yv::test::clickInDialog(kDlgOkId);                  // the form as it is, with its OK
  yv::test::chooseInDialog(3);                        // PLACE1
  yv::test::clickInDialog(yv::prompt_form::kOk);      // the same store
  yv::test::clickInDialog(yv::prompt_form::kCancel);  // the form cancelled
  yv::test::chooseInDialog(0);                        // the list: done
  Edit_Composition();
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(yv::usedText(Sub_Drawing_Table.placements[2].storePath), "/D/MOVED.DTA");
  EXPECT_EQ(yv::usedText(Sub_Drawing_Table.placements[1].storePath), "/D/S1.DTA");
  EXPECT_EQ(Sub_Drawing_Table.count, 2);
  EXPECT_DOUBLE_EQ(Sub_Drawing_Table.placements[2].values[kScale], 20.0);
}

TEST_F(ComposeCommand, PenLabelsAreCountedAndRenamed) {
  Sub_Drawing_Table.penLabels[2] = yv::fixedField("OLD", 12);
  yv::test::answerInDialog("3");           // three labels
  yv::test::chooseInDialog(2);             // the second
  yv::test::answerInDialog("NORTH WING");  // its new text
  yv::test::chooseInDialog(3);
  yv::test::answerInDialog("A LABEL LONGER THAN TWELVE");
  yv::test::chooseInDialog(0);
  Edit_Pen_Labels();
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(Sub_Drawing_Table.penLabelCount, 3);
  EXPECT_EQ(Sub_Drawing_Table.penLabels[2], "NORTH WING  ");
  EXPECT_EQ(Sub_Drawing_Table.penLabels[3], "A LABEL LONG");
  EXPECT_EQ(Sub_Drawing_Table.penLabels[1], std::string(12, ' '));
  // More than 14 labels: asked again, and the user cancels.
  yv::test::answerInDialog("15");
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  Edit_Pen_Labels();
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(Sub_Drawing_Table.penLabelCount, 3);
}

}  // namespace
