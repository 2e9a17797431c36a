// Options > Bill of Materials in the running program, headless: with a
// BOMCONT.YVA in the work folder, the control file offered is taken, the
// selection method list takes the window, a window is drawn around the
// beams and posts (a line outside it stays out), the selection is
// confirmed and BOMTABLE.TXT is named and created; the table written is
// compared with a golden file (YV_UPDATE_REFERENCES=1 writes it anew).
// Without a control file the command says so and asks for no selection.
// Each run ends the process, so it runs in a death test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "attributes/nga.h"
#include "console/prompt_form.h"
#include "database/entity_class.h"
#include "database/tests/entity_makers.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/message_boxes.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/idle_test_step.h"
#include "graphics/tests/golden_images.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/export_fixture_whole_drawing.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kBillOfMaterials = 569, kExitCommand = 185;
constexpr int kWindowMethod = 2;

std::string& workFolder() {
  static std::string folder;
  return folder;
}

// Client points of each line's ends and its item name; the last lies
// outside the window (20, 20) - (400, 300).
struct Item {
  int x1, y1, x2, y2;
  const char* name;
};
constexpr Item kItems[] = {
    {40, 40, 240, 40, "BEAM"},  {40, 80, 340, 80, "BEAM"},    {40, 120, 140, 120, "BEAM"},
    {60, 160, 60, 260, "POST"}, {100, 160, 100, 210, "POST"}, {450, 40, 450, 340, "BEAM"},
};

void buildDrawing() {
  for (const Item& item : kItems) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    frametest::clientToModel(item.x1, item.y1, x1, y1);
    frametest::clientToModel(item.x2, item.y2, x2, y2);
    const int n = yv::test::makeLine(yv::test::makePoint(x1, y1), yv::test::makePoint(x2, y2));
    const std::string name = item.name, length = "#LINL";
    Put_NGA(yv::kLineClass, n, 1, name, static_cast<int>(name.size()));
    Put_NGA(yv::kLineClass, n, 2, length, static_cast<int>(length.size()));
  }
}

void writeControlFile() {
  std::ofstream(workFolder() + "/BOMCONT.YVA") << "ITEM\n"
                                                  "10 0 -1 -2 /\n"
                                                  "COUNT\n"
                                                  "6 0 99 -1 /\n"
                                                  "LENGTH\n"
                                                  "12 0 2 2 /\n";
}

void leave() {
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void billScript() {
  yv::test::runWhenIdle([] {
    buildDrawing();
    writeControlFile();
    yv::test::clickInDialog(yv::prompt_form::kOk);  // the control file as offered
    yv::test::answerDialogBox(kWindowMethod);       // the selection method list
    yv::test::answerDialogBox(kDlgOkId);            // the option list: a plain selection
    yv::test::postMenuCommand(kBillOfMaterials);
    yv::test::runWhenIdle([] {
      // The window's corners, then a click inside it confirms it.
      yv::test::clickInDrawingWindow(20, 20);
      yv::test::clickInDrawingWindow(400, 300);
      yv::test::clickInDrawingWindow(200, 140);
      yv::test::clickInDialog(yv::prompt_form::kOk);  // yes, this selection
      yv::test::answerInDialog("BOMTABLE.TXT");       // the table file
      yv::test::clickInDialog(yv::prompt_form::kOk);  // a new file: create it
      frametest::runWhen([] { return yv::test::dialogStepsLeft() == 0; },
                         [] {
                           yv::test::runWhenIdle([] {
                             report("ended", "yes");
                             leave();
                           });
                         });
    });
  });
}

void missingControlScript() {
  yv::test::runWhenIdle([] {
    buildDrawing();
    yv::test::clickInDialog(yv::prompt_form::kOk);  // the control file as offered
    yv::test::postMenuCommand(kBillOfMaterials);
    frametest::runWhen([] { return yv::test::dialogStepsLeft() == 0; },
                       [] {
                         yv::test::runWhenIdle([] {
                           report("ended", "yes");
                           leave();
                         });
                       });
  });
}

// The desktop road's drawing: three beams of 100, 200 and 300 and two
// posts of 50 and 80, each line with its name (attribute 1) and "#LINL"
// (attribute 2), saved by Save As > Sub-Drawing as BOM of BOM.DTA.
void saveRoadDrawing() {
  yv::test::runWhenIdle([] {
    constexpr struct {
      double x1, y1, x2, y2;
      const char* name;
    } kLines[] = {{0, 0, 100, 0, "BEAM"},
                  {0, 20, 200, 20, "BEAM"},
                  {0, 40, 300, 40, "BEAM"},
                  {0, 60, 0, 110, "POST"},
                  {40, 60, 40, 140, "POST"}};
    for (const auto& l : kLines) {
      const int n =
          yv::test::makeLine(yv::test::makePoint(l.x1, l.y1), yv::test::makePoint(l.x2, l.y2));
      const std::string name = l.name, length = "#LINL";
      Put_NGA(yv::kLineClass, n, 1, name, static_cast<int>(name.size()));
      Put_NGA(yv::kLineClass, n, 2, length, static_cast<int>(length.size()));
    }
    const std::string store = workFolder() + "/BOM.DTA";
    report("saved", frametest::saveAsSubDrawingOfNewStore(store, "BOM"));
    report("store", store);
    leave();
  });
}

class BillOfMaterialsRun : public frametest::ProgramRunBase {
 protected:
  // The table file against its golden file: empty when they match, else
  // what was written, lines joined by |.
  std::string tableDifference() const {
    const std::string written = read(work() + "/BOMTABLE.TXT");
    const std::string golden = std::string(YV_TEST_DATA) + "/bill_of_materials_table.txt";
    if (std::getenv("YV_UPDATE_REFERENCES") != nullptr)
      std::ofstream(golden, std::ios::binary) << written;
    if (written == read(golden)) return "";
    std::string joined = written;
    for (char& c : joined)
      if (c == '\n') c = '|';
    return joined.empty() ? "(empty)" : joined;
  }
};

TEST_F(BillOfMaterialsRun, TheBeamsAndPostsInTheWindowGiveTheirTable) {
  workFolder() = work();
  EXPECT_EXIT(run({"yorvane"}, billScript), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("ended")) << "the run did not come back from the command";
  EXPECT_EQ(tableDifference(), "");
}

TEST_F(BillOfMaterialsRun, AMissingControlFileAsksForNoSelection) {
  workFolder() = work();
  // A dialog not answered (the selection's) would end the run at once.
  EXPECT_EXIT(run({"yorvane"}, missingControlScript), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("ended")) << "the run did not come back from the command";
  EXPECT_FALSE(std::ifstream(work() + "/BOMTABLE.TXT").good());
}

TEST_F(BillOfMaterialsRun, TheDesktopRoadDrawingIsSavedByTheProgram) {
  workFolder() = work();
  EXPECT_EXIT(run({"yorvane"}, saveRoadDrawing), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("saved")) << "the run did not come back from the save";
  EXPECT_EQ(r.at("saved"), "0");
  ASSERT_TRUE(std::filesystem::exists(r.at("store")));
  if (devicetest::updating())
    std::filesystem::copy_file(r.at("store"),
                               std::string(YV_SOURCE_DIR) + "/desktop/tests/data/BOM.DTA",
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
