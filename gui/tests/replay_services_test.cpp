// The pause between replayed commands by replay speed, measured on the
// window system's virtual clock, with messages handled meanwhile.
#include <string>

#include "console/macro_state.h"
#include "console/playback_pacing.h"
#include "graphics/input_state.h"
#include "gui/frame_services.h"
#include "gui/tests/toolkit_fixture.h"

namespace {

class ReplayPause : public guitest::Toolkit {
 protected:
  void TearDown() override {
    yv::resetMacroState();
    Toolkit::TearDown();
  }
  static unsigned pauseMs(int pause, int fast, int stepTenths) {
    yv::macroWord(yv::kMacroPause) = pause;
    yv::macroWord(yv::kMacroFast) = fast;
    yv::macroWord(1) = stepTenths;
    const std::uint32_t before = pl::tickCount();
    Replay_Pause();
    return pl::tickCount() - before;
  }
};

int ticks = 0;
void countTick(pl::Window, std::uint32_t, std::uintptr_t, std::uint32_t) { ++ticks; }

}  // namespace

TEST_F(ReplayPause, EachSpeedWaitsItsOwnTime) {
  struct Case {
    const char* speed;
    int pause, fast, step;
    unsigned ms;
  } cases[] = {
      {"NORMAL", 0, 0, 7, 0},
      {"FAST", 0, 1, 7, 0},
      {"SLOW", 1, 0, 7, 1000},
      {"AUTO", 1, 1, 7, 700},
      {"AUTO without a step pause", 1, 1, 0, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(pauseMs(c.pause, c.fast, c.step), c.ms) << c.speed;
}

TEST_F(ReplayPause, TimersKeepRunningDuringThePause) {
  ticks = 0;
  const std::uintptr_t id = pl::setTimer(pl::kNoWindow, 0, 100, countTick);
  pauseMs(1, 0, 0);  // SLOW: one second
  pl::killTimer(pl::kNoWindow, id);
  EXPECT_GE(ticks, 9);
}

TEST_F(ReplayPause, ATildeOrDollarEndsTheAutomaticReplayForGood) {
  for (const char key : {'~', '$'}) {
    yv::startPlayback({"1 line", "2 line"});
    std::string line;
    int end = 0, error = 0;
    Read_Mex_Line(line, end, error);  // one step replayed: a restart would replay it
    put_key(static_cast<unsigned char>(key));
    EXPECT_EQ(pauseMs(1, 1, 7), 0u) << key;
    EXPECT_EQ(yv::macroWord(yv::kMacroPlaying), 0) << key;
    // The demonstration does not start again by itself: the user ended it.
    EXPECT_FALSE(Replay_Restart_Wanted()) << key;
  }
}

TEST_F(ReplayPause, AnotherKeyKeepsTheDemonstrationGoing) {
  yv::startPlayback({"1 line", "2 line"});
  put_key('a');
  EXPECT_EQ(pauseMs(1, 1, 7), 700u);
  EXPECT_EQ(yv::macroWord(yv::kMacroPlaying), 1);
}
