// Surface > Add, kind by kind: the chain words each kind stores from the
// user's clicks and answers, which of them register the plane with their
// points, the extents, and the entities abandoned or refused on the way.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "database/curve_record.h"
#include "database/entities.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/numbering.h"
#include "gui/dlg_table.h"
#include "gui/message_boxes.h"
#include "display/tests/compound_scene.h"
#include "solids/compound_entity_input.h"
#include "solids/tests/compound_input_fixture.h"

namespace {

using compoundtest::CompoundInput;
using XY = std::pair<double, double>;

// Message numbers handed to timesShown. The checks ask for at least one showing rather than an
// exact count, so a command that repeats a message still passes.
constexpr int kAbandoned = 164, kExtraPoint = 1261, kWrongPlane = 1117, kWrongCurve = 1260;

// The positions of the words of plane n that are points (x, y, z each).
std::vector<std::vector<double>> positions(const std::vector<int>& words) {
  // Chain words can be negative, as with the negated end point of an arc, so the sign is dropped
  // before the lookup. The words must name points: a negated curve number, such as the path of a
  // pipe, would be looked up as if it were a point.
  std::vector<std::vector<double>> out;
  for (int w : words) {
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(std::abs(w), x, y, z);
    out.push_back({x, y, z});
  }
  return out;
}

// One row of the table test. An empty word list means that no plane may be left in use, and the
// test then also adds the right click that ends the unfinished entity.
struct Points_Case {
  const char* name;
  int kind;
  std::vector<XY> clicks;  // then a right click, and one more to end
  std::vector<XY> words;   // the chain words' positions (empty: nothing stored)
  int message = 0;         // shown on the way
  // The loop index starts at 0, so -1 matches no click and adds nothing. The prism row uses 3: the
  // right click falls between its third and fourth clicks, ending the base so that the fourth
  // click becomes the top.
  int rightAfter = -1;     // a right click after this many clicks
};

// Whole-number positions: with one pixel per unit, a click comes back as exactly these
// coordinates, which is why the checks below can compare without a tolerance.
const XY kA{20, 20}, kB{120, 20}, kC{120, 90}, kD{20, 90}, kE{70, 100}, kF{170, 60};

class CompoundPoints : public CompoundInput {};

TEST_F(CompoundPoints, EachKindStoresItsPointsAsItsWords) {
  // Three clicks on a plain plane give four words, because the first point is repeated to close
  // it. Clicking the first point again as the fourth click gives the same four words, not five.
  const Points_Case cases[] = {
      {"plain plane, closed by its first point", 1, {kA, kB, kC}, {kA, kB, kC, kA}},
      {"plain plane ended on its first point: no second close",
       1,
       {kA, kB, kC, kA},
       {kA, kB, kC, kA}},
      {"plain plane, a point given twice counts once", 1, {kA, kB, kB, kC}, {kA, kB, kC, kA}},
      {"plain plane of two points is abandoned", 1, {kA, kB}, {}, kAbandoned},
      {"cuboid: two points, then the extra one", 71, {kA, kB, kC}, {kA, kB, kC}, kExtraPoint},
      {"cuboid without its extra point is abandoned", 71, {kA, kB}, {}, kAbandoned},
      {"prism: base points ended, then the top",
       72,
       {kA, kB, kC, kE},
       {kA, kB, kC, kE},
       kExtraPoint,
       3},
      {"torus", 31, {kA, kB, kC}, {kA, kB, kC}},
      {"round to quad", 27, {kA, kB, kC, kD, kE, kF}, {kA, kB, kC, kD, kE, kF}},
      {"rotated Bezier surface, five of six is abandoned",
       62,
       {kA, kB, kC, kD, kE},
       {},
       kAbandoned},
  };
  for (const Points_Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row expects its entity to be plane 1, so planes of the previous row must be gone. The
    // message state is cleared as well, or a message from an earlier row could satisfy this row's
    // check.
    yv::test::clearDrawingState();
    yv::clearTextWindowLines();
    Message_Window_State.count = 0;
    for (std::size_t i = 0; i < c.clicks.size(); ++i) {
      if (static_cast<int>(i) == c.rightAfter) rightClick();
      click(c.clicks[i].first, c.clicks[i].second);
    }
    // A plain plane's points and an abandoned entity end with a right click;
    // the next entity's first point ends the command.
    if (c.kind == 1 || c.words.empty()) rightClick();
    rightClick();
    // The whole dialogue has been queued by now. The command takes the clicks one after another as
    // it asks for points, so the order in which they were queued is what the row tests.
    runAdd(c.kind);
    if (c.words.empty()) {
      EXPECT_FALSE(inUse(1));
    } else {
      ASSERT_TRUE(inUse(1));
      EXPECT_FALSE(inUse(2));
      // The kind is worked out by subtracting the stored hatch word from the base for generated
      // surfaces. A plain plane is no generated surface, so kind 1 is left out.
      if (c.kind != 1) { EXPECT_EQ(kindOf(1), c.kind); }
      const auto got = positions(wordsOf(1));
      ASSERT_EQ(got.size(), c.words.size());
      for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_DOUBLE_EQ(got[i][0], c.words[i].first) << "word " << i;
        EXPECT_DOUBLE_EQ(got[i][1], c.words[i].second) << "word " << i;
      }
      // Storing the words is half of the link; each point's own chain must also name the plane. In
      // a closed plane the last word is the first point again, so that point is simply checked
      // twice.
      for (int w : wordsOf(1)) EXPECT_TRUE(registered(w, 1)) << "point " << w;
      // A plain plane spans its points; the generators widen a solid's.
      if (c.kind == 1) {
        // Every plain row that stores a plane has kA at (20, 20) as its lowest corner, so both
        // minimums are 20. Index 1 of the extents holds the x minimum and index 3 the y minimum.
        EXPECT_DOUBLE_EQ(extent(1, 1), 20.0) << "x min";
        EXPECT_DOUBLE_EQ(extent(1, 3), 20.0) << "y min";
      }
    }
    if (c.message != 0) { EXPECT_GE(timesShown(c.message), 1); }
  }
}

