// The point and line prompts driven by clicks in the drawing window: n
// labelled points, two distinct points, n distinct lines, a line with its
// ends; a point or line given twice asks the whole series again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/locator_point.h"
#include "console/point_prompts.h"
#include "database/entity_class.h"
#include "database/tests/entity_makers.h"
#include "database/tests/scripted_picks.h"

namespace {

using namespace yv;
using namespace yv::test;

// Numbers of messages, not their texts: labelsShown takes the two prompt numbers and reads the
// label behind the wording, while the refusal numbers go to timesShown to count how often the
// series was turned down.
constexpr int kLabelPrompt = 436, kLinePrompt = 419;
constexpr int kPointTwice = 196, kLineTwice = 195, kSamePoints = 225;

class PointPrompts : public ScriptedPickTest {
 protected:
  // The labels the prompt showed, in order: the text after the message.
  static std::string labelsShown(int message) {
    // The blank belongs to the search text, so the character right behind a match is the label
    // itself and not the gap before it.
    const std::string text = messageUsed(message) + " ";
    std::string labels;
    for (const std::string& l : textWindowLines()) {
      const std::size_t at = l.find(text);
      // A label is a single character. A line that ends with the message and its blank has no
      // label and is skipped, which also keeps the index inside the string. Lines from a refused
      // round stay in the window, so a repeated series shows up as a longer string, such as 12123.
      if (at != std::string::npos && l.size() > at + text.size()) labels += l[at + text.size()];
    }
    return labels;
  }
  static int pointsInUse() { return Drawing_Counts.inUse(kPointClass); }
};

TEST_F(PointPrompts, TenPointsAreLabelledOneToNineThenColon) {
  std::deque<Pick_Step> clicks;
  // The clicks run from x = 10 to x = 100 in steps of 10, all at y = 20, so the tenth point is
  // expected at x[9] = 100.
  for (int i = 0; i < 10; ++i) clicks.push_back(clickStep(10 + 10 * i, 20));
  script(clicks);
  int numbers[10];
  double x[10], y[10], z[10];
  int mode = 0;
  // The mode goes in as the way to treat the points and comes back as the outcome: 0 goes in here
  // and 1 is expected for a completed series.
  Get_N_Points(10, numbers, x, y, z, mode);
  EXPECT_EQ(mode, 1);
  EXPECT_TRUE(scriptUsedUp());
  // In ASCII the character after 9 is the colon, so a label counted on from the digit 0 gives a
  // colon for the tenth point.
  EXPECT_EQ(labelsShown(kLabelPrompt), "123456789:");
  EXPECT_DOUBLE_EQ(x[9], 100.0);
  EXPECT_DOUBLE_EQ(y[9], 20.0);
}

struct Series_Case {
  const char* name;
  int mode;
  int storedPoints;  // points in the drawing afterwards
  bool numbered;     // the free positions came back as points
};

class PointSeries : public PointPrompts, public ::testing::WithParamInterface<Series_Case> {};

TEST_P(PointSeries, FreePositionsAreStoredUnlessTheModeSaysNot) {
  script({clickStep(10, 10), clickStep(50, 10), clickStep(50, 60)});
  // Preset to -1, so an entry that is left alone fails the n > 0 test below and counts as not
  // numbered.
  int numbers[3] = {-1, -1, -1};
  double x[3], y[3], z[3];
  int mode = GetParam().mode;
  Get_N_Points(3, numbers, x, y, z, mode);
  EXPECT_EQ(mode, 1);
  EXPECT_EQ(pointsInUse(), GetParam().storedPoints);
  for (int n : numbers) EXPECT_EQ(n > 0, GetParam().numbered);
  // The coordinates are expected in all three modes, even where no point is stored and no number
  // comes back.
  EXPECT_DOUBLE_EQ(x[1], 50.0);
  EXPECT_DOUBLE_EQ(y[2], 60.0);
}

// Modes 0 and -2 both store the three free positions; they differ in the test for repeats, which
// these distinct clicks do not touch. With -99 the drawing stays empty and only the coordinates
// are returned.
INSTANTIATE_TEST_SUITE_P(Table, PointSeries,
                         ::testing::Values(Series_Case{"Stored", 0, 3, true},
                                           Series_Case{"NoRepeats", -2, 3, true},
                                           Series_Case{"PositionsOnly", -99, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointPrompts, TheFirstTwoPointsBecomeTheReferencesOfTheCircleEchoes) {
  script({clickStep(10, 10), clickStep(50, 10), clickStep(50, 60)});
  int numbers[3];
  double x[3], y[3], z[3];
  int mode = 0;
  Get_N_Points(3, numbers, x, y, z, mode);
  // One row for each reference point, with x and y in the first two columns. The third click at
  // (50, 60) would show as 60 in r[1][1] if it replaced the second reference.
  const double(&r)[2][3] = Point_Input_State.dragReference;
  EXPECT_DOUBLE_EQ(r[0][0], 10.0);
  EXPECT_DOUBLE_EQ(r[0][1], 10.0);
  EXPECT_DOUBLE_EQ(r[1][0], 50.0);
  EXPECT_DOUBLE_EQ(r[1][1], 10.0) << "the third point is no reference";
}

TEST_F(PointPrompts, APointGivenTwiceAsksTheWholeSeriesAgain) {
  // The second click repeats the first, so both are dropped and the labels start at 1 again: 1, 2,
  // then 1, 2, 3. The remaining three clicks fill the whole result, which is why x[0] is 30 and
  // not 10.
  script({clickStep(10, 10), clickStep(10, 10), clickStep(30, 30), clickStep(40, 40),
          clickStep(50, 50)});
  int numbers[3];
  double x[3], y[3], z[3];
  // Mode -2 turns on the test for repeats; with mode 0 the same pair of clicks is accepted, as the
  // next test shows.
  int mode = -2;
  Get_N_Points(3, numbers, x, y, z, mode);
  EXPECT_EQ(mode, 1);
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(timesShown(kPointTwice), 1);
  EXPECT_EQ(labelsShown(kLabelPrompt), "12123");
  EXPECT_DOUBLE_EQ(x[0], 30.0);
  EXPECT_DOUBLE_EQ(x[2], 50.0);
}

TEST_F(PointPrompts, WithoutTheRepeatTestAPointMayComeTwice) {
  script({clickStep(10, 10), clickStep(10, 10)});
  int numbers[2];
  double x[2], y[2], z[2];
  int mode = 0;
  Get_N_Points(2, numbers, x, y, z, mode);
  EXPECT_EQ(mode, 1);
  EXPECT_GT(numbers[1], 0);
  EXPECT_DOUBLE_EQ(x[1], x[0]);
  EXPECT_EQ(timesShown(kPointTwice), 0);
}

TEST_F(PointPrompts, ExistingPointsArePickedAndACancelEndsAtOnce) {
  const int p = makePoint(40, 40);
  // The click lies one unit off the point on both axes, yet the stored 40 must come back and not
  // the clicked 41. The right button then answers the second prompt, so both labels have been
  // shown by then.
  script({clickStep(41, 39), clickStep(0, 0, kRight)});
  int numbers[2] = {0, 0};
  double x[2], y[2], z[2];
  int mode = 1;
  Get_N_Points(2, numbers, x, y, z, mode);
  EXPECT_EQ(numbers[0], p);
  EXPECT_DOUBLE_EQ(x[0], 40.0);
  // The outcomes checked here are 1 for success and 3 or more for a cancel. The point picked
  // before the cancel stays in the first entry.
  EXPECT_GE(mode, 3);
  EXPECT_EQ(labelsShown(kLabelPrompt), "12");
}

TEST_F(PointPrompts, AskPointTakesAnExistingPointOnly) {
  const int p = makePoint(60, 30);
  // nothing at the first click: asked again
  script({clickStep(150, 90), clickStep(61, 31)});
  // Starts at values that are wrong as results, so the checks below hold only if the call has
  // written both.
  int number = -1, status = 0;
  double x = 0, y = 0, z = 0;
  Ask_Point(number, x, y, z, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(number, p);
  EXPECT_DOUBLE_EQ(x, 60.0);
  EXPECT_DOUBLE_EQ(y, 30.0);
  EXPECT_TRUE(scriptUsedUp());
}

struct Two_Case {
  const char* name;
  // Passed on as the last argument of Ask_Two_Points: 0 stores the two points, 1 returns
  // coordinates only.
  int noStore;
  int storedPoints;
};
class TwoPoints : public PointPrompts, public ::testing::WithParamInterface<Two_Case> {};

// A refused pair leaves no stray point in the drawing.
TEST_P(TwoPoints, TwoEqualPositionsAreRefusedAndAskedAgain) {
  // The first two clicks form the refused pair. The third click may use the same position again,
  // because the comparison is within a pair and not with the earlier round.
  script({clickStep(20, 20), clickStep(20, 20), clickStep(20, 20), clickStep(70, 30)});
  double p[6];
  int status = 0;
  Ask_Two_Points(p[0], p[1], p[2], p[3], p[4], p[5], status, GetParam().noStore);
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(timesShown(kSamePoints), 1);
  EXPECT_DOUBLE_EQ(p[0], 20.0);
  EXPECT_DOUBLE_EQ(p[3], 70.0);
  EXPECT_DOUBLE_EQ(p[4], 30.0);
  // With storing on, exactly 2 points remain after four clicks; a point left over from the refused
  // pair would raise the count.
  EXPECT_EQ(pointsInUse(), GetParam().storedPoints);
}

INSTANTIATE_TEST_SUITE_P(Table, TwoPoints,
                         ::testing::Values(Two_Case{"Stored", 0, 2}, Two_Case{"NotStored", 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointPrompts, TwoPointsCancelledAtTheSecond) {
  script({clickStep(20, 20), clickStep(0, 0, kRight)});
  double p[6];
  int status = 0;
  Ask_Two_Points(p[0], p[1], p[2], p[3], p[4], p[5], status, 1);
  EXPECT_GE(status, 3);
}

class LinePrompts : public PointPrompts {
 protected:
  // The base setup comes first, before anything is put in the drawing. The two lines lie well
  // apart, a_ level at y = 20 up to x = 60 and b_ upright at x = 100, so a click on one cannot be
  // meant for the other.
  void SetUp() override {
    PointPrompts::SetUp();
    a_ = makeLine(makePoint(10, 20), makePoint(60, 20));
    b_ = makeLine(makePoint(100, 10), makePoint(100, 80));
  }
  int a_ = 0, b_ = 0;
};

TEST_F(LinePrompts, NLinesWithTheirEndsAndALinePickedTwiceAsksAgain) {
  // The second click hits a_ at another place than the first. It is refused all the same, since
  // lines are compared by what was picked and not by where.
  script({clickStep(30, 20), clickStep(40, 20), clickStep(30, 20), clickStep(100, 50)});
  int numbers[2] = {0, 0};
  double ex[4], ey[4], ez[4], cx = 0, cy = 0, cz = 0;
  int status = 0;
  Pick_N_Lines(2, numbers, ex, ey, ez, cx, cy, cz, status);
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(timesShown(kLineTwice), 1);
  // The two literals join to 1212: labels 1 and 2 of the refused round, then 1 and 2 of the good
  // one.
  EXPECT_EQ(labelsShown(kLinePrompt),
            "121"
            "2");
  EXPECT_EQ(numbers[0], a_);
  EXPECT_EQ(numbers[1], b_);
  // The ends are stored in pairs, line by line: entries 0 and 1 belong to a_, 2 and 3 to b_, in
  // the order the points were given to makeLine.
  const double expected[4][2] = {{10, 20}, {60, 20}, {100, 10}, {100, 80}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(ex[i], expected[i][0]) << "end " << i;
    EXPECT_DOUBLE_EQ(ey[i], expected[i][1]) << "end " << i;
  }
  // The single position returned beside the ends is that of the last pick, (100, 50), not of the
  // first.
  EXPECT_DOUBLE_EQ(cx, 100.0);
  EXPECT_DOUBLE_EQ(cy, 50.0);
}

TEST_F(LinePrompts, ALineWithItsEndsOrACancel) {
  script({clickStep(100, 30), clickStep(0, 0, kRight)});
  int line = 0, status = 0;
  // Three coordinates of the first end, then three of the second, so e[1] and e[4] are the two y
  // values.
  double e[6] = {};
  Ask_Line(line, e[0], e[1], e[2], e[3], e[4], e[5], status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(line, b_);
  EXPECT_DOUBLE_EQ(e[1], 10.0);
  EXPECT_DOUBLE_EQ(e[4], 80.0);
  EXPECT_EQ(Layer_Table.pickLayerMode, 0) << "switched off again";
  // The variable still holds b_ from the call before, so the 0 below shows that a cancel clears
  // the line number.
  Pick_Line_Ends(line, e[0], e[1], e[2], e[3], e[4], e[5], status);
  EXPECT_GE(status, 3);
  EXPECT_EQ(line, 0);
}

}  // namespace
