#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "console/value_entry.h"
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
  for (const auto& t : c.typed) yv::typeLine(t);
  double x = 0, y = 0, z = 0;
  int mode = 0, status = 9;
  Parse_Typed_Point(x, y, z, mode, status);
  EXPECT_EQ(status, 0);
  EXPECT_NEAR(x, c.x, 1e-9);
  EXPECT_NEAR(y, c.y, 1e-9);
  EXPECT_NEAR(z, c.z, 1e-9);
  EXPECT_EQ(mode, c.mode);
  EXPECT_EQ(yv::userAnswersLeft(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TypedPoint,
    ::testing::Values(PointCase{{"10,20"}, 10, 20, 7, 0}, PointCase{{"10 20 5"}, 10, 20, 5, 0},
                      PointCase{{"R5,0"}, 105, 200, 7, 0}, PointCase{{"P10,90"}, 0, 10, 7, 0},
                      PointCase{{"B90,10"}, 110, 200, 7, 0},
                      PointCase{{"B45:30,10"}, 100 + 10 * std::sin(45.5 * M_PI / 180),
                                200 + 10 * std::cos(45.5 * M_PI / 180), 7, 0},
                      PointCase{{"B45.3000,10"}, 100 + 10 * std::sin(45.5 * M_PI / 180),
                                200 + 10 * std::cos(45.5 * M_PI / 180), 7, 0},
                      PointCase{{"P10,1:60:0", "P10,0:30:0"}, 10 * std::cos(0.5 * M_PI / 180),
                                10 * std::sin(0.5 * M_PI / 180), 7, 0},
                      PointCase{{"1,2,3,4", "1,2,3"}, 1, 2, 3, 0},
                      PointCase{{"(2+3)*4,1"}, 20, 1, 7, 0}, PointCase{{"M3,4"}, 3, 4, 7, 1},
                      PointCase{{"(2,1", "2,1"}, 2, 1, 7, 0},
                      PointCase{{"(),1", "3,1"}, 3, 1, 7, 0},
                      PointCase{{"B45.7000,10", "1,1"}, 1, 1, 7, 0}));  // 70 minutes refused

TEST_F(ValueEntry, FeetAndInchesWithUnitFive) {
  Change_Units(5, 1);
  yv::typeLine("5'6,1");
  double x = 0, y = 0, z = 0;
  int mode = 0, status = 0;
  Parse_Typed_Point(x, y, z, mode, status);
  EXPECT_EQ(status, 0);
  EXPECT_DOUBLE_EQ(x, 66.0);
}

TEST_F(ValueEntry, TypedPointKeepsTheLineAsTheNextDefault) {
  yv::typeLine("3,4");
  double x = 0, y = 0, z = 0;
  int mode = 0, status = 0;
  Parse_Typed_Point(x, y, z, mode, status);
  yv::pressControl(yv::kControlOk);  // the default: the line typed before
  mode = 0;
  Parse_Typed_Point(x, y, z, mode, status);
  EXPECT_DOUBLE_EQ(x, 3.0);
  EXPECT_DOUBLE_EQ(y, 4.0);
  yv::typeLine("!");
  Parse_Typed_Point(x, y, z, mode, status);
  EXPECT_EQ(status, 1);
}

TEST_F(ValueEntry, CurrentPointOffered) {
  yv::pressControl(yv::kControlOk);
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

}  // namespace