// The first right click ends an entity of two points, which is abandoned. The next three clicks
// and a right click make a valid plane, and the last right click ends the command. The valid plane
// must be number 1, with three points plus the closing word.
TEST_F(CompoundPoints, AnAbandonedEntityLeavesItsNumberToTheNext) {
  clickAll({kA, kB});
  rightClick();
  clickAll({kA, kB, kC});
  rightClick();
  rightClick();
  runAdd(1);
  EXPECT_GE(timesShown(kAbandoned), 1);
  EXPECT_EQ(highestPlane(), 1);
  ASSERT_TRUE(inUse(1));
  EXPECT_EQ(wordsOf(1).size(), 4u);
}

// No right click separates the base from the top here, unlike in the table's prism row. After the
// fiftieth point the command must go on to the top by itself, so the click at (90, 50) becomes
// word 51.
TEST_F(CompoundPoints, APrismTakesFiftyBasePointsThenItsTop) {
  std::vector<XY> base;
  // The points lie on a circle of radius 45 about (90, 50), rounded to whole pixels; the first is
  // (135, 50). Neighbours are about 5.7 apart, so rounding cannot bring two of them to the same
  // position.
  for (int i = 0; i < 50; ++i) {
    const double t = 2 * 3.141592653589793 * i / 50;
    base.push_back({std::round(90 + 45 * std::cos(t)), std::round(50 + 45 * std::sin(t))});
  }
  clickAll(base);
  click(90, 50);
  rightClick();
  runAdd(72);
  EXPECT_GE(timesShown(kExtraPoint), 1);
  ASSERT_TRUE(inUse(1));
  const auto words = wordsOf(1);
  ASSERT_EQ(words.size(), 51u);
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(words.back(), x, y, z);
  EXPECT_DOUBLE_EQ(x, 90);
  EXPECT_DOUBLE_EQ(y, 50);
}

// One command stores two planes, and each undo step must take back exactly one, the latest first.
// If the whole command were one step, the first undo would remove plane 1 too.
TEST_F(CompoundPoints, EachEntityIsOneUndoStep) {
  clickAll({kA, kB, kC});
  rightClick();
  clickAll({kD, kE, kF});
  rightClick();
  rightClick();
  runAdd(1);
  ASSERT_TRUE(inUse(2));
  Undo_Steps(1);
  EXPECT_TRUE(inUse(1));
  EXPECT_FALSE(inUse(2));
  Undo_Steps(1);
  EXPECT_FALSE(inUse(1));
}

