// The directives of a playing macro file: messages shown and waited for,
// markers drawn and taken away, pauses, and the named settings.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "attributes/session_flags.h"
#include "base/pending_calls.h"
#include "console/dialog_forms.h"
#include "console/macro_directives.h"
#include "console/output_areas.h"
#include "console/playback_pacing.h"
#include "console/tests/console_fixture.h"
#include "graphics/input_state.h"
#include "gui/dialog_script.h"
#include "gui/pumping_wait.h"
#include "links/current_drawing.h"
#include "links/cursor_marker_state.h"
#include "links/presentation_settings.h"
#include "links/slideshow_state.h"

namespace {

using yv::test::DialogKey;

// A shown marker as "Show_Cursor_Marker(x,y,z,pen,kind)", whole numbers.
std::string shown(const Shown_Cursor_Marker& m) {
  char text[96];
  // The coordinates are rounded to whole numbers, so a marker off by less than half a unit gives
  // the same text.
  std::snprintf(text, sizeof text, "Show_Cursor_Marker(%.0f,%.0f,%.0f,%d,%d)", m.x, m.y, m.z, m.pen,
                m.kind);
  return text;
}

// Hands directive lines straight to Run_Mex_Directive, with no macro file read, and then looks at
// the global records they change: the markers drawn, the hand, the message window, the step delay
// and the presentation settings. That state outlives a single line, so tests reset what they
// count, or rely on the order of their lines.
class MacroDirectives : public yv::test::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    // An empty playback on the macro file's unit makes a macro file count as playing, with no line
    // waiting to be read.
    yv::startPlayback({}, yv::kMacroFileUnit);
    yv::clearPendingCallLog();
  }
  void TearDown() override {
    // Left on, the player would scale the pauses of later tests and let their skips take hold.
    yv::setSlideshowPlayerActive(0);
    ConsoleTest::TearDown();
  }
  // Runs the lines as the reader hands them over; true when one of them
  // ended the macro (end and error both set).
  static bool run(const std::vector<std::string>& lines) {
    // Both flags are cleared before each line and must agree after it. A line that ends the macro
    // does not stop the loop, so the lines after it are still run.
    bool ended = false;
    for (const auto& l : lines) {
      int end = 0, error = 0;
      Run_Mex_Directive(l, end, error);
      EXPECT_EQ(end, error) << l;
      ended = ended || end != 0;
    }
    return ended;
  }
  // A marker directive: command and mode, then x, y, z in the columns the
  // reader takes them from.
  static std::string marker(const char* commandAndMode, double x, double y, double z) {
    // Two characters of command and mode follow the "~~", so x fills columns 5 to 21, y 22 to 39
    // and z 40 to 57. The three fields take 53 characters, which leaves room in the buffer for
    // ordinary coordinates.
    char fields[64];
    std::snprintf(fields, sizeof fields, "%17.3f%18.3f%18.3f", x, y, z);
    return std::string("~~") + commandAndMode + fields;
  }
  static std::vector<std::string> markerCalls() {
    std::vector<std::string> calls;
    for (const Shown_Cursor_Marker& m : yv::recentCursorMarkers()) calls.push_back(shown(m));
    return calls;
  }
};

