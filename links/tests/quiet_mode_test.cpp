// The no-questions flag of a running KIRN program: Quiet_Mode reports it, and
// while it is set the engine's cursor services leave the screen alone.
#include <gtest/gtest.h>

#include "attributes/session_flags.h"
#include "gui/gui_cursors.h"
#include "links/link_slots.h"
#include "shell/cursor_services.h"

namespace {

class QuietModeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Session_Flags.noQuestions = 0;
    yv::resetCursorState();
  }
  void TearDown() override {
    Session_Flags.noQuestions = 0;
    yv::resetCursorState();
  }
  static int busy() {
    int flag = 0;
    yvBusyCursorFlag(flag);
    return flag;
  }
};

TEST_F(QuietModeTest, FollowsTheSessionFlag) {
  EXPECT_EQ(Quiet_Mode(), 0);
  Session_Flags.noQuestions = 1;
  EXPECT_EQ(Quiet_Mode(), 1);
  Session_Flags.noQuestions = 0;
  EXPECT_EQ(Quiet_Mode(), 0);
}

TEST_F(QuietModeTest, NoWaitCursorWhileQuiet) {
  Session_Flags.noQuestions = 1;
  Set_Wait_Cursor(1);
  EXPECT_EQ(busy(), 0);
  Session_Flags.noQuestions = 0;
  Set_Wait_Cursor(1);
  EXPECT_EQ(busy(), 1);
  Set_Wait_Cursor(0);
  EXPECT_EQ(busy(), 0);
}

}  // namespace
