// Keys typed between commands and during option choices: option numbers
// against the panel's item count, the multiple flag, the default macro,
// cancelling, the recorder keys and the calls that read nothing.
#include <gtest/gtest.h>

#include <string>

#include "attributes/session_flags.h"
#include "commands/point_display.h"
#include "console/macro_keys.h"
#include "console/messages.h"
#include "console/macro_state.h"
#include "console/option_lists.h"
#include "console/output_areas.h"
#include "console/tests/console_fixture.h"
#include "geometry/view_navigation.h"
#include "graphics/input_state.h"
#include "graphics/pen_state.h"
#include "base/text_window.h"

namespace {

using namespace yv::macro_keys;

// Each test starts from an empty key ring, output area 1 and a panel with no items. Keys, an area
// or a panel size left behind by one test would otherwise change how the next one reads its first
// key.
class MacroKeys : public yv::test::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    flush_keys();
    Input_State.quitSeen = 0;
    Select_Output_Area(1);
    panel(0, 0);
  }
  void TearDown() override {
    flush_keys();
    Select_Output_Area(1);
    panel(0, 0);
    yv::resetMacroState();
    ConsoleTest::TearDown();
  }
  static void panel(int rows, int columns) {
    Option_Panel_State.rows = rows;
    Option_Panel_State.columns = columns;
  }
  // The cast keeps a character with its top bit set from turning negative where char is signed.
  static void type(const std::string& keys) {
    for (const char c : keys) put_key(static_cast<unsigned char>(c));
  }
  // The ring size is added before the remainder is taken, so the count stays right once the write
  // index has wrapped: write at 1 and read at kRingSize - 1 give 2. Equal indexes count as empty.
  static int keysLeft() {
    return (Input_State.keyWrite - Input_State.keyRead + yv::kRingSize) % yv::kRingSize;
  }
  // Counts lines, not occurrences: a line holding the text twice adds one.
  static int timesRecorded(const std::string& text) {
    int n = 0;
    for (const std::string& line : yv::recordedLines())
      n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
  }
  static bool recorded(const std::string& text) {
    for (const std::string& line : yv::recordedLines())
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
};

TEST_F(MacroKeys, TypedNumbersEndByThePanelsItemCount) {
  struct Case {
    int rows, columns;
    const char* keys;
    int result, done, typed, left;
  } cases[] = {
      {8, 1, "7", kOptionTyped, 1, 7, 0},     // 70 exceeds 8 items: complete at once
      {6, 4, "27", kOptionTyped, 1, 27, 0},   // with 24 items the 2 waits for the 7
      {6, 4, "123", kOptionTyped, 1, 12, 1},  // two characters end the typing
      {8, 1, "*3", kOptionTyped, 1, -3, 0},   // the multiple flag makes it negative
      {8, 1, "@7", kOptionTyped, 1, 7, 0},    // a command key does not end the wait
      {8, 1, "A", kPoll, 0, 0, 0},            // a letter is refused (beep) and read
      {8, 1, "", kPoll, 0, 0, 0},             // nothing typed: nothing set
  };
  for (const Case& c : cases) {
    // The case "123" leaves its 3 in the ring, which the next case would read first.
    flush_keys();
    panel(c.rows, c.columns);
    type(c.keys);
    // kPoll goes in as the request and is expected back when the keys lead to no option, which is
    // why the refused letter and the empty case both show it with done at 0.
    int result = kPoll, done = 0;
    Run_Macro_Key(result, done);
    EXPECT_EQ(result, c.result) << c.keys;
    EXPECT_EQ(done, c.done) << c.keys;
    // The case "@7" leaves 7 here, so the 0 expected after "A" also shows that an earlier number
    // is not carried over.
    EXPECT_EQ(Option_Panel_State.typedOption, c.typed) << c.keys;
    EXPECT_EQ(keysLeft(), c.left) << c.keys;
  }
}

TEST_F(MacroKeys, DoubleZeroRunsTheDefaultMacroAndIsRecorded) {
  yv::startRecording();
  // No default macro exists here: its file is asked for, and the user
  // leaves the question.
  yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);
  // The Escape is queued first because the question opens inside Run_Macro_Key, where the test can
  // no longer act.
  type("00");
  int result = kPoll, done = 0;
  Run_Macro_Key(result, done);
  // The result tells that a macro was asked for, not that one was played: it is expected although
  // the question was left.
  EXPECT_EQ(result, kMacroStarted);
  EXPECT_EQ(done, 1);
  // Code and value stand right-aligned in four columns each, so this text is code 99 with value 4.
  EXPECT_TRUE(recorded("  99   4")) << "the MEX key record";
  EXPECT_TRUE(recorded("MEX   "));
}

