// File > Options > Hot Link Options > Hot Link Set in the running program,
// headless: a sub-drawing saved with File > Save As > Sub-Drawing, then a
// text of the drawing clicked, the link dialog's Drawing action clicked,
// the store typed and its entry chosen, and a right click ends the command:
// the text links to "store|entry". A second text given the option fields
// 1, 2, 1 and Go back keeps the option 101 and the keyword.
#include <gtest/gtest.h>

#include <string>

#include "attributes/attribute_values.h"
#include "console/prompt_form.h"
#include "database/entity_class.h"
#include "files/drawing_entities.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/idle_test_step.h"
#include "links/link_actions.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"
#include "shell/tests/text_picks.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;
namespace la = yv::link_action;

constexpr int kSaveAsSubDrawing = 107, kHotLinkSet = 125, kExitCommand = 185;
// The link dialog's items: the action buttons by row, then the fields.
constexpr int kDrawingButton = 1, kGoBackButton = 4;
constexpr int kOptionField = 17, kEffectField = 18, kSpeedField = 19;

constexpr frametest::Client_Rect kTexts[2] = {{40, 40, 200, 80}, {240, 40, 300, 200}};
int g_texts[2];

std::string& store() {
  static std::string s;
  return s;
}

bool dialogsDone() { return yv::test::dialogStepsLeft() == 0; }

void saveFloor() {
  int st = 0;
  auto point = [&st](double x, double y) { return yv::drawing::newPointRecord(x, y, 0, st); };
  yv::drawing::newLineRecord(point(10, 10), point(40, 30), 3, 1, st);
  yv::test::answerInDialog(store());
  yv::test::clickInDialog(yv::prompt_form::kOk);  // a new store: create it
  yv::test::chooseInDialog(1);
  yv::test::answerInDialog("FLOOR");
  yv::test::postMenuCommand(kSaveAsSubDrawing);
}

std::string attribute(int n, int a) { return yv::attributeText(a, n, yv::kSymbolClass); }

void linkFirstToTheFloor() {
  frametest::textsOverClientRects(kTexts, 2, g_texts);
  yv::test::clickInDialog(kDrawingButton);
  yv::test::answerInDialog(store());  // the store the link opens
  yv::test::chooseInDialog(1);        // its first sub-drawing
  yv::test::postMenuCommand(kHotLinkSet);
  // The pick marks the symbols with a blinking timer: the clicks are given
  // once it waits for the pointer.
  frametest::pickTextMiddlesAndEnd(kTexts, 1);
}

void linkSecondBack() {
  yv::test::typeInDialog(kOptionField, "1");
  yv::test::typeInDialog(kEffectField, "2");
  yv::test::typeInDialog(kSpeedField, "1");
  yv::test::clickInDialog(kGoBackButton);
  yv::test::postMenuCommand(kHotLinkSet);
  frametest::pickTextMiddlesAndEnd(kTexts + 1, 1);
}

// The picks given and every dialog answered.
bool linkDone() {
  return dialogsDone() && frametest::textPicks().next >= frametest::textPicks().count;
}

void leave() {
  report("option", attribute(g_texts[1], la::kOptionAttribute));
  report("back", attribute(g_texts[1], la::kActionAttribute));
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void secondLink() {
  report("target", attribute(g_texts[0], la::kTargetAttribute));
  report("keyword", attribute(g_texts[0], la::kActionAttribute));
  linkSecondBack();
  frametest::runWhen(linkDone, [] { yv::test::runWhenIdle(leave); });
}

void firstLink() {
  linkFirstToTheFloor();
  frametest::runWhen(linkDone, [] { yv::test::runWhenIdle(secondLink); });
}

void script() {
  yv::test::runWhenIdle([] {
    saveFloor();
    frametest::runWhen(dialogsDone, [] { yv::test::runWhenIdle(firstLink); });
  });
}

class HotLinkSetRun : public frametest::ProgramRunBase {};

TEST_F(HotLinkSetRun, AClickedTextLinksToTheChosenDrawing) {
  store() = work() + "/PLANS.DTA";
  EXPECT_EXIT(run({"yorvane"}, script), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("back")) << "the run did not reach the second link";
  EXPECT_EQ(r.at("target"), "PLANS|FLOOR") << "the store's short name and the entry";
  EXPECT_EQ(r.at("keyword"), "");
  EXPECT_EQ(r.at("option"), "101");
  EXPECT_EQ(r.at("back"), "GO_BACK1");
}

}  // namespace
