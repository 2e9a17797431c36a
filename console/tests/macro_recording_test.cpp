// The recording heart with real files: MACROCOM.MEX written by the recorder
// and the transcript written by the recording file, both read back; the step
// back over recorded answers; the macro state stack; and the playing of
// macro files and transcripts line by line.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "base/recording_file.h"
#include "base/units.h"
#include "console/macro_recorder.h"
#include "console/macro_state.h"
#include "console/messages.h"
#include "console/output_areas.h"
#include "console/tests/console_fixture.h"
#include "database/unit_files.h"
#include "kirn/program_loader.h"
#include "shell/config_paths.h"

namespace {

namespace fs = std::filesystem;

// A data home of the test's own, so that MACROCOM.MEX and the transcript
// are files of this test only.
class MacroFiles : public yv::test::ConsoleTest {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "yvmacrofilesXXXXXX").string();
    // mkdtemp writes the chosen name over the X characters in place, so it needs the writable
    // buffer of pattern, which then holds the real path.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    // The old value is read before the variable is changed. An unset variable is kept as empty
    // text.
    const char* home = std::getenv("XDG_DATA_HOME");
    previousHome_ = home ? home : "";
    ::setenv("XDG_DATA_HOME", root_.c_str(), 1);
    // The directories are worked out again from the new data home. This has to come before work()
    // is created and before the base SetUp, or they could still point to the user's own folders.
    yv::resetDirectories();
    fs::create_directories(work());
    ConsoleTest::SetUp();
    Select_Output_Area(1);
  }
  void TearDown() override {
    // Both files are closed before their folder is removed, and the base TearDown runs while the
    // test's own data home is still in force.
    trsClose();
    Close_Unit(yv::kMacroFileUnit);
    yv::resetMacroState();
    ConsoleTest::TearDown();
    ::setenv("XDG_DATA_HOME", previousHome_.c_str(), 1);
    yv::resetDirectories();
    // With an error code passed in, remove_all reports a failure there and does not throw out of
    // TearDown.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  std::string work() const { return root_ + "/yorvane/work"; }
  std::string transcript() const { return root_ + "/RUN.TRS"; }
  // Mode 0 is used for writing a transcript and mode 1 for playing one. status starts at 1, so an
  // open that never sets it fails the check. A failed ASSERT leaves only this helper, not the test
  // that called it.
  void openTranscript(int mode = 0) const {
    int status = 1;
    trsOpen(transcript().c_str(), static_cast<int>(transcript().size()), mode, status);
    ASSERT_EQ(status, 0);
  }
  // Splits at line feeds and marks a last line that has none: "A\nB" gives "A" and "B<no line
  // feed>". Comparing the whole list therefore also checks that the file ends with a line feed.
  static std::vector<std::string> linesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
      lines.push_back(text.substr(from, at - from));
    if (from < text.size()) lines.push_back(text.substr(from) + "<no line feed>");
    return lines;
  }
  std::vector<std::string> macroLines() const { return linesOf(work() + "/MACROCOM.MEX"); }
  void writeWorkFile(const std::string& name, const std::string& text) const {
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before a test plays it.
    std::ofstream(work() + "/" + name, std::ios::binary) << text;
  }
  // Plays the macro file of the work folder from unit 7, as a run does.
  void playMacroFile(const std::string& name) const {
    // The path goes over as a blank-padded field of 256 characters.
    std::string field = yv::fixedField(work() + "/" + name, 256);
    int result = 1;
    Open_Named_File(yv::kMacroFileUnit, field, -19, result);
    ASSERT_EQ(result, 0);
    // The words are set by hand in place of a call to Run_Macro_File, so that a test can call the
    // readers itself, one record at a time.
    yv::macroWord(yv::kMacroUnit) = yv::kMacroFileUnit;
    yv::macroWord(yv::kMacroPlaying) = 1;
  }
  // Plays the transcript file from its start on unit 9.
  void playTranscript() const {
    openTranscript(1);
    yv::macroWord(yv::kMacroUnit) = yv::kTranscriptUnit;
    // The transcript is read one line ahead. Clearing this word makes the reader begin afresh with
    // the first line and not with one held from an earlier playback.
    yv::macroWord(yv::kMacroLookAhead) = 0;
    yv::macroWord(yv::kMacroPlaying) = 1;
  }
  static std::string readLine(int& end, int& error) {
    // The reader fills a fixed field of 512 characters. The blanks to its right are cut off again,
    // so an empty answer comes back as "".
    std::string line(512, ' ');
    Read_Mex_Line(line, end, error);
    return std::string(yv::trimmedRight(line));
  }

  std::string root_, previousHome_;
};

