/*
 * Sends dialog answers out through the macro recorder and back through macro playback, then
 * compares the two. Points, a button and fifteen numbers become text lines, and those same lines
 * are handed to the playback as if a macro held them. Where a test does both, it clears the
 * recording word before it starts the playback. The replay calls report through an end flag, 0
 * when everything was answered and 1 when the lines ran out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "console/dialog_answers.h"
#include "console/macro_state.h"
#include "base/fixed_text.h"
#include "console_fixture.h"

namespace {

using DialogAnswers = yv::test::ConsoleTest;

TEST_F(DialogAnswers, NothingIsRecordedWhileRecordingIsOff) {
  const double xyz[9] = {};
  const double values[15] = {};
  Record_Dialog_Points(xyz, 2);
  Record_Dialog_Values(values);
  Record_Dialog_Header();
  EXPECT_TRUE(yv::recordedLines().empty());
}

TEST_F(DialogAnswers, PointsAndTheButtonReplayAsRecorded) {
  const double xyz[9] = {1.5, -2.25, 3, 1000.125, 0, -0.001, 12345.67, 8, 9};
  yv::startRecording();
  Record_Dialog_Points(xyz, 3);
  const std::vector<std::string> lines = yv::recordedLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].size(), 2u + 3u * 18u + 3u) << "kind, flag, three fields of 18, the area code";
  EXPECT_EQ(lines[3], "00   3   0  1") << "the button record";

  Macro_Input_State.word[yv::kMacroRecording] = 0;
  // Only the three point lines are played. The button comes from the queued key, whose first
  // number, 3, has to come back as the button.
  yv::startPlayback({lines[0], lines[1], lines[2]});
  yv::queueMacroKey({3, 0, 0, 0});
  double back[9] = {};
  int button = 0, end = 9;
  Replay_Dialog_Points(back, button, end);
  EXPECT_EQ(end, 0);
  EXPECT_EQ(button, 3);
  for (int i = 0; i < 9; ++i)
    EXPECT_NEAR(back[i], xyz[i], 1e-6 * std::max(1.0, std::abs(xyz[i]))) << i;
}

TEST_F(DialogAnswers, FifteenValuesTravelAsEightPointRecords) {
  double values[15];
  for (int i = 0; i < 15; ++i) values[i] = 0.5 * i - 3.0;
  yv::startRecording();
  Record_Dialog_Values(values);
  const std::vector<std::string> lines = yv::recordedLines();
  // Each line carries two values, so fifteen need eight lines: seven full pairs and one line for
  // the last value.
  ASSERT_EQ(lines.size(), 8u);
  Macro_Input_State.word[yv::kMacroRecording] = 0;
  yv::startPlayback(lines);
  double back[15] = {};
  int end = 9;
  Replay_Dialog_Values(back, end);
  EXPECT_EQ(end, 0);
  for (int i = 0; i < 15; ++i) EXPECT_DOUBLE_EQ(back[i], values[i]) << i;
}

TEST_F(DialogAnswers, AMacroThatEndsEarlyLeavesTheRestAlone) {
  // One line with a single pair, each number right-aligned in its field of 18. The -1 put into the
  // array beforehand shows which values the replay did not reach.
  yv::startPlayback(
      {std::string("00") + std::string(17, ' ') + "7" + std::string(17, ' ') + "8" + "  1"});
  double back[15];
  for (double& v : back) v = -1.0;
  int end = 0;
  Replay_Dialog_Values(back, end);
  EXPECT_EQ(end, 1);
  EXPECT_DOUBLE_EQ(back[0], 7.0);
  EXPECT_DOUBLE_EQ(back[1], 8.0);
  EXPECT_DOUBLE_EQ(back[2], -1.0);
}

TEST_F(DialogAnswers, TheHeaderIsTheSubCommandMarkerAsAKeyLine) {
  yv::startRecording();
  Record_Dialog_Header();
  ASSERT_EQ(yv::recordedLines().size(), 1u);
  const std::string& line = yv::recordedLines().front();
  // The same 13 characters as a button record, but with key 0.
  EXPECT_EQ(line.substr(0, 13), "00   0   0  1");
  EXPECT_EQ(yv::trimmedRight(line.substr(13)), yv::messageUsed(2600).substr(0, 30));
}

}  // namespace
