// The loops that let the user point at a line or a circle: a miss says so and
// reads again, the keys that end a loop end it with nothing found.
#include <gtest/gtest.h>

#include "database/entity_picking.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/tests/pick_fixture.h"

namespace {

using namespace yv;
using namespace yv::test;

// Clicks are queued in the input rings first, and a pick loop then reads them in order until it
// finds something or a key ends it. The two lines are made anew for each test and lie 40 units
// apart at their nearest, so a click meets one of them or neither. The tests compare the entity
// number handed back, the key (1 left, 2 middle, 4 right) and how often the miss message stands in
// the text window.
class PickLoops : public PickTest {
 protected:
  void SetUp() override {
    PickTest::SetUp();
    across_ = makeLine(makePoint(0, 20), makePoint(60, 20));
    upright_ = makeLine(makePoint(100, 0), makePoint(100, 80));
  }
  int across_ = 0, upright_ = 0;
};

struct Click {
  double x, y;
  int button;
};

struct LoopCase {
  const char* what;
  std::vector<Click> clicks;
  int found;  // 1 the across line, 2 the upright one
  int key;
  int misses;  // times the miss message is shown
};

TEST_F(PickLoops, PickLineOrKeySearchesBothButtonsAndEndsOnTheOthers) {
  const LoopCase cases[] = {
      {"left on a line", {{30, 20, kLeft}}, 1, 1, 0},
      {"middle on a line", {{100, 40, kMiddle}}, 2, 2, 0},
      {"a miss, then a line", {{150, 90, kLeft}, {30, 21, kLeft}}, 1, 1, 1},
      {"right button", {{30, 20, kRight}}, 0, 4, 0},
      {"two misses, then right", {{150, 90, kLeft}, {150, 90, kMiddle}, {0, 0, kRight}}, 0, 4, 2},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(c.what);
    clearTextWindowLines();
    // A click left over from one case would be read as the first click of the next.
    Clear_Input_Rings();
    for (const Click& k : c.clicks) clickAt(k.x, k.y, k.button);
    // Starting from -1 shows that a 0 afterwards was written by the loop and not merely left
    // alone.
    int found = -1, key = 0;
    double x = 0, y = 0, z = 0;
    Pick_Line_Or_Key(found, x, y, z, key);
    EXPECT_EQ(found, c.found == 1 ? across_ : c.found == 2 ? upright_ : 0);
    EXPECT_EQ(key, c.key);
    EXPECT_EQ(timesShown(pick_loop::kNoLineMessage), c.misses);
    // A key of 1 or 2 means the last click found a line, so its x is the one handed back; after
    // the right button the position is not checked.
    if (key <= 2) { EXPECT_DOUBLE_EQ(x, c.clicks.back().x); }
  }
}

TEST_F(PickLoops, PickLineSearchesTheLeftButtonOnlyAndKeepsThePosition) {
  // No click lies at -5, so the value still standing after the first call shows that nothing was
  // stored.
  Current.pointX = Current.pointY = -5;
  clickAt(100, 40, kMiddle);
  int found = -1, key = 0;
  Pick_Line(found, key);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(key, 2);
  EXPECT_EQ(Current.pointX, -5) << "an ended pick keeps no position";

  clickAt(100, 40, kLeft);
  Pick_Line(found, key);
  EXPECT_EQ(found, upright_);
  EXPECT_EQ(key, 1);
  EXPECT_DOUBLE_EQ(Current.pointX, 100);
  EXPECT_DOUBLE_EQ(Current.pointY, 40);
}

TEST_F(PickLoops, PickLineKeyedSearchesTheMiddleButtonToo) {
  clickAt(30, 20, kMiddle);
  int found = -1, key = 0;
  Pick_Line_Keyed(found, key);
  EXPECT_EQ(found, across_);
  EXPECT_EQ(key, 2);
}

TEST_F(PickLoops, PickCircleSaysEachMissAndEndsOnAKeyAbove2) {
  // The circle lies around x 150 and the first click at x 30, well clear of it, so that click is
  // the one miss counted below.
  makeCircle(makePoint(150, 50), makePoint(160, 50));
  clickAt(30, 80, kLeft);
  clickAt(0, 0, kRight);
  int circle = 0, key = 0;
  Pick_Circle(circle, key, 0, 0, 0);
  EXPECT_EQ(circle, 0);
  EXPECT_EQ(key, 4);
  EXPECT_EQ(timesShown(pick_loop::kNoCircleMessage), 1);
}

}  // namespace
