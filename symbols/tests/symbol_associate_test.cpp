// Symbol > Options > Associate to 1 Point, to 2 Points and Equal Distance
// from Point: the ties and insertion point a picked symbol gets, the point
// chains that name it, a re-tie letting go of the old points, cancelled
// prompts leaving the symbol as it was, and one Undo giving the old ties back.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/entity_class.h"
#include "database/tests/entity_makers.h"
#include "database/tests/symbol_makers.h"
#include "geometry/drawing_scale.h"
#include "gui/command_path.h"
#include "symbols/symbol_associate.h"
#include "symbols/symbol_commands.h"
#include "symbols/tests/text_gap_fixture.h"
#include "symbols/tests/typed_targets.h"

using namespace yv;
using namespace yv::test;
using namespace yv::symbol_associate;

namespace {

using Target = Typed_Targets::Target;

const Target kOnA{15, 12, false};
const Target kAtP{30, 30, false}, kAtQ{40, 30, false}, kAtR{60, 50, false};

class SymbolAssociate : public TextGapTest {
 protected:
  void SetUp() override {
    TextGapTest::SetUp();
    // The point picks search this far about the typed position.
    kept_ = Drawing_Scale_Common.displaySize;
    Drawing_Scale_Common.displaySize = 1.0;
    Journal_Step(0);
    a_ = symbolOver(10, 10, 20, 14);
    p_ = makePoint(30, 30);
    q_ = makePoint(40, 30);
    r_ = makePoint(60, 50);
  }
  void TearDown() override {
    Drawing_Scale_Common.displaySize = kept_;
    TextGapTest::TearDown();
  }
  static void run(int option) {
    int sub = option, variant = 1;
    yvPutMenuOption(sub, variant);
    int item = symbol_group::kOptions, mode = 1;
    Symbol_Command(item, mode);
  }
  int tie(int word) const {
    Load_Symbol(a_);
    return Current.symbol.rec.w[word];
  }
  double at(int k) const {
    Load_Symbol(a_);
    return Current.symbol.rec.dbl(symbol::kPosition + 2 * k);
  }
  bool named(int p) const { return chainHas(p, kSymbolWordBase + a_); }
  int a_ = 0, p_ = 0, q_ = 0, r_ = 0;
  double kept_ = 0;
};

// One step of the user: points and picks at the drawing window, or an
// answer at a prompt dialog, in the order the command asks them.
struct Step {
  std::vector<Target> targets;
  std::function<void()> answer;
};

void play(const Typed_Targets& window, const std::vector<Step>& steps) {
  for (const Step& s : steps) {
    if (!s.targets.empty()) window.give(s.targets);
    if (s.answer) s.answer();
  }
}

TEST_F(SymbolAssociate, EachModeTiesThePickedSymbolAndPlacesIt) {
  const Typed_Targets window;
  ASSERT_TRUE(window.open());
  const auto no = [] { yv::test::clickInDialog(yv::prompt_form::kNo); };
  const auto yes = [] { yv::test::clickInDialog(yv::prompt_form::kOk); };
  const auto typed = [](const char* t) { return [t] { yv::test::answerInDialog(t); }; };
  const auto item = [](int n) { return [n] { yv::test::chooseInDialog(n); }; };
  const struct Case {
    const char* what;
    int option;
    std::vector<Step> steps;
    int tie1, tie2;  // 1 the first point, 2 the second, negative equal distance
    int marked1, marked2;
    double x, y;  // the insertion point; the symbol is made at (1, 2)
  } cases[] = {
      {"one point, no offset",
       kFirstOption,
       {{{kAtP}, {}}, {{kOnA}, no}, {{kCancelPoint, kCancelPoint}, {}}},
       1,
       0,
       0,
       0,
       1,
       2},
      {"one point at a typed offset",
       kFirstOption,
       {{{kAtP}, {}}, {{kOnA}, yes}, {{}, typed("1,2")}, {{kCancelPoint, kCancelPoint}, {}}},
       1,
       0,
       0,
       0,
       31,
       32},
      {"equal distance",
       kFirstOption + kEqualDistance,
       {{{kAtP, kOnA, kCancelPoint, kCancelPoint}, {}}},
       -1,
       0,
       0,
       0,
       1,
       2},
      {"two points, offset 0: on the first point, no mark",
       kFirstOption + kTwoPoints,
       {{{kOnA, kAtP, kAtQ}, typed("0")}, {{kCancelPoint}, {}}},
       1,
       2,
       0,
       0,
       30,
       30},
      {"two points, only the first end moved",
       kFirstOption + kTwoPoints,
       {{{kOnA, kAtP, kAtQ}, typed("2")}, {{}, item(kMoveFirst)}, {{kCancelPoint}, {}}},
       1,
       2,
       0,
       1,
       32,
       30},
      {"two points, only the second end moved",
       kFirstOption + kTwoPoints,
       {{{kOnA, kAtP, kAtQ}, typed("2")}, {{}, item(kMoveSecond)}, {{kCancelPoint}, {}}},
       1,
       2,
       1,
       0,
       30,
       30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Journal_Step(0);
    play(window, c.steps);
    run(c.option);
    EXPECT_FALSE(Typed_Targets::keysLeft());
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    const auto number = [&](int k) { return k == 0 ? 0 : (std::abs(k) == 1 ? p_ : q_); };
    const int tie1 = (c.tie1 < 0 ? -1 : 1) * number(c.tie1) + c.marked1 * kUnmovedEnd;
    EXPECT_EQ(tie(symbol::kTie1), tie1);
    EXPECT_EQ(tie(symbol::kTie2), number(c.tie2) + c.marked2 * kUnmovedEnd);
    EXPECT_NEAR(at(0), c.x, 1e-9);
    EXPECT_NEAR(at(1), c.y, 1e-9);
    EXPECT_TRUE(named(p_));
    EXPECT_EQ(named(q_), c.tie2 != 0);
    // The next case starts from the untied symbol.
    Undo_Steps(1);
    EXPECT_EQ(tie(symbol::kTie1), 0);
    EXPECT_FALSE(named(p_));
    EXPECT_FALSE(named(q_));
    yv::test::clearDialogScript();
    // The pick finds the symbol by its stored extents.
    Load_Symbol(a_);
    Current.symbol.rec.setExtents(symbol::kExtents, Extents_Block{{20, 10, 14, 10, 0, 0}});
    Put_Symbol(a_);
  }
}

TEST_F(SymbolAssociate, ATieAgainLetsGoOfTheOldPointsAndUndoTakesThemBack) {
  const Typed_Targets window;
  ASSERT_TRUE(window.open());
  window.give({kOnA, kAtP, kAtQ, kCancelPoint});
  yv::test::answerInDialog("0");
  run(kFirstOption + kTwoPoints);
  ASSERT_TRUE(named(p_) && named(q_));
  window.give({kAtR, kOnA});
  yv::test::clickInDialog(yv::prompt_form::kNo);
  // A cancelled pick asks the next point; cancelling it ends the command.
  window.give({kCancelPoint, kCancelPoint});
  run(kFirstOption);
  EXPECT_EQ(tie(symbol::kTie1), r_);
  EXPECT_EQ(tie(symbol::kTie2), 0);
  EXPECT_TRUE(named(r_));
  EXPECT_FALSE(named(p_));
  EXPECT_FALSE(named(q_));
  Undo_Steps(1);
  EXPECT_EQ(tie(symbol::kTie1), p_);
  EXPECT_EQ(tie(symbol::kTie2), q_);
  EXPECT_TRUE(named(p_) && named(q_));
  EXPECT_FALSE(named(r_));
}

TEST_F(SymbolAssociate, ACancelledPromptLeavesTheSymbolAsItWas) {
  const Typed_Targets window;
  ASSERT_TRUE(window.open());
  window.give({kAtP, kOnA});
  yv::test::clickInDialog(yv::prompt_form::kCancel);  // the offset question
  run(kFirstOption);
  EXPECT_EQ(tie(symbol::kTie1), 0);
  window.give({kOnA, kAtP, kAtQ});
  yv::test::clickInDialog(yv::prompt_form::kCancel);  // the offset prompt
  run(kFirstOption + kTwoPoints);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(tie(symbol::kTie1), 0);
  EXPECT_FALSE(named(p_));
  EXPECT_FALSE(named(q_));
}

TEST(TiedInsertionPoint, TheFirstEndMovesAlongTheLineUnlessMarked) {
  const struct {
    double offset;
    bool marked;
    double x, y;  // the insertion point; the symbol is made at (1, 2)
  } cases[] = {{0, false, 1, 1}, {5, false, 4, 5}, {-5, false, -2, -3}, {5, true, 1, 1}};
  for (const auto& c : cases) {
    double x = 0, y = 0;
    Tied_Insertion_Point(1, 1, 7, 9, c.offset, c.marked, x, y);
    EXPECT_NEAR(x, c.x, 1e-12) << c.offset;
    EXPECT_NEAR(y, c.y, 1e-12) << c.offset;
  }
}

}  // namespace
