// Line > Set Terminator through the command loop: the shape chosen from the
// terminator list and the size typed become the terminators of new lines.
#include <gtest/gtest.h>

#include "graphics/pen_state.h"
#include "graphics/tests/panel_clicks.h"
#include "gui/dialog_script.h"
#include "shell/tests/menu_command_window.h"
#include "symbols/dimension_defaults.h"

namespace {

constexpr int kSetTerminator = 324;

class SetTerminator : public frametest::Menu_Command_Window {
 protected:
  static void run() { Menu_Command_Window::run(kSetTerminator); }
};

TEST_F(SetTerminator, TheChosenShapeAndSizeBecomeThePenStatesTerminators) {
  Pen_State.auxCode = 0;
  const yv::test::Panel_Cell_Clicks cells(drawingWindow);
  cells.script({{5}});              // the circle, in the list of shapes
  yv::test::answerInDialog("2.5");  // a half size: code 11
  run();
  const int byte = 5 + 16 * (11 - 1);
  EXPECT_EQ(Pen_State.auxCode, byte | (byte << 8));
  EXPECT_EQ(Pen_State.chosenAuxCode, Pen_State.auxCode);
  EXPECT_EQ(Pen_State.termShapes[0], 5);
  EXPECT_EQ(Pen_State.auxParts[1], 11);
  EXPECT_DOUBLE_EQ(Dimension_Defaults.terminatorSizes[5], 2.5);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(SetTerminator, ACancelledChoiceKeepsTheTerminators) {
  Pen_State.auxCode = Pen_State.chosenAuxCode = 0x0303;
  const yv::test::Panel_Cell_Clicks cells(drawingWindow);
  cells.script({{0}});  // Escape in the list of shapes
  run();
  EXPECT_EQ(Pen_State.auxCode, 0x0303);
}

}  // namespace
