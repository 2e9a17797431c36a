// The selection list and the named groups: words listed once, the full
// list, moving listed points and symbols, group names and blanks, groups
// made from a selection and picked by a member point or from the list,
// members by range and by membership, names that are not numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attributes/attribute_values.h"
#include "attributes/nga.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "graphics/tests/dialog_aside.h"
#include "gui/dlg_table.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/groups.h"
#include "database/journal.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/selection_state.h"
#include "database/tests/entity_makers.h"
#include "database/tests/scripted_picks.h"
#include "database/tests/symbol_makers.h"
#include "display/group_pick.h"
#include "display/group_pick_state.h"
#include "display/selection_set.h"

namespace {

using namespace yv;
using namespace yv::test;
using namespace yv::selection_set;

// Copies the words in use, so a result held by a test does not change when the list does.
std::vector<int> listed() {
  return {Selection_List.words, Selection_List.words + Selection_List.count};
}

// The list and the group pick state are shared by the whole program. Both are reset before a test,
// as a remembered move mode or leftover words would otherwise alter the next pick.
class SelectionSet : public ScriptedPickTest {
 protected:
  void SetUp() override {
    ScriptedPickTest::SetUp();
    startDialogs();
    Selection_List = Selection_List_Record{};
    Group_Pick_State = Group_Pick_State_Record{};
    yv::test::clearDialogScript();
  }
  void TearDown() override {
    yv::test::clearDialogScript();
    Selection_List = Selection_List_Record{};
    ScriptedPickTest::TearDown();
  }
  // Points a, b and the line between them; group "name" holds all three.
  int groupedLine(double x1, double y1, double x2, double y2, const std::string& name,
                  int* line = nullptr) {
    // Membership is recorded in two ways that must agree. Find_Or_Add_Group makes the group with
    // the first point and widens its point range with the second, and the name is put as an
    // attribute on both points and the line. The line reaches the group through its attribute
    // alone.
    const int a = makePoint(x1, y1), b = makePoint(x2, y2);
    const int l = makeLine(a, b);
    int group = 0;
    Find_Or_Add_Group(name, group, kPointClass, a);
    Find_Or_Add_Group(name, group, kPointClass, b);
    const int length = static_cast<int>(name.size());
    for (int p : {a, b}) Put_NGA(kPointClass, p, kGroupAttribute, name, length);
    Put_NGA(kLineClass, l, kGroupAttribute, name, length);
    if (line != nullptr) *line = l;
    return group;
  }
};

TEST_F(SelectionSet, AWordIsListedOnceAndAFullListRefusesMore) {
  Add_To_Selection_List(-3);
  Add_To_Selection_List(17);
  Add_To_Selection_List(-3);
  EXPECT_EQ(listed(), (std::vector<int>{-3, 17}));
  // The loop runs until the count is full, not for a fixed number of words. Starting at 100 keeps
  // the new words clear of -3 and 17, which would not be added again.
  for (int w = 100; Selection_List.count < selection::kGroupMax; ++w) Add_To_Selection_List(w);
  const int last = Selection_List.words[selection::kGroupMax - 1];
  Add_To_Selection_List(99999);
  EXPECT_EQ(Selection_List.count, selection::kGroupMax);
  EXPECT_EQ(Selection_List.words[selection::kGroupMax - 1], last) << "the list stays intact";
  // A word already listed leaves a full list as it was too.
  Add_To_Selection_List(-3);
  EXPECT_EQ(Selection_List.count, selection::kGroupMax);
}

// The line from p to q is listed but q is not, so q must stay: listing a line does not carry its
// end points along.
TEST_F(SelectionSet, ListedPointsAndSymbolsMoveByTheOffsetAndNothingElse) {
  const int p = makePoint(10, 20), q = makePoint(30, 20), other = makePoint(50, 50);
  const int line = makeLine(p, q);
  const int s = symbolAt(40, 40);
  double sx = 0, sy = 0;
  Load_Symbol(s);
  sx = Current.symbol.rec.dbl(symbol::kPosition);
  // A double takes two words of the record, so y lies two places after x.
  sy = Current.symbol.rec.dbl(symbol::kPosition + 2);
  // The three forms of a listed word: a point is its number negated, a line its plain number, a
  // symbol its number added to kSymbolBase.
  for (int w : {-p, line, kSymbolBase + s}) Add_To_Selection_List(w);
  const int before = Journal.sequence;
  Move_Selected_Points_And_Symbols(5, -2, 0);
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(p, x, y, z);
  EXPECT_DOUBLE_EQ(x, 15);
  EXPECT_DOUBLE_EQ(y, 18);
  Get_Point_Xyz(q, x, y, z);
  EXPECT_DOUBLE_EQ(x, 30) << "a point not listed stays";
  Get_Point_Xyz(other, x, y, z);
  EXPECT_DOUBLE_EQ(x, 50);
  Load_Symbol(s);
  EXPECT_DOUBLE_EQ(Current.symbol.rec.dbl(symbol::kPosition), sx + 5);
  EXPECT_DOUBLE_EQ(Current.symbol.rec.dbl(symbol::kPosition + 2), sy - 2);
  EXPECT_GE(Journal.sequence, before + 2) << "the point move and the placement are journalled";
}

// Asking for a known name gives its number again instead of adding a group. Names come back padded
// to eight characters, and a number with no group, be it 0, 3 or -4, gives eight blanks.
TEST_F(SelectionSet, GroupNamesAndBlanks) {
  int a = 0, b = 0, again = 0;
  Find_Or_Add_Group("WALLS", a, 0, 0);
  Find_Or_Add_Group("DOORS", b, 0, 0);
  Find_Or_Add_Group("WALLS", again, 0, 0);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(again, 1);
  struct Case {
    int n;
    const char* name;
  } cases[] = {
      {0, "        "}, {1, "WALLS   "}, {2, "DOORS   "}, {3, "        "}, {-4, "        "}};
  for (const Case& c : cases) {
    std::string name;
    Group_Name_Or_Blank(c.n, name);
    EXPECT_EQ(name, c.name) << c.n;
  }
}

// The first member of a class sets both ends of its range, as symbol 9 shows. Later ones move just
// the end they pass: point 7 and then point 3 give 3 to 7.
TEST_F(SelectionSet, AMemberWidensTheGroupsPointAndSymbolRanges) {
  int g = 0;
  Find_Or_Add_Group("A", g, kPointClass, 7);
  Find_Or_Add_Group("A", g, kPointClass, 3);
  Find_Or_Add_Group("A", g, kSymbolClass, 9);
  Find_Or_Add_Group("A", g, kLineClass, 1);  // lines keep no range
  Load_Group(g);
  const std::int32_t* w = Current.group.rec.w;
  EXPECT_EQ(w[group::kLowPoint], 3);
  EXPECT_EQ(w[group::kHighPoint], 7);
  EXPECT_EQ(w[group::kLowSymbol], 9);
  EXPECT_EQ(w[group::kHighSymbol], 9);
}

// The size is rounded up to a multiple of 30 and held at 480: 31 names give 60 and 900 give 480.
// An empty list still shows 30.
TEST_F(SelectionSet, TheListOfGroupNamesShowsMultiplesOfThirty) {
  struct Case {
    int names, shown;
  } cases[] = {{0, 30}, {1, 30}, {30, 30}, {31, 60}, {479, 480}, {900, 480}};
  for (const Case& c : cases) EXPECT_EQ(groupListSize(c.names), c.shown) << c.names;
}

TEST_F(SelectionSet, AGroupIsMadeFromASelection) {
  const int a = makePoint(10, 10), b = makePoint(40, 10), c = makePoint(120, 80);
  const int inside = makeLine(a, b);
  const int outside = makeLine(c, makePoint(150, 80));
  // The dialog steps must be queued in the order the command asks: the name first, then the
  // selection method, and last the choice that closes the selection.
  yv::test::answerInDialog("ROOM");
  yv::test::chooseInDialog(2);  // the selection method: a window
  script({clickStep(0, 0), clickStep(60, 30), clickStep(30, 15)});
  yv::test::chooseInDialog(0);  // no crossing entities or picks
  Make_Group_From_Selection();
  // Stops the test here if no group was made, since group 1 is loaded below.
  ASSERT_EQ(Selection_List.groupNames, 1);
  EXPECT_EQ(Group_Of_Entity(kLineClass, inside), 1);
  EXPECT_EQ(Group_Of_Entity(kPointClass, a), 1);
  EXPECT_EQ(Group_Of_Entity(kLineClass, outside), 0);
  Load_Group(1);
  EXPECT_EQ(Current.group.rec.w[group::kLowPoint], a);
  EXPECT_EQ(Current.group.rec.w[group::kHighPoint], b);
}

// Just the name prompt is answered: after its cancel no selection may be asked for and no group
// added.
TEST_F(SelectionSet, ACancelledNameMakesNoGroup) {
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  Make_Group_From_Selection();
  EXPECT_EQ(Selection_List.groupNames, 0);
}

// A miss does not end the pick. The click on the loose point finds no group and the pick goes on,
// the click at (10, 10) takes HALL through one of its points, and the right click ends it.
TEST_F(SelectionSet, PointingAtAMemberPicksItsGroupAndAPointWithoutOneSaysSo) {
  int line = 0;
  groupedLine(10, 10, 60, 10, "HALL", &line);
  const int loose = makePoint(100, 60);
  (void)loose;
  // A point without a group, then a member point, then the end.
  script({clickStep(100, 60), clickStep(10, 10), clickStep(0, 0, kRight)});
  int result = 0;
  Group_Pick(result, 0);
  EXPECT_EQ(result, 1);
  const std::vector<int> words = listed();
  EXPECT_EQ(words.size(), 3u) << "both points and the line, listed once";
  EXPECT_NE(std::find(words.begin(), words.end(), line), words.end());
  EXPECT_EQ(Group_Pick_State.currentGroup, 1);
  EXPECT_TRUE(scriptUsedUp());
}

TEST_F(SelectionSet, NothingPickedAnswersFourWithAnEmptyList) {
  // Stands for words left by an earlier selection, which the pick must clear even when nothing is
  // chosen.
  Selection_List.count = 3;
  script({clickStep(0, 0, kRight)});
  int result = 0;
  Group_Pick(result, 0);
  EXPECT_EQ(result, 4);
  EXPECT_EQ(Selection_List.count, 0);
}

// The second argument 7 has the groups chosen from the list of names, so no click is scripted.
// Choice 2 is KITCHEN, and the 0 after it ends the choosing.
TEST_F(SelectionSet, GroupsAreChosenFromTheList) {
  groupedLine(10, 10, 60, 10, "HALL");
  int second = 0;
  groupedLine(10, 50, 60, 50, "KITCHEN", &second);
  yv::test::chooseInDialog(2);
  yv::test::chooseInDialog(0);  // nothing more
  int result = 0;
  Group_Pick(result, 7);
  EXPECT_EQ(result, 1);
  const std::vector<int> words = listed();
  EXPECT_EQ(words.size(), 3u);
  EXPECT_NE(std::find(words.begin(), words.end(), second), words.end());
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

// A group's name may look like a number without being its number: "12" is group 2 here and "007"
// is group 3. Reading the name as a number would lead to the wrong group or to none.
TEST_F(SelectionSet, GroupsAreFoundByTheirNamesWhateverTheNamesAre) {
  struct Case {
    const char* what;
    std::vector<std::string> names;  // the groups made, the last picked
  };
  const Case cases[] = {
      {"a name that is no number", {"STAIRS"}},
      {"a number name that is not the group's number", {"OTHER", "12"}},
      {"a number name with leading zeros", {"A", "B", "007"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case draws from y = 10 again, so points of the case before would lie under the same
    // clicks.
    clearPickDrawing();
    Selection_List = Selection_List_Record{};
    int group = 0;
    for (std::size_t i = 0; i < c.names.size(); ++i)
      group = groupedLine(10, 10.0 + 30.0 * static_cast<double>(i), 60,
                          10.0 + 30.0 * static_cast<double>(i), c.names[i]);
    // The height of the last group's line: three names give 10 + 30 * 2 = 70.
    const double y = 10.0 + 30.0 * static_cast<double>(c.names.size() - 1);
    script({clickStep(10, y), clickStep(0, 0, kRight)});
    int result = 0;
    Group_Pick(result, 0);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Group_Pick_State.currentGroup, group);
    EXPECT_EQ(listed().size(), 3u);
  }
}

TEST_F(SelectionSet, NumberAttributesAreReadOffTheEntitysChain) {
  const int p = makePoint(10, 10), q = makePoint(20, 10);
  // Starts at 7 to show that an absent attribute sets the value to 0 and does not leave it alone.
  int value = 7;
  Get_NGA_Number(kPointClass, p, kGroupAttribute, value);
  EXPECT_EQ(value, 0) << "absent";
  Put_NGA(kPointClass, p, kGroupAttribute, "12", 2);
  Put_NGA(kPointClass, q, kGroupAttribute, "HALL", 4);
  Get_NGA_Number(kPointClass, p, kGroupAttribute, value);
  EXPECT_EQ(value, 12);
  // The attribute may be given by its own number or with 10000 added, and both find the same
  // value.
  Get_NGA_Number(kPointClass, p, kGroupAttribute + 10000, value);
  EXPECT_EQ(value, 12) << "the record code given as it is";
  Get_NGA_Number(kPointClass, q, kGroupAttribute, value);
  EXPECT_EQ(value, 0) << "a text is no number";
  EXPECT_EQ(Entity_Has_NGA_Value(kPointClass, p, kGroupAttribute + 10000, 12), 1);
  EXPECT_EQ(Entity_Has_NGA_Value(kPointClass, p, kGroupAttribute + 10000, 13), 0);
  EXPECT_EQ(Entity_Has_NGA_Value(kPointClass, q, kGroupAttribute + 10000, 12), 0);
}

TEST_F(SelectionSet, MembersByRangeAreTakenWithoutTheMembershipTest) {
  const int group = groupedLine(10, 10, 60, 10, "HALL");
  // A point inside the range that is no member.
  const int stranger = makePoint(90, 90);
  // The stranger was made last, so raising the high point to its number puts it in the range
  // though it carries no group name. With -1 the range alone decides, giving three points and the
  // line; with 0 the names are tested and three words remain.
  Load_Group(group);
  Current.group.rec.w[group::kHighPoint] = stranger;
  Put_Group(group);
  Select_Group_Members(group, -1);
  EXPECT_EQ(listed().size(), 4u);
  // Emptied in between, because selecting adds to what is already listed.
  Selection_List.count = 0;
  Select_Group_Members(group, 0);
  EXPECT_EQ(listed().size(), 3u) << "tested: the stranger is left out";
}

// The second argument -8 asks for the way of moving before the group is pointed at. Item 3 becomes
// the mode and is remembered, and the point picked is kept for the move.
TEST_F(SelectionSet, TheMoveModeAsksTheDialogAndKeepsThePickedPoint) {
  groupedLine(10, 10, 60, 10, "HALL");
  // The dialog stays on screen after the choice: the user moves it off the
  // drawing to point at the group.
  yv::test::dragDialogBeside(window);
  yv::test::clickInDialog(3);  // the third way of moving
  script({clickStep(60, 10)});
  int result = 0;
  Group_Pick(result, -8);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Group_Pick_State.moveMode, 3);
  EXPECT_EQ(Group_Pick_State.rememberedMoveMode, 3);
  EXPECT_NEAR(Group_Pick_State.picked[0], 60, 1.0);
  EXPECT_EQ(listed().size(), 3u);
  EXPECT_TRUE(scriptUsedUp());
  // A value typed into the value item and OK: no way of moving, the pick
  // ends without asking for a point.
  Group_Pick_State.rememberedMoveMode = 0;
  script({});
  yv::test::typeInDialog(7, "2.5");
  yv::test::clickInDialog(kDlgOkId);
  Group_Pick(result, -8);
  EXPECT_EQ(result, 4);
  EXPECT_EQ(Group_Pick_State.rememberedMoveMode, 0);
  EXPECT_TRUE(scriptUsedUp()) << "no point asked";
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

}  // namespace
