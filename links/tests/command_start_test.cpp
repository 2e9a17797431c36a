// The start of a command: the code it records (a negative code keeps the
// previous one), the running word it leaves to the command loop, and a cancel waiting while a macro plays
// back, which ends the playback instead of starting the command.
#include "links/command_start.h"

#include <gtest/gtest.h>

#include "console/macro_state.h"
#include "database/tests/journal_fixture.h"
#include "graphics/input_state.h"
#include "links/bitmap_symbols.h"
#include "links/command_running.h"

namespace {

class CommandStart : public yv::test::FreshJournal {
 protected:
  void TearDown() override {
    yv::resetMacroState();
    flush_locator_events();
    FreshJournal::TearDown();
  }
};

TEST_F(CommandStart, ANegativeCodeKeepsThePreviousCode) {
  const struct {
    int code, recorded;
  } steps[] = {{12, 12}, {-1, 12}, {-7, 12}, {0, 0}, {-1, 0}, {40, 40}};
  for (const auto& s : steps) {
    int code = s.code;
    Begin_Command(code);
    EXPECT_EQ(yv::lastCommandCode(), s.recorded) << s.code;
  }
}

TEST_F(CommandStart, ACommandRunOutsideTheCommandLoopLeavesTheRunningWordAlone) {
  Command_Running.running = 0;
  int code = 3;
  Begin_Command(code);
  EXPECT_EQ(Command_Running.running, 0) << "other programs may change the drawing again";
}

TEST_F(CommandStart, ACommandStartDropsThePendingBitmapReload) {
  Bitmap_Display_Mode_Word.reloadPending = 1;
  int code = 3;
  Begin_Command(code);
  EXPECT_EQ(Bitmap_Display_Mode_Word.reloadPending, 0);
}

TEST_F(CommandStart, ACancelDuringMacroPlaybackEndsThePlaybackInsteadOfTheCommand) {
  const struct {
    int locator;  // waiting in the ring; 0 none
    bool ends;
  } cases[] = {{0, false}, {1, false}, {2, false}, {3, true}, {19, true}};
  for (const auto& c : cases) {
    int first = 5;
    Begin_Command(first);
    yv::startPlayback({"1", ""});
    ASSERT_NE(yv::macroWord(yv::kMacroPlaying), 0);
    if (c.locator != 0) queue_locator_event(c.locator, 10, 10);
    int code = 9;
    Begin_Command(code);
    EXPECT_EQ(yv::macroWord(yv::kMacroPlaying) == 0, c.ends) << c.locator;
    EXPECT_EQ(yv::lastCommandCode(), c.ends ? 5 : 9) << c.locator;
    yv::resetMacroState();
    flush_locator_events();
  }
}

}  // namespace
