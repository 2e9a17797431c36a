// The pace of a replay: the speeds and the keys typed during a replay, the
// pauses and waits for a key, the slide-show step delay and the automatic
// hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/pending_calls.h"
#include "console/auto_hand.h"
#include "console/dialog_forms.h"
#include "console/macro_state.h"
#include "console/playback_pacing.h"
#include "console/tests/console_fixture.h"
#include "geometry/clocks.h"
#include "graphics/input_state.h"
#include "gui/dialog_script.h"
#include "gui/pumping_wait.h"
#include "links/cursor_marker_state.h"
#include "links/presentation_settings.h"
#include "links/slideshow_state.h"

namespace {

using yv::test::DialogKey;
using namespace yv::pacing;

// The texts of the dialogs answered so far, as the user read them.
std::vector<std::string>& textsRead() {
  static std::vector<std::string> texts;
  return texts;
}

// What a user does with one dialog: reads it, then types an answer and
// presses Enter, or presses Escape ("<esc>") or Enter alone ("<enter>").
void answer(const std::string& what) {
  yv::test::lookAtDialog([](int row) {
    for (const auto& t : yv::test::textsShown(row)) textsRead().push_back(t);
  });
  if (what == "<esc>") {
    yv::test::pressKeyInDialog(DialogKey::Escape);
  } else if (what == "<enter>") {
    yv::test::pressKeyInDialog(DialogKey::Enter);
  } else {
    yv::test::answerInDialog(what);
  }
}

class PlaybackPacing : public yv::test::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    yv::clearPendingCallLog();
    textsRead().clear();
  }
  void TearDown() override {
    yv::setSlideshowPlayerActive(0);
    ConsoleTest::TearDown();
  }
  // A transcript replay at a speed (pause and fast words).
  static void replayAt(int pause, int fast, int stepTenths = 0) {
    yv::startPlayback({"1 line", "2 line"}, yv::kTranscriptUnit);
    yv::macroWord(yv::kMacroPause) = pause;
    yv::macroWord(yv::kMacroFast) = fast;
    yv::macroWord(kStepPauseWord) = stepTenths;
  }
  static void type(const std::string& keys) {
    for (const char c : keys) put_key(static_cast<unsigned char>(c));
  }
  // Milliseconds of the wait clock that one step took.
  static unsigned timedStep(void (*step)()) {
    const std::uint32_t before = Pumping_Wait_Clock();
    step();
    return Pumping_Wait_Clock() - before;
  }
  static bool shown(const std::string& text) {
    const auto& read = textsRead();
    return std::find(read.begin(), read.end(), text) != read.end();
  }
  static int speed() { return yv::macroWord(yv::kMacroPause) * 10 + yv::macroWord(yv::kMacroFast); }
};

constexpr int kNormal = 0, kFast = 1, kSlow = 10, kAuto = 11;

TEST_F(PlaybackPacing, AStoppedReplayAsksHowToGoOn) {
  const struct {
    std::vector<std::string> answers;
    int speed;
    bool playing;
  } cases[] = {
      {{"FAST"}, kFast, true},
      {{"normal"}, kNormal, true},  // upper-cased
      {{"SLOWER"}, kSlow, true},
      {{""}, kSlow, true},  // one step on
      {{"what", "N"}, kSlow, true},
      {{"what", ""}, kSlow, true},
      {{"<esc>", "n"}, kSlow, true},
      {{"what", "maybe", "no"}, kSlow, true},  // asked again until yes or no
      {{"what", "yes"}, kSlow, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answers.front() + " " + c.answers.back());
    replayAt(1, 0);
    for (const auto& a : c.answers) answer(a);
    Playback_Step_Control();
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    EXPECT_EQ(speed(), c.speed);
    EXPECT_EQ(yv::macroWord(yv::kMacroPlaying) != 0, c.playing);
  }
  EXPECT_TRUE(shown("Playback stopped"));
  EXPECT_TRUE(shown("Take over from the macro? (Y/N):"));
}

