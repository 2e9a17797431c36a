// The line command group: each item and mode reaches its command, the items
// that add or change lines ask about the current layer first, and every
// command ends through the common end of command.
#include <gtest/gtest.h>

#include <string>

#include "commands/command_end.h"
#include "commands/line_commands.h"
#include "commands/line_commands_handlers.h"
#include "commands/tests/line_fixture.h"
#include "database/tests/entity_makers.h"
#include "graphics/point_wrappers.h"
#include "display/regeneration.h"
#include "links/hot_link_resume.h"

namespace {

using linetest::LineCommandTest;
using namespace yv::test;

TEST_F(LineCommandTest, TheEditingItemsAreBuilt) {
  using namespace yv::line_group;
  for (int item : {kStretch, kChangeAttributes, kMerge, kBreak, kAlign})
    EXPECT_TRUE(Line_Command_Built(item)) << "item " << item;
}

// Divide and Arrow both open with their option dialog, which takes the
// queued answer; Arrow names itself on the message line first.
constexpr int kArrowTitle = 266;

struct OptionRow {
  int item;  // 1, or any item outside 1 to 13
  int option, flag;
  bool arrow;  // Arrow_Line_Command, else Divide_Command
};

class LineOptionRows : public LineCommandTest, public ::testing::WithParamInterface<OptionRow> {
 protected:
  // Runs the group with one cancel queued for the first dialog; true when
  // a command took it.
  static bool runTakesTheAnswer(int item) {
    yv::test::clearDialogScript();
    yv::test::clickInDialog(yv::prompt_form::kCancel);
    int mode = 1;
    Line_Command_Group(item, mode);
    const bool taken = yv::test::dialogStepsLeft() == 0;
    yv::test::clearDialogScript();
    return taken;
  }
};

TEST_P(LineOptionRows, APresetOptionRunsItsCommandOnce) {
  const OptionRow& r = GetParam();
  yvSetMenuOption(r.option, r.flag);
  EXPECT_TRUE(runTakesTheAnswer(r.item));
  EXPECT_EQ(timesShown(kArrowTitle) > 0, r.arrow);
  // The preset was taken: the same call again runs nothing.
  EXPECT_FALSE(runTakesTheAnswer(r.item));
  EXPECT_EQ(lineCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, LineOptionRows,
                         ::testing::Values(OptionRow{1, 7, 1, false}, OptionRow{1, 8, 1, true},
                                           OptionRow{0, 7, 1, false}, OptionRow{-5, 8, 2, true},
                                           OptionRow{14, 7, 1, false}, OptionRow{99, 8, 2, true}));

TEST_F(LineCommandTest, ItemOneWithoutAPresetDoesNothing) {
  for (int item : {1, 0, 14}) {
    yv::test::clickInDialog(yv::prompt_form::kCancel);
    int mode = 1;
    Line_Command_Group(item, mode);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 1) << "item " << item;
    yv::test::clearDialogScript();
  }
  EXPECT_EQ(lineCount(), 0);
}

TEST_F(LineCommandTest, AnUnknownPresetIsPassedOverForTheNextOne) {
  yvSetMenuOption(77, 1);
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  int item = 1, mode = 1;
  Line_Command_Group(item, mode);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 1);
  yv::test::clearDialogScript();
}

TEST_F(LineCommandTest, AddDrawsAChainAndDeleteAndTheFenceRemoveLines) {
  clickAt(20, 20);
  clickAt(80, 20);
  cancel();
  cancel();
  int item = yv::line_group::kAdd, mode = 1;
  Line_Command_Group(item, mode);
  ASSERT_EQ(lines().size(), 1u) << "item 2 mode 1 adds lines at once";
  expectEnds(lines()[0], {20, 20, 80, 20});

  clickAt(50, 20);
  cancel();
  item = yv::line_group::kDelete, mode = 1;
  Line_Command_Group(item, mode);
  EXPECT_EQ(lineCount(), 0) << "item 3 mode 1 deletes the picked line";

  makeLine(makePoint(100, 10), makePoint(100, 90));
  clickAt(90, 50);
  clickAt(110, 50);
  cancel();
  item = yv::line_group::kConstraintsAndFence, mode = yv::line_group::kFenceMode;
  Line_Command_Group(item, mode);
  EXPECT_EQ(lineCount(), 0) << "item 13 mode 3 deletes the crossed line";
}

TEST_F(LineCommandTest, TheOptionFormShowsItsDialogBeforeTheChain) {
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  int item = yv::line_group::kAdd, mode = 2;
  Line_Command_Group(item, mode);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "the dialog took the answer";
  EXPECT_EQ(lineCount(), 0);
}

