// Replaying a recording: its menu codes walk the same tree as chosen ones,
// recorded tool-bar choices are passed over, nothing is recorded again, the
// loop ends with the recording, and the colour table reload.
#include <gtest/gtest.h>

#include <string>

#include "base/pending_calls.h"
#include "base/text_window.h"
#include "console/macro_state.h"
#include "database/records.h"
#include "files/colour_tables.h"
#include "gui/command_path.h"
#include "gui/frame_services.h"
#include "shell/menu_routing.h"
#include "shell/menu_tree_dispatch.h"

namespace {

class ReplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    yv::resetMacroState();
    yv::clearTextWindowLines();
    yv::dropUntakenPresets();
    tcResetPath();
  }
  void TearDown() override { yv::resetMacroState(); }

  static void queueCodes(std::initializer_list<int> codes) {
    for (int c : codes) yv::queueMacroKey({c, 0, 1, 0});
  }
  static int linesSaying(const std::string& text) {
    int n = 0;
    for (const auto& l : yv::textWindowLines()) n += l == text;
    return n;
  }
};

constexpr char kExport[] = "File > Export: this command is not available yet.";

TEST_F(ReplayTest, RecordedCodesRunThroughTheMenuTreeUntilTheRecordingEnds) {
  yv::startRecording();
  queueCodes({10, 90, 503, 500, 10, 90});  // File > Export twice, tool-bar choices between
  ASSERT_TRUE(yvReplayingFile());
  yvRunReplayLoop();
  EXPECT_EQ(linesSaying(kExport), 2);
  EXPECT_FALSE(yvReplayingFile());
  EXPECT_TRUE(yv::recordedLines().empty());  // a replay is never recorded again
}

TEST_F(ReplayTest, AReadIndexLeftPastThePathDoesNotStallTheReplay) {
  Menu_Command_Path.readPosition = 7;
  EXPECT_EQ(tcPopCode(), 0);  // out of range reads 0, even while a replay runs
  queueCodes({10, 90});
  Menu_Command_Path.readPosition = 7;
  yvRunReplayLoop();
  EXPECT_EQ(linesSaying(kExport), 1);
  EXPECT_FALSE(yvReplayingFile());
}

TEST_F(ReplayTest, ANextCodeAfterTheLastRecordIsZero) {
  queueCodes({502});
  EXPECT_EQ(yvNextReplayedCode(), 0);
  EXPECT_FALSE(yvReplayingFile());
}

// Only the automatic demonstration starts again, from the recording's
// start, and only when the recording replayed something.
TEST_F(ReplayTest, TheAutomaticDemonstrationRestartsFromTheStartOfItsRecording) {
  struct Case {
    const char* speed;
    int pause, fast;
    bool restart;
  } cases[] = {
      {"NORMAL", 0, 0, false}, {"FAST", 0, 1, false}, {"SLOW", 1, 0, false}, {"AUTO", 1, 1, true}};
  for (const Case& c : cases) {
    yv::resetMacroState();
    queueCodes({40, 10});
    yv::macroWord(yv::kMacroPause) = c.pause;
    yv::macroWord(yv::kMacroFast) = c.fast;
    EXPECT_FALSE(Replay_Restart_Wanted()) << c.speed << ": nothing replayed yet";
    EXPECT_EQ(yvNextReplayedCode(), 40);
    EXPECT_EQ(yvNextReplayedCode(), 10);
    EXPECT_EQ(yvNextReplayedCode(), 0);
    EXPECT_FALSE(yvReplayingFile());
    EXPECT_EQ(Replay_Restart_Wanted(), c.restart) << c.speed;
  }
  Replay_Restart();
  ASSERT_TRUE(yvReplayingFile());
  EXPECT_EQ(yvNextReplayedCode(), 40) << "the restart replays from the first record";
  EXPECT_EQ(yvNextReplayedCode(), 10);
  EXPECT_EQ(yvNextReplayedCode(), 0);
}

TEST_F(ReplayTest, AnEmptyRecordingAtTheAutomaticSpeedEndsTheReplay) {
  yv::startPlayback({});
  yv::macroWord(yv::kMacroPause) = 1;
  yv::macroWord(yv::kMacroFast) = 1;
  yvRunReplayLoop();  // returns: nothing to restart
  EXPECT_FALSE(yvReplayingFile());
}

TEST_F(ReplayTest, TheColourTableReloadAsksForTheCurrentTable) {
  // The current table is applied again as a loaded table, its file unread.
  Drawing_Counts.w[yv::counts::kOwnPens] = 64;
  Colour_Table_State.name = "NOWHERE.CLF";
  Pen_Colour_Table.colour[0] = 990000;
  yvReloadColourTable();
  EXPECT_EQ(Drawing_Counts.w[yv::counts::kOwnPens], 0);
  EXPECT_EQ(Pen_Colour_Table.colour[0], 990000);
}

}  // namespace