TEST_F(PlaybackPacing, TakingOverRecordsFromWhereTheReplayStopped) {
  replayAt(1, 0);
  yv::startRecording();
  for (const char* l : {"answer 1", "answer 2", "answer 3"}) Write_Mex_Line(l, 8);
  for (const char* a : {"stop", "Y"}) answer(a);
  Playback_Step_Control();
  EXPECT_EQ(yv::macroWord(yv::kMacroPlaying), 0);
  EXPECT_EQ(yv::macroWord(yv::kMacroLinePlaying), 0);
  EXPECT_EQ(yv::macroWord(yv::kMacroRecording), 1);
  EXPECT_EQ(yv::macroWord(yv::kMacroLineRecording), 1);
  EXPECT_EQ(yv::macroWord(yv::kMacroUnit), yv::kTranscriptUnit);
  EXPECT_EQ(yv::macroWord(yv::kMacroLineUnit), yv::kTranscriptUnit);
  EXPECT_EQ(yv::macroWord(kTakenOverWord), 1);
  EXPECT_EQ(yv::recordedLines(), std::vector<std::string>{"answer 1"});
  // Without a display nobody reads "Recording started": no wait for a key.
}

TEST_F(PlaybackPacing, AtFastSpeedOnlyASpaceGoesOn) {
  replayAt(0, 1);
  yv::macroWord(kFirstKeyWord) = 1;
  Playback_Step_Control();  // no key: remembered as none
  type(" ");
  Playback_Step_Control();
  EXPECT_EQ(speed(), kFast);
  EXPECT_EQ(yv::macroWord(kFirstKeyWord), 0);
  // Another key slows the replay down and asks for the next step.
  type("x");
  answer("");
  Playback_Step_Control();
  EXPECT_EQ(speed(), kSlow);
  EXPECT_EQ(yv::macroWord(kFirstKeyWord), 1);
  EXPECT_TRUE(shown("Playback slowed down"));
  EXPECT_TRUE(shown("Playback stopped"));
  // Back to FAST: the first key typed after it is remembered and goes on.
  answer("FAST");
  Playback_Step_Control();
  type("q");
  Playback_Step_Control();
  type("q");
  Playback_Step_Control();
  EXPECT_EQ(speed(), kFast);
  // "~" and "$" always stop at FAST, even when remembered.
  for (const char* key : {"~", "$"}) {
    replayAt(0, 1);
    yv::macroWord(kFirstKeyWord) = 1;
    type(key);
    answer("FAST");
    Playback_Step_Control();
    EXPECT_TRUE(yv::macroWord(yv::kMacroPlaying) != 0) << key;
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << key;
  }
}

TEST_F(PlaybackPacing, AtAutoSpeedATildeOrDollarEndsOnlyTheReplay) {
  const struct {
    const char* keys;
    bool playing;
  } cases[] = {{"", true}, {"a", true}, {"~", false}, {"$", false}, {"~a", true}, {"a$", false}};
  for (const auto& c : cases) {
    replayAt(1, 1, 3);
    Replay_Speed_State.endedByKey = 0;
    type(c.keys);
    const unsigned took = timedStep(Playback_Step_Control);
    EXPECT_EQ(yv::macroWord(yv::kMacroPlaying) != 0, c.playing) << c.keys;
    EXPECT_EQ(Replay_Speed_State.endedByKey, c.playing ? 0 : 1) << c.keys;
    if (c.playing) {
      EXPECT_GE(took, 300u) << c.keys;  // the step pause
      EXPECT_LT(took, 400u) << c.keys;
    }
    // The replay's end puts the speed back to NORMAL.
    EXPECT_EQ(speed(), c.playing ? kAuto : kNormal) << c.keys;
  }
  // The pick answers of a replay keep the same pace.
  replayAt(1, 1, 3);
  type("$");
  Mex_Pace();
  EXPECT_EQ(yv::macroWord(yv::kMacroPlaying), 0);
}