// text must not be longer than width: the subtraction is unsigned and would wrap round to a huge
// length.
std::string pad(const std::string& text, std::size_t width) {
  return text + std::string(width - text.size(), ' ');
}

// The tag field of a key record is 30 columns wide, so the six letters are followed by 24 blanks.
const std::string kEndTag = pad("MEXEND", 30);

// Every record kind written to both recordings at once, byte for byte.
TEST_F(MacroFiles, EveryRecordKindIsWrittenToBothFilesInTheirForms) {
  openTranscript();
  Start_Mex_Recording();
  ASSERT_EQ(yv::macroWord(yv::kMacroRecorderOpen), 1);
  // More than 30 characters, so the expected record holds only its first 30.
  const std::string longTag = "A tag of well over thirty characters, cut";
  Write_Mex_Point(1.5, -2.25, 1, 1);
  Write_Mex_Point3(0.5, 2.0, -4.0, 2, 7);
  Write_Mex_Point(7.0, 8.0, 4, 1);
  // The code field has four columns, so -5000 is held to -999, the lowest value that fits. The
  // flag 5 is written as 1.
  Write_Mex_Button(-5000, 3, 1, 5);
  Write_Mex_Key(12, 0, 1, 0, longTag, static_cast<int>(longTag.size()));
  Write_Mex_Key(13, 2, 1, 0, "Add", 3);
  Record_Mex_Line("ZOOM 2.5    ");
  Stop_Mex_Recording();
  trsClose();

  // In the macro file a two-dimensional point has nine digits, as in 1.50000000, and a
  // three-dimensional one seven, as in 2.000000.
  const std::vector<std::string> macro{
      "11    1.50000000       -2.25000000      1",
      "21     0.5000000          2.000000         -4.000000      1",
      "4",
      "11-999   3  1",
      "10  12   0  1" + longTag.substr(0, 30),
      "10  13   2  1" + pad("Add", 30),
      "ZOOM 2.5",
      "00  99  99  1" + kEndTag,
      "00  99  98  1" + kEndTag,
      "00  99  98  1" + kEndTag,
  };
  EXPECT_EQ(macroLines(), macro);
  std::vector<std::string> trs{
      "11         1.5000000        -2.2500000  1",
      "21         0.5000000         2.0000000        -4.0000000  1",
  };
  // Only the two points differ between the files. From the record "4" on, the transcript repeats
  // the macro file, end records included.
  trs.insert(trs.end(), macro.begin() + 2, macro.end());
  trs.push_back(" ");  // the closing line of a transcript
  EXPECT_EQ(linesOf(transcript()), trs);
  EXPECT_EQ(yv::macroWord(yv::kMacroUnit), yv::kTranscriptUnit);
  EXPECT_EQ(yv::macroWord(yv::kMacroFileFlag), 0);
  EXPECT_EQ(yv::macroWord(yv::kMacroRecorderOpen), 0);
  // Starting and stopping balance: nothing of the recorder's is left on the state stack.
  EXPECT_EQ(yv::macroWord(yv::kMacroStackDepth), 0);
}

