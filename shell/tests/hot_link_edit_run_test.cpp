// File > Options > Hot Link Options in the running program, headless: the
// target of a clicked link is edited in the line editor and the right button
// ends the command; then Hot Link Edit (Search and Replace) with its dialog
// as it stands changes a word of every link's target, and Edit > Undo takes
// the replacement back. A keyword link keeps its keyword throughout.
#include <gtest/gtest.h>

#include <string>

#include "attributes/attribute_values.h"
#include "attributes/nga.h"
#include "console/prompt_form.h"
#include "database/entity_class.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "links/link_actions.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"
#include "shell/tests/text_picks.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kHotLinkEdit = 126, kHotLinkReplace = 127, kEditUndo = 186, kExitCommand = 185;

constexpr frametest::Client_Rect kTexts[3] = {
    {40, 40, 200, 80}, {240, 40, 300, 200}, {40, 120, 200, 160}};
int g_texts[3];

void put(int n, int attribute, const std::string& text) {
  Put_NGA(yv::kSymbolClass, n, attribute, text, static_cast<int>(text.size()));
}

void buildDrawing() {
  frametest::textsOverClientRects(kTexts, 3, g_texts);
  put(g_texts[0], yv::link_action::kTargetAttribute, "PLANS\\FLOOR");
  put(g_texts[1], yv::link_action::kActionAttribute, "GO_BACK1");
  put(g_texts[2], yv::link_action::kTargetAttribute, "PLANS\\CELLAR");
}

// The link texts in order: the target of a target link, else the keyword.
void reportLinks(const std::string& when) {
  std::string links;
  for (int n : g_texts) {
    std::string target = yv::attributeText(yv::link_action::kTargetAttribute, n, yv::kSymbolClass);
    links +=
        (target.empty() ? yv::attributeText(yv::link_action::kActionAttribute, n, yv::kSymbolClass)
                        : target) +
        "|";
  }
  report(when, links);
}

void pickFirstAndEnd() { frametest::pickTextMiddlesAndEnd(kTexts, 1); }

void scriptEditReplaceUndo() {
  yv::test::runWhenIdle([] {
    buildDrawing();
    reportLinks("built");
    yv::test::answerInDialog("PLANS\\ROOF");
    yv::test::postMenuCommand(kHotLinkEdit);
    yv::test::runWhenIdle([] {
      pickFirstAndEnd();
      yv::test::runWhenIdle([] {
        reportLinks("edited");
        yv::test::clickInDialog(kDlgOkId);  // match case off, whole words
        yv::test::answerInDialog("plans");
        yv::test::answerInDialog("site");
        yv::test::postMenuCommand(kHotLinkReplace);
        yv::test::runWhenIdle([] {
          reportLinks("replaced");
          yv::test::postMenuCommand(kEditUndo);
          yv::test::runWhenIdle([] {
            reportLinks("undone");
            yv::test::clearDialogScript();
            yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
            yv::test::postMenuCommand(kExitCommand);
          });
        });
      });
    });
  });
}

class HotLinkEditRun : public frametest::ProgramRunBase {};

TEST_F(HotLinkEditRun, AClickedLinkEditedThenEveryTargetReplacedAndUndone) {
  EXPECT_EXIT(run({"yorvane"}, scriptEditReplaceUndo), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("undone")) << "the run did not reach the undo";
  EXPECT_EQ(r.at("built"), "PLANS\\FLOOR|GO_BACK1|PLANS\\CELLAR|");
  EXPECT_EQ(r.at("edited"), "PLANS\\ROOF|GO_BACK1|PLANS\\CELLAR|");
  EXPECT_EQ(r.at("replaced"), "SITE\\ROOF|GO_BACK1|SITE\\CELLAR|");
  EXPECT_EQ(r.at("undone"), "PLANS\\ROOF|GO_BACK1|PLANS\\CELLAR|");
}

}  // namespace
