// The Options and Set items of the tools group in the running program,
// headless: a line that carries attributes (named by a small control file)
// is clicked as the sub-drawing's attribute carrier (Options > Non Graphics
// Attributes > Specify NGA for SubDrawing); Inquire NGA for SubDrawing shows
// its kind, number and attributes in the message window; Set > Drawing Mode
// Options... changed and OK'd; Options > Activate Pens takes a pen out of
// the drawing. The run ends the process, so it runs in a death test; what it
// saw goes to a report file.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "attributes/attribute_control_file.h"
#include "attributes/nga.h"
#include "attributes/session_flags.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "database/entity_class.h"
#include "database/pens.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "files/drawing_chain.h"
#include "graphics/tests/panel_clicks.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/main_window.h"
#include "gui/menu_test_input.h"
#include "gui/toolkit_handles.h"
#include "gui/window_table.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kExitCommand = 185;
constexpr int kSpecifyCarrier = 559, kInquireCarrier = 560, kActivatePens = 546;
constexpr int kDrawingModeOptions = 637;
constexpr int kLineY = 200;

int g_line = 0;

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

// A line across the window with a text and a number under the names of
// the control file.
void buildDrawing(const std::string& work) {
  std::ofstream(work + "/TOOLSNGA.YVA")
      << "MAKER\nMaker              1\nSERIAL\nSerial             1\n";
  Session_Flags.controlFile.set("TOOLSNGA.YVA");
  int status = 0;
  Read_NGACONT(1, status);
  report("controlFile", status);
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  frametest::clientToModel(100, kLineY, x0, y0);
  frametest::clientToModel(600, kLineY, x1, y1);
  g_line = yv::test::makeLine(yv::test::makePoint(x0, y0), yv::test::makePoint(x1, y1));
  const std::string maker = "ACME PUMPS";
  Put_NGA(yv::kLineClass, g_line, 1, maker, static_cast<int>(maker.size()));
  Put_NGA_Number(yv::kLineClass, g_line, 2, 4711);
  report("line", g_line);
}

void pensActivated() {
  report("pen3", Pen_Tables.penMap[3]);
  report("pen2", Pen_Tables.penMap[2]);
  leave();
}

pl::Window drawingWindow() { return yv::toWindow(gxDrawingWindowHandle()); }

void activatePens() {
  static const yv::test::Panel_Cell_Clicks cells(drawingWindow);
  cells.script({{4}, {0}});  // pen 3, then the list left
  yv::test::answerInDialog("-1");
  yv::test::chooseMainMenuItem(kActivatePens);
  frametest::runWhen([] { return yv::test::Panel_Cell_Clicks::left() == 0; },
                     [] { yv::test::runWhenIdle(pensActivated); });
}

void drawingModeOptions() {
  yv::test::clickInDialog(4);
  yv::test::typeInDialog(28, "2.6");
  yv::test::clickInDialog(kDlgOkId);
  yv::test::chooseMainMenuItem(kDrawingModeOptions);
  frametest::runWhen([] { return yv::test::dialogStepsLeft() == 0; },
                     [] {
                       yv::test::runWhenIdle([] {
                         report("flag4", Session_Flags.drawingModeFlag[4]);
                         report("option28", Session_Flags.drawingModeOption28);
                         activatePens();
                       });
                     });
}

// The lines the message window showed (headless, with nobody to read them,
// it goes on as after OK).
void inquire() {
  yv::test::chooseMainMenuItem(kInquireCarrier);
  yv::test::runWhenIdle([] {
    std::string text;
    for (const std::string& l : yv::shownMessageLines()) text += l + "/";
    report("listing", text);
    drawingModeOptions();
  });
}

void specify() {
  yv::test::chooseMainMenuItem(kSpecifyCarrier);
  yv::test::runWhenIdle([] {
    yv::test::clickInDrawingWindow(350, kLineY);
    yv::test::runWhenIdle([] {
      report("carrierKind", Drawing_Counts.w[yv::drawing::kAttributeClassWord]);
      report("carrierNumber", Drawing_Counts.w[yv::drawing::kAttributeNumberWord]);
      inquire();
    });
  });
}

std::string& workFolder() {
  static std::string folder;
  return folder;
}

void start() {
  yv::test::runWhenIdle([] {
    buildDrawing(workFolder());
    specify();
  });
}

class ToolsMenuRun : public frametest::ProgramRunBase {};

TEST_F(ToolsMenuRun, TheSubDrawingCarrierIsListedAndTheSettingsItemsTakeTheirAnswers) {
  workFolder() = work();
  EXPECT_EXIT(run({"yorvane"}, start), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("pen3")) << "the run did not reach Activate Pens";
  EXPECT_EQ(r.at("controlFile"), "0");
  EXPECT_EQ(r.at("carrierKind"), std::to_string(yv::kLineClass));
  EXPECT_EQ(r.at("carrierNumber"), r.at("line"));
  const std::string listing = r.at("listing");
  EXPECT_NE(listing.find(yv::messageUsed(3377) + " Line"), std::string::npos) << listing;
  EXPECT_NE(listing.find(yv::messageUsed(3378)), std::string::npos) << listing;
  EXPECT_NE(listing.find(" " + r.at("line") + "/"), std::string::npos) << listing;
  // The attributes by the names of the control file, with their values
  // (the listing of the attribute store's own change).
  EXPECT_NE(listing.find("MAKER"), std::string::npos) << listing;
  EXPECT_NE(listing.find("ACME PUMPS"), std::string::npos) << listing;
  EXPECT_NE(listing.find("SERIAL"), std::string::npos) << listing;
  EXPECT_NE(listing.find("4711"), std::string::npos) << listing;
  EXPECT_EQ(r.at("flag4"), "1");
  EXPECT_EQ(r.at("option28"), "3");
  EXPECT_EQ(r.at("pen3"), "-1");
  EXPECT_EQ(r.at("pen2"), "2");
}

}  // namespace
