// The order of the picture player: next numbers, a number to go on with,
// pictures passed over, runs of missing numbers, repeat, step back and
// stops.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "solids/picture_sequence.h"

namespace {

// Runs the picture player's order with lambdas in place of files, keys and screen, so a run is
// judged by the numbers handed to `show`. `play` fills the steps, calls Run_Picture_Sequence once
// and returns those numbers with their first-call flags. The tests vary the options, the pictures
// that exist, the key answers and the count of shows after which the run is interrupted.
struct Played {
  std::vector<int> shown;
  std::vector<bool> first;
};

// Runs the sequence over the pictures that exist; waits answer in turn
// (then 0); the run is stopped after `stopAfter` shows.
Played play(const Picture_Sequence_Options& o, const std::set<int>& existing,
            std::vector<int> waits = {}, std::size_t stopAfter = 50, bool showFails = false) {
  Played p;
  std::size_t w = 0;
  Picture_Sequence_Steps s;
  s.show = [&](int n, bool first) {
    // Recorded before the result is returned, so a picture that fails to show is still in the
    // list.
    p.shown.push_back(n);
    p.first.push_back(first);
    return !showFails;
  };
  s.exists = [&](int n) { return existing.count(n) != 0; };
  // 0 goes forward, -1 back and 1 stops.
  s.waitStep = [&] { return w < waits.size() ? waits[w++] : 0; };
  s.interrupted = [&] { return p.shown.size() >= stopAfter; };
  s.pause = [](int) { return false; };
  Run_Picture_Sequence(o, s);
  return p;
}

std::set<int> upTo(int n) {
  std::set<int> s;
  for (int i = 1; i <= n; ++i) s.insert(i);
  return s;
}

struct Case {
  const char* what;
  Picture_Sequence_Options options;
  std::set<int> existing;
  std::vector<int> shown;
};

TEST(PictureSequence, ShowsThePicturesInTheOrderTheOptionsGive) {
  // The third option is the number to go on with, the fourth the pictures passed over, the fifth
  // the missing numbers allowed: with 2, the gap 3, 4 is crossed, but 3, 4, 5 ends the run.
  const Case cases[] = {
      {"every picture in turn", {}, upTo(5), {1, 2, 3, 4, 5}},
      {"one picture passed over between two shown", {0, 0, 2, 1, 10, 0}, upTo(7), {1, 3, 5, 7}},
      {"go on with picture 4 after the first", {0, 0, 4, 0, 10, 0}, upTo(6), {1, 4, 5, 6}},
      {"a gap shorter than the missing run is passed",
       {0, 0, 2, 0, 2, 0},
       {1, 2, 5, 6},
       {1, 2, 5, 6}},
      {"a gap as long as the missing run ends", {0, 0, 2, 0, 2, 0}, {1, 2, 6, 7}, {1, 2}},
      {"no missing numbers allowed", {0, 0, 2, 0, 0, 0}, {1, 2, 4}, {1, 2}},
      {"the first picture alone", {}, {1}, {1}},
  };
  for (const Case& c : cases) EXPECT_EQ(play(c.options, c.existing).shown, c.shown) << c.what;
}

TEST(PictureSequence, RepeatStartsAgainFromTheFirstPictureAsAFirstCall) {
  Picture_Sequence_Options o;
  o.repeat = 1;
  // Only the interrupt ends a repeating run; seven shows are two rounds of three and the start of
  // a third.
  const Played p = play(o, upTo(3), {}, 7);
  EXPECT_EQ(p.shown, (std::vector<int>{1, 2, 3, 1, 2, 3, 1}));
  EXPECT_EQ(p.first, (std::vector<bool>{true, false, false, true, false, false, true}));
}

TEST(PictureSequence, AStepBackShowsThePictureBeforeAndNotBelowTheFirst) {
  Picture_Sequence_Options o;
  o.waitKey = 1;
  // Forward to 3, back to 2, back to 1, back stays at 1, then forward.
  const Played p = play(o, upTo(4), {0, 0, -1, -1, -1});
  EXPECT_EQ(p.shown, (std::vector<int>{1, 2, 3, 2, 1, 1, 2, 3, 4}));
}

TEST(PictureSequence, AStopAtTheKeyOrAnInterruptEndsThePlayer) {
  Picture_Sequence_Options o;
  o.waitKey = 1;
  EXPECT_EQ(play(o, upTo(5), {0, 1}).shown, (std::vector<int>{1, 2}));
  Picture_Sequence_Options plain;
  EXPECT_EQ(play(plain, upTo(9), {}, 3).shown, (std::vector<int>{1, 2, 3}));
}

TEST(PictureSequence, APictureThatCannotBeShownEndsThePlayer) {
  EXPECT_EQ(play({}, upTo(5), {}, 50, true).shown, (std::vector<int>{1}));
}

TEST(PictureSequence, NumbersEndAt999) {
  Picture_Sequence_Options o;
  // Large enough to cross the 996 missing numbers from 2 to 997.
  o.missingEnd = 5000;
  const Played p = play(o, {1, 998, 999}, {}, 10);
  EXPECT_EQ(p.shown, (std::vector<int>{1, 998, 999}));
}

}  // namespace