// Both files read back give the answers written (the tag is not read).
TEST_F(MacroFiles, BothFilesPlayBackTheAnswersWritten) {
  openTranscript();
  Start_Mex_Recording();
  Write_Mex_Point(1.5, -2.25, 1, 1);
  Write_Mex_Point3(0.5, 2.0, -4.0, 2, 0);
  Write_Mex_Point(7.0, 8.0, 4, 0);
  Write_Mex_Button(-5000, 3, 1, 0);
  Write_Mex_Key(13, 2, 1, 0, "Add", 3);
  Record_Mex_Line("ZOOM");
  Stop_Mex_Recording();
  trsClose();

  for (const bool fromMacroFile : {true, false}) {
    SCOPED_TRACE(fromMacroFile ? "MACROCOM.MEX" : "the transcript");
    // The first round leaves its unit and flags behind, which would send the second one to the
    // wrong file.
    yv::resetMacroState();
    if (fromMacroFile)
      playMacroFile("MACROCOM.MEX");
    else
      playTranscript();
    int kind = 0, flag = 0, end = 0, code = 0, value = 0, error = 0;
    double x = 0, y = 0, z = 0;
    Read_Mex_Point(kind, flag, x, y, end);
    // The values are compared as one list so that a failure shows the whole answer. Exact equality
    // holds because these numbers survive both forms unchanged.
    EXPECT_EQ(std::vector<double>({double(kind), double(flag), x, y, double(end)}),
              std::vector<double>({1, 1, 1.5, -2.25, 0}));
    Read_Mex_Point3(kind, flag, x, y, z, end);
    EXPECT_EQ(std::vector<double>({double(kind), double(flag), x, y, z}),
              std::vector<double>({2, 0, 0.5, 2.0, -4.0}));
    // Values other than 0, so that the zeros expected below must have been written by the reader.
    x = y = 9;
    Read_Mex_Point(kind, flag, x, y, end);
    EXPECT_EQ(std::vector<double>({double(kind), x, y}), std::vector<double>({4, 0, 0}))
        << "kind 4 reads its missing fields as 0";
    Read_Mex_Key(code, value, kind, flag, end);
    // The code went through two changes: -5000 was written as -999, and any negative code in the
    // record is given back as 40.
    EXPECT_EQ(std::vector<int>({code, value, kind, end}), std::vector<int>({40, 3, 1, 0}))
        << "a negative code is read as 40";
    Read_Mex_Key(code, value, kind, flag, end);
    EXPECT_EQ(std::vector<int>({code, value, kind, end}), std::vector<int>({13, 2, 1, 0}));
    // The line is free text and has to be read as a line at just this point. The readers share one
    // position in the source, so they must be called in the order of the writing.
    EXPECT_EQ(readLine(end, error), "ZOOM");
    Read_Mex_Key(code, value, kind, flag, end);
    EXPECT_EQ(std::vector<int>({code, value, kind}), std::vector<int>({99, 99, 4}))
        << "the first end record ends the run";
    trsClose();
  }
}

TEST_F(MacroFiles, QuestionsAreWrittenToTheMacroFileOnly) {
  openTranscript();
  Start_Mex_Recording();
  yv::setMacroQuestionText("Which corner?");
  yv::macroWord(yv::kMacroQuestionPending) = 1;
  Write_Mex_Point(5.0, 6.0, 1, 0);
  // The first answer used the question up, so the word is set again for the button. The question
  // text is still there and is written a second time.
  yv::macroWord(yv::kMacroQuestionPending) = 1;
  Write_Mex_Button(4, 0, 1, 0);
  // An asked line: its question is asked now and written after it.
  yv::test::answerInDialog("Give the width");
  // The dialog answer is prepared beforehand because the question opens inside this call. The
  // double question mark is what makes the line an asked one.
  Record_Mex_Line("??WIDTH");
  Stop_Mex_Recording();
  trsClose();
  const std::vector<std::string> macro = macroLines();
  // Fatal, because the comparison below takes six lines from the start and would run past the end
  // of a shorter list.
  ASSERT_GE(macro.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(macro.begin(), macro.begin() + 6),
            (std::vector<std::string>{"?", "MEX>> Which corner?", "?", "MEX>> Which corner?",
                                      "??WIDTH", "MEX>> Give the width"}));
  // Where the macro file has a question, the transcript keeps the answer really given, so the
  // point 5, 6 and button 4 appear only here.
  const std::vector<std::string> trs = linesOf(transcript());
  ASSERT_GE(trs.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(trs.begin(), trs.begin() + 3),
            (std::vector<std::string>{"10         5.0000000         6.0000000  1", "10   4   0  1",
                                      "??WIDTH"}));
}