// Entities built on picked planes and curves.
class CompoundPicks : public CompoundInput {
 protected:
  // Makes a closed outline 40 wide and 30 high and returns its plane number. The first point is
  // passed again as the last word, so the chain has five words but four different points; the word
  // counts below rely on that five.
  int square() {
    const int a = yv::test::makePoint(100, 10);
    return yv::test::makePlane({a, yv::test::makePoint(140, 10), yv::test::makePoint(140, 40),
                                yv::test::makePoint(100, 40), a});
  }
};

TEST_F(CompoundPicks, ALiftTakesTheProfileAndDeletesIt) {
  const int profile = square();
  // The outline has to be read before the command runs, since the profile is deleted by it and the
  // copied words are compared with those of the solid.
  const std::vector<int> outline = wordsOf(profile);
  clicks_.clickOnPlane(profile);
  clickAll({kA, kB});
  rightClick();
  runAdd(41);
  EXPECT_FALSE(inUse(profile)) << "the profile is deleted";
  // The solid is expected under the number after the profile's, so the profile's own number is not
  // reused although it ends up free.
  const int n = profile + 1;
  ASSERT_TRUE(inUse(n));
  EXPECT_EQ(kindOf(n), 41);
  const auto words = wordsOf(n);
  // Two clicked points come first and the five outline words follow, seven in all.
  ASSERT_EQ(words.size(), 2 + outline.size());
  EXPECT_EQ(std::vector<int>(words.begin() + 2, words.end()), outline);
  for (int w : words) EXPECT_TRUE(registered(w, n));
  // Storing the solid and deleting the profile form one undo step, so a single undo must reverse
  // both.
  Undo_Steps(1);
  EXPECT_TRUE(inUse(profile)) << "undo gives the profile back";
  EXPECT_FALSE(inUse(n));
}

TEST_F(CompoundPicks, APipeAsksForItsRadiusAndTakesAPathCurve) {
  const int a = yv::test::makePoint(50, 50), b = yv::test::makePoint(150, 50);
  const int wrong =
      yv::test::makeCurve({yv::test::makePoint(50, 100), yv::test::makePoint(150, 100)});
  // Loading copies the curve into the current record; the changed kind takes effect in the drawing
  // once the record is put back. This makes the curve one that the pipe must refuse as a path.
  Load_Curve(wrong);
  Current.curve.rec.w[yv::curve::kKind] = 1;
  Put_Curve(wrong);
  const int path = yv::test::makeCurve({a, b});
  click(100, 100);  // the wrong kind: message 1260 and picked again
  // Halfway along the path, which runs from (50, 50) to (150, 50), and far from the refused curve
  // at y = 100.
  click(100, 50);
  choose(1);  // by a radius
  type("7.5");
  rightClick();  // the next pipe's path is not given
  runAdd(81);
  EXPECT_GE(timesShown(kWrongCurve), 1);
  const int n = highestPlane();
  ASSERT_TRUE(inUse(n));
  const auto words = wordsOf(n);
  ASSERT_EQ(words.size(), 3u);
  // The words are the radius point, then the path's start point and the path curve, both negated.
  // The lookup below therefore uses word 0, the one positive number.
  EXPECT_EQ(words[1], -a);
  EXPECT_EQ(words[2], -path);
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(words[0], x, y, z);
  // The radius point must be 7.5 from the path's start. As the path runs along x, a point straight
  // across it keeps x = 50, so the whole distance lies in y and z.
  EXPECT_NEAR(std::hypot(x - 50, y - 50, z), 7.5, 1e-9);
  EXPECT_NEAR(x, 50, 1e-9) << "across the path";
  EXPECT_DOUBLE_EQ(Compound_Input_Defaults.pipeRadius, 7.5) << "remembered";
}

TEST_F(CompoundPicks, TheSphereRadiusPointLiesAboveItsOwnCentre) {
  click(80, 60);
  choose(1);  // the first form
  choose(1);  // by a radius
  type("25");
  yv::test::chooseInDialog(0);  // the next sphere's form is cancelled
  runAdd(21);
  ASSERT_TRUE(inUse(1));
  EXPECT_EQ(kindOf(1), 21);
  const auto got = positions(wordsOf(1));
  ASSERT_EQ(got.size(), 2u);
  // The second word is the centre raised by the radius: (80, 60, 0) becomes (80, 60, 25).
  EXPECT_EQ(got[1], (std::vector<double>{80, 60, 25}));
}