TEST_F(MacroDirectives, MessagesAreCollectedShownAndWaitedFor) {
  // "0" and "1" only collect a line, while "7", "8", "9" and "~" open the window and wait. Enter
  // lets the macro go on and Escape ends it.
  const struct {
    std::vector<std::string> lines;
    int key;  // 0 Enter, 1 Escape on the shown window
    std::vector<std::string> shown;
    bool ended;
  } cases[] = {
      {{"~~0 First", "~~1 Second", "~~9 Third"}, 0, {"First", "Second", "Third"}, false},
      {{"~~0 First", "~~1 Second", "~~9 Third"}, 1, {"First", "Second", "Third"}, true},
      {{"~~0 Stale", "~~~ Alone"}, 0, {"Alone"}, false},  // "~" starts a new window
      {{"~~~ Alone"}, 1, {"Alone"}, true},
      {{"~~7 With cancel"}, 0, {"With cancel"}, false},
      {{"~~7 With cancel"}, 1, {"With cancel"}, true},
      {{"~~0 One", "~~8 Two"}, 1, {"One", "Two"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.back());
    // One key is queued per case, so exactly one window may wait for it.
    yv::test::pressKeyInDialog(c.key == 0 ? DialogKey::Enter : DialogKey::Escape);
    EXPECT_EQ(run(c.lines), c.ended);
    EXPECT_EQ(yv::lastDialogLines(), c.shown);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  }
}

TEST_F(MacroDirectives, MarkersAreDrawnAtTheirPointInTheDirectivesMode) {
  // The last number of a call comes from the mode: H9 gives 9, and HX, having no digit, gives 1.
  // L, M and P with mode 0 give -1, -2 and -3. Only K leaves a hand standing.
  const struct {
    std::string line;
    std::vector<std::string> calls;
    int handShown;
  } cases[] = {
      {marker("H9", 10, 20, 0), {"Show_Cursor_Marker(10,20,0,2,9)"}, 0},
      {marker("H0", 10, 20, 5), {"Show_Cursor_Marker(10,20,5,2,0)"}, 0},
      {marker("HX", 10, 20, 0), {"Show_Cursor_Marker(10,20,0,2,1)"}, 0},
      // "J" blinks: drawn and, half a second later, drawn again (taken away).
      {marker("J4", 1, 2, 3),
       {"Show_Cursor_Marker(1,2,3,2,4)", "Show_Cursor_Marker(1,2,3,2,4)"},
       0},
      {marker("K9", 7, 8, 0), {"Show_Cursor_Marker(7,8,0,2,9)"}, 1},
      {marker("L0", 1, 1, 0), {"Show_Cursor_Marker(1,1,0,2,-1)"}, 0},
      {marker("M0", 5, 5, 0), {"Show_Cursor_Marker(5,5,0,2,-2)"}, 0},
      {marker("P0", 5, 1, 0), {"Show_Cursor_Marker(5,1,0,2,-3)"}, 0},
      {"~~H9    ten       twenty", {}, 0},  // coordinates that do not read: ignored
      {"~~L0    1.0.0", {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // The calls add up and a hand stays shown, so both records start afresh for each case.
    Cursor_Marker_State = {};
    Mex_Hand_Marker = {};
    EXPECT_FALSE(run({c.line}));
    EXPECT_EQ(markerCalls(), c.calls);
    EXPECT_EQ(Mex_Hand_Marker.shown, c.handShown);
  }
}

TEST_F(MacroDirectives, TheNextMessageTakesTheHandAway) {
  for (const char* message : {"~~~ Look", "~~7 Look", "~~8 Look", "~~9 Look"}) {
    SCOPED_TRACE(message);
    Cursor_Marker_State = {};
    yv::test::pressKeyInDialog(DialogKey::Enter);
    // K9 draws the hand and "~~0 First" leaves it there. The message that opens the window draws
    // the same marker at the same point again, which takes it away, hence two equal calls.
    EXPECT_FALSE(run({marker("K9", 30, 40, 0), "~~0 First", message}));
    EXPECT_EQ(markerCalls(), (std::vector<std::string>{"Show_Cursor_Marker(30,40,0,2,9)",
                                                       "Show_Cursor_Marker(30,40,0,2,9)"}));
    EXPECT_EQ(Mex_Hand_Marker.shown, 0);
  }
  // Collecting a message takes nothing away.
  Cursor_Marker_State = {};
  run({marker("K9", 30, 40, 0), "~~0 First", "~~1 Second"});
  EXPECT_EQ(markerCalls().size(), 1u);
  EXPECT_EQ(Mex_Hand_Marker.shown, 1);
}

TEST_F(MacroDirectives, APauseSetsTheStepDelayOnlyWhenItWaitsForAKey) {
  // -30: a step delay of three seconds, then a wait for a key.
  put_key('a');
  // The key is already waiting, so the directive returns at once and the three seconds are not
  // waited out. They are stored in hundredths, 30 tenths becoming 300.
  const std::uint32_t before = Pumping_Wait_Clock();
  EXPECT_FALSE(run({"~~T-30"}));
  EXPECT_EQ(Slideshow_Delay_State.delay, 300);
  EXPECT_EQ(peek_key(), 0) << "the key was waited for";
  EXPECT_LT(Pumping_Wait_Clock() - before, 1000u);
  // 20: a pause of two seconds; the step delay stays as it was.
  const std::uint32_t start = Pumping_Wait_Clock();
  run({"~~T20"});
  // The clock counts milliseconds. The upper bound leaves half a second for a slow machine.
  EXPECT_GE(Pumping_Wait_Clock() - start, 2000u);
  EXPECT_LT(Pumping_Wait_Clock() - start, 2500u);
  EXPECT_EQ(Slideshow_Delay_State.delay, 300);
  // A number that does not read still sets the step delay (to none).
  run({"~~Tsoon"});
  EXPECT_EQ(Slideshow_Delay_State.delay, -1);
  EXPECT_EQ(Slideshow_Delay_State.delaySet, 1);
}

TEST_F(MacroDirectives, ThePlayersSpeedFactorScalesAPause) {
  yv::setSlideshowPlayerActive(1);
  // 20 tenths are two seconds; times 0.5 this gives one, so the pause must take between 1000 and
  // 1500 milliseconds.
  Slideshow_Presentation.speedFactor = 0.5;
  const std::uint32_t start = Pumping_Wait_Clock();
  run({"~~T20"});
  const std::uint32_t took = Pumping_Wait_Clock() - start;
  EXPECT_GE(took, 1000u);
  EXPECT_LT(took, 1500u);
}

TEST_F(MacroDirectives, NamedDirectivesChangeTheirSettings) {
  // A reference, so each check sees the record as the line just run left it.
  const Slideshow_Presentation_Record& s = Slideshow_Presentation;
  // The rows build on one another and cannot be reordered: "soon" keeps the 7 of the row before,
  // switching off keeps it too, and "big" keeps the 1.5. The unknown _HAND_SIZE changes neither
  // the mode nor the factor.
  const struct {
    const char* line;
    bool (*holds)(const Slideshow_Presentation_Record&);
  } cases[] = {
      {"~~_HAND_AUTOPOS=0.3,0.2",
       [](const auto& r) { return yv::usedText(r.autoPosition) == "0.3,0.2"; }},
      {"~~_AUTOHAND_ON=7", [](const auto& r) { return r.autoHand == 1 && r.handPause == 7; }},
      {"~~_AUTOHAND_ON=soon", [](const auto& r) { return r.autoHand == 1 && r.handPause == 7; }},
      {"~~_AUTOHAND_OFF", [](const auto& r) { return r.autoHand == 0 && r.handPause == 7; }},
      {"~~_HAND_ICON=HAND2.BMP",
       [](const auto& r) { return yv::usedText(r.handIcon) == "HAND2.BMP"; }},
      {"~~_HAND_FAC=1.5", [](const auto& r) { return r.handFactor == 1.5; }},
      {"~~_HAND_FAC=big", [](const auto& r) { return r.handFactor == 1.5; }},
      {"~~_HAND_MODE=3", [](const auto& r) { return r.handMode == 3; }},
      {"~~_HAND_MODE=x", [](const auto& r) { return r.handMode == 3; }},
      {"~~_HAND_SIZE=9", [](const auto& r) { return r.handMode == 3 && r.handFactor == 1.5; }},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(run({c.line}));
    EXPECT_TRUE(c.holds(s)) << c.line;
  }
}

TEST_F(MacroDirectives, DrawingIsSuppressedUntilDrawnAgain) {
  // _NODRAW is repeated so that each line after it has a raised flag to clear.
  const struct {
    const char* line;
    int suppressed, background;
  } cases[] = {
      {"~~_NODRAW", 1, 1}, {"~~_DRAWFG", 0, 0}, {"~~_NODRAW", 1, 1},
      {"~~_DRAWBG", 0, 0},  // the background picture is drawn, then the flag cleared
      {"~~_NODRAW", 1, 1}, {"~~_ZOOM", 0, 1},
  };
  for (const auto& c : cases) {
    // Set to 1 each time, so a 0 shows that the line itself cleared it. _ZOOM lifts the
    // suppression but leaves this flag alone.
    Output_Area_State.backgroundDrawing = 1;
    run({c.line});
    EXPECT_EQ(Session_Flags.textSuppressed, c.suppressed) << c.line;
    EXPECT_EQ(Output_Area_State.backgroundDrawing, c.background) << c.line;
  }
  // Whatever area the lines drew in, area 1 must be the one in use afterwards.
  EXPECT_EQ(Get_Output_Area(), 1);
}

TEST_F(MacroDirectives, TheSkipHoldsOnlyWhileTheSlideShowPlayerRuns) {
  // The player is not active yet, so this first line must leave no skip behind.
  run({"~~_SKIP_IF_SLIDESHOW"});
  EXPECT_FALSE(yv::mexSkipping());
  yv::setSlideshowPlayerActive(1);
  run({"~~_SKIP_IF_SLIDESHOW"});
  EXPECT_TRUE(yv::mexSkipping());
  // The skip outlasts the directive and stays until it is cleared.
  yv::clearMexSkip();
  EXPECT_FALSE(yv::mexSkipping());
}

TEST_F(MacroDirectives, OnlyAWaveFileIsEverPlayed) {
  yv::setCurrentDrawingFolder("C:\\SHOW\\");
  // The part from "##" on is cut from the name and sets the mode: "loop[30]" gives mode 2 with
  // period 30, "BG" gives 4, and a plain name gives 1. The extension must close the name, blanks
  // aside, so RUN.WAV.SH is refused.
  const struct {
    const char *text, *name;
    bool played;
    int mode, period;
  } cases[] = {
      {"bell.wav", "BELL.WAV", true, 1, 0},
      {"c:\\snd\\bell##loop[30].wav", "C:\\SND\\BELL.WAV", true, 2, 30},
      {"$$CURDIR$$DING##BG.WAV", "C:\\SHOW\\DING.WAV", true, 4, 0},
      {"FORMAT.COM", "", false, 0, 0},
      {"RUN.WAV.SH", "", false, 0, 0},
      {"rm -rf x; bell.wav ", "RM -RF X; BELL.WAV", true, 1, 0},  // a file name, nothing run
      {"", "", false, 0, 0},
  };
  for (const auto& c : cases) {
    std::string name;
    int mode = -1, period = -1;
    EXPECT_EQ(yv::directiveSound(c.text, name, mode, period), c.played) << c.text;
    // For a refused text only the result is checked, not the name, mode or period.
    if (!c.played) continue;
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(mode, c.mode) << c.text;
    EXPECT_EQ(period, c.period) << c.text;
  }
  // The folder is global and would be put into names in later tests.
  yv::setCurrentDrawingFolder("");
  // The directive itself plays nothing else and never ends the macro.
  EXPECT_FALSE(run({"~~_SOUND=FORMAT.COM", "~~_SOUND=BELL.WAV"}));
}

TEST_F(MacroDirectives, HostileLinesChangeNothingAndEndNothing) {
  // Two thousand digits are more than any integer type holds.
  const std::string huge(2000, '9');
  // The lines hold coordinates that are not finite or not numbers, numbers out of range, and
  // commands cut short. The line with zero characters is built with its length of 5, since a plain
  // literal would end at the first zero. The 53 bytes after "~~L0" fill the three coordinate
  // fields exactly.
  const std::vector<std::string> lines = {
      "~~",
      "~",
      "",
      "~~Hnan               inf               1",
      "~~K9" + std::string(57, 'x'),
      "~~T" + huge,
      "~~T-99999999999",
      "~~_",
      "~~_SOUND=" + std::string(600, 'A') + ".WAV",
      "~~_HAND_FAC=1e999",
      "~~_AUTOHAND_ON=-99999999999",
      std::string("~~\0\0\0", 5),
      "~~L0" + std::string(53, '\xff'),
  };
  EXPECT_FALSE(run(lines));
  EXPECT_TRUE(markerCalls().empty());
  EXPECT_EQ(Mex_Hand_Marker.shown, 0);
}

TEST_F(MacroDirectives, OtherCommandsAreIgnored) {
  EXPECT_FALSE(run({"~~Z whatever", "~~", "~~C"}));
  EXPECT_TRUE(markerCalls().empty());
  // A count of 0 shows that the unknown lines were not collected as message text either.
  EXPECT_EQ(Message_Window_State.count, 0);
}

}  // namespace