TEST_F(MacroKeys, DollarAndEscapeCancelOnlyInTheCancelArea) {
  struct Case {
    int area;
    char key;
    int result, done;
  } cases[] = {
      {3, '$', kCancelled, 1}, {3, 27, kCancelled, 1}, {1, '$', kPoll, 0}, {1, 27, kPoll, 0}};
  for (const Case& c : cases) {
    flush_keys();
    // Area 3 is where the two keys cancel. In area 1 the same keys leave result and done as they
    // were.
    Select_Output_Area(c.area);
    put_key(static_cast<unsigned char>(c.key));
    int result = kPoll, done = 0;
    Run_Macro_Key(result, done);
    EXPECT_EQ(result, c.result) << c.area << " " << int(c.key);
    EXPECT_EQ(done, c.done) << c.area << " " << int(c.key);
  }
}

TEST_F(MacroKeys, NothingIsReadWhileAMacroPlaysOrWhenDone) {
  type("7");
  yv::macroWord(yv::kMacroPlaying) = 1;
  int result = kPoll, done = 0;
  Run_Macro_Key(result, done);
  // done is set although the 7 is still in the ring: a playing macro ends the call before the
  // keyboard is looked at.
  EXPECT_EQ(done, 1);
  EXPECT_EQ(keysLeft(), 1);
  yv::macroWord(yv::kMacroPlaying) = 0;
  // Only result is set again. done keeps its 1 from the first call, and with the playing word back
  // at 0 it is the one thing that holds the second call off the waiting 7.
  result = kPoll;
  Run_Macro_Key(result, done);
  EXPECT_EQ(result, kPoll);
  EXPECT_EQ(keysLeft(), 1) << "a call with done set returns at once";
}

TEST_F(MacroKeys, FunctionKeyWithoutAMacroDoesNothing) {
  panel(8, 1);
  // A special key takes two entries in the ring, the marker and then its code. Both must be taken
  // out, or the code would later be read as an ordinary key.
  put_key(yv::kSpecialKeyMarker);
  put_key(3);
  int result = kPoll, done = 0;
  Run_Macro_Key(result, done);
  EXPECT_EQ(result, kPoll);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(keysLeft(), 0);
}

TEST_F(MacroKeys, PointerEventEndsAWaitingCall) {
  // The event is queued before the call, since nothing else in this test could end a wait. Its
  // first argument, 2, is what comes back as the result.
  queue_locator_event(2, 10, 20);
  int result = 0, done = 0;
  Run_Macro_Key(result, done);
  EXPECT_EQ(result, 2);
  EXPECT_EQ(done, 1);
}

TEST_F(MacroKeys, BracesStartAndStopTheRecorder) {
  type("{");
  int result = kPoll, done = 0;
  Run_Macro_Key(result, done);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(yv::macroWord(yv::kMacroRecording), 1);
  // Starting the recorder turns the macro unit to the macro file, and the closing brace below must
  // turn it back to the transcript.
  EXPECT_EQ(yv::macroWord(yv::kMacroUnit), yv::kMacroFileUnit);
  EXPECT_EQ(yv::macroWord(yv::kMacroRecorderOpen), 1);

  type("}");
  result = kPoll;
  done = 0;
  Run_Macro_Key(result, done);
  EXPECT_EQ(done, 1);
  int ends = 0;
  for (const std::string& line : yv::recordedLines())
    ends += line.find("MEXEND") != std::string::npos ? 1 : 0;
  // Stopping writes three end records, each tagged MEXEND: one with value 99 and two with value
  // 98.
  EXPECT_EQ(ends, 3);
  EXPECT_EQ(yv::macroWord(yv::kMacroUnit), yv::kTranscriptUnit);
  EXPECT_EQ(yv::macroWord(yv::kMacroRecorderOpen), 0);
  EXPECT_EQ(yv::macroWord(yv::kMacroFileFlag), 0);
}

