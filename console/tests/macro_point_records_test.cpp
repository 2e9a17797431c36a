// Point answers written to recordings and read back from a playing source.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <string>
#include <vector>

#include "base/text_window.h"
#include "console/macro_recorder.h"
#include "console/macro_state.h"
#include "console/output_areas.h"
#include "console/tests/console_fixture.h"

namespace {

using yv::test::ConsoleTest;

// The recordings here are lines held in memory: recordedLines() gives what the writers produced,
// and startPlayback() feeds lines to the readers, so one test can pass the output of the first to
// the second.
class MacroPointRecords : public ConsoleTest {
 protected:
  // The flag word chooses the macro file form of the records. startRecording() alone gives the
  // transcript form.
  static void recordToMacroFile() {
    yv::startRecording();
    yv::macroWord(yv::kMacroFileFlag) = 1;
  }
  struct Played {
    int kind;
    int flag;
    double x;
    double y;
    int end;
  };
  // The next point answer of the playing source, read over the given values.
  static Played playPoint(double x = 0, double y = 0, int flag = 0) {
    // kind and end start at -1, which no successful read returns, while flag, x and y start from
    // the caller's values. A test can thus tell a value that was kept from one that was
    // overwritten.
    Played p{-1, flag, x, y, -1};
    Read_Mex_Point(p.kind, p.flag, p.x, p.y, p.end);
    return p;
  }
  static bool textWindowHas(const std::string& text) {
    const auto& lines = yv::textWindowLines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }
};

TEST_F(MacroPointRecords, TheTranscriptFormHasSevenDecimalsAndTheAreaCode) {
  yv::startRecording();
  Write_Mex_Point(1.5, -2.25, 1, 1);
  Write_Mex_Point3(0.5, 2.0, -4.0, 2, 7);
  // A record is the kind digit, the flag digit, one 18-column field for each coordinate and a
  // 3-column area code. For -2.25 that is 8 blanks and the 10 characters of -2.2500000. The flag 7
  // of the second point is written as 1.
  const std::vector<std::string> expected{
      "11" + std::string(9, ' ') + "1.5000000" + std::string(8, ' ') + "-2.2500000" + "  1",
      "21" + std::string(9, ' ') + "0.5000000" + std::string(9, ' ') + "2.0000000" +
          std::string(8, ' ') + "-4.0000000" + "  1"};
  EXPECT_EQ(yv::recordedLines(), expected);
  // The count goes up by one for each answer, whatever its number of coordinates.
  EXPECT_EQ(yv::macroWord(yv::kMacroAnswerCount), 2);
}

TEST_F(MacroPointRecords, NothingIsWrittenWhileNotRecording) {
  Write_Mex_Point(1.0, 2.0, 1, 0);
  EXPECT_TRUE(yv::recordedLines().empty());
  EXPECT_EQ(yv::macroWord(yv::kMacroAnswerCount), 0);
}

// The first four values are written and the last four are expected back. They differ where the
// record loses something, as with flag 3, which returns as 1.
struct RoundTrip {
  double x, y;
  int kind, flag;
  int kindRead, flagRead;
  double xRead, yRead;
};

// Each point is recorded in both forms and played back.
TEST_F(MacroPointRecords, RecordedPointsPlayBackInBothForms) {
  const RoundTrip cases[] = {
      {1.5, -2.25, 1, 1, 1, 1, 1.5, -2.25},
      {123456.789, -0.000125, 2, 0, 2, 0, 123456.789, -0.000125},
      {1.0e12, -3.0e-7, 9, 3, 9, 1, 1.0e12, -3.0e-7},  // a non-zero flag is written as 1
      {-9.87654321e15, 2.5, 1, 0, 1, 0, -9.87654321e15, 2.5},
      {7.0, 8.0, 4, 1, 4, 0, 0.0, 0.0},  // kind 4 is written alone
      {0.0, 0.0, 0, 0, 0, 0, 0.0, 0.0},
  };
  for (const bool macroFile : {false, true}) {
    yv::resetMacroState();
    if (macroFile)
      recordToMacroFile();
    else
      yv::startRecording();
    for (const RoundTrip& c : cases) Write_Mex_Point(c.x, c.y, c.kind, c.flag);
    // The lines are copied because the reset below clears the recording before they are played.
    const std::vector<std::string> recorded = yv::recordedLines();
    // One line for each point. The check is fatal because the next line indexes into the result.
    ASSERT_EQ(recorded.size(), std::size(cases));
    EXPECT_EQ(recorded[4], "4");
    yv::resetMacroState();
    yv::startPlayback(recorded);
    for (const RoundTrip& c : cases) {
      SCOPED_TRACE(std::to_string(c.x) + (macroFile ? " macro file" : " transcript"));
      // Starting from -1 makes the zeros expected for kind 4 count: the reader must write them.
      auto [kind, flag, x, y, end] = playPoint(-1, -1, -1);
      EXPECT_EQ(end, 0);
      EXPECT_EQ(kind, c.kindRead);
      EXPECT_EQ(flag, c.flagRead);
      // The transcript keeps 7 decimals, the macro file 9 digits.
      // (a value too large for the fixed form keeps 9 digits there too).
      for (const auto& [read, expected] : {std::pair{x, c.xRead}, std::pair{y, c.yRead}}) {
        // The tolerance grows with the value: about 0.0012 for 123456.789, but 1e-8 for anything
        // up to 1. The transcript's seven decimals need at least 1e-7.
        const double relative = 1e-8 * std::max(1.0, std::abs(expected));
        EXPECT_NEAR(read, expected, macroFile ? relative : std::max(relative, 1e-7));
      }
    }
    // One read more than there are records. The reader itself must report the end and clear the
    // playing word.
    auto [kind, flag, x, y, end] = playPoint();
    EXPECT_EQ(end, 1) << "the end of the source";
    EXPECT_EQ(yv::macroWord(yv::kMacroPlaying), 0) << "the playback has ended";
  }
}

TEST_F(MacroPointRecords, ThreeDimensionalPointsPlayBack) {
  recordToMacroFile();
  Write_Mex_Point3(1.25, -1.0e6, 3.5e-3, 1, 0);
  const std::vector<std::string> recorded = yv::recordedLines();
  yv::resetMacroState();
  yv::startPlayback(recorded);
  int kind = 0, flag = 0, end = 0;
  double x = 0, y = 0, z = 0;
  Read_Mex_Point3(kind, flag, x, y, z, end);
  EXPECT_EQ(end, 0);
  EXPECT_EQ(kind, 1);
  // Exact comparison works here because each of these coordinates needs only a few digits.
  EXPECT_DOUBLE_EQ(x, 1.25);
  EXPECT_DOUBLE_EQ(y, -1.0e6);
  EXPECT_DOUBLE_EQ(z, 3.5e-3);
}

TEST_F(MacroPointRecords, ThePlayedRecordSelectsItsOutputArea) {
  // The numbers stand at the right end of their 18-column fields and have no decimal point. They
  // read as whole numbers, 1.0 and 2.0.
  yv::startPlayback({"10" + std::string(17, ' ') + "1" + std::string(17, ' ') + "2" + "  3"});
  auto [kind, flag, x, y, end] = playPoint();
  ASSERT_EQ(end, 0);
  EXPECT_EQ(x, 1.0);
  EXPECT_EQ(y, 2.0);
  EXPECT_EQ(Get_Output_Area(), 3);
  // Recorded again, the area code is the current one.
  yv::startRecording();
  Write_Mex_Point(x, y, kind, flag);
  ASSERT_EQ(yv::recordedLines().size(), 1u);
  // The area code begins at index 38, after the two digits and two fields of 18.
  EXPECT_EQ(yv::recordedLines()[0].substr(38), "  3");
}

// Area codes outside the known areas and over-long lines read without harm.
TEST_F(MacroPointRecords, StrangeButReadableRecordsPlayBack) {
  // Eighteen nines fill one coordinate field exactly, so the first line reads as x, y and area
  // 999, and its 500 sevens lie beyond the last field.
  const std::string nines(18, '9');
  const struct {
    std::string line;
    int area;
    double x;
  } cases[] = {
      {"11" + nines + nines + "999" + std::string(500, '7'), 999, 1e18 - 1},
      {"10" + std::string(17, ' ') + "1" + std::string(17, ' ') + "2" + "-99", -99, 1.0},
      {"1", 0, 0.0},
      {"10   1 . 5D0", 0, 1.5},  // blanks inside a field are ignored
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line.substr(0, 41));
    yv::resetMacroState();
    yv::startPlayback({c.line});
    auto [kind, flag, x, y, end] = playPoint();
    EXPECT_EQ(end, 0);
    EXPECT_EQ(kind, 1);
    EXPECT_DOUBLE_EQ(x, c.x);
    EXPECT_EQ(Get_Output_Area(), c.area);
    // A known area is selected again so that the next code expected must come from its own record.
    Select_Output_Area(yv::area::kDrawingArea);
  }
}

