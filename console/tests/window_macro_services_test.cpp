// The macro services of the window layer: menu paths and tool bar choices
// in recordings and replays, the button, yes/no and dialog answers of its
// own dialogs, the recorder and replay queries, the message dialog's flags
// and the start of a transcript replay.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/pending_calls.h"
#include "base/recording_file.h"
#include "bridge/bridge.h"
#include "console/dialog_forms.h"
#include "console/macro_path.h"
#include "console/macro_state.h"
#include "console/option_lists.h"
#include "console/output_areas.h"
#include "console/pen_settings.h"
#include "console/window_command_replay.h"
#include "console/window_macro_services.h"
#include "console_fixture.h"
#include "graphics/pen_attributes.h"
#include "gui/command_path.h"
#include "gui/dlg_table.h"

namespace {

using WindowMacroServices = yv::test::ConsoleTest;

// A key record as the recording writes it: kind, flag, code, value, area 1
// and the tag in 30 columns.
std::string keyRecord(int kind, int code, const std::string& tag) {
  char head[16];
  std::snprintf(head, sizeof head, "%1d0%4d   0  1", kind, code);
  return head + yv::fixedField(tag, 30);
}

// A two-dimensional point record as the transcript writes it (kind 0, flag 0).
std::string pointRecord(double x, double y) {
  char text[64];
  std::snprintf(text, sizeof text, "00%18.7f%18.7f%3d", x, y, Get_Output_Area());
  return text;
}

TEST_F(WindowMacroServices, ATwoCodePathIsRecordedAsTwoKeyRecordsWithItsLabels) {
  yv::startRecording();
  Set_Menu_Path(2, 40, 10, 0, 0);
  Set_Menu_Labels("Line", 4, "Add", 3, "", 0, "", 0);
  Record_Menu_Path();
  EXPECT_EQ(yv::recordedLines(),
            (std::vector<std::string>{keyRecord(1, 40, "Line"), keyRecord(1, 10, "Add")}));
  for (const std::string& label : Macro_Path_Buffer.name)
    EXPECT_EQ(label, std::string(72, ' ')) << "the labels are blanked once written";
}

TEST_F(WindowMacroServices, APathIsWrittenOnlyWhileRecordingAndALongLabelIsCut) {
  Set_Menu_Path(1, 70, 0, 0, 0);
  const std::string label = "Options > Macro Command Sequences > Start";
  Set_Menu_Labels(label, static_cast<int>(label.size()), "", 0, "", 0, "", 0);
  Record_Menu_Path();
  EXPECT_TRUE(yv::recordedLines().empty());
  yv::startRecording();
  Set_Menu_Labels(label, static_cast<int>(label.size()), "", 0, "", 0, "", 0);
  Record_Menu_Path();
  ASSERT_EQ(yv::recordedLines().size(), 1u);
  EXPECT_EQ(yv::recordedLines()[0].substr(13), label.substr(0, 30));
}

TEST_F(WindowMacroServices, APathKeepsAtMostFourCodes) {
  struct Case {
    int count, kept;
  } cases[] = {{5, 4}, {4, 4}, {2, 2}, {0, 0}, {-1, 0}};
  for (const Case& c : cases) {
    Set_Menu_Path(c.count, 11, 12, 13, 14);
    int count = 9, c1 = 0, c2 = 0, c3 = 0, c4 = 0;
    Get_Menu_Path(count, c1, c2, c3, c4);
    EXPECT_EQ(count, c.kept) << c.count;
    EXPECT_EQ((std::vector<int>{c1, c2, c3, c4}), (std::vector<int>{11, 12, 13, 14}));
    yv::startRecording();
    Record_Menu_Path();
    EXPECT_EQ(yv::recordedLines().size(), static_cast<std::size_t>(c.kept)) << c.count;
  }
}

TEST_F(WindowMacroServices, ReplayedToolBarChoicesAreAppliedAndTheMenuCodeReturned) {
  struct Case {
    const char* what;
    yv::MacroKeyAnswer choice;
    const char* pendingCall;  // the stand-in reached, or ""
  } cases[] = {
      {"the pen", {500, 9, 0, 0}, ""},
      {"the line width", {503, 2, 0, 0}, ""},
      {"the units entry", {501, 3, 0, 0}, "guiSelectUnitsEntry(4)"},
      {"the date and time stamp", {502, 0, 0, 0}, "Date_Time_Stamp_Command(1)"},
      {"a code past the table", {504, 7, 0, 0}, ""},
      {"a higher code", {9000, 1, 0, 0}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    yv::resetMacroState();
    yv::clearPendingCallLog();
    yv::resetPenSettings();
    const int width = yv::currentWidthCode(), pen = yv::currentPen();
    yv::startPlayback({});
    yv::queueMacroKey(c.choice);
    yv::queueMacroKey({283, 0, 1, 0});
    const int readPosition = Menu_Command_Path.readPosition;
    int code = 0;
    Read_Window_Command(code);
    EXPECT_EQ(code, 283);
    EXPECT_EQ(Menu_Command_Path.readPosition, readPosition) << "the command loop is not involved";
    EXPECT_EQ(yv::currentPen(), c.choice.code == 500 ? 9 : pen);
    EXPECT_EQ(yv::currentWidthCode(), c.choice.code == 503 ? Map_Code12_Back(2) : width);
    std::vector<std::string> expected;
    if (*c.pendingCall) expected.push_back(c.pendingCall);
    EXPECT_EQ(yv::pendingCallLog(), expected);
  }
}

TEST_F(WindowMacroServices, TheEndOfTheMacroOrItsEndRecordGivesNoCommand) {
  struct Case {
    const char* what;
    int unit;
    std::vector<yv::MacroKeyAnswer> keys;
  } cases[] = {
      {"a macro file ends", yv::kMacroFileUnit, {{500, 4, 0, 0}}},
      {"a transcript ends", yv::kTranscriptUnit, {{500, 4, 0, 0}}},
      {"the end record, ended by the reader", yv::kMacroFileUnit, {{99, 99, 4, 0}, {283, 0, 1, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    yv::resetMacroState();
    yv::startPlayback({}, c.unit);
    for (const auto& k : c.keys) yv::queueMacroKey(k);
    int code = -1;
    Read_Window_Command(code);
    EXPECT_EQ(code, 0);
  }
}

TEST_F(WindowMacroServices, ButtonAnswersAreRecordedAndReadBack) {
  Record_Button_Answer(3, 1);
  EXPECT_TRUE(yv::recordedLines().empty());
  yv::startRecording();
  Record_Button_Answer(3, 1);
  Record_Button_Answer(12, 2);
  EXPECT_EQ(yv::recordedLines(), (std::vector<std::string>{"10   3   0  1", "20  12   0  1"}));

  yv::resetMacroState();
  yv::startPlayback({});
  yv::queueMacroKey({7, 0, 2, 0});
  int code = -1, kind = 0;
  Read_Button_Answer(code, kind);
  EXPECT_EQ(code, 7);
  EXPECT_EQ(kind, 2);
  code = -1;
  Read_Button_Answer(code, kind);
  EXPECT_EQ(kind, 4) << "nothing chosen at the end of the macro";
  EXPECT_EQ(code, -1);
}

TEST_F(WindowMacroServices, AYesNoAnswerIsRecordedAsATypedLetter) {
  struct Case {
    int answer;
    const char* line;
  } cases[] = {{1, "Y"}, {0, "N"}, {-1, "N"}, {2, "N"}};
  Record_Yes_No(1);
  EXPECT_TRUE(yv::recordedLines().empty());
  yv::startRecording();
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    Record_Yes_No(c.answer);
    expected.push_back(c.line);
  }
  EXPECT_EQ(yv::recordedLines(), expected);
}

TEST_F(WindowMacroServices, TheDialogAnswerBlockIsWrittenInItsRecordsAndReadBack) {
  const double values[3] = {1.0, 12.5, 6.0};
  const std::string texts[3] = {"YN      ", "        ", "WALL-A  "};
  yv::startRecording();
  Record_Dialog_Answers(3, 8, values, texts, 2);
  const std::vector<std::string> lines = yv::recordedLines();
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "--- dialog answers ---");
  EXPECT_EQ(lines[1], "00   8   2  1") << "code the row length, value the result";
  EXPECT_EQ(lines[2], pointRecord(1.0, 0.0));
  EXPECT_EQ(lines[4], pointRecord(12.5, 0.0));
  EXPECT_EQ(lines[3], "YN");
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[7], "WALL-A") << "the whole text, not its first two characters";

  // Back from a playing macro (the button record is a key answer).
  yv::resetMacroState();
  std::vector<std::string> answerLines = lines;
  answerLines.erase(answerLines.begin() + 1);
  yv::startPlayback(answerLines);
  yv::queueMacroKey({8, 2, 0, 0});
  double back[3] = {};
  std::string backTexts[3] = {std::string(8, '?'), std::string(8, '?'), std::string(8, '?')};
  int result = 0, end = 9;
  Read_Dialog_Answers(3, 8, back, backTexts, result, end);
  EXPECT_EQ(end, 0);
  EXPECT_EQ(result, 2);
  EXPECT_EQ((std::vector<double>(back, back + 3)), (std::vector<double>{1.0, 12.5, 6.0}));
  EXPECT_EQ((std::vector<std::string>(backTexts, backTexts + 3)),
            (std::vector<std::string>(texts, texts + 3)));
}

TEST_F(WindowMacroServices, ABlockCutShortKeepsWhatWasRead) {
  yv::startPlayback({"--- dialog answers ---", pointRecord(12.5, 0.0)});
  yv::queueMacroKey({0, 1, 0, 0});
  double values[2] = {-1.0, -1.0};
  std::string texts[2] = {"AB", "CD"};
  int result = 0, end = 0;
  Read_Dialog_Answers(2, 0, values, texts, result, end);
  EXPECT_EQ(end, 1);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(values[0], 12.5);
  EXPECT_EQ(values[1], -1.0);
  EXPECT_EQ(texts[0], "AB");
  EXPECT_EQ(texts[1], "CD");
}

TEST_F(WindowMacroServices, TheRecorderAndReplayQueriesReadTheirWords) {
  struct Case {
    int pause, fast;
  } speeds[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};  // NORMAL, SLOW, FAST, AUTO
  for (const Case& s : speeds) {
    yv::macroWord(yv::kMacroPause) = s.pause;
    yv::macroWord(yv::kMacroFast) = s.fast;
    int fast = -1, pause = -1, fastFlag = -1;
    Get_Replay_Speed(fast, pause);
    Is_Fast_Replay(fastFlag);
    EXPECT_EQ(fast, s.fast);
    EXPECT_EQ(pause, s.pause);
    EXPECT_EQ(fastFlag, s.fast);
  }
  struct Flag {
    int word;
    void (*query)(int&);
  } flags[] = {{yv::kMacroPlaying, Is_Playing}, {yv::kMacroFileFlag, Is_Recording_Macro}};
  for (const Flag& f : flags) {
    for (int on : {0, 1}) {
      yv::macroWord(f.word) = on;
      int flag = -1;
      f.query(flag);
      EXPECT_EQ(flag, on) << "word " << f.word;
    }
    yv::macroWord(f.word) = 0;
  }
  yv::macroWord(yv::kMacroRecording) = 1;
  int recordingMacro = -1;
  Is_Recording_Macro(recordingMacro);
  EXPECT_EQ(recordingMacro, 0) << "the transcript alone records no macro";
}

TEST_F(WindowMacroServices, TheRecorderStartedFromAWindowForgetsATypedMultiple) {
  Option_Panel_State.multipleKeys = 1;
  Start_Recorder_From_Window();
  EXPECT_EQ(Option_Panel_State.multipleKeys, 0);
  EXPECT_EQ(yv::macroWord(yv::kMacroFileFlag), 1);
  EXPECT_EQ(yv::macroWord(yv::kMacroRecorderOpen), 1);
  Option_Panel_State.multipleKeys = 1;
  Stop_Recorder_From_Window();
  EXPECT_EQ(Option_Panel_State.multipleKeys, 0);
  EXPECT_EQ(yv::macroWord(yv::kMacroFileFlag), 0);
  EXPECT_EQ(yv::macroWord(yv::kMacroRecorderOpen), 0);
}

TEST_F(WindowMacroServices, TheMessageDialogFlagsAreSetAsAsked) {
  struct Case {
    int extra, noCancel;
  } cases[] = {{0, 0}, {1, 1}, {11, 11}};
  for (const Case& c : cases) {
    Set_Extra_Buttons(c.extra);
    EXPECT_EQ(Message_Dialog_State.extraButtons, c.extra);
    EXPECT_EQ(Message_Dialog_State.noCancel, c.noCancel) << "the no-cancel flag follows";
  }
  Set_No_Cancel(1);
  EXPECT_EQ(Message_Dialog_State.noCancel, 1);
  EXPECT_EQ(Message_Dialog_State.extraButtons, 11);
  for (int bold : {1, 0}) {
    Set_Bold_Dialog_Font(bold);
    EXPECT_EQ(Message_Dialog_State.bold, bold);
    EXPECT_EQ(dlgFontMode(), bold) << "the font mode of the next dialogs";
  }
}

class TranscriptReplayStart : public WindowMacroServices {
 protected:
  void SetUp() override {
    WindowMacroServices::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "yvtrsstartXXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
  }
  void TearDown() override {
    trsClose();
    std::filesystem::remove_all(dir_);
    WindowMacroServices::TearDown();
  }
  std::string dir_;
};

TEST_F(TranscriptReplayStart, TheReplayBeginsAfterTheHeaderWithNothingLookedAhead) {
  const std::string name = dir_ + "/YVDEMO.TRS";
  std::ofstream(name, std::ios::binary) << " ** 640 480\nFIRST\nSECOND\n";
  int status = 1;
  trsOpen(name.c_str(), static_cast<int>(name.size()), 1, status);
  ASSERT_EQ(status, 0);
  std::string line(256, ' ');
  int end = 0;
  for (int i = 0; i < 3; ++i) Read_Trace_File_Line(line, status, end);
  yv::macroWord(12) = 1;
  Start_Transcript_Replay();
  EXPECT_EQ(yv::macroWord(12), 0);
  Read_Trace_File_Line(line, status, end);
  EXPECT_EQ(yv::trimmedRight(line), "FIRST");
}

TEST_F(WindowMacroServices, AReplayStartsWithoutATranscriptOpen) {
  yv::macroWord(12) = 1;
  Start_Transcript_Replay();
  EXPECT_EQ(yv::macroWord(12), 0);
}

}  // namespace
