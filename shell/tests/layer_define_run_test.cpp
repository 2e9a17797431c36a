// Set > Layer > Layer Define in the running program, headless: the layer
// dialog is compared with its picture; a layer renamed and the dialog
// cancelled leaves the table as it was; renamed again and OK, the new name
// is stored upper case and found by name. A predefined layer added in the
// dialog is in the dialog's own list at once. Each run ends the process, so
// it runs in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <string>

#include "base/fixed_text.h"
#include "console/prompt_form.h"
#include "database/layer_record.h"
#include "database/layers.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "gui/tests/dialog_picture.h"
#include "gui/tests/list_box_texts.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kLayerDefine = 589, kExitCommand = 185;
constexpr int kRenameItem = 12;

// The layer names in number order, then where "STAIRS" is found.
void reportTable(const std::string& when) {
  std::string s;
  for (int n = 1; n <= Layer_Table.count; ++n) {
    int number = n, pen = 0, style = 0, colour = 0, on = 0, background = 0;
    std::string name(yv::layer::kNameChars, ' ');
    Get_Layer_Fields(number, name, pen, style, colour, on, background);
    s += std::string(yv::trimmedRight(name)) + (on != 0 ? "+" : "-") + " ";
  }
  s += "STAIRS@" + std::to_string(Find_Layer(yv::fixedField("STAIRS", 32), 0));
  report(when, s);
}

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

void script() {
  yv::test::runWhenIdle([] {
    for (const char* name : {"WALLS", "DOORS"}) {
      std::string field = yv::fixedField(name, 32);
      Find_Or_Add_Layer(field, 1);
    }
    reportTable("before");
    // First: the picture, a rename to "stairs", then Escape cancels.
    yv::test::lookAtDialog([](int row) {
      report("picture", guitest::dialogPictureDifference(row, reference("layer_dialog.png")));
    });
    yv::test::clickInDialog(kRenameItem);
    yv::test::answerInDialog("stairs");
    yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);
    yv::test::postMenuCommand(kLayerDefine);
    yv::test::runWhenIdle([] {
      reportTable("cancelled");
      yv::test::clickInDialog(kRenameItem);
      yv::test::answerInDialog("stairs");
      yv::test::clickInDialog(kDlgOkId);
      yv::test::postMenuCommand(kLayerDefine);
      yv::test::runWhenIdle([] {
        reportTable("renamed");
        report("stepsLeft", yv::test::dialogStepsLeft());
        yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
        yv::test::postMenuCommand(kExitCommand);
      });
    });
  });
}

// The predefined CONSTRUCTION (the second of the shipped LAYERS.YVA) added
// with the dialog's button: the list the dialog shows then.
void addPredefined() {
  constexpr int kPredefinedItem = 15, kListItem = 1, kConstruction = 2;
  yv::test::runWhenIdle([] {
    yv::test::answerDialogBox(kConstruction);
    yv::test::clickInDialog(kPredefinedItem);
    yv::test::lookAtDialog([](int row) {
      std::string shown;
      for (const std::string& e : guitest::comboBoxTexts(row, kListItem))
        shown += std::string(yv::trimmedRight(e)) + " ";
      report("list", shown);
    });
    yv::test::clickInDialog(kDlgOkId);
    yv::test::postMenuCommand(kLayerDefine);
    yv::test::runWhenIdle([] {
      reportTable("added");
      yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
      yv::test::postMenuCommand(kExitCommand);
    });
  });
}

class LayerDefineRun : public frametest::ProgramRunBase {};

TEST_F(LayerDefineRun, RenameAndCancelKeepsTheTableRenameAndOkStoresTheNameUpperCase) {
  EXPECT_EXIT(run({"yorvane"}, script), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("renamed")) << "the run did not reach the second dialog's end";
  EXPECT_EQ(r.at("before"), "BASIC+ WALLS+ DOORS+ STAIRS@0");
  EXPECT_EQ(r.at("picture"), "") << "the dialog differs from layer_dialog.png";
  EXPECT_EQ(r.at("cancelled"), "BASIC+ WALLS+ DOORS+ STAIRS@0");
  EXPECT_EQ(r.at("renamed"), "BASIC+ WALLS+ STAIRS+ STAIRS@3");
  EXPECT_EQ(r.at("stepsLeft"), "0");
}

TEST_F(LayerDefineRun, APredefinedLayerAddedInTheDialogIsInItsList) {
  EXPECT_EXIT(run({"yorvane"}, addPredefined), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("added")) << "the run did not come back from the dialog";
  EXPECT_EQ(r.at("list"), "BASIC CONSTRUCTION ");
  EXPECT_EQ(r.at("added"), "BASIC+ CONSTRUCTION+ STAIRS@0");
}

}  // namespace