TEST_F(MacroPointRecords, AQuestionIsRecordedAndHandsThePointToTheUser) {
  recordToMacroFile();
  yv::setMacroQuestionText("Which corner?   ");
  yv::macroWord(yv::kMacroQuestionPending) = 1;
  Write_Mex_Point(5.0, 6.0, 1, 0);
  Write_Mex_Point(7.0, 8.0, 1, 0);
  const std::vector<std::string> recorded = yv::recordedLines();
  // Two points were given but three lines exist: the question and its text take the place of 5, 6,
  // and only 7, 8 is written as a point.
  ASSERT_EQ(recorded.size(), 3u);
  EXPECT_EQ(recorded[0], "?");
  EXPECT_EQ(recorded[1], "MEX>> Which corner?");
  EXPECT_EQ(yv::macroWord(yv::kMacroQuestionPending), 0) << "only the next answer asks";

  yv::resetMacroState();
  yv::startPlayback(recorded);
  auto [kind, flag, x, y, end] = playPoint();
  EXPECT_EQ(end, 0);
  EXPECT_EQ(kind, yv::kMacroQuestionKind);
  // The word tells the caller that this answer has to come from the user and not from the source.
  EXPECT_EQ(yv::macroWord(yv::kMacroAnswerFromUser), 1);
  EXPECT_TRUE(textWindowHas("MEX>> Which corner?"));
  // The question used up both of its lines, so the next read starts at the recorded point.
  Read_Mex_Point(kind, flag, x, y, end);
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(x, 7.0);
  EXPECT_EQ(y, 8.0);
}

