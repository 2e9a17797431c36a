// Selections of programs as the user gives them: a window drawn with the
// pointer after choosing it from the method list, the last window taken
// again, and the selection by attribute value.
#include <string>
#include <vector>

#include "attributes/nga.h"
#include "database/entity_class.h"
#include "database/program_tables.h"
#include "kirn/kirn_list_values.h"
#include "kirn/kirn_entity_ref.h"
#include "kirn/kirn_selection_builtins.h"
#include "kirn/tests/kirn_input_fixture.h"

namespace yv::test {
namespace {

using namespace yv::kirn;

constexpr int kWindowMethod = 2;  // of the selection method list
constexpr int kUserWindow = 1, kNoWindow = 2;

// The values of a list of the slot that ran last.
std::vector<int> listOf(int handle) { return yv::kirn::listValues(handle); }

class SelectionBuiltins : public KirnInputTest {
 protected:
  void SetUp() override {
    KirnInputTest::SetUp();
    // A program has run: its slot holds the lists made below.
    ASSERT_EQ(run("reserve 10\nend\n"), 1);
    inside1 = makePoint(10, 10);
    inside2 = makePoint(40, 10);
    outside = makePoint(200, 200);
    line = makeLine(inside1, inside2);
    makeLine(inside2, outside);  // partly outside: not taken
    centre = makePoint(20, 30);
    rim = makePoint(25, 30);
    circle = makeCircle(centre, rim);
  }
  // The user chooses a window and draws it from (0, 0) to (100, 100).
  void windowAroundTheFirstEntities() {
    chooseInDialog(kWindowMethod);
    clicks({clickStep(0, 0), clickStep(100, 100), clickStep(50, 50)});
  }
  int inside1 = 0, inside2 = 0, outside = 0, line = 0, centre = 0, rim = 0, circle = 0;
};

TEST_F(SelectionBuiltins, AWindowListsTheEntitiesInsideInTheirEncodedForm) {
  windowAroundTheFirstEntities();
  int mask = kPointBit | kLineBit | kCircleBit, mode = kUserWindow, list = 0, found = -1, whole = 0;
  Kirn_Select_Entities(mask, mode, list, found, whole);
  EXPECT_TRUE(inputUsedUp());
  EXPECT_EQ(found, 1);
  EXPECT_EQ(listOf(list),
            (std::vector<int>{inside1, inside2, centre, rim, -line, -(kCircleBand + circle)}));
}

TEST_F(SelectionBuiltins, MaskZeroFindsNothingAndMakesNoList) {
  windowAroundTheFirstEntities();
  int mask = 0, mode = kUserWindow, list = -1, found = -1, whole = 0;
  Kirn_Select_Entities(mask, mode, list, found, whole);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(list, 0);
}

TEST_F(SelectionBuiltins, ACancelledWindowFindsNothing) {
  chooseInDialog(0);  // the method list cancelled
  int mask = kPointBit, mode = kUserWindow, list = -1, found = -1, whole = 0;
  Kirn_Select_Entities(mask, mode, list, found, whole);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(list, 0);
}

TEST_F(SelectionBuiltins, TheWholeFlagTakesTheLastWindowAgainWithoutAsking) {
  windowAroundTheFirstEntities();
  int mask = kLineBit, mode = kUserWindow, list = 0, found = 0, whole = 0;
  Kirn_Select_Entities(mask, mode, list, found, whole);
  ASSERT_EQ(found, 1);
  int again = 0;
  whole = 1;
  mask = kPointBit;
  Kirn_Select_Entities(mask, mode, again, found, whole);
  EXPECT_TRUE(inputUsedUp());
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(listOf(again), (std::vector<int>{inside1, inside2, centre, rim}));
}

struct AttributeCase {
  const char* what;
  int code;
  const char* text;
  std::vector<int> lines;  // of the three lines below, by their order (1-3)
};

class SelectingByAttribute : public SelectionBuiltins,
                             public ::testing::WithParamInterface<AttributeCase> {};

// Three lines carrying attribute 5: "STEEL", "STEELWORK" and the number 12.
TEST_P(SelectingByAttribute, MatchesNumbersTextsAndContainedTexts) {
  const AttributeCase& c = GetParam();
  const int l1 = makeLine(inside1, centre), l2 = makeLine(inside1, rim), l3 = makeLine(centre, rim);
  Put_NGA(kLineClass, l1, 5, "STEEL", 5);
  Put_NGA(kLineClass, l2, 5, "STEELWORK", 9);
  Put_NGA(kLineClass, l3, 5, "12", 2);
  const int made[] = {l1, l2, l3};
  std::string text = std::string(c.text) + std::string(80 - std::string(c.text).size(), ' ');
  windowAroundTheFirstEntities();
  int mask = kLineBit | kPointBit, mode = kUserWindow, code = c.code,
      length = static_cast<int>(std::string(c.text).size()), list = -1, found = -1;
  Kirn_Select_By_Attribute(mask, mode, code, text, length, list, found);
  EXPECT_TRUE(inputUsedUp());
  std::vector<int> want;
  for (int k : c.lines) want.push_back(-made[k - 1]);
  EXPECT_EQ(found, want.empty() ? 0 : 1) << c.what;
  if (want.empty())
    EXPECT_EQ(list, 0) << c.what;
  else
    EXPECT_EQ(listOf(list), want) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SelectingByAttribute,
    ::testing::Values(AttributeCase{"a text exactly", 5, "STEEL", {1}},
                      AttributeCase{"a negative code: containing", -5, "STEEL", {1, 2}},
                      AttributeCase{"a whole number: the numeric attribute", 5, "12", {3}},
                      AttributeCase{"no match", 5, "13", {}},
                      AttributeCase{"another code", 6, "STEEL", {}}));

// Window mode 2 asks for no window: the window given last still holds.
TEST_F(SelectionBuiltins, WindowModeTwoKeepsTheLastWindow) {
  const int far = makePoint(300, 300);
  const int inner = makeLine(inside1, centre), beyond = makeLine(outside, far);
  Put_NGA(kLineClass, inner, 5, "STEEL", 5);
  Put_NGA(kLineClass, beyond, 5, "STEEL", 5);
  windowAroundTheFirstEntities();
  int mask = kPointBit, mode = kUserWindow, list = 0, found = 0, whole = 0;
  Kirn_Select_Entities(mask, mode, list, found, whole);
  ASSERT_EQ(found, 1);
  std::string text = "STEEL" + std::string(75, ' ');
  int lines = kLineBit, noWindow = kNoWindow, code = 5, length = 5, matched = 0;
  Kirn_Select_By_Attribute(lines, noWindow, code, text, length, matched, found);
  EXPECT_TRUE(inputUsedUp());
  EXPECT_EQ(found, 1);
  EXPECT_EQ(listOf(matched), (std::vector<int>{-inner}));
}

}  // namespace
}  // namespace yv::test
