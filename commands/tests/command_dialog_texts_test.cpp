// The texts the dialogs of the line and circle commands show on screen: the
// dialogs that showed no title are titled with what they are for
// (no "<< >>"), the arrow line dialog names its two arrow ends, the circle
// method list names the eight constructions; no text is a placeholder.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "commands/circle_commands.h"
#include "commands/line_commands_handlers.h"
#include "commands/parallel_lines.h"
#include "commands/tests/line_input_fixture.h"
#include "gui/command_path.h"
#include "gui/dialog_script.h"
#include "gui/message_boxes.h"
#include "gui/tests/placeholder_texts.h"

namespace {

using constructiontest::LineInput;

class CommandDialogTexts : public LineInput {
 protected:
  static bool shows(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  static void expectNoPlaceholder(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) EXPECT_FALSE(guitest::looksLikePlaceholder(t)) << t;
  }
};

TEST_F(CommandDialogTexts, TheOptionDialogsAreTitledAndNameTheirControls) {
  const struct {
    const char* command;
    std::function<void()> run;
    std::vector<std::string> expected;  // the title first
  } cases[] = {
      {"Line > Align", [] { Align_Command(2); }, {"Align lines", "Move", "Span", "3D"}},
      {"Line > Lines Both Sides",
       [] { Parallel_Lines_Command(2); },
       {"Both sides", "Close ends", "Equal distances"}},
      {"Line > Arrow",
       [] { Arrow_Line_Command(); },
       {"Arrow line options", "Arrowhead at the end", "Dot at the end"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    std::vector<std::string> texts;
    yv::test::lookAtDialog([&](int row) { texts = yv::test::textsShown(row); });
    yv::test::clickInDialog(kDlgCancelId);
    c.run();
    ASSERT_FALSE(texts.empty()) << "no dialog was shown";
    EXPECT_EQ(texts.front(), c.expected.front()) << "the title";
    for (const std::string& t : c.expected) EXPECT_TRUE(shows(texts, t)) << t;
    expectNoPlaceholder(texts);
  }
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(CommandDialogTexts, TheCircleMethodListNamesItsConstructions) {
  constexpr int kTangentMethods = 10, kFromTheList = 2;
  yvSetMenuOption(kTangentMethods, kFromTheList);
  yv::test::answerDialogBox(kDlgOkId);  // its close button: no method
  Start_Circle_Mode(0);
  int status = 0;
  Take_Circle_Method(status);
  const yv::test::ShownDialogBox& box = yv::test::lastDialogBox();
  EXPECT_EQ(box.title, "Choose the circle method");
  for (const char* method :
       {"2 Lines+Circle", "2 Circles+Line", "3 Circles", "2 Lines+Point", "2 Points+Circle",
        "2 Circles+Point", "2 Point+Line", "Point+Circle+Line"})
    EXPECT_TRUE(shows(box.buttonTexts, method)) << method;
  expectNoPlaceholder(box.buttonTexts);
}

}  // namespace
