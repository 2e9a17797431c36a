// The loop that lets the user point at a symbol: a miss says so and reads
// again, the keys that end it end it, the middle button comes back as such,
// and a cancelled choice among candidates ends the pick.
#include <gtest/gtest.h>

#include <vector>

#include "database/entity_picking.h"
#include "database/nearest_symbol.h"
#include "database/tests/choice_clicks.h"
#include "database/tests/symbol_makers.h"

namespace {

using namespace yv;
using namespace yv::test;
namespace ns = yv::nearest_symbol;

class SymbolPick : public PickChoiceTest {
 protected:
  void SetUp() override {
    PickTest::SetUp();
    wide_ = symbolOver(0, 0, 100, 60);
    small_ = symbolOver(45, 45, 55, 55);
  }
  int wide_ = 0, small_ = 0;
};

struct Click {
  double x, y;
  int button;
};

TEST_F(SymbolPick, EachWayOfEndingThePick) {
  struct Case {
    const char* what;
    std::vector<Click> clicks;
    std::deque<int> choices;  // buttons for the blinking choice
    int found;                // 1 the wide symbol, 2 the small one
    int status;
    int confirmed;
    int misses;  // times the miss message is shown
  } cases[] = {
      {"a miss, then one symbol", {{150, 100, kLeft}, {20, 20, kLeft}}, {}, 1, 1, 0, 1},
      {"the right button", {{20, 20, kRight}}, {}, 0, 4, 0, 0},
      {"the middle button over nothing", {{150, 100, kMiddle}}, {}, 0, 2, 0, 0},
      {"the middle button over a symbol", {{20, 20, kMiddle}}, {}, 1, 2, 0, 0},
      {"a choice accepted", {{50, 50, kLeft}}, {kLeft}, 2, 1, 1, 0},
      {"a choice cancelled", {{50, 50, kLeft}}, {kRight}, 0, ns::kPickCancelled, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Clear_Input_Rings();
    clearTextWindowLines();
    for (const Click& k : c.clicks) clickAt(k.x, k.y, k.button);
    answerChoicesWith(c.choices);
    int found = -1, status = 0, confirmed = 0;
    double x = 0, y = 0, z = 0;
    Pick_Symbol(found, x, y, z, status, confirmed, ns::kAll);
    const int expected = c.found == 1 ? wide_ : c.found == 2 ? small_ : 0;
    EXPECT_EQ(found, expected);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(confirmed, c.confirmed);
    EXPECT_EQ(timesShown(ns::kNoSymbolMessage), c.misses);
  }
}

}  // namespace