// After each case the recording goes on with "LAST": the lines kept show
// what the step back took away.
TEST_F(MacroFiles, AStepBackTakesAnswersOutOfBothFiles) {
  struct Case {
    const char* what;
    int steps;
    bool question;
    std::vector<std::string> macro;  // before the end records
    std::vector<std::string> trs;
    // The question word expected after the step back: 1 when the answer taken away had a question,
    // so that it will be asked again.
    int pending;
  } cases[] = {
      {"one answer", 1, false, {"FIRST", "SECOND", "LAST"}, {"FIRST", "SECOND", "LAST"}, 0},
      {"two answers", 2, false, {"FIRST", "LAST"}, {"FIRST", "LAST"}, 0},
      {"an answer after a question",
       1,
       true,
       {"FIRST", "SECOND", "LAST"},
       {"FIRST", "SECOND", "LAST"},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    yv::resetMacroState();
    openTranscript();
    Start_Mex_Recording();
    Record_Mex_Line("FIRST");
    Record_Mex_Line("SECOND");
    if (c.question) {
      yv::setMacroQuestionText("Where?");
      yv::macroWord(yv::kMacroQuestionPending) = 1;
      // In the macro file this answer is two lines, the question mark and its text, but a single
      // point record in the transcript. One step back must take away both lines there and one
      // here.
      Write_Mex_Point(1.0, 2.0, 1, 0);
    } else {
      Record_Mex_Line("THIRD");
    }
    // Cleared beforehand, so that a 1 after the step can only have been set by Mex_Step_Back.
    yv::macroWord(yv::kMacroQuestionPending) = 0;
    Mex_Step_Back(c.steps);
    EXPECT_EQ(yv::macroWord(yv::kMacroQuestionPending), c.pending);
    // Cleared again, so that the question brought back does not affect the lines recorded from
    // here on.
    yv::macroWord(yv::kMacroQuestionPending) = 0;
    Record_Mex_Line("LAST");
    Stop_Mex_Recording();
    trsClose();
    std::vector<std::string> macro = c.macro;
    // Builds the three end records in the order they are written. For 99 the text is "00  99  99
    // 1" followed by the padded tag.
    for (int v : {99, 98, 98}) macro.push_back("00  99  " + std::to_string(v) + "  1" + kEndTag);
    EXPECT_EQ(macroLines(), macro);
    std::vector<std::string> trs = c.trs;
    // The last three lines of the macro list are those same end records, which both files share.
    trs.insert(trs.end(), macro.end() - 3, macro.end());
    trs.push_back(" ");
    EXPECT_EQ(linesOf(transcript()), trs);
  }
}

TEST_F(MacroFiles, PushAndPopKeepTheSevenWordsInOrder) {
  const int words[] = {yv::kMacroPlaying,        yv::kMacroSavedPlaying, yv::kMacroRecording,
                       yv::kMacroSavedRecording, yv::kMacroUnit,         yv::kMacroFileFlag};
  int value = 10;
  // Counting up gives each word a value of its own, 11, 12 and so on, so a pop that mixed up two
  // words would be noticed.
  for (int w : words) yv::macroWord(w) = ++value;
  Push_Macro_State();
  EXPECT_EQ(yv::macroWord(yv::kMacroStackDepth), 1);
  // The second level holds zeros and the live words then become 5. The first pop must bring back
  // the zeros and the second the counted values, which shows the last-in, first-out order.
  for (int w : words) yv::macroWord(w) = 0;
  Push_Macro_State();
  for (int w : words) yv::macroWord(w) = 5;
  Pop_Macro_State();
  for (int w : words) EXPECT_EQ(yv::macroWord(w), 0) << w;
  EXPECT_EQ(yv::macroWord(yv::kMacroStackDepth), 1);
  Pop_Macro_State();
  value = 10;
  for (int w : words) EXPECT_EQ(yv::macroWord(w), ++value) << w;
  EXPECT_EQ(yv::macroWord(yv::kMacroStackDepth), 0);
  // An empty stack pops nothing.
  Pop_Macro_State();
  // The words keep their values and the depth stays at 0 without going to -1.
  value = 10;
  for (int w : words) EXPECT_EQ(yv::macroWord(w), ++value) << w;
  EXPECT_EQ(yv::macroWord(yv::kMacroStackDepth), 0);
}

TEST_F(MacroFiles, SuspendingClearsTheFlagsOfItsLevel) {
  struct Case {
    int level;
    // The levels build on each other: 1 clears the two recording words, 2 also the two playing
    // words, and 3 the file flag as well. Each of them pushes the state first, hence depth 1.
    int playing, savedPlaying, recording, savedRecording, fileFlag, depth;
  } cases[] = {
      {1, 1, 1, 0, 0, 1, 1},
      {2, 0, 0, 0, 0, 1, 1},
      {3, 0, 0, 0, 0, 0, 1},
      {0, 1, 1, 1, 1, 1, 0},  // an empty stack: nothing popped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    yv::resetMacroState();
    for (int w : {yv::kMacroPlaying, yv::kMacroSavedPlaying, yv::kMacroRecording,
                  yv::kMacroSavedRecording, yv::kMacroFileFlag})
      yv::macroWord(w) = 1;
    Suspend_Macro_Input(c.level);
    EXPECT_EQ(std::vector<int>(
                  {yv::macroWord(yv::kMacroPlaying), yv::macroWord(yv::kMacroSavedPlaying),
                   yv::macroWord(yv::kMacroRecording), yv::macroWord(yv::kMacroSavedRecording),
                   yv::macroWord(yv::kMacroFileFlag), yv::macroWord(yv::kMacroStackDepth)}),
              std::vector<int>(
                  {c.playing, c.savedPlaying, c.recording, c.savedRecording, c.fileFlag, c.depth}));
    // Level 0 is the other half of the pair and pops what the call before it pushed. In the last
    // case both calls find an empty stack and change nothing.
    Suspend_Macro_Input(0);
    for (int w : {yv::kMacroPlaying, yv::kMacroRecording, yv::kMacroFileFlag})
      EXPECT_EQ(yv::macroWord(w), 1) << "put back by the pairing call";
    EXPECT_EQ(yv::macroWord(yv::kMacroStackDepth), 0);
  }
}

TEST_F(MacroFiles, ASnapshotIsOneLevelAndLeavesTheStackAlone) {
  yv::macroWord(yv::kMacroPlaying) = 1;
  yv::macroWord(yv::kMacroUnit) = 7;
  Snapshot_Macro_State();
  yv::macroWord(yv::kMacroPlaying) = 0;
  yv::macroWord(yv::kMacroUnit) = 9;
  // There is room for one snapshot only, so playing 0 and unit 9 replace playing 1 and unit 7, and
  // the restore below must give the second pair.
  Snapshot_Macro_State();  // replaces the first
  yv::macroWord(yv::kMacroPlaying) = 1;
  Restore_Macro_Snapshot();
  EXPECT_EQ(yv::macroWord(yv::kMacroPlaying), 0);
  EXPECT_EQ(yv::macroWord(yv::kMacroUnit), 9);
  EXPECT_EQ(yv::macroWord(yv::kMacroStackDepth), 0);
  // A snapshot kept on the stack would be found by this pop. The unit staying at 9 shows that it
  // is held elsewhere.
  Pop_Macro_State();
  EXPECT_EQ(yv::macroWord(yv::kMacroUnit), 9) << "nothing was pushed";
}

// Three lines give two: the last (the closing line) is never returned.
TEST_F(MacroFiles, TheTranscriptIsReadOneLineAhead) {
  std::ofstream(transcript(), std::ios::binary) << "FIRST\nSECOND\nTHIRD\n";
  // The recorder closes a transcript with a line that is no answer. Reading ahead lets the reader
  // notice the last line before handing it out, so THIRD is held back here.
  playTranscript();
  int end = 0, error = 0;
  EXPECT_EQ(readLine(end, error), "FIRST");
  EXPECT_EQ(end + error, 0);
  EXPECT_EQ(readLine(end, error), "SECOND");
  EXPECT_EQ(end + error, 0);
  readLine(end, error);
  // At the end of a transcript only end is set. A macro file sets the error flag as well, as the
  // next test shows.
  EXPECT_EQ(end, 1);
  EXPECT_EQ(error, 0);
}

TEST_F(MacroFiles, CommentsAndDirectivesOfAMacroFileArePassedOver) {
  // Lines starting with ## or ~~ are skipped wherever they stand, so one read may use up several
  // lines: the first passes over five before it returns ZOOM.
  writeWorkFile("PLAY.MEX",
                "## a comment\n~~0 Hello\n~~1 more\n~~_NODRAW\n~~_DRAWFG\nZOOM\n"
                "##\nPAN\n");
  playMacroFile("PLAY.MEX");
  int end = 0, error = 0;
  EXPECT_EQ(readLine(end, error), "ZOOM");
  EXPECT_EQ(end + error, 0);
  EXPECT_EQ(readLine(end, error), "PAN");
  readLine(end, error);
  EXPECT_EQ(end, 1);
  EXPECT_EQ(error, 1) << "a macro file ends with the error flag";
}

TEST_F(MacroFiles, AFileOfOnlyCommentsAndDirectivesEndsWithTheErrorFlag) {
  // The last comment has no line feed after it and must still count as a line to pass over, not as
  // an answer.
  writeWorkFile("NOTES.MEX", "## one\n~~0 text\n~~T-1\n~~C\n~~_AUTOHAND_OFF\n## two");
  playMacroFile("NOTES.MEX");
  yv::test::pressKeyInDialog(yv::test::DialogKey::Enter);  // the pause waits for a key
  int end = 0, error = 0;
  EXPECT_EQ(readLine(end, error), "");
  EXPECT_EQ(end, 1);
  EXPECT_EQ(error, 1);
}

// Binary bytes, over-long lines and no final line feed: read or refused,
// never a crash, and the playback ends.
TEST_F(MacroFiles, AHostileMacroFileEndsThePlaybackWithAMessage) {
  std::string text = "11" + std::string(600, '9') + "\n";
  // The length is given because the text begins with a zero byte, at which a string built from the
  // literal alone would stop.
  text += std::string("\x00\x01\xff\xfe~~", 6) + "\n";
  text += std::string(600, '~') + "\n";
  text += "1x  12   0  1";
  writeWorkFile("HOSTILE.MEX", text);
  playMacroFile("HOSTILE.MEX");
  int kind = 0, flag = 0, end = 0, code = 0, value = 0;
  double x = 0, y = 0;
  Read_Mex_Point(kind, flag, x, y, end);
  // The limit of ten reads is well above the four lines of the file. A reader that never reported
  // the end would then fail the test and not hang it.
  for (int i = 0; i < 10 && end == 0; ++i) Read_Mex_Key(code, value, kind, flag, end);
  EXPECT_EQ(end, 1);
}

// unreadable tells whether message 91 is expected in the text window. The code, value and kind are
// compared only where end is 0.
struct KeyCase {
  const char* what;
  std::vector<std::string> lines;
  int code, value, kind, end;
  bool unreadable;
};

TEST_F(MacroFiles, TheKeyReaderTurnsRecordsIntoKeys) {
  const KeyCase cases[] = {
      {"a negative code", {"10  -5   0  1"}, 40, 0, 1, 0, false},
      {"a code", {"21  17   3  1"}, 17, 3, 2, 0, false},
      {"a question", {"?", "MEX>> Pick one"}, 0, 0, 5, 0, false},
      {"a bad record", {"1x  12   0  1"}, -1, -1, -1, 1, true},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    yv::resetMacroState();
    yv::resetPromptLine();
    yv::startPlayback(c.lines);
    // The outputs start at -1, so the zeros expected for the question have to be written by the
    // reader, together with its kind 5.
    int code = -1, value = -1, kind = -1, flag = 0, end = 0;
    Read_Mex_Key(code, value, kind, flag, end);
    EXPECT_EQ(end, c.end);
    if (c.end == 0) {
      EXPECT_EQ(std::vector<int>({code, value, kind}), std::vector<int>({c.code, c.value, c.kind}));
    } else {
      // After a bad record the outputs are left unchecked. What counts is that the reader stops
      // the playback, so the caller does not meet the same source again.
      EXPECT_EQ(yv::macroWord(yv::kMacroPlaying), 0) << "the playback ended";
    }
    EXPECT_EQ(textWindowHas(yv::messageUsed(91)), c.unreadable);
  }
}

TEST_F(MacroFiles, TheEndRecordsEndTheRun) {
  // The 98 record comes first on purpose: if it ended the run, the values read would be 99 and 98.
  writeWorkFile("END.MEX", "00  99  98  1MEXEND\n00  99  99  1MEXEND\n");
  playMacroFile("END.MEX");
  yv::macroWord(yv::kMacroSavedPlaying) = 0;
  int code = 0, value = 0, kind = 0, flag = 0, end = 0;
  Read_Mex_Key(code, value, kind, flag, end);
  EXPECT_EQ(std::vector<int>({code, value, kind}), std::vector<int>({99, 99, 4}))
      << "98 passed over, 99 ends";
  EXPECT_EQ(yv::macroWord(yv::kMacroUnit), yv::kTranscriptUnit);
  EXPECT_EQ(yv::macroWord(yv::kMacroPlaying), 0);
}

TEST_F(MacroFiles, EndingARunTwicePopsOnce) {
  yv::macroWord(yv::kMacroUnit) = yv::kTranscriptUnit;
  Push_Macro_State();  // the caller's own
  // Neither the transcript unit nor the macro file unit, so no macro run is in progress when
  // End_Macro_Run is called.
  yv::macroWord(yv::kMacroUnit) = 5;
  End_Macro_Run();
  End_Macro_Run();
  // The level on the stack belongs to the code that pushed it. Ending a run that was not begun
  // must leave it for that code's own pop.
  EXPECT_EQ(yv::macroWord(yv::kMacroStackDepth), 1) << "no run was begun: nothing popped";
  Pop_Macro_State();
  EXPECT_EQ(yv::macroWord(yv::kMacroStackDepth), 0);
}

TEST_F(MacroFiles, AMacroIsNotRunWhileTheRecorderIsOpen) {
  Start_Mex_Recording();
  // The file does exist, so the refusal below comes from the open recorder and not from a failed
  // search.
  writeWorkFile("OTHER.MEX", "ZOOM\n");
  Run_Macro_File(0, "OTHER.MEX", -1);
  EXPECT_TRUE(textWindowHas(yv::messageUsed(1250)));
  // The name of the last macro is still the recorder's file: the refusal comes before the new name
  // is taken over.
  EXPECT_EQ(yv::lastMacroName(), "MACROCOM.MEX");
  EXPECT_EQ(yv::macroWord(yv::kMacroRecorderOpen), 1);
  Stop_Mex_Recording();
}

// The recorded command keys of a macro file are carried out and the reader
// goes on with the next record; a macro asked for inside a macro is refused.
TEST_F(MacroFiles, RecordedCommandKeysAreCarriedOutAndPassedOver) {
  const struct {
    const char* record;
    bool refusedRun;
  } cases[] = {
      {"10  99   0  1", false}, {"10  99   1  1", false}, {"10  99   2  1", false},
      {"00  99  98  1", false}, {"00  99   4  1", true},  {"00  98   5  1", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    yv::resetMacroState();
    yv::resetPromptLine();
    // The second record is the one that must come back. A reader that handed the command key to
    // its caller would return code 99 or 98 in place of 11.
    writeWorkFile("KEYS.MEX", std::string(c.record) + "\n10  11   7  1\n");
    playMacroFile("KEYS.MEX");
    int code = 0, value = 0, kind = 0, flag = 0, end = 0;
    Read_Mex_Key(code, value, kind, flag, end);
    EXPECT_EQ(std::vector<int>({code, value, kind, end}), std::vector<int>({11, 7, 1, 0}));
    // Message 1250 appears for the two records that ask for a macro. The others are carried out or
    // passed over without it.
    EXPECT_EQ(textWindowHas(yv::messageUsed(1250)), c.refusedRun);
    EXPECT_EQ(yv::macroWord(yv::kMacroUnit), yv::kMacroFileUnit) << "the macro plays on";
    // The next case writes the same file anew and opens it on the same unit, so the unit has to be
    // free.
    Close_Unit(yv::kMacroFileUnit);
  }
}

TEST_F(MacroFiles, ANumberAbove99RunsTheLastStartMacro) {
  // An empty file is enough: the run opens it, finds its end at once and has to clean up after
  // itself, leaving the playing word and the stack depth at 0.
  writeWorkFile("YVINIT99.MEX", "");
  // Numbers are held to 99, so 150 leads to the file with 99 in its name.
  Run_Macro_File(150, "", -1);
  EXPECT_NE(yv::lastMacroName().find("YVINIT99.MEX"), std::string::npos) << yv::lastMacroName();
  EXPECT_EQ(yv::macroWord(yv::kMacroPlaying), 0);
  EXPECT_EQ(yv::macroWord(yv::kMacroStackDepth), 0);
}

TEST_F(MacroFiles, AMissingNumberedMacroReturnsSilently) {
  // One number above the range, one inside it and one negative. The work folder is new for each
  // test, so no macro file is there for any of them.
  for (int n : {150, 3, -4}) {
    Run_Macro_File(n, "", -1);
    EXPECT_EQ(yv::macroWord(yv::kMacroPlaying), 0) << n;
    // The unit is still 0, so nothing of a run was set up before the search failed.
    EXPECT_EQ(yv::macroWord(yv::kMacroUnit), 0) << n;
  }
  EXPECT_FALSE(textWindowHas("***")) << "nothing is reported";
}

TEST_F(MacroFiles, AProgramWithAFolderPartIsRefused) {
  // A start names its program to the loader and records EXE_KIRN.
  const std::string control = work() + "/KIRNCONT.INI";
  const std::string kept = Config.Kirn_Cont_Path;
  Config.Kirn_Cont_Path = control;
  // The control file appears only when a program is really started, so its existence serves as the
  // proof. This is why the refused names come before the successful start below.
  const auto started = [&control] { return fs::exists(control); };
  // A step up, a subfolder with an argument, and an absolute path: any folder part leads to a
  // refusal, whether arguments follow or not.
  for (const char* name : {"../bin/EVIL.Y2X", "sub/RUN.Y2X -x", "/abs/P.Y2X"}) {
    SCOPED_TRACE(name);
    yv::resetPromptLine();
    Run_Macro_File(0, name, -1);
    EXPECT_FALSE(started());
    EXPECT_EQ(Kirn_Loader.programName, "");
    EXPECT_TRUE(textWindowHas(yv::messageUsed(4046)));
  }
  // While a macro plays the user is asked first; leaving the question
  // runs nothing.
  yv::macroWord(yv::kMacroPlaying) = 1;
  yv::macroWord(yv::kMacroUnit) = yv::kTranscriptUnit;
  // The Escape is queued first, as the question is asked inside the call.
  yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);
  Run_Macro_File(0, "PLAIN.Y2X", -1);
  EXPECT_FALSE(started());
  // With no macro playing, the next start needs no question, and no dialog answer is prepared for
  // one.
  yv::macroWord(yv::kMacroPlaying) = 0;
  // The name is given in small letters and reaches the loader in capitals. The rest after the
  // first blank is passed on as it was typed.
  Run_Macro_File(0, "plain.y2x one two", -1);
  EXPECT_TRUE(started());
  EXPECT_EQ(Kirn_Loader.programName, "PLAIN.Y2X");
  EXPECT_EQ(Kirn_Loader.argumentText, "one two");
  // Config is global, so the path is put back before another test can use the removed folder.
  Config.Kirn_Cont_Path = kept;
}

}  // namespace
