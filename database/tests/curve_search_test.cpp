// The curve search of a pick: stored extents widened by three pick sizes
// reject curves early, a curve without extents is always tried, the drawer
// decides the hit, and several candidates are offered one by one.
#include <gtest/gtest.h>

#include "database/candidate_flash.h"
#include "database/curve_search.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/nearest_entities.h"
#include "database/tests/curve_pick_fixture.h"

namespace {

using namespace yv;
using namespace yv::test;

class CurveSearch : public CurvePickTest {
 protected:
  // The curve number goes in as the one to leave out and comes back as the curve found, or as a
  // count under kCountOnly. Mode is overwritten with the status in the same way, so callers set it
  // afresh before each search.
  static int search(int leaveOut, double x, double y, int& mode) {
    int found = leaveOut;
    double z = 0.0;
    Find_Nearest_Curve(found, x, y, z, mode);
    return found;
  }
};

TEST_F(CurveSearch, TheCurvesUnderThePick) {
  const int bare = curveThrough({{20, 20}, {80, 20}});  // no extents: always tried
  const int boxed = curveThrough({{20, 40}, {80, 40}});
  setExtents(boxed, 20, 40, 80, 40);
  // Stored extents that miss the curve's own pieces reject it unseen.
  const int misplaced = curveThrough({{20, 60}, {80, 60}});
  setExtents(misplaced, 200, 200, 210, 210);
  // Extents whose edge lies 2 above the pick hold it once widened by three
  // pick sizes; 4 above they do not.
  const int nearBox = curveThrough({{20, 80}, {80, 80}});
  // The pick at y 80 lies 2 below this box and the one at y 100 lies 4 below the next, so the two
  // cases fit a pick size between about 2/3 and 4/3. Both curves run right through their picks,
  // which leaves the extents alone to decide.
  setExtents(nearBox, 20, 82, 80, 90);
  const int farBox = curveThrough({{20, 100}, {80, 100}});
  setExtents(farBox, 20, 104, 80, 110);
  const int drawsNothing = curveThrough({{20, 120}, {80, 120}});
  // The kind is changed in the current-record area, so the curve has to be loaded first and put
  // back before the search can read it.
  Load_Curve(drawsNothing);
  Current.curve.rec.w[curve::kKind] = 4;  // a kind that generates nothing
  Put_Curve(drawsNothing);
  const int marked = curveThrough({{20, 140}, {80, 140}});
  Curve_Operation(marked, entity_mode::kMarkOnly);
  struct Case {
    const char* what;
    double x, y;
    int leaveOut, found;
  };
  const Case cases[] = {
      {"no extents", 50, 21, 0, bare},
      {"inside its extents", 50, 41, 0, boxed},
      {"left out", 50, 41, boxed, 0},
      {"extents elsewhere", 50, 60, 0, 0},
      {"extents within three pick sizes", 50, 80, 0, nearBox},
      {"extents beyond three pick sizes", 50, 100, 0, 0},
      {"a kind that draws nothing", 50, 120, 0, 0},
      {"marked", 50, 140, 0, 0},
      {"beside every curve", 50, 30, 0, 0},
  };
  // Each case runs twice, once to find the curve and once to count. A curve left out or rejected
  // is missing from the count as well, so the count is 1 exactly where a number is expected.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int mode = 0;
    EXPECT_EQ(search(c.leaveOut, c.x, c.y, mode), c.found);
    EXPECT_EQ(mode, nearest::kStatusFound);
    mode = curve_search::kCountOnly;
    EXPECT_EQ(search(c.leaveOut, c.x, c.y, mode), c.found != 0 ? 1 : 0) << "counted";
  }
  EXPECT_EQ(flashesAnswered(), 0) << "a single curve is taken without asking";
}

TEST_F(CurveSearch, SeveralCurvesAreOfferedInNumberOrder) {
  // The two lines cross at (50, 50), so a pick there has both as candidates.
  const int first = curveThrough({{0, 50}, {100, 50}});
  const int second = curveThrough({{50, 0}, {50, 100}});
  struct Case {
    const char* what;
    std::vector<int> buttons;
    int mode, found, status;
  };
  // Left accepts the curve on offer, middle passes to the next and right cancels. Passing over
  // both still ends with kStatusFound and number 0, while cancelling gives 0 with status 4, so the
  // status alone does not tell whether a curve was taken.
  const Case cases[] = {
      {"the first accepted", {kLeft}, 0, first, nearest::kStatusFound},
      {"passed to the second", {kMiddle, kLeft}, 0, second, nearest::kStatusFound},
      {"every one passed over", {kMiddle, kMiddle}, 0, 0, nearest::kStatusFound},
      {"cancelled: the answer", {kRight}, 0, 0, 4},
      {"counted only", {}, curve_search::kCountOnly, 2, nearest::kStatusFound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    answerFlashes(c.buttons);
    int mode = c.mode;
    EXPECT_EQ(search(0, 50, 50, mode), c.found);
    EXPECT_EQ(mode, c.status);
    // No scripted answer may be left over, which shows that the search asked as often as the case
    // foresees.
    EXPECT_EQ(flashesLeft(), 0);
  }
  // The list is read after the count-only case. Its entries start at index 1, and each word
  // combines the class with the curve number.
  EXPECT_EQ(Pick_Candidate_List.w[1], entityWord(kCurveClass, first));
  EXPECT_EQ(Pick_Candidate_List.w[2], entityWord(kCurveClass, second));
  EXPECT_EQ(timesShown(pick::kNonePickedMessage), 0) << "passing over every curve says nothing";
}

TEST_F(CurveSearch, OneCurveIsAskedForInTheAlwaysAskMode) {
  const int only = curveThrough({{0, 50}, {100, 50}});
  answerFlashes({kLeft});
  // A lone candidate is otherwise taken without a question; this mode makes the search ask, so one
  // answer must be ready beforehand.
  int mode = curve_search::kAlwaysAsk;
  EXPECT_EQ(search(0, 50, 50, mode), only);
  EXPECT_EQ(flashesAnswered(), 1);
}

TEST_F(CurveSearch, TheSearchKeepsFiveHundredCandidates) {
  // One curve more than the list holds, all along the same line, so every one lies under the pick.
  // The count stops at the limit and the message appears once.
  for (int i = 0; i < pick::kMaxCandidates + 1; ++i) curveThrough({{0, 50}, {100, 50}});
  int mode = curve_search::kCountOnly;
  EXPECT_EQ(search(0, 50, 50, mode), pick::kMaxCandidates);
  EXPECT_EQ(timesShown(pick::kTooManyMessage), 1);
}

}  // namespace
