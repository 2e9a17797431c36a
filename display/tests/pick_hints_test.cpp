// The hint markers of the curve, plane and dimension picks: the first call
// shows the candidates' markers, the second removes them and leaves the
// screen as it was; each pick shows them while it reads the cursor.
#include "display/pick_hints.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "database/dimension_record.h"
#include "database/entities.h"
#include "database/entity_picking.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/tests/scripted_picks.h"
#include "display/current_overlay.h"
#include "display/regeneration.h"

namespace {

using namespace yv::overlay;
using namespace yv::test;

// One call of the overlay as the observer saw it: its mode and the overlay kind set at that
// moment.
struct Shown {
  int mode, kind;
};
// The observer is a lambda without captures, so it reaches the record through this function. The
// list outlives a test and is cleared in SetUp and before each pick.
std::vector<Shown>& shows() {
  static std::vector<Shown> s;
  return s;
}

class PickHints : public ScriptedPickTest {
 protected:
  void SetUp() override {
    ScriptedPickTest::SetUp();
    Current_Overlay_State = Current_Overlay_State_Record{};
    Regeneration_State.overlayKind = kNone;
    shows().clear();
    // One entity of each kind, the curve and the plane apart.
    curve = makeCurve({makePoint(10, 80), makePoint(30, 80), makePoint(50, 80)});
    // The second curve lies 20 units above the first, so a click at (30, 80) finds the first, and
    // leaving this one out of the hint changes the picture.
    worked = makeCurve({makePoint(10, 100), makePoint(30, 100), makePoint(50, 100)});
    const int corner = makePoint(20, 20);
    // The corner is given again at the end to close the outline. The square has its centroid at
    // (40, 40), where the plane pick clicks.
    makePlane({corner, makePoint(60, 20), makePoint(60, 60), makePoint(20, 60), corner});
    const int d = makeDimension(makePoint(100, 20), makePoint(140, 40));
    Load_Dimension(d);
    // The greater value comes before the smaller for x, y and z. The pick's click at (120, 30) is
    // the middle of this box. Put_Dimension then stores the changed record.
    Current.dimension.rec.setExtents(yv::dimension::kExtents,
                                     yv::Extents_Block{{140, 100, 40, 20, 0, 0}});
    Put_Dimension(d);
  }
  void TearDown() override {
    // The observer is set globally, so it is taken off here or it would go on recording in later
    // tests.
    yv::observeOverlayShows(nullptr);
    Regeneration_State.overlayKind = kNone;
    ScriptedPickTest::TearDown();
  }
  pl::Surface pixels() const { return pl::test::windowPixels(window); }
  int curve = 0, worked = 0;
};

// Gives the three hints one form for the loop. Curves and dimensions switch with the same call, so
// show and remove are equal there; planes are told 1 or 0. The argument matters to the curve hint
// alone.
struct Hint {
  const char* name;
  int kind;
  void (*show)(int worked);
  void (*remove)(int worked);
};
const Hint kHints[] = {
    {"curves", kCurvePoints, Show_Curve_Hint, Show_Curve_Hint},
    {"planes", kPlaneCentroids, [](int) { Show_Plane_Hints(1); }, [](int) { Show_Plane_Hints(0); }},
    {"dimensions", kDimensionPoints, [](int) { Show_Dimension_Hints(); },
     [](int) { Show_Dimension_Hints(); }},
};

TEST_F(PickHints, TheFirstCallShowsTheMarkersAndTheSecondRemovesThem) {
  move(80, 80);  // the pointer in the view
  // Taken before any marker shows. Each hint has to restore exactly this picture, which is also
  // where the next one starts.
  const pl::Surface plain = pixels();
  for (const Hint& h : kHints) {
    h.show(worked);
    EXPECT_EQ(Regeneration_State.overlayKind, h.kind) << h.name;
    EXPECT_EQ(Current_Overlay_State.clean, 0) << h.name;
    EXPECT_GT(pl::test::differingPixels(plain, pixels()), 0) << h.name;
    h.remove(worked);
    EXPECT_EQ(Regeneration_State.overlayKind, kNone) << h.name;
    EXPECT_EQ(Current_Overlay_State.clean, 1) << h.name;
    EXPECT_EQ(pl::test::differingPixels(plain, pixels()), 0) << h.name;
  }
}

TEST_F(PickHints, OutsideTheViewNothingShowsUntilThePointerComesIn) {
  move(300, 300);
  const pl::Surface plain = pixels();
  // Outside the view this call draws nothing but still switches the hint on: the pointer move
  // below brings the markers, and the next call counts as the second and removes them.
  Show_Dimension_Hints();
  EXPECT_EQ(pl::test::differingPixels(plain, pixels()), 0);
  move(80, 80);
  Show_Current_Overlay(kPointerMoved);
  EXPECT_GT(pl::test::differingPixels(plain, pixels()), 0);
  Show_Dimension_Hints();
  EXPECT_EQ(pl::test::differingPixels(plain, pixels()), 0);
}

TEST_F(PickHints, TheCurveHintLeavesOutTheCurveWorkedOn) {
  move(80, 80);
  const pl::Surface plain = pixels();
  Show_Curve_Hint(worked);
  EXPECT_EQ(Current_Overlay_State.excludedCurve, worked);
  const pl::Surface both = pixels();
  // The same call again removes the markers. Only then does the call with 0 show them anew, this
  // time with no curve left out.
  Show_Curve_Hint(worked);
  Show_Curve_Hint(0);
  EXPECT_GT(pl::test::differingPixels(both, pixels()), 0) << "the worked curve is marked too";
  Show_Curve_Hint(0);
  EXPECT_EQ(pl::test::differingPixels(plain, pixels()), 0);
}

TEST_F(PickHints, EachPickShowsItsKindWhileItReadsTheCursor) {
  struct Case {
    const char* name;
    int kind;
    void (*pick)(int& found, int& mode);
    double x, y;  // a click on the entity
  } cases[] = {
      {"curve", kCurvePoints,
       [](int& found, int& mode) {
         double x = 0, y = 0, z = 0;
         Pick_Curve(found, x, y, z, mode);
       },
       30, 80},
      {"plane", kPlaneCentroids,
       [](int& found, int& mode) {
         double x = 0, y = 0, z = 0;
         Pick_Plane(found, x, y, z, mode);
       },
       40, 40},
      {"dimension", kDimensionPoints,
       [](int& found, int& mode) {
         double x = 0, y = 0, z = 0;
         Pick_Dimension(found, x, y, z, mode);
       },
       120, 30},
  };
  // Records the kind while the overlay is being called, since it is back to kNone once the pick
  // returns.
  yv::observeOverlayShows([](int mode) {
    shows().push_back({mode, Regeneration_State.overlayKind});
  });
  move(80, 80);
  const pl::Surface plain = pixels();
  for (const Case& c : cases) {
    shows().clear();
    // The click has to be queued before the pick starts, because the pick reads the cursor until
    // it gets one.
    script({clickStep(c.x, c.y)});
    int found = 0, mode = 0;
    c.pick(found, mode);
    EXPECT_GT(found, 0) << c.name;
    bool shown = false, removed = false;
    for (const Shown& s : shows()) {
      // A pointer move with the pick's kind set means the markers were up while the cursor was
      // read. The call with kCommandBegins must still see that kind, so the kind is reset after
      // the removal and not before.
      shown = shown || (s.mode == kPointerMoved && s.kind == c.kind);
      removed = removed || (s.mode == kCommandBegins && s.kind == c.kind);
    }
    EXPECT_TRUE(shown) << c.name;
    EXPECT_TRUE(removed) << c.name;
    EXPECT_EQ(Regeneration_State.overlayKind, kNone) << c.name;
    EXPECT_EQ(pl::test::differingPixels(plain, pixels()), 0) << c.name;
    EXPECT_TRUE(scriptUsedUp()) << c.name;
  }
}

}  // namespace
