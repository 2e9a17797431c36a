#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "attributes/variable_table.h"
#include "console/option_dialog_services.h"
#include "console/prompt_form.h"
#include "console/value_entry.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "geometry/local_axes.h"
#include "console_fixture.h"

namespace {

using ValueEntry = yv::test::ConsoleTest;

struct PointCase {
  std::vector<std::string> typed;  // the rejected lines, then the accepted one
  double x, y, z;
  int mode;
};

class TypedPoint : public yv::test::ConsoleTest, public ::testing::WithParamInterface<PointCase> {};

TEST_P(TypedPoint, Grammar) {
  const PointCase& c = GetParam();
  yv::setCurrentPoint(100.0, 200.0, 0.0);
  yv::setDefaultHeight(7.0);
  for (const auto& t : c.typed) yv::test::answerInDialog(t);
  double x = 0, y = 0, z = 0;
  int mode = 0, status = 9;
  Parse_Typed_Point(x, y, z, mode, status);
  EXPECT_EQ(status, 0);
  EXPECT_NEAR(x, c.x, 1e-9);
  EXPECT_NEAR(y, c.y, 1e-9);
  EXPECT_NEAR(z, c.z, 1e-9);
  EXPECT_EQ(mode, c.mode);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TypedPoint,
    ::testing::Values(PointCase{{"10,20"}, 10, 20, 7, 0}, PointCase{{"10 20 5"}, 10, 20, 5, 0},
                      PointCase{{"R5,0"}, 105, 200, 7, 0}, PointCase{{"P10,90"}, 0, 10, 7, 0},
                      PointCase{{"B90,10"}, 110, 200, 7, 0},
                      PointCase{{"B45:30,10"},
                                100 + 10 * std::sin(45.5 * M_PI / 180),
                                200 + 10 * std::cos(45.5 * M_PI / 180),
                                7,
                                0},
                      PointCase{{"B45.3000,10"},
                                100 + 10 * std::sin(45.5 * M_PI / 180),
                                200 + 10 * std::cos(45.5 * M_PI / 180),
                                7,
                                0},
                      PointCase{{"P10,1:60:0", "P10,0:30:0"},
                                10 * std::cos(0.5 * M_PI / 180),
                                10 * std::sin(0.5 * M_PI / 180),
                                7,
                                0},
                      PointCase{{"1,2,3,4", "1,2,3"}, 1, 2, 3, 0},
                      PointCase{{"(2+3)*4,1"}, 20, 1, 7, 0}, PointCase{{"M3,4"}, 3, 4, 7, 1},
                      PointCase{{"(2,1", "2,1"}, 2, 1, 7, 0},
                      PointCase{{"(),1", "3,1"}, 3, 1, 7, 0},
                      PointCase{{"B45.7000,10", "1,1"}, 1, 1, 7, 0}));  // 70 minutes refused

TEST_F(ValueEntry, FeetAndInchesWithUnitFive) {
  Change_Units(5, 1);
  yv::test::answerInDialog("5'6,1");
  double x = 0, y = 0, z = 0;
  int mode = 0, status = 0;
  Parse_Typed_Point(x, y, z, mode, status);
  EXPECT_EQ(status, 0);
  EXPECT_DOUBLE_EQ(x, 66.0);
}

TEST_F(ValueEntry, TypedPointKeepsTheLineAsTheNextDefault) {
  yv::test::answerInDialog("3,4");
  double x = 0, y = 0, z = 0;
  int mode = 0, status = 0;
  Parse_Typed_Point(x, y, z, mode, status);
  yv::test::clickInDialog(yv::prompt_form::kOk);  // the default: the line typed before
  mode = 0;
  Parse_Typed_Point(x, y, z, mode, status);
  EXPECT_DOUBLE_EQ(x, 3.0);
  EXPECT_DOUBLE_EQ(y, 4.0);
  yv::test::answerInDialog("!");
  Parse_Typed_Point(x, y, z, mode, status);
  EXPECT_EQ(status, 1);
}

TEST_F(ValueEntry, CurrentPointOffered) {
  yv::test::clickInDialog(yv::prompt_form::kOk);
  double x = 1.5, y = -2, z = 3;
  int mode = 99, status = 0;
  Parse_Typed_Point(x, y, z, mode, status);
  EXPECT_DOUBLE_EQ(x, 1.5);
  EXPECT_DOUBLE_EQ(y, -2.0);
  EXPECT_DOUBLE_EQ(z, 3.0);
}

TEST_F(ValueEntry, ExpressionsAndTheirErrors) {
  double v = 0;
  int status = 0;
  Evaluate_Value_Text("(2+3)*4", 7, v, status);
  EXPECT_EQ(status, 0);
  EXPECT_DOUBLE_EQ(v, 20.0);
  Evaluate_Value_Text("((1+1)*(2+2))/4", 15, v, status);
  EXPECT_DOUBLE_EQ(v, 2.0);
  Open_Message_Window();
  Evaluate_Value_Text("(2+3", 4, v, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(windowLines().back(), yv::messageUsed(1171));
  Evaluate_Value_Text("()", 2, v, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(windowLines().back(), yv::messageUsed(1172));
  Evaluate_Value_Text("1/0", 3, v, status);
  EXPECT_EQ(status, 1);
}

TEST(ParseXyz, Table) {
  double x = 9, y = 9, z = 9;
  int error = 0;
  Parse_XYZ_Text("1,2", x, y, z, error);
  EXPECT_EQ(error, 0);
  EXPECT_DOUBLE_EQ(x, 1);
  EXPECT_DOUBLE_EQ(y, 2);
  EXPECT_DOUBLE_EQ(z, 0);
  Parse_XYZ_Text("  ", x, y, z, error);
  EXPECT_EQ(error, 0);
  Parse_XYZ_Text("5", x, y, z, error);
  EXPECT_EQ(error, 1);
  Parse_XYZ_Text("1 2 x", x, y, z, error);
  EXPECT_EQ(error, 1);
}

// Local axes at (10, 0, 0), turned 90 degrees about z: local x runs along
// world y.
class LocalAxesPoint : public yv::test::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    yv::resetLocalAxes();
    ASSERT_EQ(Set_Local_Axes(10, 0, 0, 90, 0, 0, nullptr, yv::kAxesFromAngles), 0);
    ASSERT_EQ(Local_Axes_On(), 1);
  }
  void TearDown() override {
    yv::resetLocalAxes();
    ConsoleTest::TearDown();
  }
};

TEST_F(LocalAxesPoint, TypedPointsAreLocalUnlessGlobal) {
  yv::setCurrentPoint(100.0, 200.0, 0.0);
  yv::setDefaultHeight(7.0);
  struct Case {
    std::string typed;
    double x, y, z;
  } cases[] = {
      {"1,0", 10, 1, 7},       // the local point taken into the world
      {"G1,0", 1, 0, 7},       // world coordinates as typed
      {"R1,0", 100, 201, 7},   // from the current point along local x
      {"GR1,0", 101, 200, 7},  // from the current point along world x
  };
  for (const Case& c : cases) {
    yv::test::answerInDialog(c.typed);
    double x = 0, y = 0, z = 0;
    int mode = 0, status = 9;
    Parse_Typed_Point(x, y, z, mode, status);
    EXPECT_EQ(status, 0) << c.typed;
    EXPECT_NEAR(x, c.x, 1e-9) << c.typed;
    EXPECT_NEAR(y, c.y, 1e-9) << c.typed;
    EXPECT_NEAR(z, c.z, 1e-9) << c.typed;
  }
}

TEST_F(ValueEntry, AngleDialogTakesTheLocalAxesAnglesOnItsButton) {
  yv::resetLocalAxes();
  ASSERT_EQ(Set_Local_Axes(0, 0, 0, 30, 0, 0, nullptr, yv::kAxesFromAngles), 0);
  double la = 0, lb = 0, lc = 0;
  Local_Axes_Angles(0, la, lb, lc);
  struct Case {
    int mode;
    std::vector<int> controls;
    int status;
    bool localAngles;
  } cases[] = {
      {0, {kDlgOkId}, 0, false},
      {0, {yv::prompt_form::kCancel}, 1, false},
      {4, {4, kDlgOkId}, 0, true},  // the button, then OK on the dialog shown again
      {5, {6}, -1, false},          // back one step
  };
  for (const Case& c : cases) {
    yv::test::clearDialogScript();
    for (const int control : c.controls) yv::test::clickInDialog(control);
    double ax = 1, ay = 2, az = 3;
    int status = 9;
    Ask_XYZ_Dialog(c.mode, ax, ay, az, status);
    EXPECT_EQ(status, c.status) << "mode " << c.mode;
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "mode " << c.mode;
    if (c.status != 0) continue;
    EXPECT_DOUBLE_EQ(ax, c.localAngles ? la : 1.0) << "mode " << c.mode;
    EXPECT_DOUBLE_EQ(az, c.localAngles ? lc : 3.0) << "mode " << c.mode;
  }
  yv::resetLocalAxes();
}

TEST_F(ValueEntry, RotationScaleDialogStartsFromUnitScales) {
  double ax = 10, ay = 20, az = 30, sx = 0, sy = 0, sz = 0;
  int flags = 9, choice = 9, status = 9;
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  Ask_Rotation_Scale_Dialog(3, ax, ay, az, flags, sx, sy, sz, choice, status);
  EXPECT_EQ(status, 1);
  yv::test::clickInDialog(kDlgOkId);
  Ask_Rotation_Scale_Dialog(3, ax, ay, az, flags, sx, sy, sz, choice, status);
  EXPECT_EQ(status, 0);
  EXPECT_DOUBLE_EQ(ax, 10);
  EXPECT_DOUBLE_EQ(sx, 1);
  EXPECT_DOUBLE_EQ(sz, 1);
  EXPECT_EQ(choice, 0);
  EXPECT_EQ(flags, 0);
  // The local-axes button shows the dialog again with the axes' angles.
  yv::test::clickInDialog(7);
  yv::test::clickInDialog(kDlgOkId);
  Ask_Rotation_Scale_Dialog(9, ax, ay, az, flags, sx, sy, sz, choice, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

}  // namespace

namespace {

// Every number the user types may be an expression over the drawing
// variables: the prompts, the dialog fields and the fields of a typed point.
class TypedExpressions : public yv::test::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    ASSERT_TRUE(yv::defineVariable("SPAN", 150));
    ASSERT_TRUE(yv::defineVariable("#12.1", 3));
    ASSERT_TRUE(yv::defineVariable("#12.2", 4));
    ASSERT_TRUE(yv::defineVariable("#12.3", 5));
  }
};

TEST_F(TypedExpressions, EveryNumberPromptTakesAnExpression) {
  using Prompt = double (*)(const std::string&);
  const struct {
    const char* name;
    Prompt ask;
  } prompts[] = {
      {"Ask_Int",
       [](const std::string& typed) {
         yv::test::answerInDialog(typed);
         int answer = 0, status = 9;
         Ask_Int(1300, 3, answer, 0, 0, status);
         return status == 0 ? double(answer) : -1.0;
       }},
      {"Ask_Real",
       [](const std::string& typed) {
         yv::test::answerInDialog(typed);
         double answer = 0;
         int status = 9;
         Ask_Real(1300, 3, answer, 0, 0, status);
         return status == 0 ? answer : -1.0;
       }},
      {"Ask_Real_Text",
       [](const std::string& typed) {
         yv::test::answerInDialog(typed);
         double answer = 0;
         int status = 9;
         Ask_Real_Text("Diameter", 3, answer, 1, 500, status);
         return status == 0 ? answer : -1.0;
       }},
      {"Check_Dialog_Int",
       [](const std::string& typed) {
         int value = 0, error = 9;
         Check_Dialog_Int(typed, 3, value, 0, 0, error);
         return error == 0 ? double(value) : -1.0;
       }},
      {"Check_Dialog_Real",
       [](const std::string& typed) {
         double value = 0;
         int error = 9;
         Check_Dialog_Real(typed, 3, value, 0, 0, error);
         return error == 0 ? value : -1.0;
       }},
      {"Check_Integer_Entry",
       [](const std::string& typed) {
         int value = 0, error = 9;
         Check_Integer_Entry(typed, 3, value, 0, 0, error);
         return error == 0 ? double(value) : -1.0;
       }},
      {"Check_Real_Entry",
       [](const std::string& typed) {
         double value = 0;
         int error = 9;
         Check_Real_Entry(typed, 3, value, 0, 0, error);
         return error == 0 ? value : -1.0;
       }},
      {"Parse_Typed_Point x",
       [](const std::string& typed) {
         yv::test::answerInDialog(typed + ",1");
         double x = 0, y = 0, z = 0;
         int mode = -1, status = 9;
         Parse_Typed_Point(x, y, z, mode, status);
         return status == 0 ? x : -1.0;
       }},
  };
  const struct {
    const char* typed;
    double value;
  } answers[] = {{"40+2*5", 50}, {"SPAN/3", 50}, {"(span-50)/2", 50}, {"##1", 150}};
  for (const auto& p : prompts) {
    for (const auto& a : answers) {
      EXPECT_DOUBLE_EQ(p.ask(a.typed), a.value) << p.name << " " << a.typed;
      EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << p.name << " " << a.typed;
    }
  }
}

TEST_F(TypedExpressions, APointNameGivesThePoint) {
  struct Case {
    const char* typed;
    double x, y, z;
  } cases[] = {{"#12", 3, 4, 5}, {"#12.1,SPAN", 3, 150, 7}, {"r#12", 103, 204, 5}};
  yv::setCurrentPoint(100.0, 200.0, 0.0);
  yv::setDefaultHeight(7.0);
  for (const auto& c : cases) {
    yv::test::answerInDialog(c.typed);
    double x = 0, y = 0, z = 0;
    int mode = -1, status = 9;
    Parse_Typed_Point(x, y, z, mode, status);
    EXPECT_EQ(status, 0) << c.typed;
    EXPECT_DOUBLE_EQ(x, c.x) << c.typed;
    EXPECT_DOUBLE_EQ(y, c.y) << c.typed;
    EXPECT_DOUBLE_EQ(z, c.z) << c.typed;
  }
}

}  // namespace
