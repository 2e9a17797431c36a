// The texts the dialogs of the line and circle commands show on screen: the
// dialogs that showed no title are titled with what they are for
// (no "<< >>"), the arrow line dialog names its two arrow ends, the circle
// method list names the eight constructions; no text is a placeholder.
#include <gtest/gtest.h>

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
#include "gui/tests/shown_texts.h"

namespace {

using constructiontest::LineInput;

class CommandDialogTexts : public LineInput {};

TEST_F(CommandDialogTexts, TheOptionDialogsAreTitledAndNameTheirControls) {
  guitest::expectDialogsShow({
      {"Line > Align", [] { Align_Command(2); }, "Align lines", {"Move", "Span", "3D"}},
      {"Line > Lines Both Sides",
       [] { Parallel_Lines_Command(2); },
       "Both sides",
       {"Close ends", "Equal distances"}},
      {"Line > Arrow",
       [] { Arrow_Line_Command(); },
       "Arrow line options",
       {"Arrowhead at the end", "Dot at the end"}},
  });
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(CommandDialogTexts, TheCircleMethodListNamesItsConstructions) {
  constexpr int kTangentCircles = 10, kFromTheList = 2;
  yvSetMenuOption(kTangentCircles, kFromTheList);
  yv::test::answerDialogBox(kDlgOkId);  // its close button: no method
  Start_Circle_Mode(0);
  int status = 0;
  Take_Circle_Method(status);
  const yv::test::ShownDialogBox& box = yv::test::lastDialogBox();
  EXPECT_EQ(box.title, "Choose the circle method");
  guitest::expectShownTexts(
      box.buttonTexts, {"2 Lines+Circle", "2 Circles+Line", "3 Circles", "2 Lines+Point",
                        "2 Points+Circle", "2 Circles+Point", "2 Point+Line", "Point+Circle+Line"});
}

}  // namespace
