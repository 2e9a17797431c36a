// The slide-show player as the user sees it: each entry for its delay,
// the keys and buttons that pause, step back, restart, speed up and stop,
// the random picks and their counter, and the show's end after a read
// error.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "base/text_case.h"
#include "base/text_window.h"
#include "bridge/bridge.h"
#include "console/prompt_line.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "links/slideshow_player.h"
#include "links/tests/sounds_played.h"
#include "links/tests/slide_show_fixture.h"

namespace {

using Shown = slidetest::Slide_Show::Shown;

// Items of the settings dialog: the step delay in seconds, the loop box.
constexpr int kStepDelayItem = 1, kLoopItem = 12;

class SlideShowPlayer : public slidetest::Slide_Show {
 protected:
  // A script of n pictures shown one second each.
  std::string pictures(int n, const std::vector<std::string>& before = {}) {
    std::vector<std::string> lines = before;
    lines.insert(lines.begin(), "~~TI=100");
    for (int i = 1; i <= n; ++i) lines.push_back(picture(i));
    return script("YSH#SHOW.TXT", lines);
  }
  // The n pictures as one list (a group shown in order), after the lines.
  std::string group(int n, const std::vector<std::string>& before = {}) {
    std::vector<std::string> lines = before;
    lines.insert(lines.begin(), "~~TI=100");
    lines.push_back("~~RANDOM_START");
    for (int i = 1; i <= n; ++i) lines.push_back(picture(i));
    lines.push_back("~~RANDOM_END");
    return script("YSH#SHOW.TXT", lines);
  }
  std::vector<int> entryNumbers() const {
    std::vector<int> out;
    for (const Shown& s : shownEntries()) out.push_back(s.entry);
    return out;
  }
  bool drawn(const std::string& text) const {
    const auto texts = textsDrawn();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
};

TEST_F(SlideShowPlayer, EachStepAndEachEntryOfAGroupIsShownForItsDelay) {
  play(pictures(2, {"~~TI=50"}));
  EXPECT_EQ(shownEntries(), (std::vector<Shown>{{1, 0}, {1, 500}}));
  EXPECT_EQ(entriesShown(),
            (std::vector<std::string>{yv::upperCase(picture(1)), yv::upperCase(picture(2))}));
  // A step of one entry has no counter.
  EXPECT_FALSE(drawn("1/1"));
  EXPECT_TRUE(drawn("SPACE=PAUSE;ESC=STOP"));

  TearDown();
  SetUp();
  play(group(3));
  EXPECT_EQ(shownEntries(), (std::vector<Shown>{{1, 0}, {2, 1000}, {3, 2000}}));
  EXPECT_EQ(Slideshow_Player_Active(), 0);
  for (const char* counter : {"1/3", "2/3", "3/3"}) EXPECT_TRUE(drawn(counter)) << counter;
}

TEST_F(SlideShowPlayer, KeysStepBackRestartAndStop) {
  const struct Case {
    const char* what;
    std::vector<std::pair<std::int64_t, yv::test::DrawingKey>> keys;  // ms, key
    std::vector<int> entries;
  } cases[] = {
      {"left on the first entry shows it again",
       {{500, yv::test::DrawingKey::left}},
       {1, 1, 2, 3, 4, 5, 6}},
      {"up steps back", {{2500, yv::test::DrawingKey::up}}, {1, 2, 3, 2, 3, 4, 5, 6}},
      {"home during the fifth goes back to the first",
       {{4500, yv::test::DrawingKey::home}},
       {1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 6}},
      {"escape ends the show", {{2500, yv::test::DrawingKey::escape}}, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& [ms, code] : c.keys) at(ms, [code](Slide_Show& s) { s.key(code); });
    escapeAt(60000);
    play(group(6));
    EXPECT_EQ(entryNumbers(), c.entries);
    EXPECT_EQ(Slideshow_Player_Active(), 0);
    TearDown();
    SetUp();
  }
}

TEST_F(SlideShowPlayer, ResumingFromAPauseGoesOnAtOnceWithTheKeyHelpElseWaitsTheRest) {
  const struct Case {
    const char* keyHelp;
    std::int64_t secondAtMs;
  } cases[] = {{"~~DCONT=1", 2300}, {"~~DCONT=0", 3000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyHelp);
    at(300, [](Slide_Show& s) { s.typed(" "); });
    at(2300, [](Slide_Show& s) { s.typed(" "); });
    play(group(2, {c.keyHelp}));
    EXPECT_EQ(shownEntries(), (std::vector<Shown>{{1, 0}, {2, c.secondAtMs}}));
    EXPECT_TRUE(drawn("PAUSED; SPACE=RESUME"));
    TearDown();
    SetUp();
  }
}

TEST_F(SlideShowPlayer, TheLeftButtonPausesAndTheRightOneStops) {
  at(300, [](Slide_Show& s) { s.click(1); });
  at(2300, [](Slide_Show& s) { s.click(1); });
  at(3500, [](Slide_Show& s) { s.click(2); });
  escapeAt(60000);
  play(group(4));
  // The second click resumes: on to the next entry at once (the key help
  // is on); the right button stops during the third.
  EXPECT_EQ(shownEntries(), (std::vector<Shown>{{1, 0}, {2, 2300}, {3, 3300}}));
  EXPECT_EQ(Slideshow_Player_Active(), 0);
}

TEST_F(SlideShowPlayer, PlusTypedFiveTimesMakesEveryDelayAboutFourTenths) {
  at(100, [](Slide_Show& s) { s.typed("+++++"); });
  play(group(3));
  // 1 / 1.2 five times: 0.40 of a second for each entry after the first.
  EXPECT_EQ(shownEntries(), (std::vector<Shown>{{1, 0}, {2, 400}, {3, 800}}));
  EXPECT_NEAR(Slideshow_Presentation.speedFactor, 0.4019, 0.0001);
}

TEST_F(SlideShowPlayer, PlusStopsOnceTheFactorIsATenthAndMinusAtTen) {
  const struct Case {
    char key;
    double factor;
  } cases[] = {{'+', 0.0935}, {'-', 10.699}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    at(100, [&c](Slide_Show& s) { s.typed(std::string(40, c.key)); });
    escapeAt(200);
    play(group(2));
    EXPECT_NEAR(Slideshow_Presentation.speedFactor, c.factor, 0.001);
    TearDown();
    SetUp();
  }
}

TEST_F(SlideShowPlayer, ARandomCountPicksThatManyDifferentEntriesWithItsCounter) {
  play(group(10, {"~~RA=3"}));
  std::set<int> different;
  for (const Shown& s : shownEntries()) different.insert(s.entry);
  EXPECT_EQ(shownEntries().size(), 3u);
  EXPECT_EQ(different.size(), 3u);
  for (const char* counter : {"1/3/10", "2/3/10", "3/3/10"}) EXPECT_TRUE(drawn(counter)) << counter;
  EXPECT_FALSE(drawn("4/3/10"));
}

TEST_F(SlideShowPlayer, AScriptThatCannotBeReadFurtherEndsTheShowWithItsName) {
  const std::string name =
      script("YSH#BROKEN.TXT", {"~~TI=100", picture(1), std::string("BAD\0LINE", 8), picture(2)});
  play(name);
  EXPECT_EQ(entriesShown(), (std::vector<std::string>{yv::upperCase(picture(1))}));
  EXPECT_EQ(Slideshow_Player_Active(), 0);
  EXPECT_TRUE(told({"cannot be read further"}));
  EXPECT_TRUE(told({"YSH#BROKEN.TXT"}));
}

}  // namespace

namespace {

// The folder show a link to YSH_CURDIR.TXT starts asks for the settings
// first; with the loop checked it plays the folder's pictures again and
// again until Escape.
TEST_F(SlideShowPlayer, AFolderShowWithTheLoopOnGoesRoundUntilEscape) {
  for (int i = 1; i <= 3; ++i) picture(i);
  yv::test::typeInDialog(kStepDelayItem, "1");
  yv::test::clickInDialog(kLoopItem);
  yv::test::clickInDialog(kDlgOkId);
  escapeAt(7500);
  Slide_Show_Display.runWord = 1;
  yv::clearTextWindowLines();
  Run_Slide_Show("YSH_CURDIR.TXT");
  EXPECT_EQ(entryNumbers(), (std::vector<int>{1, 2, 3, 1, 2, 3, 1, 2}));
  EXPECT_EQ(shownEntries().back().atMs, 7000);
  for (const char* counter : {"1/3", "3/3", "1/3~2", "2/3~3"})
    EXPECT_TRUE(drawn(counter)) << counter;
  EXPECT_EQ(Slideshow_Player_Active(), 0);
}

}  // namespace

namespace {

// A message window that would wait for a key waits the step delay instead
// while the player runs; otherwise the step wait does nothing.
TEST_F(SlideShowPlayer, AMessageWaitDuringTheShowLastsTheStepDelay) {
  Slideshow_State.stepDelay = 150;
  Slideshow_Presentation.speedFactor = 1.0;
  EXPECT_EQ(Slideshow_Step_Wait(), 0);
  EXPECT_EQ(showMs(), 0);
  yv::setSlideshowPlayerActive(1);
  Open_Message_Window();
  Put_Message_Line("A NOTE", 6);
  Show_Messages_And_Wait();
  EXPECT_EQ(showMs(), 1500);
  EXPECT_EQ(Slideshow_Step_Wait(), 1);
  EXPECT_EQ(showMs(), 3000);
  yv::setSlideshowPlayerActive(0);
}

// "SOUND=" plays after the sound delay; a key typed meanwhile keeps it
// silent (and is the player's: it pauses the next entry).
TEST_F(SlideShowPlayer, ASoundPlaysAfterItsDelayUnlessAKeyComesFirst) {
  const yv::test::Without_Headless playing;
  write("work/BELL.WAV", "RIFF");
  Sound_Switch = 1;
  const struct Case {
    const char* what;
    bool keyTyped;
    std::size_t plays;
    std::int64_t pictureAtMs;
  } cases[] = {{"no key", false, 1, 500}, {"a key during the delay", true, 0, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(path("bin/paplay.args"));
    if (c.keyTyped) at(200, [](Slide_Show& s) { s.typed("x"); });
    escapeAt(5000);
    play(script("YSH#SOUND.TXT",
                {"~~TI=100", "~~S_DELAY=50", "~~SOUND=" + path("work/BELL.WAV"), picture(1)}));
    ASSERT_FALSE(shownEntries().empty());
    EXPECT_EQ(shownEntries().front().atMs, c.pictureAtMs);
    // A player started by mistake would show itself within this time.
    if (c.plays == 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(programs().waitForRuns("paplay", c.plays).size(), c.plays);
    Play_Sound("", -1, 0);
    TearDown();
    SetUp();
    Sound_Switch = 1;
  }
}

}  // namespace

namespace {

// A script that starts again without showing anything ends instead of
// going round for ever; one that shows a picture goes round until Escape.
TEST_F(SlideShowPlayer, ARewindThatShowsNothingEndsTheShow) {
  const struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::size_t shown;
  } cases[] = {
      {"a rewind alone", {"~~REWIND"}, 0},
      {"directives and a rewind", {"~~TI=100", "~~COUNT=0", "~~REWIND"}, 0},
      {"a document and a rewind", {"NOTES.DOC", "~~REWIND"}, 0},
      {"a picture and a rewind", {"~~TI=100", "<picture>", "~~REWIND"}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> lines = c.lines;
    for (std::string& l : lines)
      if (l == "<picture>") l = picture(1);
    escapeAt(3500);
    play(script("YSH#AGAIN.TXT", lines));
    EXPECT_EQ(entriesShown().size(), c.shown);
    EXPECT_EQ(Slideshow_Player_Active(), 0);
    TearDown();
    SetUp();
  }
}

}  // namespace
