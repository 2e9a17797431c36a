// Planes and dimensions found under the pick, the loops that let the user
// point at them, and Surface > Delete and Dimension > Delete by picking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/drawing_counts.h"
#include "console/macro_state.h"
#include "database/candidate_flash.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/nearest_entities.h"
#include "database/nearest_point.h"
#include "database/pick_deletion.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/tests/pick_fixture.h"

namespace {

using namespace yv;
using namespace yv::test;

// Builds planes and dimensions at known places, queues clicks or the answers to blinking choices,
// and checks what the searches, the pick loops and the deletions by picking make of them. The
// searches and loops use their arguments both ways: the entity number goes in as the one to leave
// out and comes back as the find or a count, and the mode comes back as a status or key, so both
// are set again before another call. Tests that hold for planes and dimensions alike are written
// once and run for either kind through a parameter.
constexpr int kNoPlaneMessage = 152, kNoDimensionMessage = 86;

class PlanePicks : public PickTest {
 protected:
  // A plain plane over new points at the corners, in order.
  static int planeOver(const std::vector<std::pair<double, double>>& corners) {
    std::vector<int> words;
    for (const auto& c : corners) words.push_back(makePoint(c.first, c.second));
    // The outline is closed by repeating its first point, so four corners give five words.
    words.push_back(words.front());
    return makePlane(words);
  }
  static int rectangle(double x0, double y0, double x1, double y1) {
    return planeOver({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
  }
  // A dimension whose stored extents span (x0, y0) - (x1, y1).
  static int dimensionOver(double x0, double y0, double x1, double y1) {
    // The two points only give the dimension something to stand on; the extents written below are
    // what place it for the search.
    const int n = makeDimension(makePoint(x0, y0), makePoint(x1, y1));
    Load_Dimension(n);
    // The high value comes before the low one on each axis: (20, 20) - (60, 50) is stored as 60,
    // 20, 50, 20, 0, 0. The corners must therefore be given low first.
    Current.dimension.rec.setExtents(dimension::kExtents, Extents_Block{{x1, x0, y1, y0, 0, 0}});
    Put_Dimension(n);
    return n;
  }
  static void setPlaneCode(int n, int code) {
    Load_Plane(n);
    // Changes go through the one current record: load, alter, put back. Without the final put the
    // stored plane would keep its old code.
    Current.plane.rec.w[plane::kKindHatch] = code;
    Put_Plane(n);
  }
  // Reading a plane this way leaves it loaded as the current one, replacing whatever plane was
  // there.
  static int planeStyle(int n) {
    Load_Plane(n);
    return Current.plane.rec.w[plane::kStyle];
  }
  static int dimensionFirst(int n) {
    Load_Dimension(n);
    return Current.dimension.rec.w[dimension::kFirstPoint];
  }
  // A playing macro gives the answers of the blinking choices, in order.
  static void answerChoices(const std::vector<int>& answers) {
    // Playback starts with nothing recorded, and each answer is then queued as the third value of
    // a macro key. The answers must match the order in which the candidates are offered.
    startPlayback({});
    for (int a : answers) queueMacroKey({0, 0, a, 0});
  }
};

// A large sheet, a small square on it, a square over the sheet's corner
// (100, 60), and an L whose notch holds (160, 40).
class PlaneSearch : public PlanePicks {
 protected:
  void SetUp() override {
    PlanePicks::SetUp();
    // The areas decide the order of the choice: the sheet covers 6000, the two squares 400 each
    // and the L 2000.
    sheet_ = rectangle(0, 0, 100, 60);
    small_ = rectangle(20, 20, 40, 40);
    corner_ = rectangle(90, 50, 110, 70);
    ell_ = planeOver({{120, 0}, {180, 0}, {180, 20}, {140, 20}, {140, 60}, {120, 60}});
  }
  int sheet_ = 0, small_ = 0, corner_ = 0, ell_ = 0;
};

TEST_F(PlaneSearch, PlanesUnderThePick) {
  struct Case {
    const char* what;
    double x, y;
    int leaveOut, mode;
    // A pointer to the fixture's member, as the plane's number is not known until SetUp has made
    // it.
    int* found;  // nullptr: none
    int count;   // mode 99
  };
  // At (100, 60) the corner square is the smaller plane, yet the sheet comes first because one of
  // its own points lies exactly there. At (160, 40) the pick is inside the L's extents but in its
  // notch, and at (100.8, 10) it is 0.8 outside the sheet; neither finds a plane.
  const Case cases[] = {
      {"the smaller of two first", 30, 30, 0, 0, &small_, 2},
      {"the one left out is passed by", 30, 30, small_, 0, &sheet_, 1},
      {"the planes of the nearest point first", 100, 60, 0, 0, &sheet_, 2},
      {"the extents alone do not hold a plain plane", 160, 40, 0, 0, nullptr, 0},
      {"a plain plane holds the pick by its outline only", 100.8, 10, 0, 0, nullptr, 0},
      {"nothing there", 190, 100, 0, 0, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    answerChoices({pick::kAccept});
    int found = c.leaveOut, mode = c.mode;
    double x = c.x, y = c.y, z = 0;
    Find_Nearest_Plane(found, x, y, z, mode);
    EXPECT_EQ(found, c.found ? *c.found : 0);
    // The status is the found one even where no plane was found; the entity number of 0 is what
    // tells the two apart.
    EXPECT_EQ(mode, nearest::kStatusFound);
    // The search has overwritten both arguments, so the plane to leave out and the mode are given
    // again for the count.
    found = c.leaveOut;
    mode = nearest::kCountOnly;
    Find_Nearest_Plane(found, x, y, z, mode);
    EXPECT_EQ(found, c.count);
    resetMacroState();
  }
}

TEST_F(PlaneSearch, ACompoundSolidCountsOnItsExtentsAndModeNineLeavesItOut) {
  // With this code the plane is held by its extents (120, 0) - (180, 60), so the notch at (160,
  // 40), which finds nothing while the L is plain, now finds it.
  setPlaneCode(ell_, -971);
  int found = 0, mode = 0;
  double x = 160, y = 40, z = 0;
  Find_Nearest_Plane(found, x, y, z, mode);
  EXPECT_EQ(found, ell_);
  found = 0;
  mode = 0;
  x = 180.8;  // outside its extents, within the pick size
  Find_Nearest_Plane(found, x, y, z, mode);
  EXPECT_EQ(found, ell_);
  found = 0;
  // The same place as the first search, so the mode alone accounts for nothing being found.
  mode = 9;
  x = 160;
  Find_Nearest_Plane(found, x, y, z, mode);
  EXPECT_EQ(found, 0);
  // A plain plane stays in mode 9.
  found = 0;
  mode = 9;
  // (10, 10) lies on the sheet but off the small square, which starts at 20, so one plane is there
  // to be found.
  x = 10, y = 10;
  Find_Nearest_Plane(found, x, y, z, mode);
  EXPECT_EQ(found, sheet_);
}

TEST_F(PlaneSearch, ACountAsksNobodyAmongPointsAtOnePlace) {
  // Two planes meet at (150, 80) with a point each there.
  const int left = rectangle(140, 70, 150, 80);
  // The left square ends and the right one begins at (150, 80), and each brings its own point, so
  // two separate points share the place.
  const int right = rectangle(150, 80, 160, 90);
  int found = 0, mode = nearest::kCountOnly;
  double x = 150, y = 80, z = 0;
  Find_Nearest_Plane(found, x, y, z, mode);
  EXPECT_EQ(found, 2);
  EXPECT_EQ(timesShown(pick::kCoincidentCountMessage), 0) << "no choice among the points";
  // A search offers the points in turn: the first offered is accepted.
  answerChoices({pick::kAccept});
  found = 0;
  mode = 0;
  Find_Nearest_Plane(found, x, y, z, mode);
  // Either plane will do, since it depends on which of the two points is offered first.
  EXPECT_TRUE(found == left || found == right);
  // The text window has not been cleared since the count, so this one message comes from the
  // search alone.
  EXPECT_EQ(timesShown(pick::kCoincidentCountMessage), 1);
}

TEST_F(PlaneSearch, AHiddenPlaneIsNotOffered) {
  Load_Plane(small_);
  // Taking one off the negated size gives a negative style even from 0: 0 becomes -1 and 3 becomes
  // -4.
  Current.plane.rec.w[plane::kStyle] = -std::abs(Current.plane.rec.w[plane::kStyle]) - 1;
  Put_Plane(small_);
  int found = 0, mode = 0;
  double x = 30, y = 30, z = 0;
  Find_Nearest_Plane(found, x, y, z, mode);
  EXPECT_EQ(found, sheet_);
}

TEST_F(PlaneSearch, TheChoiceAmongPlanes) {
  struct Case {
    const char* what;
    std::vector<int> answers;
    int expected;  // 0 none, 1 the small plane, 2 the sheet
    int status;
    int passedMessages;
  };
  // The small square is offered before the sheet, so one pass and one accept give the sheet, and
  // two passes use up both candidates.
  const Case cases[] = {
      {"the second accepted", {pick::kNext, pick::kAccept}, 2, nearest::kStatusFound, 0},
      {"cancelled", {pick::kCancelFrom}, 0, nearest::kStatusCancelled, 0},
      {"every one passed over", {pick::kNext, pick::kNext}, 0, nearest::kStatusFound, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clearTextWindowLines();
    answerChoices(c.answers);
    int found = 0, mode = 0;
    double x = 30, y = 30, z = 0;
    Find_Nearest_Plane(found, x, y, z, mode);
    // The table is filled here because the cases name the planes by position, not by their
    // numbers.
    const int expected[] = {0, small_, sheet_};
    EXPECT_EQ(found, expected[c.expected]);
    // Passing over every candidate still ends with the found status; cancelling is what changes
    // it.
    EXPECT_EQ(mode, c.status);
    // The candidate list keeps the small plane in its first place whatever the answer was, even
    // after a cancel.
    EXPECT_EQ(Pick_Candidate_List.w[1], entityWord(kPlaneClass, small_));
    EXPECT_EQ(timesShown(pick::kNonePickedMessage), c.passedMessages);
    resetMacroState();
  }
}

TEST_F(PlanePicks, TheDimensionChoiceCancelledIsStatusEight) {
  // Both dimensions hold (15, 15), so there is a choice to cancel.
  dimensionOver(0, 0, 50, 50);
  dimensionOver(10, 10, 20, 20);
  answerChoices({pick::kCancelFrom});
  int found = 0, mode = 0;
  Find_Nearest_Dimension(found, 15, 15, 0, mode);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(mode, nearest::kStatusCancelled);
}

// The pick loops of both kinds, on one entity of the kind over (20, 20) -
// (60, 50).
struct Kind {
  const char* name;
  bool plane;
  // The number of the message the loop shows for a miss, which differs between the kinds.
  int missMessage;
};

class PickLoop : public PlanePicks, public ::testing::WithParamInterface<Kind> {
 protected:
  void SetUp() override {
    PlanePicks::SetUp();
    entity_ = GetParam().plane ? rectangle(20, 20, 60, 50) : dimensionOver(20, 20, 60, 50);
  }
  // Hides which loop is called, so that one test body serves both kinds. The mode goes in as the
  // way to search and comes out as the key or status.
  void pick(int& found, int& mode, double& x, double& y) {
    double z = 0;
    if (GetParam().plane)
      Pick_Plane(found, x, y, z, mode);
    else
      Pick_Dimension(found, x, y, z, mode);
  }
  int entity_ = 0;
};

struct Click {
  double x, y;
  int button;
};

TEST_P(PickLoop, ReadsUntilAFindOrAnEnd) {
  const struct {
    const char* what;
    std::vector<Click> clicks;
    bool found;
    int status;  // 3: any ending status
    int misses;
  } cases[] = {
      {"left on it", {{30, 30, kLeft}}, true, 1, 0},
      {"a miss, then on it", {{150, 90, kLeft}, {40, 40, kLeft}}, true, 1, 1},
      {"middle on it", {{30, 30, kMiddle}}, true, 2, 0},
      {"middle over nothing hands the key back", {{150, 90, kMiddle}}, false, 2, 0},
      {"right ends", {{150, 90, kLeft}, {30, 30, kRight}}, false, 3, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clearTextWindowLines();
    Clear_Input_Rings();
    for (const Click& k : c.clicks) clickAt(k.x, k.y, k.button);
    // Mode 0 makes the loop read clicks; the -1 shows that a 0 was written by it.
    int found = -1, mode = 0;
    double x = 0, y = 0;
    pick(found, mode, x, y);
    EXPECT_EQ(found, c.found ? entity_ : 0);
    if (c.status < 3)
      EXPECT_EQ(mode, c.status);
    else
      EXPECT_GE(mode, 3);
    EXPECT_EQ(timesShown(GetParam().missMessage), c.misses);
  }
}

TEST_P(PickLoop, AGivenPositionIsSearchedOnceWithoutReading) {
  // This click lies on the entity, so reading it by mistake would turn the cases at (150, 90) into
  // finds.
  clickAt(30, 30);  // never read
  const struct {
    double x, y;
    int mode;
    int found;  // 1 the entity, 0 none, 9 the count (1)
  } cases[] = {{30, 30, 998, 1}, {150, 90, 998, 0}, {30, 30, 99, 9}, {150, 90, 999, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    answerChoices({pick::kAccept});
    int found = 0, mode = c.mode;
    double x = c.x, y = c.y;
    pick(found, mode, x, y);
    EXPECT_EQ(found, c.found == 9 ? 1 : c.found == 1 ? entity_ : 0);
    resetMacroState();
  }
  // The click is still waiting in the rings and is dropped here.
  Clear_Input_Rings();
}

// Runs each PickLoop test twice, and the last argument names the runs Plane and Dimension in the
// test report instead of by index.
INSTANTIATE_TEST_SUITE_P(Kinds, PickLoop,
                         ::testing::Values(Kind{"Plane", true, kNoPlaneMessage},
                                           Kind{"Dimension", false, kNoDimensionMessage}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlanePicks, WithModeNineEightSevenSixOnlyTheLeftButtonSearches) {
  const int n = rectangle(20, 20, 60, 50);
  // The click is on the plane, and in mode 0 the middle button would find it; here it ends the
  // loop with key 2 and nothing found.
  clickAt(30, 30, kMiddle);
  int found = -1, mode = 9876;
  double x = 0, y = 0, z = 0;
  Pick_Plane(found, x, y, z, mode);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(mode, 2);
  clickAt(30, 30, kLeft);
  // The first call left 2 in the mode, so the value has to be given again.
  mode = 9876;
  Pick_Plane(found, x, y, z, mode);
  EXPECT_EQ(found, n);
}

// Surface > Delete and Dimension > Delete, on two entities of the kind:
// A over (10, 10) - (50, 40), B over (80, 10) - (120, 40).
class PickDeletion : public PlanePicks, public ::testing::WithParamInterface<Kind> {
 protected:
  void SetUp() override {
    PlanePicks::SetUp();
    a_ = make(10, 10, 50, 40);
    b_ = make(80, 10, 120, 40);
    // Kept before any pick, to show later that an entity given back holds exactly the word it
    // started with.
    aWord_ = markWord(a_);
  }
  int make(double x0, double y0, double x1, double y1) const {
    return GetParam().plane ? rectangle(x0, y0, x1, y1) : dimensionOver(x0, y0, x1, y1);
  }
  void run(int argument) const {
    if (GetParam().plane)
      Delete_Planes_By_Picking(argument);
    else
      Delete_Dimensions_By_Picking(argument);
  }
  // The word that carries the mark of an entity: the style of a plane, the first point of a
  // dimension. A marked entity holds a negative value there.
  int markWord(int n) const { return GetParam().plane ? planeStyle(n) : dimensionFirst(n); }
  // A deleted plane has the free style and a deleted dimension has no first point. A mark does not
  // count as deletion: a negated first point is still not 0.
  bool live(int n) const {
    return GetParam().plane ? planeStyle(n) != plane::kFree : dimensionFirst(n) != 0;
  }
  int inUse() const {
    return Drawing_Counts.inUse(GetParam().plane ? kPlaneClass : kDimensionClass);
  }
  // (30, 25) is the middle of A and (100, 25) the middle of B, so a pick meets one entity and no
  // choice has to be answered.
  void pickA(int button = kLeft) { clickAt(30, 25, button); }
  void pickB(int button = kLeft) { clickAt(100, 25, button); }
  // Lies off both entities; it is the right button that ends the loop.
  void end() { clickAt(150, 100, kRight); }
  int a_ = 0, b_ = 0, aWord_ = 0;
};

TEST_P(PickDeletion, TwoPicksAndTheEndDeleteBothEachItsOwnUndoStep) {
  pickA();
  pickB();
  end();
  // The clicks must be queued before this call, which reads them until the right button.
  run(1);
  EXPECT_FALSE(live(a_));
  EXPECT_FALSE(live(b_));
  EXPECT_EQ(inUse(), 0);
  // The steps come back last first: B was picked second, so it returns while A stays deleted until
  // the next undo.
  Undo_Steps(1);
  EXPECT_TRUE(live(b_));
  EXPECT_FALSE(live(a_));
  Undo_Steps(1);
  EXPECT_TRUE(live(a_));
  EXPECT_EQ(markWord(a_), aWord_) << "it comes back unmarked";
}

TEST_P(PickDeletion, TheMiddleButtonBringsThePendingOneBackThenSaysNothingIsPending) {
  pickA();
  clickAt(150, 100, kMiddle);
  // By now A has been given back and nothing is pending, so this second middle click is the one
  // that brings the message.
  clickAt(150, 100, kMiddle);
  end();
  run(1);
  EXPECT_TRUE(live(a_));
  EXPECT_EQ(markWord(a_), aWord_);
  EXPECT_TRUE(live(b_));
  EXPECT_EQ(timesShown(pick_delete::kNothingToRestore), 1);
}

TEST_P(PickDeletion, AMissSaysSoAndTheNextPickIsTaken) {
  clickAt(150, 100);
  pickB();
  end();
  run(1);
  EXPECT_TRUE(live(a_));
  EXPECT_FALSE(live(b_));
  EXPECT_EQ(timesShown(GetParam().missMessage), 1);
}

TEST_P(PickDeletion, AnArgumentOfZeroOrBelowGivesEveryPickBackAtTheEnd) {
  // Both values run on the same two entities, which works because the first run gives them back.
  for (int argument : {0, -1}) {
    SCOPED_TRACE(argument);
    Clear_Input_Rings();
    pickA();
    pickB();
    end();
    run(argument);
    EXPECT_EQ(markWord(a_), aWord_);
    EXPECT_TRUE(live(b_));
    // Neither deletion went through, so the drawing's own count still stands at two.
    EXPECT_EQ(inUse(), 2);
  }
}

TEST_P(PickDeletion, TheSteppingFormOffersEveryShownOneFromTheHighestDown) {
  // Made between B and the last one, so its number falls between theirs. If it were offered, it
  // would take the second answer and shift those meant for B and A.
  const int hidden = make(10, 60, 30, 80);
  const int last = make(140, 60, 160, 80);
  // The third is marked by a selection: it is not offered.
  if (GetParam().plane) {
    Load_Plane(hidden);
    Current.plane.rec.w[plane::kStyle] = -std::abs(Current.plane.rec.w[plane::kStyle]) - 1;
    Put_Plane(hidden);
  } else {
    Load_Dimension(hidden);
    // Negating marks the dimension and keeps its point number, so it stays live.
    Current.dimension.rec.w[dimension::kFirstPoint] *= -1;
    Put_Dimension(hidden);
  }
  struct Case {
    const char* what;
    std::vector<int> answers;  // for last, b, a in turn
    // This order runs opposite to the answers: the answers start with the last one, these start
    // with A.
    std::vector<bool> left;    // a, b, last live afterwards
  };
  // The order of the cases matters: the first deletes nothing, so the second still finds all of
  // them, and its two deletions are what the undo below works on.
  const Case cases[] = {
      {"every one passed over", {pick::kNext, pick::kNext, pick::kNext}, {true, true, true}},
      {"the last and A accepted",
       {pick::kAccept, pick::kNext, pick::kAccept},
       {false, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    answerChoices(c.answers);
    // Argument 2 offers the entities one after another and needs answers, not clicks.
    run(2);
    EXPECT_EQ(live(a_), c.left[0]);
    EXPECT_EQ(live(b_), c.left[1]);
    EXPECT_EQ(live(last), c.left[2]);
    EXPECT_TRUE(live(hidden));
    resetMacroState();
  }
  // A has the lowest number and was deleted last, so a single undo brings back A and leaves the
  // other one deleted.
  Undo_Steps(1);
  EXPECT_TRUE(live(a_)) << "each deletion its own undo step";
  EXPECT_FALSE(live(last));
}

// Runs each deletion test once for planes and once for dimensions, with the message number that
// belongs to the kind.
INSTANTIATE_TEST_SUITE_P(Kinds, PickDeletion,
                         ::testing::Values(Kind{"Plane", true, kNoPlaneMessage},
                                           Kind{"Dimension", false, kNoDimensionMessage}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