// The command is still started with kind 21; choosing the second form is what changes the stored
// kind to 22.
TEST_F(CompoundPicks, TheSecondSphereFormStoresKind22) {
  choose(2);
  clickAll({kA, kB});
  yv::test::chooseInDialog(0);
  runAdd(21);
  ASSERT_TRUE(inUse(1));
  EXPECT_EQ(kindOf(1), 22);
}

TEST_F(CompoundPicks, APyramidWithNoPlaneNumberFreeKeepsItsBase) {
  const int base = square();
  const std::vector<int> outline = wordsOf(base);
  // The numbering limits are shared state. They are put back straight after the command and before
  // any check, so that a failing check cannot leave the tight limits to later tests.
  const Entity_Numbering saved = Numbering;
  // Capacity is set to the number of planes already in use, which leaves no room for another one.
  Numbering.capacity[yv::kPlaneClass] = Drawing_Counts.inUse(yv::kPlaneClass);
  Numbering.threshold[yv::kPlaneClass] = 0;
  clicks_.clickOnPlane(base);
  click(120, 25);  // the apex; the store finds no number and ends the command
  runAdd(51);
  Numbering = saved;
  // A failed store must not cost the user the base: it keeps its number, its words and the entries
  // in its points' chains. Deleting the base before the pyramid is known to be stored would break
  // this.
  EXPECT_TRUE(inUse(base)) << "the base stays";
  EXPECT_EQ(highestPlane(), base);
  EXPECT_EQ(wordsOf(base), outline);
  for (int w : outline) EXPECT_TRUE(registered(w, base));
}

TEST_F(CompoundPicks, APyramidTakesItsApexAndTheBase) {
  const int base = square();
  const std::vector<int> outline = wordsOf(base);
  clicks_.clickOnPlane(base);
  click(120, 25);
  rightClick();
  runAdd(51);
  EXPECT_FALSE(inUse(base));
  ASSERT_TRUE(inUse(base + 1));
  EXPECT_EQ(kindOf(base + 1), 51);
  const auto words = wordsOf(base + 1);
  // The apex is the first word and the five base words follow unchanged, six in all.
  ASSERT_EQ(words.size(), 1 + outline.size());
  EXPECT_EQ(std::vector<int>(words.begin() + 1, words.end()), outline);
}