TEST_F(PlaybackPacing, AtNormalSpeedTheReplayPlaysOn) {
  replayAt(0, 0);
  type("x");
  EXPECT_EQ(timedStep(Playback_Step_Control), 0u);
  EXPECT_EQ(speed(), kNormal);
  EXPECT_NE(yv::macroWord(yv::kMacroPlaying), 0);
}

TEST_F(PlaybackPacing, NothingIsControlledOutsideATranscriptReplay) {
  const struct {
    const char* what;
    int unit, playing, player;
  } cases[] = {
      {"a macro file", yv::kMacroFileUnit, 1, 0},
      {"nothing playing", yv::kTranscriptUnit, 0, 0},
      {"the slide-show player", yv::kTranscriptUnit, 1, 1},
  };
  for (const auto& c : cases) {
    replayAt(1, 0);
    yv::macroWord(yv::kMacroUnit) = c.unit;
    yv::macroWord(yv::kMacroPlaying) = c.playing;
    yv::setSlideshowPlayerActive(c.player);
    EXPECT_EQ(timedStep(Playback_Step_Control), 0u) << c.what;
    EXPECT_EQ(speed(), kSlow) << c.what;
  }
}

TEST_F(PlaybackPacing, PauseForKeyWaitsByItsNumberAndTheSpeed) {
  const struct {
    const char* what;
    int n, playing, pause, fast;
    unsigned ms;
  } cases[] = {
      {"a pause of 15 tenths", 15, 0, 0, 0, 1500},
      {"a pause while playing", 4, 1, 1, 1, 400},
      {"zero while playing at AUTO", 0, 1, 1, 1, 0},
      {"zero while playing at FAST", 0, 1, 0, 1, 1000},
      {"zero while playing at NORMAL", 0, 1, 0, 0, 1000},
  };
  for (const auto& c : cases) {
    replayAt(c.pause, c.fast);
    yv::macroWord(yv::kMacroPlaying) = c.playing;
    int n = c.n;
    const std::uint32_t before = Pumping_Wait_Clock();
    Pause_For_Key(n);
    const unsigned took = Pumping_Wait_Clock() - before;
    EXPECT_GE(took, c.ms) << c.what;
    EXPECT_LT(took, c.ms + 100) << c.what;
    EXPECT_EQ(n, c.n) << c.what;
    EXPECT_EQ(yv::macroWord(yv::kMacroInputWait), 0) << c.what;
  }
}

TEST_F(PlaybackPacing, ANegativeNumberWaitsForAKeyAndTellsTheCancel) {
  const struct {
    int n;
    const char* key;
    int after;
  } cases[] = {{-1, "<enter>", -1}, {-1, "<esc>", -99}, {-98, "<esc>", -99}, {-30, "<enter>", -30}};
  for (const auto& c : cases) {
    Open_Message_Window();
    Put_Message_Line("Press a key", 11);
    int waiting = -1;
    yv::test::lookAtDialog([&](int) { waiting = yv::macroWord(yv::kMacroInputWait); });
    answer(c.key);
    int n = c.n;
    Pause_For_Key(n);
    Close_Message_Window();
    EXPECT_EQ(n, c.after) << c.n << " " << c.key;
    EXPECT_EQ(waiting, 1) << "the input-wait flag is set while it waits";
    EXPECT_EQ(yv::macroWord(yv::kMacroInputWait), 0);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  }
}

TEST_F(PlaybackPacing, WithNothingShownAKeyEndsTheWait) {
  const struct {
    char key;
    int after;
  } cases[] = {{'a', -1}, {27, -99}};
  for (const auto& c : cases) {
    put_key(static_cast<unsigned char>(c.key));
    int n = -1;
    Pause_For_Key(n);
    EXPECT_EQ(n, c.after) << int{c.key};
    EXPECT_EQ(peek_key(), 0);
  }
}