TEST_F(MacroPointRecords, AnExpressionLineGivesItsValue) {
  yv::startPlayback({"&&2*3+1"});
  // y goes in as 9 and flag as 1, so the zeros below show that an expression answer overwrites
  // them and sets x alone, to 2*3+1 = 7.
  auto [kind, flag, x, y, end] = playPoint(0, 9, 1);
  EXPECT_EQ(end, 0);
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(flag, 0);
  EXPECT_DOUBLE_EQ(x, 7.0);
  EXPECT_EQ(y, 0.0);
  EXPECT_EQ(yv::macroWord(yv::kMacroStackDepth), 0) << "the macro state is popped again";
}

// Lines that do not read end the playback with a message, and never crash.
TEST_F(MacroPointRecords, HostileLinesEndThePlayback) {
  const std::string wide(600, 'Z');
  // Each source spoils another part: the flag digit, a letter or a second point in x, the area
  // code at index 38, an absent question text, an unfinished expression, an over-long line.
  const std::vector<std::vector<std::string>> sources = {
      {"1x  1.0  2.0"},
      {"11" + std::string(17, ' ') + "A"},
      {"11        1.0.0"},
      {"?"},  // the question line is missing
      {"&&(1+"},
      {"11" + wide},
      {"11" + std::string(36, ' ') + "x9"},
  };
  for (const auto& source : sources) {
    SCOPED_TRACE(source[0].substr(0, 40));
    yv::resetMacroState();
    yv::startPlayback(source);
    auto [kind, flag, x, y, end] = playPoint(3, 4);
    EXPECT_EQ(end, 1);
    EXPECT_EQ(yv::macroWord(yv::kMacroPlaying), 0);
    EXPECT_EQ(x, 3.0) << "the caller's point is kept";
    EXPECT_EQ(y, 4.0);
  }
}

TEST_F(MacroPointRecords, AnUnreadableLineIsShownAndSteppedOutOfTheRecording) {
  // Recording and playing run together here, so there is an answer of the user's own for the
  // failed line to take back.
  yv::startRecording();
  Write_Mex_Point(1.0, 1.0, 1, 0);
  yv::startPlayback({"not a point"});
  auto [kind, flag, x, y, end] = playPoint();
  EXPECT_EQ(end, 1);
  EXPECT_TRUE(textWindowHas("not a point"));
  EXPECT_TRUE(yv::recordedLines().empty()) << "the last recorded answer is taken back";
}

// A macro stopped while a command asked for a point ends with the end
// records; played back, the first ends the run quietly: no unreadable-line
// message, no recorded answer taken back.
TEST_F(MacroPointRecords, TheRecordersEndRecordEndsTheRunQuietly) {
  for (const int unit : {yv::kTranscriptUnit, yv::kMacroFileUnit}) {
    SCOPED_TRACE(unit);
    yv::resetMacroState();
    yv::startRecording();
    Write_Mex_Point(1.0, 1.0, 1, 0);
    // The second end record stays unread, as the first already ends the run.
    yv::startPlayback({"00  99  99  1MEXEND", "00  99  98  1MEXEND"}, unit);
    auto [kind, flag, x, y, end] = playPoint(3, 4);
    EXPECT_EQ(end, 1);
    EXPECT_EQ(yv::macroWord(yv::kMacroPlaying), 0);
    EXPECT_EQ(x, 3.0) << "the caller's point is kept";
    EXPECT_FALSE(textWindowHas("MEXEND"));
    // The recorded point is still there, unlike after an unreadable line, which takes the last
    // answer back.
    EXPECT_EQ(yv::recordedLines().size(), 1u);
  }
}

TEST_F(MacroPointRecords, AReadErrorEndsThePlayback) {
  yv::startPlayback({"11       1.0       2.0  1"});
  // The line itself is well formed, so the end reported below can come only from the read error.
  yv::failNextMacroLine();
  auto [kind, flag, x, y, end] = playPoint();
  EXPECT_EQ(end, 1);
  EXPECT_EQ(yv::macroWord(yv::kMacroPlaying), 0);
}

}  // namespace