// The profiles of a surface of revolution: the axis points, then what the
// profile adds.
TEST_F(CompoundPicks, TheRevolutionProfiles) {
  // The word count is written as axis points plus profile words. Kind 43 takes two axis points and
  // kind 44 a third. A picked plane adds its five outline words, a line its two ends and an arc
  // three words; in the last row three clicked points join the two of the axis.
  struct Case {
    const char* name;
    int kind, profile;
    std::size_t words;
  } cases[] = {
      {"a plain plane", 43, 1, 2 + 5},
      {"a line", 43, 2, 2 + 2},
      {"an arc", 44, 3, 3 + 3},
      {"points only", 43, 4, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    yv::test::clearDrawingState();
    const int plane = square();
    const int a = yv::test::makePoint(20, 80), b = yv::test::makePoint(60, 80);
    const int line = yv::test::makeLine(a, b);
    const int centre = yv::test::makePoint(160, 40), start = yv::test::makePoint(180, 40),
              end = yv::test::makePoint(160, 60);
    const int arc = yv::test::makeCircle(centre, start, end);
    choose(c.profile);
    if (c.profile == 1) clicks_.clickOnPlane(plane);
    if (c.profile == 2) click(40, 80);
    // The arc has radius 20 about (160, 40). This click is 14 away in both x and y, a distance of
    // about 19.8, so it falls practically on the arc.
    if (c.profile == 3) click(174, 54);
    clickAll({kA, kD});
    if (c.kind == 44) click(kC.first, kC.second);
    // A profile given as points has no fixed length, so a right click has to end it; the picked
    // profiles need none.
    if (c.profile == 4) {
      clickAll({kB, kE, kF});
      rightClick();
    }
    yv::test::chooseInDialog(0);
    runAdd(c.kind);
    const int n = highestPlane();
    // The square is made in every row, so the highest plane could be that leftover. A greater
    // number shows that the surface itself was stored.
    ASSERT_GT(n, plane);
    EXPECT_EQ(kindOf(n), c.kind);
    const auto words = wordsOf(n);
    ASSERT_EQ(words.size(), c.words);
    if (c.profile == 2) {
      EXPECT_EQ(std::vector<int>(words.end() - 2, words.end()), (std::vector<int>{a, b}));
    }
    if (c.profile == 3) {
      // An arc adds its start point, its end point negated and then its own entity number, in this
      // order.
      EXPECT_EQ(std::vector<int>(words.end() - 3, words.end()),
                (std::vector<int>{start, -end, arc}));
    }
    (void)line;
  }
}

TEST_F(CompoundPicks, ARadiusOutOfRangeIsAskedAgain) {
  const int a = yv::test::makePoint(50, 50);
  yv::test::makeCurve({a, yv::test::makePoint(150, 50)});
  click(100, 50);
  choose(1);
  type("-5");  // refused
  type("4");
  rightClick();
  runAdd(81);
  const int n = highestPlane();
  ASSERT_TRUE(inUse(n));
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(wordsOf(n)[0], x, y, z);
  // A distance of 4 shows that the second answer was used: the refused -5 neither ended the
  // command nor was taken as 5.
  EXPECT_NEAR(std::hypot(x - 50, y - 50, z), 4, 1e-9);
}

TEST_F(CompoundPicks, ACancelledRadiusChangesNothing) {
  const int a = yv::test::makePoint(50, 50);
  yv::test::makeCurve({a, yv::test::makePoint(150, 50)});
  // Counted after the path's points are made, so any increase would be a helper point left behind
  // by the cancelled pipe.
  const int points = Drawing_Counts.highest(yv::kPointClass);
  click(100, 50);
  choose(1);
  cancelPrompt();
  runAdd(81);
  EXPECT_EQ(highestPlane(), 0);
  EXPECT_EQ(Drawing_Counts.highest(yv::kPointClass), points);
  // SetUp restores the defaults, whose pipe radius is 10. A cancelled prompt must not overwrite
  // that remembered value.
  EXPECT_DOUBLE_EQ(Compound_Input_Defaults.pipeRadius, 10.0);
}

TEST_F(CompoundPicks, ASegmentCountOutOfRangeIsRefusedByTheDialog) {
  yv::test::makeCurve({yv::test::makePoint(20, 0), yv::test::makePoint(170, 0)});
  yv::test::makeCurve({yv::test::makePoint(20, 100), yv::test::makePoint(170, 100)});
  yv::test::typeInDialog(1, "500");
  // The answer to the notice has to be queued before the OK click that raises it, because the
  // notice waits for an answer while that click is being handled.
  yv::test::answerDialogBox(kDlgOkId);  // the notice of the refusal
  yv::test::clickInDialog(kDlgOkId);    // refused: the dialog stays
  yv::test::typeInDialog(1, "40");
  yv::test::clickInDialog(kDlgOkId);
  click(100, 0);
  click(100, 100);
  yv::test::clickInDialog(kDlgCancelId);
  // The list of notices is shared, so it is emptied to make the count below cover this command
  // alone.
  yv::noticesShown().clear();
  runAdd(91);
  ASSERT_EQ(yv::noticesShown().size(), 1u);
  EXPECT_EQ(yv::noticesShown()[0].title, "Value out of range");
  EXPECT_TRUE(inUse(1));
  // The accepted 40 is remembered; the refused 500 leaves no trace in the defaults.
  EXPECT_DOUBLE_EQ(Compound_Input_Defaults.ruledSegments, 40);
}

// The five ways of a cylinder or cone from a full circle of radius 40 about
// (100, 100).
struct Cylinder_Case {
  const char* name;
  int kind, option;
  std::vector<XY> clicks;
  // The kind read back, which can differ from the kind asked for: kind 11 with option 4 is stored
  // as 13, and with option 5 as 9.
  int stored;
  std::vector<int> unregistered;  // word indexes (from 0) not registered
  std::size_t words;
};

TEST_F(CompoundPicks, TheCylinderOptions) {
  // With a picked circle, its three words alternate with the clicked points, so the circle holds
  // indexes 0, 2 and 4. With three clicks the unregistered indexes are 1, 3 and 5; with six, the
  // remaining clicks follow as 6, 7 and 8.
  const Cylinder_Case cases[] = {
      {"points only", 11, 1, {kA, kB, kC, kD}, 11, {}, 4},
      {"one circle and a point", 11, 3, {kE}, 11, {}, 6},
      {"one circle and three points", 11, 4, {kE, kF, kA}, 13, {1, 3, 5}, 6},
      {"one circle and six points", 11, 5, {kE, kF, kA, kB, kC, kD}, 9, {1, 3, 5, 6, 7, 8}, 9},
      {"partial, points only", 12, 1, {kA, kB, kC, kD, kE, kF}, 12, {}, 6},
      {"partial, one circle and three points", 12, 4, {kE, kF, kA}, 14, {1, 3, 5}, 6},
  };
  for (const Cylinder_Case& c : cases) {
    SCOPED_TRACE(c.name);
    yv::test::clearDrawingState();
    // The start point is 40 to the right of the centre (100, 50), which gives the radius of 40. No
    // end point is passed, so the circle is full.
    const int centre = yv::test::makePoint(100, 50), start = yv::test::makePoint(140, 50);
    yv::test::makeCircle(centre, start);
    choose(c.option);
    // Kind 11 also asks a yes or no question. Answering no keeps the kind as it is, whereas yes
    // would add 6 to it.
    if (c.kind == 11) no();
    // Options 3 to 5 begin by picking the circle; (100, 90) lies on it, 40 above the centre.
    if (c.option >= 3) click(100, 90);
    clickAll(c.clicks);
    yv::test::chooseInDialog(0);
    runAdd(c.kind);
    const int n = highestPlane();
    ASSERT_TRUE(inUse(n));
    EXPECT_EQ(kindOf(n), c.stored);
    const auto words = wordsOf(n);
    ASSERT_EQ(words.size(), c.words);
    for (std::size_t i = 0; i < words.size(); ++i) {
      const bool skipped = std::find(c.unregistered.begin(), c.unregistered.end(),
                                     static_cast<int>(i)) != c.unregistered.end();
      // A point that is also a registered word elsewhere is in the chain.
      bool elsewhere = false;
      // A point's chain tells whether the plane is named, not by which word. If the same point
      // also stands at a registered index, its entry proves nothing about this one, so the word is
      // not checked.
      for (std::size_t j = 0; j < words.size(); ++j)
        if (j != i && words[j] == words[i] &&
            std::find(c.unregistered.begin(), c.unregistered.end(), static_cast<int>(j)) ==
                c.unregistered.end())
          elsewhere = true;
      if (!elsewhere) { EXPECT_EQ(registered(words[i], n), !skipped) << "word " << i; }
    }
    if (c.option >= 3) {
      EXPECT_EQ(words[0], centre);
      double x = 0, y = 0, z = 0;
      // Index 4 is the circle's end word. From the start at (140, 50), a quarter turn about (100,
      // 50) leads to (100, 90).
      Get_Point_Xyz(words[4], x, y, z);
      EXPECT_NEAR(x, 100, 1e-9) << "a full circle ends a quarter turn on";
      EXPECT_NEAR(y, 90, 1e-9);
    }
  }
}

// The circles have radii 30 and 20, so the clicks at (50, 80) and (150, 70) lie on them. The
// second cylinder is answered with Enter instead of yes, and it can become 17, which is 11 + 6,
// only if the first answer was remembered.
TEST_F(CompoundPicks, TwoCirclesAndTheRememberedEndAnswer) {
  const int c1 = yv::test::makePoint(50, 50), s1 = yv::test::makePoint(80, 50);
  const int c2 = yv::test::makePoint(150, 50), s2 = yv::test::makePoint(170, 50);
  yv::test::makeCircle(c1, s1);
  yv::test::makeCircle(c2, s2);
  choose(2);
  yes();
  click(50, 80);
  click(150, 70);
  choose(2);
  yv::test::pressKeyInDialog(yv::test::DialogKey::Enter);  // the remembered answer, yes
  click(50, 80);
  click(150, 70);
  yv::test::chooseInDialog(0);  // the third is cancelled
  runAdd(11);
  ASSERT_TRUE(inUse(2));
  for (int n : {1, 2}) {
    EXPECT_EQ(kindOf(n), 17) << "yes adds 6";
    const auto words = wordsOf(n);
    ASSERT_EQ(words.size(), 6u);
    // Both centres come first, then both start points; this order differs from the alternating
    // words of a single circle.
    EXPECT_EQ(std::vector<int>(words.begin(), words.begin() + 4),
              (std::vector<int>{c1, c2, s1, s2}));
  }
  EXPECT_EQ(Compound_Input_Defaults.cylinderEnds, 1);
}

TEST_F(CompoundPicks, ACancelledOptionListChangesNothing) {
  yv::test::makeCircle(yv::test::makePoint(100, 50), yv::test::makePoint(140, 50));
  const int points = Drawing_Counts.highest(yv::kPointClass);
  yv::test::chooseInDialog(0);
  runAdd(12);
  EXPECT_EQ(highestPlane(), 0);
  EXPECT_EQ(Drawing_Counts.highest(yv::kPointClass), points);
}

// Ruled surfaces between two curves.
TEST_F(CompoundPicks, ARuledSurfaceWithAndWithoutItsBox) {
  yv::test::makeCurve({yv::test::makePoint(20, 0), yv::test::makePoint(170, 0)});
  yv::test::makeCurve({yv::test::makePoint(20, 100), yv::test::makePoint(170, 100)});
  yv::test::typeInDialog(1, "12");
  yv::test::clickInDialog(kDlgOkId);
  click(100, 0);
  click(100, 100);
  // The second: the box on, the count kept.
  yv::test::clickInDialog(2);
  yv::test::clickInDialog(kDlgOkId);
  click(100, 0);
  click(100, 100);
  clickAll({kA, kB, kC, kD, kE, kF});
  yv::test::clickInDialog(kDlgCancelId);  // the third is cancelled
  runAdd(91);
  ASSERT_TRUE(inUse(2));
  EXPECT_FALSE(inUse(3));
  for (int n : {1, 2}) {
    EXPECT_EQ(kindOf(n), 91);
    // The rails' points: the chain names their curves, not them.
    for (int p = 1; p <= 4; ++p) {
      // The drawing starts empty, so points 1 to 4 are the ends of the two curves made above.
      EXPECT_FALSE(registered(p, n)) << "point " << p << " plane " << n;
    }
  }
  EXPECT_DOUBLE_EQ(Compound_Input_Defaults.ruledBox, 1.0);
  // The second surface was accepted without typing a count, so 12 must still be there from the
  // first.
  EXPECT_DOUBLE_EQ(Compound_Input_Defaults.ruledSegments, 12);
}

// The words the store step builds and which of them register the plane
// (the ruled surface's own generator rewrites its chain once it is drawn).
TEST(CompoundWords, ChainWordsAndTheirRegistration) {
  using namespace yv::compound_input;
  Entity_Input ruled;
  ruled.before = {-12, -1, -2};
  ruled.points = {11, 12, 13, 14, 15, 16};
  // The words set in front keep their signs and their place, and the clicked points follow in
  // order.
  EXPECT_EQ(chainWords(ruled), (std::vector<int>{-12, -1, -2, 11, 12, 13, 14, 15, 16}));
  Entity_Input oneCircle;
  oneCircle.circleWords = {1, 2, 3};
  oneCircle.points = {7};
  // A single point is paired with each of the three circle words, so 7 appears three times.
  EXPECT_EQ(chainWords(oneCircle), (std::vector<int>{1, 7, 2, 7, 3, 7}));
  oneCircle.points = {7, 8, 9, 10, 11, 12};
  // The first three points alternate with the circle words; those beyond the third are added at
  // the end.
  EXPECT_EQ(chainWords(oneCircle), (std::vector<int>{1, 7, 2, 8, 3, 9, 10, 11, 12}));
  // Kinds 9 and 14 register words 1, 3 and 5, the places of the circle's own points, and kind 91
  // registers none. The function takes indexes from 0, so i = 2 is word 3.
  struct Row {
    int kind;
    std::vector<bool> registers;  // words 1 to 8
  } rows[] = {
      {91, {false, false, false, false, false, false, false, false}},
      {9, {true, false, true, false, true, false, false, false}},
      {14, {true, false, true, false, true, false, false, false}},
      {11, {true, true, true, true, true, true, true, true}},
      {72, {true, true, true, true, true, true, true, true}},
  };
  for (const Row& r : rows)
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(registersWord(r.kind, i), r.registers[static_cast<std::size_t>(i)])
          << "kind " << r.kind << " word " << i + 1;
    }
}