TEST_F(MacroKeys, ColonAndSemicolonSwitchTheDrawingModeOnce) {
  // Each key is recorded; a mode already set makes it an ordinary character:
  // a refused non-digit outside area 2, a typed character in area 2.
  struct Case {
    int area;
    const char* keys;
    int mode, result, records;
  } cases[] = {
      {1, ":", 2, kPoll, 1},  {1, ";", 3, kPoll, 1},           {1, "::", 2, kPoll, 2},
      {1, ":;", 3, kPoll, 2}, {2, "::AB", 2, kOptionTyped, 2}, {1, ";7", 3, kOptionTyped, 1},
  };
  for (const Case& c : cases) {
    flush_keys();
    // Clears the lines of the previous case so that timesRecorded counts this case alone. The
    // recording is started after it because the reset would end it.
    yv::resetMacroState();
    yv::startRecording();
    // With mode 0 the first key is a real change. In "::" the first colon sets mode 2 and the
    // second finds it already set, yet both are recorded, hence 2 records.
    Session_Flags.drawingMode = 0;
    Select_Output_Area(c.area);
    panel(8, 1);
    type(c.keys);
    int result = kPoll, done = 0;
    Run_Macro_Key(result, done);
    EXPECT_EQ(Session_Flags.drawingMode, c.mode) << c.area << " " << c.keys;
    EXPECT_EQ(result, c.result) << c.area << " " << c.keys;
    EXPECT_EQ(timesRecorded("DF2DF3"), c.records) << c.area << " " << c.keys;
  }
  // Session_Flags is global and this fixture's TearDown does not touch it, so the test puts the
  // mode back itself.
  Session_Flags.drawingMode = 0;
}

TEST_F(MacroKeys, TheDrawingModeRecordCarriesTheMode) {
  yv::startRecording();
  type(";");
  int result = kPoll, done = 0;
  Run_Macro_Key(result, done);
  EXPECT_TRUE(recorded("  96   3")) << "code 96, value 3";
  Session_Flags.drawingMode = 0;
}

TEST_F(MacroKeys, TildeHandsOverToTheDigitiser) {
  // Without a calibrated tablet the digitiser says so and the mouse stays.
  yv::clearTextWindowLines();
  type("~");
  int result = kPoll, done = 0;
  Run_Macro_Key(result, done);
  // The key neither ends the wait nor yields a result, so the message in the text window is the
  // only sign that it arrived.
  EXPECT_EQ(result, kPoll);
  EXPECT_EQ(done, 0);
  bool said = false;
  for (const std::string& l : yv::textWindowLines())
    said = said || l.find(yv::messageUsed(1340)) != std::string::npos;
  EXPECT_TRUE(said) << "the key reached the digitiser switch";
}

TEST_F(MacroKeys, PlusAndMinusStepOnlyDuringTheViewSetUp) {
  struct Case {
    int setUp;
    const char* keys;
    int done;
  } cases[] = {{1, "+", 1}, {1, "-", 1}, {0, "+", 0}, {0, "-", 0}};
  for (const Case& c : cases) {
    flush_keys();
    // The function returns a reference, so this assignment changes the live flag that
    // Run_Macro_Key reads.
    yv::viewNavigationFlag() = c.setUp;
    type(c.keys);
    int result = kPoll, done = 0;
    Run_Macro_Key(result, done);
    EXPECT_EQ(done, c.done) << c.setUp << c.keys;
    // result is kPoll in all four cases. Only done tells a view step from a key that had no
    // effect.
    EXPECT_EQ(result, kPoll) << c.setUp << c.keys;
    EXPECT_EQ(keysLeft(), 0) << c.setUp << c.keys;
  }
  yv::viewNavigationFlag() = 0;
}

TEST_F(MacroKeys, RedrawKeysPutThePointFlagsBack) {
  for (const char* keys : {"@", "*@", "^", "*^"}) {
    // Both starting values are tried, because a redraw that simply left the flags at a fixed value
    // would pass with one of them.
    for (int before : {0, 1}) {
      flush_keys();
      Pen_State.pointMarkers = before;
      Point_Display.markers = before;
      type(keys);
      int result = kPoll, done = 0;
      Run_Macro_Key(result, done);
      EXPECT_EQ(Pen_State.pointMarkers, before) << keys;
      EXPECT_EQ(Point_Display.markers, before) << keys;
      EXPECT_EQ(done, 0) << keys << ": a redraw does not end the wait";
      // A star left pending would turn the next number negative, as "*3" gives -3.
      EXPECT_EQ(Option_Panel_State.multipleKeys, 0) << keys << ": the multiple flag is used up";
    }
  }
  Pen_State.pointMarkers = 0;
  Point_Display.markers = 0;
}

TEST_F(MacroKeys, TheKeyOffWordLetsOnlyTheQuestionThrough) {
  panel(8, 1);
  // The same panel and key give option 7 in the first test, so the filter word alone makes the
  // difference here.
  Pen_State.keyFilter = 1;
  type("7");
  int result = kPoll, done = 0;
  Run_Macro_Key(result, done);
  EXPECT_EQ(result, kPoll) << "the digit counts as none";
  EXPECT_EQ(done, 0);
  // The filtered digit is still taken out of the ring and does not wait for the filter to be
  // lifted.
  EXPECT_EQ(keysLeft(), 0);
  // This fixture does not reset the word. Left at 1, it would make later tests lose their digits.
  Pen_State.keyFilter = 0;
}

}  // namespace
