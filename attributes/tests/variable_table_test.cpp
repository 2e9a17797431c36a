// The drawing variables: the read-only limit names, the table's capacity,
// slot reads, and values asked from the user when they are not known.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "attributes/tests/evaluator_fixture.h"
#include "console/dialog_forms.h"
#include "console/prompt_form.h"
#include "database/extents.h"
#include "geometry/drawing_scale.h"
#include "gui/dialog_script.h"

namespace {

using Variables = yv::test::EvaluatorTest;

// The drawing limits and scale values the limit names read, each its own.
void distinctLimits() {
  const double block[6] = {100, -10, 200, -20, 300, -30};
  yv::setModelExtents(block);
  Drawing_Scale_Common.baseScale = 2;
  Drawing_Scale_Common.drawingScale = 4;
  Drawing_Scale_Common.displaySize = 0.5;
  Drawing_Scale_Common.sizeFactor = 1.5;
  Drawing_Scale_Common.unitIndex = 3;
}

bool dialogShowed(const std::string& text) {
  const auto& lines = yv::lastDialogLines();
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

TEST_F(Variables, TheElevenLimitNamesAreReadOnly) {
  distinctLimits();
  const struct {
    const char* name;
    double value;
  } limits[] = {{"LIM_MAXX", 100}, {"LIM_MINX", -10}, {"LIM_MAXY", 200}, {"LIM_MINY", -20},
                {"LIM_MAXZ", 300}, {"LIM_MINZ", -30}, {"LIM_SCAL", 2},   {"LIM_SCUR", 4},
                {"LIM_TOLE", 0.5}, {"LIM_RESO", 1.5}, {"LIM_UCON", 25.4}};
  for (int k = 0; k < 11; ++k) {
    const std::string name = limits[k].name;
    int slot = 0, status = 9;
    Find_Variable(name, slot, status);
    EXPECT_EQ(status, 0) << name;
    EXPECT_EQ(slot, -(k + 1)) << name;
    Add_Variable_Name(name, slot);
    Set_Variable_Value(99, slot);
    EXPECT_TRUE(yv::defineVariable(name, 99)) << name;  // accepted, and nothing changes
    double v = 0;
    Variable_Slot_Value(v, slot);
    EXPECT_DOUBLE_EQ(v, limits[k].value) << name;
    EXPECT_DOUBLE_EQ(typed(name), limits[k].value) << name;
    EXPECT_EQ(run(name + "=7").status, 0) << name;
    EXPECT_EQ(yv::variableName(-(k + 1)), name);
  }
  EXPECT_EQ(Variable_Table.count, 0);  // never added
  EXPECT_EQ(yv::variableName(-12), "        ");
}

TEST_F(Variables, ALimitPrefixWithAnotherSuffixIsAnOrdinaryName) {
  int slot = 0, status = 9;
  Find_Variable("LIM_WIDE", slot, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(slot, 1);
  run("LIM_WIDE=3");
  EXPECT_DOUBLE_EQ(variable("LIM_WIDE"), 3);
  EXPECT_DOUBLE_EQ(typed("LIM_WIDE*2"), 6);
  Find_Variable("LIM_", slot, status);
  EXPECT_EQ(slot, 2);
}

TEST_F(Variables, SlotsOutsideTheTableReadZero) {
  yv::defineVariable("A", 5);
  const struct {
    int slot;
    double value;
  } cases[] = {{1, 5}, {0, 0}, {-12, 0}, {-100, 0}, {4100, 0}, {2, 0}};
  for (const auto& c : cases) {
    double v = 9;
    Variable_Slot_Value(v, c.slot);
    EXPECT_DOUBLE_EQ(v, c.value) << c.slot;
  }
  Set_Variable_Value(1, 0);  // nothing happens
  Set_Variable_Value(1, -1);
  int slot = 0;
  Add_Variable_Name("B", slot);
  EXPECT_EQ(slot, 0);
  EXPECT_EQ(Variable_Table.count, 1);
}

TEST_F(Variables, AddingWithinTheTableRenames) {
  yv::defineVariable("A", 1);
  yv::defineVariable("B", 2);
  int slot = 1;
  Add_Variable_Name("C", slot);
  EXPECT_EQ(slot, 1);
  EXPECT_EQ(yv::variableName(1), "C       ");
  slot = 7;  // beyond the count: appended as the next entry
  Add_Variable_Name("D", slot);
  EXPECT_EQ(slot, 3);
  EXPECT_EQ(Variable_Table.count, 3);
}

TEST_F(Variables, TheLastFreeEntryAndAFullTable) {
  for (int k = 1; k < 4099; ++k) ASSERT_TRUE(yv::defineVariable("V" + std::to_string(k), k));
  int slot = 0, status = 9;
  Find_Variable("LAST", slot, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(slot, 4099);  // the 4099th name is accepted
  EXPECT_TRUE(yv::defineVariable("LAST", 1));
  EXPECT_FALSE(said(1182));
  Find_Variable("ONEMORE", slot, status);
  EXPECT_EQ(status, 1);  // the 4100th gives message 1182
  EXPECT_TRUE(said(1182));
  // Known names and the limits are still found.
  Find_Variable("V7", slot, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(slot, 7);
  Find_Variable("LIM_MAXX", slot, status);
  EXPECT_EQ(slot, -1);
  // A statement that would add a name fails; one that overwrites does not.
  EXPECT_EQ(run("NEWONE=1").status, 1);
  EXPECT_EQ(run("V7=70").status, 0);
  EXPECT_DOUBLE_EQ(variable("V7"), 70);
}

TEST_F(Variables, InitVariablesEmptiesTheTableAndSetsTheAskingFieldsBack) {
  yv::defineVariable("A", 1);
  Expression_State.Input_Default = 7;
  Expression_State.Input_Lower_Limit = 0;
  Expression_State.Input_Upper_Limit = 10;
  Expression_State.Temporaries[3] = 5;
  Expression_State.Quiet_Evaluation = 1;
  Init_Variables();
  EXPECT_EQ(Variable_Table.count, 0);
  EXPECT_EQ(yv::variableName(1), "        ");
  EXPECT_DOUBLE_EQ(Expression_State.Input_Default, 1.0);
  EXPECT_DOUBLE_EQ(Expression_State.Input_Lower_Limit, -1e17);
  EXPECT_DOUBLE_EQ(Expression_State.Input_Upper_Limit, 1e17);
  EXPECT_DOUBLE_EQ(Expression_State.Temporaries[3], 0);
  EXPECT_EQ(Expression_State.Quiet_Evaluation, 1);  // left as the caller set it
}

TEST_F(Variables, AnUndefinedValueIsAskedWithTheDefaultAndRange) {
  yv::defineVariable("WIDTH", -1e18);
  Expression_State.Input_Default = 5;
  Expression_State.Input_Lower_Limit = 1;
  Expression_State.Input_Upper_Limit = 10;
  yv::test::answerInDialog("20");  // outside the range: asked again
  yv::test::answerInDialog("7");
  double v = 0;
  int status = 9;
  Get_Variable_Value("WIDTH", v, status);
  EXPECT_EQ(status, 0);
  EXPECT_DOUBLE_EQ(v, 7);
  EXPECT_DOUBLE_EQ(variable("WIDTH"), 7);  // the answer replaces the stored value
  EXPECT_EQ(Variable_Table.count, 1);
  EXPECT_DOUBLE_EQ(Expression_State.Input_Default, 7);
  EXPECT_TRUE(dialogShowed("RANGE ALLOWED IS"));  // the second question says why
  EXPECT_TRUE(dialogShowed("WIDTH= [5"));
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);

  // Known now: read without asking.
  Get_Variable_Value("WIDTH", v, status);
  EXPECT_DOUBLE_EQ(v, 7);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(Variables, ANewNameIsAskedAndAppendedOfferingTheLastAnswer) {
  Expression_State.Input_Default = 3;
  yv::test::answerInDialog("4");
  yv::test::clickInDialog(yv::prompt_form::kOk);  // the default: the answer before
  const Statement s = run("_=A,B");
  EXPECT_EQ(s.status, 0);
  EXPECT_DOUBLE_EQ(s.values[0], 4);
  EXPECT_DOUBLE_EQ(s.values[1], 4);
  EXPECT_DOUBLE_EQ(variable("A"), 4);
  EXPECT_DOUBLE_EQ(variable("B"), 4);
  EXPECT_TRUE(dialogShowed(yv::messageUsed(1347)));
  EXPECT_TRUE(dialogShowed("B= [4"));
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(Variables, AQuestionMarkAsksForADefinedName) {
  yv::defineVariable("DIA", 40);
  yv::test::answerInDialog("42");
  EXPECT_DOUBLE_EQ(typed("?DIA+1"), 43);
  EXPECT_TRUE(dialogShowed("DIA= [40"));  // its value offered as the default
  EXPECT_DOUBLE_EQ(variable("DIA"), 42);  // stored under the name without "?"
  EXPECT_EQ(Variable_Table.count, 1);
}

TEST_F(Variables, ACancelledOrQuietQuestionFails) {
  yv::defineVariable("H", -2e18);
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  double v = 0;
  int status = 0;
  Get_Variable_Value("H", v, status);
  EXPECT_EQ(status, 1);
  EXPECT_DOUBLE_EQ(Variable_Table.values[0], -2e18);  // stays as it was
  Expression_State.Quiet_Evaluation = 1;
  for (const char* name : {"H", "NEW", "?H"}) {
    Get_Variable_Value(name, v, status);
    EXPECT_EQ(status, 1) << name;
  }
  EXPECT_EQ(Variable_Table.count, 1);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(Variables, AnAnswerMayUseFurtherVariables) {
  // The answer to X is an expression with Y, asked in turn: both end in
  // their own entries, and the statement around them goes on.
  yv::test::answerInDialog("Y*2");
  yv::test::answerInDialog("3");
  const Statement s = run("P=1,X+1,(2)");
  EXPECT_EQ(s.status, 0);
  EXPECT_EQ(s.n, 3);
  EXPECT_DOUBLE_EQ(s.values[1], 7);
  EXPECT_DOUBLE_EQ(s.values[2], 2);
  EXPECT_DOUBLE_EQ(variable("X"), 6);
  EXPECT_DOUBLE_EQ(variable("Y"), 3);
  EXPECT_DOUBLE_EQ(variable("P.2"), 7);
  EXPECT_EQ(Expression_State.statement, "P=1,X+1,(2)");
}

}  // namespace