// Radius points across segments.
struct Radius_Case {
  const char* name;
  double a[3], b[3], r;
  double expected[3];
};

TEST_F(CompoundInput, RadiusPointFromSegment) {
  // The expected offsets follow (dy, -dx, 0) scaled to the radius. For the slanted row the
  // direction is (1, 1, 1), the offset (1, -1, 0) has length sqrt(2), and adding it to (1, 1, 0)
  // gives (2, 0, 0). A vertical segment would make that offset zero, so it takes the y direction
  // instead.
  const Radius_Case cases[] = {
      {"vertical: across x", {0, 0, 0}, {0, 0, 10}, 2, {0, 2, 0}},
      {"along x", {0, 0, 0}, {10, 0, 0}, 3, {0, -3, 0}},
      {"slanted", {1, 1, 0}, {2, 2, 1}, std::sqrt(2.0), {2, 0, 0}},
  };
  for (const Radius_Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int a = yv::test::makePoint(c.a[0], c.a[1], c.a[2]);
    const int b = yv::test::makePoint(c.b[0], c.b[1], c.b[2]);
    double x = 0, y = 0, z = 0;
    Radius_Point_From_Segment(a, b, c.r, x, y, z);
    EXPECT_NEAR(std::hypot(x - c.a[0], y - c.a[1], z - c.a[2]), c.r, 1e-9);
    const double d[3] = {c.b[0] - c.a[0], c.b[1] - c.a[1], c.b[2] - c.a[2]};
    // The dot product with the segment must be zero, meaning the point lies straight across from
    // the first end. Distance and right angle still leave a full circle of points, so the exact
    // position is checked as well.
    EXPECT_NEAR((x - c.a[0]) * d[0] + (y - c.a[1]) * d[1] + (z - c.a[2]) * d[2], 0, 1e-9);
    EXPECT_NEAR(x, c.expected[0], 1e-9);
    EXPECT_NEAR(y, c.expected[1], 1e-9);
    EXPECT_NEAR(z, c.expected[2], 1e-9);
  }
}