TEST_F(PlaybackPacing, TheStepDelayIsSetAskedMarkedAndWaitedOut) {
  Slideshow_Delay_State_Record& d = Slideshow_Delay_State;
  const struct {
    int value, delay;
  } settings[] = {{-30, 300}, {-11, 110}, {-10, -1}, {0, -1}, {-30, 300}, {25, 300}};
  for (const auto& s : settings) {
    int value = s.value;
    Slideshow_Delay(1, value);
    EXPECT_EQ(d.delay, s.delay) << s.value;
    EXPECT_EQ(d.delaySet, 1);
    EXPECT_EQ(d.previousMode, 1);
  }
  int asked = 0;
  Slideshow_Delay(9, asked);
  EXPECT_EQ(asked, 1);
  // Without a macro playing from its file nothing waits, but the mode is kept.
  int none = 0;
  EXPECT_EQ(timedStep([] {
              int v = 0;
              Slideshow_Delay(0, v);
            }),
            0u);
  EXPECT_EQ(d.previousMode, 0);
  // In a slide show the step lasts the delay from its mark.
  yv::startPlayback({}, yv::kMacroFileUnit);
  Slideshow_Delay(2, none);
  const unsigned took = timedStep([] {
    int v = 0;
    Slideshow_Delay(0, v);
  });
  EXPECT_GE(took, 2900u);
  EXPECT_LT(took, 3100u);
  // A mark set three seconds back leaves nothing to wait; a mark 2 keeps it.
  int past = static_cast<int>(Clock_Hundredths() - 300);
  Slideshow_Delay(3, past);
  Slideshow_Delay(2, none);
  EXPECT_EQ(d.previousMode, 2);
  EXPECT_LT(timedStep([] {
              int v = 0;
              Slideshow_Delay(5, v);
            }),
            50u);
  // With no delay the other modes are not even noted.
  int off = -1;
  Slideshow_Delay(1, off);
  Slideshow_Delay(2, none);
  EXPECT_EQ(d.previousMode, 1);
}

TEST_F(PlaybackPacing, TheAutomaticHandShowsEachPointGiven) {
  auto handCalls = [] {
    int n = 0;
    for (const Shown_Cursor_Marker& m : yv::recentCursorMarkers()) {
      if (m.x == 12 && m.y == 34 && m.z == 0 && m.pen == 2 && m.kind == 9) ++n;
      if (m.pen == 0) n += 100;  // the pen of a glide
    }
    return n;
  };
  Show_Auto_Hand(12, 34, 0);
  EXPECT_EQ(handCalls(), 0) << "off";
  Slideshow_Presentation.autoHand = 1;
  Slideshow_Presentation.handPause = 4;
  const unsigned took = timedStep([] { Show_Auto_Hand(12, 34, 0); });
  EXPECT_EQ(handCalls(), 2) << "drawn, then drawn again to take it away";
  EXPECT_GE(took, 400u);
  Cursor_Marker_State = {};
  // A slide show with a start offset moves the hand in instead: it glides
  // in steps and is never shown on the point alone.
  yv::setSlideshowPlayerActive(1);
  Slideshow_Presentation.autoPosition.replace(0, 8, "0.5,0.25");
  Show_Auto_Hand(12, 34, 0);
  EXPECT_GE(handCalls(), 100);
  EXPECT_EQ(handCalls() % 100, 0);
}

TEST(AutoHandStart, TheHandComesInAwayFromTheNearEdges) {
  const struct {
    int q;
    double u, v;
    int turned;
  } cases[] = {
      {1, 0.5, 0.5, 1}, {3, 0.5, 0.1, 1}, {4, 0.5, 0.1, 2}, {1, 0.5, 0.9, 3},
      {2, 0.5, 0.9, 4}, {2, 0.1, 0.5, 1}, {3, 0.1, 0.5, 4}, {1, 0.9, 0.5, 2},
      {4, 0.9, 0.5, 3}, {4, 0.1, 0.1, 1},  // bottom turns 4 to 2, the left edge 2 to 1
      {1, 0.9, 0.9, 3},                    // top turns 1 to 3, which the right edge keeps
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Auto_Hand_Quadrant(c.q, c.u, c.v), c.turned) << c.q << " " << c.u << " " << c.v;
  }
}

}  // namespace