TEST_F(LineCommandTest, AngleStepsFromTheXAxisComeFromItemThirteen) {
  yv::test::answerInDialog("90");
  clickAt(20, 20);
  clickAt(60, 30);  // 14 degrees: snapped to 0
  cancel();
  cancel();
  int item = yv::line_group::kConstraintsAndFence, mode = yv::line_group::kAngleFromXAxis;
  Line_Command_Group(item, mode);
  ASSERT_EQ(lines().size(), 1u);
  const double length = std::hypot(40.0, 10.0);
  expectEnds(lines()[0], {20, 20, 20 + length, 20});
  EXPECT_EQ(Multi_Line_Definition.angleIncrement, 0.0) << "the step is set back afterwards";
}

struct DeclineRow {
  int item, mode;
};

class LayerDeclined : public LineCommandTest, public ::testing::WithParamInterface<DeclineRow> {};

TEST_P(LayerDeclined, NothingRunsAndTheCommandDoesNotEnd) {
  Layer_Table.state[Layer_Table.current] = 0;  // the layer question comes: declined
  yv::test::clickInDialog(yv::prompt_form::kNo);
  yvSetMenuOption(yv::line_group::kPerpendicularOption, 1);
  Pen_State.snapMode = 5;  // the end of a command would clear it
  Set_Pick_Mode(4);
  clickAt(20, 20);
  clickAt(80, 20);
  cancel();
  cancel();
  int item = GetParam().item, mode = GetParam().mode;
  Line_Command_Group(item, mode);
  EXPECT_EQ(lineCount(), 0);
  EXPECT_EQ(pointCount(), 0);
  EXPECT_EQ(Pen_State.snapMode, 5) << "no end of command";
  EXPECT_EQ(Get_Pick_Mode(), 4) << "no end of command";
  int option = 0, flag = 0;
  yvTakeMenuOption(option, flag);
  EXPECT_EQ(option, yv::line_group::kPerpendicularOption) << "the preset is still pending";
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "the question was asked";
  Clear_Input_Rings();
}

INSTANTIATE_TEST_SUITE_P(Table, LayerDeclined,
                         ::testing::Values(DeclineRow{1, 1}, DeclineRow{0, 1}, DeclineRow{2, 1},
                                           DeclineRow{2, 2}, DeclineRow{6, 1}, DeclineRow{9, 1},
                                           DeclineRow{10, 2}));

TEST_F(LineCommandTest, AnItemThatChangesNoLinesRunsOnAnOffLayer) {
  Layer_Table.state[Layer_Table.current] = 0;
  // Align asks for its reference line, the pick is ended, and the command
  // ends through the common end (which clears the snap mode).
  Pen_State.snapMode = 5;
  cancel();
  int item = yv::line_group::kAlign, mode = 1;
  Line_Command_Group(item, mode);
  EXPECT_EQ(Pen_State.snapMode, 0);
  // Above 13 the item runs as item 1, without the question below 3.
  yvSetMenuOption(yv::line_group::kDivideOption, 1);
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  item = 14;
  Line_Command_Group(item, mode);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "Divide's dialog took the answer";
}

struct RedrawRow {
  int redrawAfterCommand;
  bool redrawn;
};

class RedrawAfterCommand : public LineCommandTest,
                           public ::testing::WithParamInterface<RedrawRow> {};

TEST_P(RedrawAfterCommand, ACommandCancelledAtItsFirstPromptStillRedraws) {
  Misc_Options.RedrawAfterCommand = GetParam().redrawAfterCommand;
  // The whole-picture redraw leaves the last window record valid.
  Regeneration_State.windowSaved = 0;
  Pen_State.snapMode = Pen_State.defaultSnapMode = 6;
  Hot_Link_Resume.suppression = 1;
  cancel();
  int item = yv::line_group::kAdd, mode = 1;
  Line_Command_Group(item, mode);
  EXPECT_EQ(Regeneration_State.windowSaved == 1, GetParam().redrawn);
  EXPECT_EQ(Pen_State.snapMode, 0);
  EXPECT_EQ(Pen_State.defaultSnapMode, 0);
  EXPECT_EQ(Get_Pick_Mode(), 0);
  EXPECT_EQ(Command_Frame.commandRunning, 0);
  EXPECT_EQ(Hot_Link_Resume.suppression, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, RedrawAfterCommand,
                         ::testing::Values(RedrawRow{0, false}, RedrawRow{1, true}));

}  // namespace
