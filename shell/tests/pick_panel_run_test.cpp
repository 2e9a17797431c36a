// The live pick panels in the running program, headless: Line > Set
// Terminator shows the terminator shapes with their samples and the user
// clicks the circle; Set > Line Style with a symbol line type shows the
// symbols of a line-type symbol file and the user clicks one; Set > Pen
// shows the pen table under its own title. Each panel is
// compared with its reference picture while it waits. The runs end the
// process, so they run in death tests; what they saw goes to a report file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "bridge/panel_input.h"
#include "bridge/panel_records.h"
#include "console/messages.h"
#include "console/prompt_form.h"
#include "graphics/pen_state.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/dlg_table.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/line_type_picker.h"
#include "shell/tests/panel_clicks.h"
#include "shell/tests/program_run.h"

namespace {

namespace fs = std::filesystem;
using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kSetTerminator = 324, kSetLineStyle = 585, kSetPen = 584, kExitCommand = 185;
constexpr int kMiddleButton = 3;
constexpr int kCircleCell = 4;       // the fifth shape, down the first column
constexpr int kSymbolCell = 4;       // the fifth symbol
constexpr int kSymbolLineType = 10;  // a built-in type that repeats a symbol
constexpr int kSecondFile = 2;       // LTYPE2 of the eight line-type symbol files

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

class PickPanelRun : public frametest::ProgramRunBase {};

TEST_F(PickPanelRun, SetTerminatorShowsTheSamplesAndTakesTheClickedShape) {
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    yv::test::runWhenIdle([] {
                      yv::test::setPanelWaitHook([](const Screen_Panel& p) {
                        yv::test::setPanelWaitHook(nullptr);
                        report("panel", yv::test::drawingWindowDifference(
                                            reference("terminator_sample_panel.png")));
                        frametest::clickPanelCell(p, kCircleCell);
                      });
                      yv::test::answerInDialog("2.5");  // the size asked after the shape
                      yv::test::postMenuCommand(kSetTerminator);
                      yv::test::runWhenIdle([] {
                        report("shape", Pen_State.termShapes[0]);
                        report("size", Pen_State.auxParts[1]);
                        leave();
                      });
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("shape")) << "the run did not reach the end of the command";
  ASSERT_TRUE(r.count("panel")) << "no panel was shown";
  EXPECT_EQ(r.at("panel"), "");
  EXPECT_EQ(r.at("shape"), "5");
  EXPECT_EQ(r.at("size"), "11");
}

TEST_F(PickPanelRun, SetLineStyleTakesTheSymbolClickedInTheSymbolPanel) {
  // The second line-type symbol file of the installation, in place of the
  // shipped one (the panel's reference shows these symbols).
  fs::copy_file(std::string(YV_INSTALL_DIR) + "/ARROWS.SYM", installFile("LTYPE2.SYM"),
                fs::copy_options::overwrite_existing);
  EXPECT_EXIT(
      run({"yorvane"},
          [] {
            yv::test::runWhenIdle([] {
              namespace P = yv::picker;
              yv::test::typeInDialog(P::kNameEdit,
                                     yv::messageUsed(P::kFirstBuiltInName + kSymbolLineType - 1));
              yv::test::clickInDialog(kDlgOkId);
              yv::test::chooseInDialog(kSecondFile);
              yv::test::setPanelWaitHook([](const Screen_Panel& p) {
                yv::test::setPanelWaitHook(nullptr);
                report("panel",
                       yv::test::drawingWindowDifference(reference("symbol_pick_panel.png")));
                frametest::clickPanelCell(p, kSymbolCell);
              });
              yv::test::postMenuCommand(kSetLineStyle);
              yv::test::runWhenIdle([] {
                // The symbol comes from the list: the middle button.
                yv::test::clickInDrawingWindow(200, 200, kMiddleButton);
                yv::test::runWhenIdle([] {
                  report("type", Pen_State.chosenLineType);
                  report("symbol", Pen_State.chosenAltAuxCode);
                  leave();
                });
              });
            });
          }),
      ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("type")) << "the run did not reach the end of the command";
  ASSERT_TRUE(r.count("panel")) << "no symbol panel was shown";
  EXPECT_EQ(r.at("panel"), "");
  EXPECT_EQ(r.at("type"), std::to_string(kSymbolLineType - 1));
  EXPECT_EQ(r.at("symbol"), std::to_string(29900 + 100 * kSecondFile + kSymbolCell + 1));
}

TEST_F(PickPanelRun, SetPenShowsThePenTableUnderItsOwnTitle) {
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    yv::test::runWhenIdle([] {
                      yv::test::setPanelWaitHook([](const Screen_Panel& p) {
                        yv::test::setPanelWaitHook(nullptr);
                        report("title", p.title);
                        yv::test::answerDialogBox(kDlgOkId);  // the line width list next: closed
                        yv::test::clickInDrawingWindow(p.x + 2, p.y + 2, 2);  // no pen chosen
                        yv::test::runWhenIdle(leave);
                      });
                      yv::test::postMenuCommand(kSetPen);
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("title")) << "no panel was shown";
  EXPECT_EQ(r.at("title"), "Choose a pen");
}

}  // namespace