TEST_F(CompoundInput, KirnAddSweepStoresOneSweepOrNothing) {
  const int a = yv::test::makePoint(0, 0);
  const int path = yv::test::makeCurve({a, yv::test::makePoint(100, 0)});
  const int s = yv::test::makePoint(0, -5);
  // A triangle standing in the plane x = 0, across the path, which leaves its start at (0, 0)
  // along x.
  const int shape =
      yv::test::makePlane({s, yv::test::makePoint(0, 5), yv::test::makePoint(0, 0, 5), s});
  const int wrong = yv::test::makeCurve({yv::test::makePoint(0, 50), yv::test::makePoint(9, 50)});
  Load_Curve(wrong);
  Current.curve.rec.w[yv::curve::kKind] = 1;
  Put_Curve(wrong);
  // The result starts at -1, a value no stored plane has, so finding it unchanged shows that a
  // refused call wrote nothing.
  int kind = 82, result = -1;
  int curve = wrong, plane = shape;
  Kirn_Add_Sweep(kind, curve, plane, result);
  EXPECT_EQ(result, -1) << "a wrong curve kind stores nothing";
  EXPECT_EQ(highestPlane(), shape);
  EXPECT_GE(timesShown(kWrongCurve), 1);
  curve = path;
  // A shape that is no plain plane: message 1117 and nothing stored.
  int cuboid = yv::test::makeCompound(71, {yv::test::makePoint(20, 60), yv::test::makePoint(60, 90),
                                           yv::test::makePoint(20, 60, 30)});
  Kirn_Add_Sweep(kind, curve, cuboid, result);
  EXPECT_EQ(result, -1);
  EXPECT_GE(timesShown(kWrongPlane), 1);
  Kirn_Add_Sweep(kind, curve, plane, result);
  // The number right after the cuboid's shows that the two refused calls used up no plane number.
  ASSERT_EQ(result, cuboid + 1);
  EXPECT_EQ(kindOf(result), 82);
  const auto words = wordsOf(result);
  ASSERT_GE(words.size(), 3u);
  EXPECT_EQ(words[0], -a);
  EXPECT_EQ(words[1], -path);
  // This call does not go through runAdd, which resets the pending kind itself, so the sweep must
  // leave it at 1 on its own.
  EXPECT_EQ(Compound_Kind_Pending.kind, 1);
  EXPECT_TRUE(inUse(shape)) << "the shape stays";
}

}  // namespace
