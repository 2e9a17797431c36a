// The lines of the position enquiries: the coordinate layout chosen by the
// largest value, the distance block with its components, horizontal length,
// local axes and bearing, and the angles in both forms.
#include <gtest/gtest.h>

#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "attributes/point_enquiries.h"
#include "attributes/report_lines.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "database/records.h"
#include "geometry/local_axes.h"
#include "geometry/view_records.h"

namespace {

// The angle cases are written in degrees, while Angle_Lines takes radians.
constexpr double kDegree = std::numbers::pi / 180.0;

class PointReportLines : public ::testing::Test {
 protected:
  // The labels are read from this message file, so it has to be loaded before any expected line is
  // built. The window opened afterwards collects the report lines for collected().
  void SetUp() override {
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    Message_Window(2);
  }
  void TearDown() override {
    Close_Message_Window();
    yv::resetMessageCatalogue();
  }
  // The lines the window collected, then a fresh collection.
  static std::vector<std::string> collected() {
    std::vector<std::string> lines;
    // Window lines are numbered from 1, so the last one is at count itself.
    for (int i = 1; i <= Message_Window_State.count; ++i) lines.push_back(yv::messageWindowLine(i));
    Close_Message_Window();
    Message_Window(2);
    return lines;
  }
  static std::string label(int n, int width = 30) { return yv::report::label(n, width); }
  // A line as a printf layout gives it, trailing blanks cut and, as a
  // Fortran F field writes it, no zero before the point of a value below 1.
  template <class... T>
  static std::string line(const char* layout, T... values) {
    char text[512];
    std::snprintf(text, sizeof text, layout, values...);
    std::string s(text);
    // The zero is cut and a blank put in front, so the width and the columns after it stay the
    // same: "  0.500" becomes "   .500" and " -0.500" becomes "  -.500". The blank in the pattern
    // protects values such as 10.500, whose zero follows another digit.
    for (const char* zero : {" 0.", " -0."})
      for (std::size_t at = s.find(zero); at != std::string::npos; at = s.find(zero, at)) {
        s.erase(at + std::string(zero).size() - 2, 1);
        s.insert(at, " ");
      }
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }
  static std::string position(int n, double x, double y, double z) {
    return line("%s  \t%17.4f\t%17.4f\t%17.4f", label(n).c_str(), x, y, z);
  }
  static std::string length(int n, double d, int width = 30) {
    return line(" %s = %14.3f", label(n, width).c_str(), d);
  }
  static std::string degrees(int n, double v, int width = 30) {
    return line(" %s = %9.3f %s", label(n, width).c_str(), v, label(2817, 15).c_str());
  }
  // The second part is a bearing label or a single blank; the angle text brings its own padding,
  // so that 36 and 270 end in the same column.
  static std::string sexagesimal(const std::string& second, const char* dms) {
    return label(2818) + " " + second + " " + dms;
  }
};

TEST_F(PointReportLines, TheCoordinateLayoutFollowsTheLargestMagnitude) {
  // Magnitudes above 1000 give three decimals, those above 10 up to 1000 give four, and the rest
  // six. Exactly 1000 and exactly 10 still belong to the finer layout, the sign is ignored, and
  // one large value sets the layout for all three.
  struct Case {
    double x, y, z;
    const char* layout;
  } const cases[] = {
      {1000.5, 1, 2, " abc%20.3f%20.3f%20.3f"}, {-1000.5, 1, 2, " abc%20.3f%20.3f%20.3f"},
      {1, 999, 2, " abc%20.4f%20.4f%20.4f"},    {1000, 1, 2, " abc%20.4f%20.4f%20.4f"},
      {1, 2, 9.5, " abc%20.6f%20.6f%20.6f"},    {10, -10, 0, " abc%20.6f%20.6f%20.6f"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    // The 3 is the number of characters taken from the text, so "abcdef" appears as "abc".
    Coordinate_Line("abcdef", 3, c.x, c.y, c.z);
    std::string shown = Report_Line_Buffer.text;
    // The buffer is a fixed field padded with blanks; they are cut before comparing because line()
    // cuts its own as well.
    ASSERT_EQ(shown.size(), 256u);
    while (shown.back() == ' ') shown.pop_back();
    EXPECT_EQ(shown, line(c.layout, c.x, c.y, c.z));
  }
}

TEST_F(PointReportLines, ADistanceShowsPositionsComponentsLengthAndBearing) {
  struct Case {
    const char* what;
    double p[3], q[3];
    // A function rather than a finished list: the labels are looked up when the case is compared,
    // with the message file loaded.
    std::vector<std::string> (*lines)();
  };
  static const Case cases[] = {
      {"in the plan: no horizontal line, bearing from the y axis",
       {0, 0, 0},
       {3, 4, 0},
       [] {
         // The direction is atan2(4, 3) = 53.130 degrees from the x axis. The bearing is 90 minus
         // that, 36.870 degrees, which is 36:52:11.6.
         return std::vector<std::string>{
             position(2783, 0, 0, 0),
             position(2784, 3, 4, 0),
             line(" %s\t%17.4f\t%17.4f\t%17.4f", label(1812).c_str(), 3.0, 4.0, 0.0),
             length(2785, 5),
             degrees(2820, 53.130, 50),
             sexagesimal(label(2819, 20), "  36:52:11.6;")};
       }},
      {"slanted: the horizontal distance too",
       {0, 0, 0},
       {3, 4, 12},
       [] {
         // The full length is the root of 9 + 16 + 144, which is 13; the horizontal one leaves z
         // out and is 5.
         return std::vector<std::string>{
             position(2783, 0, 0, 0),
             position(2784, 3, 4, 12),
             line(" %s\t%17.4f\t%17.4f\t%17.4f", label(1812).c_str(), 3.0, 4.0, 12.0),
             length(2785, 13),
             length(2786, 5, 50),
             degrees(2820, 53.130, 50),
             sexagesimal(label(2819, 20), "  36:52:11.6;")};
       }},
      {"only z differs: no horizontal line, a zero plan vector",
       {1, 1, 0},
       {1, 1, 7},
       [] {
         // Without a plan component the direction is reported as 0, and the bearing follows from
         // it as 90 - 0 = 90.
         return std::vector<std::string>{
             position(2783, 1, 1, 0),
             position(2784, 1, 1, 7),
             line(" %s\t%17.4f\t%17.4f\t%17.4f", label(1812).c_str(), 0.0, 0.0, 7.0),
             length(2785, 7),
             degrees(2820, 0, 50),
             sexagesimal(label(2819, 20), "  90:00:00.0;")};
       }},
      {"along -x: the bearing is 270",
       {10, 0, 0},
       {0, 0, 0},
       [] {
         // The direction is 180 degrees, and 90 - 180 = -90 is brought into the full circle as
         // 270.
         return std::vector<std::string>{
             position(2783, 10, 0, 0),
             position(2784, 0, 0, 0),
             line(" %s\t%17.4f\t%17.4f\t%17.4f", label(1812).c_str(), -10.0, 0.0, 0.0),
             length(2785, 10),
             degrees(2820, 180, 50),
             sexagesimal(label(2819, 20), " 270:00:00.0;")};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    double p[3] = {c.p[0], c.p[1], c.p[2]}, q[3] = {c.q[0], c.q[1], c.q[2]};
    Distance_Report(p[0], p[1], p[2], q[0], q[1], q[2]);
    EXPECT_EQ(collected(), c.lines());
  }
}

TEST_F(PointReportLines, PositionsShowTheOffsetAndDifferencesDoNot) {
  // The first position becomes (1 + 100, 2 - 50, 3 + 2) = (101, -48, 5). The components 3, 4, 0
  // and the length 5 are the same as without an offset, since it cancels in the difference.
  Current.coordinateOffset[0] = 100, Current.coordinateOffset[1] = -50,
  Current.coordinateOffset[2] = 2;
  double p[3] = {1, 2, 3}, q[3] = {4, 6, 3};
  Distance_Report(p[0], p[1], p[2], q[0], q[1], q[2]);
  const std::vector<std::string> lines = collected();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], position(2783, 101, -48, 5));
  EXPECT_EQ(lines[1], position(2784, 104, -44, 5));
  EXPECT_EQ(lines[2], line(" %s\t%17.4f\t%17.4f\t%17.4f", label(1812).c_str(), 3.0, 4.0, 0.0));
  EXPECT_EQ(lines[3], length(2785, 5));
  // The caller's positions are left as they were.
  EXPECT_EQ(p[0], 1);
  EXPECT_EQ(q[1], 6);
}

TEST_F(PointReportLines, UnderLocalAxesTheLocalBlockFollowsAndTheBearingIsLocal) {
  // Local axes at (10, 0, 0) turned 90 degrees about z: local x is world y.
  ASSERT_EQ(Set_Local_Axes(10, 0, 0, 90, 0, 0, nullptr, yv::kAxesFromAngles), 0);
  // Makes sure the axes are active; without them the report would have no local block to compare.
  ASSERT_EQ(Local_Axes_On(), 1);
  double p[3] = {10, 0, 0}, q[3] = {10, 5, 0};
  Distance_Report(p[0], p[1], p[2], q[0], q[1], q[2]);
  const std::vector<std::string> lines = collected();
  // The world block comes first, without a direction. In the local block, q is (0, 5) from the
  // origin and, turned back by 90 degrees, (5, 0); the local direction is therefore 0 and the
  // bearing 90, where world axes would give 90 and 0. Local positions have two columns, not three.
  const std::vector<std::string> expected = {
      label(2778),
      position(2783, 10, 0, 0),
      position(2784, 10, 5, 0),
      line(" %s\t%17.4f\t%17.4f\t%17.4f", label(1812).c_str(), 0.0, 5.0, 0.0),
      length(2785, 5),
      label(2788, 40),
      line("%s  \t%17.4f\t%17.4f", label(2783).c_str(), 0.0, 0.0),
      line("%s  \t%17.4f\t%17.4f", label(2784).c_str(), 5.0, 0.0),
      line(" %s\t%17.4f\t%17.4f", label(1812).c_str(), 5.0, 0.0),
      length(2785, 5),
      // Local axes count as 3D: the direction line and its bearing.
      degrees(2816, 0),
      sexagesimal(" ", "  90:00:00.0;"),
  };
  EXPECT_EQ(lines, expected);
}

TEST_F(PointReportLines, AnglesComeInDegreesAndInDegreesMinutesSeconds) {
  struct Case {
    const char* what;
    bool threeD;
    double a, b;  // degrees
    // Mode 1 turns the second angle into a bearing, 90 minus the angle; mode 2 shows angles as
    // they are. In space, mode 2 reports both angles, while mode 1 reports the second alone.
    int mode;
    std::vector<std::string> (*lines)();
  };
  static const Case cases[] = {
      {"a negative sweep in the plan", false, 0, -30.25, 2,
       [] {
         // The decimal form keeps the sign, the other form drops it: 0.25 degrees is 15 minutes,
         // giving 30:15:00.0.
         return std::vector<std::string>{degrees(2820, -30.25, 50),
                                         sexagesimal(" ", "  30:15:00.0;")};
       }},
      {"a bearing in the plan", false, 0, 180, 1,
       [] {
         return std::vector<std::string>{degrees(2820, 180, 50),
                                         sexagesimal(label(2819, 20), " 270:00:00.0;")};
       }},
      {"an angle pair in space", true, 45.5, 300.0 + 1.0 / 60 + 59.96 / 3600, 2,
       [] {
         // The second angle is 300:01:59.96. Rounded to tenths the seconds reach 60.0, which has
         // to carry into the minutes as 300:02:00.0 and not print as 60.
         return std::vector<std::string>{degrees(2820, 45.5, 50), sexagesimal(" ", "  45:30:00.0;"),
                                         degrees(2821, 300.0 + 1.0 / 60 + 59.96 / 3600),
                                         sexagesimal(" ", " 300:02:00.0;")};
       }},
      {"a bearing in space", true, 0, 30, 1,
       [] {
         return std::vector<std::string>{degrees(2816, 30), sexagesimal(" ", "  60:00:00.0;")};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Has to be set before the call, since the labels and the number of lines depend on it.
    View3D_State.drawing3D = c.threeD ? 1 : 0;
    Angle_Lines(c.a * kDegree, c.b * kDegree, c.mode);
    EXPECT_EQ(collected(), c.lines());
  }
}

}  // namespace
