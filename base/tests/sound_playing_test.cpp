// Sounds through a fake player on PATH that notes each file it is given.
#include <gtest/gtest.h>

#include "base/system_services.h"
#include "base/tests/outside_program_fixture.h"
#include "platform/sound.h"

namespace {

class SoundPlaying : public basetest::OutsideProgramTest {
 protected:
  void SetUp() override {
    OutsideProgramTest::SetUp();
    // With the headless switch on nothing plays, so it is set to 0 for the fixture's life. The
    // optional lets TearDown choose when the setting ends.
    shown_.emplace("YV_HEADLESS", "0");
    write("ring.wav", "RIFF");
  }
  void TearDown() override {
    // An empty name stops whatever still plays, so that no loop or long player outlives its test.
    playSound("", 0);
    shown_.reset();
    OutsideProgramTest::TearDown();
  }
  // A player that notes the file, then plays for the given seconds.
  void player(const char* name, const char* seconds) {
    // exec puts the sleep in the shell's place, so ending the player's process ends the sleep with
    // it.
    program(name, "echo \"$@\" >> " + path("played") + "\nexec sleep " + seconds + "\n");
  }
  int playedCount(int expected) {
    int lines = 0;
    // The player writes from another process, so the file is polled, for about three seconds at
    // most. If the lines do not come, the last count is returned and the caller's check fails.
    for (int i = 0; i < 300; ++i) {
      const std::string text = read("played");
      lines = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
      if (lines >= expected) break;
      pl::sleepMillis(10);
    }
    return lines;
  }

 private:
  std::optional<pltest::EnvFor> shown_;
};

TEST_F(SoundPlaying, ModesStartLoopAndWait) {
  player("paplay", "0.05");
  struct Case {
    int mode;
    bool loops;
  } cases[] = {{0, false}, {1, false}, {7, false}, {2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    std::filesystem::remove(path("played"));
    playSound(path("ring.wav").c_str(), c.mode);
    EXPECT_GE(playedCount(1), 1);
    if (c.loops) {
      EXPECT_GE(playedCount(3), 3) << "a loop starts the player again";
    } else {
      // Four times the 0.05 seconds of play: a loop would have added lines by now.
      pl::sleepMillis(200);
      EXPECT_EQ(playedCount(1), 1);
    }
    EXPECT_NE(read("played").find(path("ring.wav")), std::string::npos);
    playSound("", 0);
    EXPECT_FALSE(pl::soundPlaying());
  }
}

TEST_F(SoundPlaying, AWaitPlaysToTheEndOnlyWhenNothingElsePlays) {
  player("pw-play", "0.2");
  const std::int64_t before = pl::monotonicMillis();
  playSound(path("ring.wav").c_str(), 3);
  EXPECT_GE(pl::monotonicMillis() - before, 200);
  EXPECT_EQ(playedCount(1), 1);
  // The new player lasts five seconds, so the sound started with mode 0 is still playing when mode
  // 3 asks for its wait.
  player("pw-play", "5");
  playSound(path("ring.wav").c_str(), 0);
  EXPECT_EQ(playedCount(2), 2);
  playSound(path("ring.wav").c_str(), 3);
  pl::sleepMillis(50);
  EXPECT_EQ(playedCount(2), 2) << "another sound plays: the wait plays nothing";
  EXPECT_TRUE(pl::soundPlaying());
}

TEST_F(SoundPlaying, AMissingFilePlaysNothing) {
  player("aplay", "0");
  playSound(path("absent.wav").c_str(), 0);
  pl::sleepMillis(50);
  EXPECT_FALSE(exists("played"));
}

TEST_F(SoundPlaying, WithoutAPlayerATraceLineIsWritten) {
  pltest::PathFor empty(path("bin"));
  playSound(path("ring.wav").c_str(), 0);
  EXPECT_NE(ctrace().find("playSound: no sound player for " + path("ring.wav")), std::string::npos);
}

TEST_F(SoundPlaying, HeadlessNothingPlays) {
  player("aplay", "0");
  // Takes the place of the fixture's 0 until the test ends.
  pltest::EnvFor headless("YV_HEADLESS", "1");
  playSound(path("ring.wav").c_str(), 0);
  pl::sleepMillis(50);
  EXPECT_FALSE(exists("played"));
}

}  // namespace
