// The Inquire entries for positions run as the user runs them: clicks in
// the drawing window, answers in the question dialogs, the report read as
// the message window showed it.
#include "attributes/point_enquiries.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "attributes/report_lines.h"
#include "attributes/start_switches.h"
#include "attributes/tests/control_file_fixture.h"
#include "commands/point_display.h"
#include "console/prompt_form.h"
#include "console/prompt_line.h"
#include "database/chains.h"
#include "database/file_name_forms.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/tests/scripted_picks.h"
#include "geometry/local_axes.h"
#include "geometry/view_records.h"
#include "gui/dialog_script.h"

namespace {

using namespace yv::test;
namespace P = yv::prompt_form;

// Points 1 (10, 20), 2 (40, 60) and 4 (100, 20), point 3 deleted, and the
// line from point 1 to point 4; the coordinate offset (0.5, 0, -1).
class PointEnquiries : public ScriptedDialogPickTest {
 protected:
  // The base fixture comes up first. The folder names are saved before useOneFolder points them at
  // a fresh temporary directory, because TearDown puts that copy back; saved any later, it would
  // hold the test's own folder.
  void SetUp() override {
    ScriptedDialogPickTest::SetUp();
    saved_ = File_Name_Folders;
    // mkdtemp overwrites the six X in place and returns the same buffer, so the pattern is a
    // writable string and has to end in them.
    std::string pattern = (std::filesystem::temp_directory_path() / "yvpointsXXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    useOneFolder(root_ + "/");
    // Records are numbered by the order of these calls. The third point is deleted at once, yet
    // the next one still becomes 4; the line made from 1 to 4 and the numbers expected in the
    // tests depend on that.
    makePoint(10, 20);
    makePoint(40, 60);
    Delete_Point_Record(makePoint(70, 90));
    makePoint(100, 20);
    line_ = makeLine(1, 4);
    // Reports add this offset to the stored values: point 1, stored as (10, 20, 0), is shown as
    // 10.5, 20, -1.
    Current.coordinateOffset[0] = 0.5, Current.coordinateOffset[1] = 0,
    Current.coordinateOffset[2] = -1;
    View3D_State.drawing3D = 0;
  }
  void TearDown() override {
    File_Name_Folders = saved_;
    std::filesystem::remove_all(root_);
    ScriptedDialogPickTest::TearDown();
  }
  static std::vector<std::string> shown() { return yv::shownMessageLines(); }
  static std::string label(int n, int width = 30) { return yv::report::label(n, width); }
  // A file that cannot be opened reads as an empty string, so a test that cares whether it exists
  // has to check that separately.
  static std::string file(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // getline drops the line ends, so a final newline adds no empty last line, and an empty text
  // gives an empty list.
  static std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }
  std::string points() const { return root_ + "/POINTS.TXT"; }
  std::string root_;
  int line_ = 0;
  File_Name_Folders_Record saved_;
};

std::string reference() {
  std::ifstream in(std::string(YV_TEST_DATA) + "/points_fixture.txt");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Whether the markers were on at the wait for the first click.
int g_markersAtPick = -1;
// Runs as a step of the pick script ahead of the first click, because the markers are off again
// once the enquiry has returned. The -1 set before each run would remain if the step were not
// reached.
void lookAtMarkers() { g_markersAtPick = Point_Display.markers; }

TEST_F(PointEnquiries, APointShowsItsNumberCoordinatesAndWhatUsesIt) {
  struct Case {
    const char* what;
    bool trace, local;
    std::vector<std::string> lines;
  };
  // Eight blanks before the number fill the nine-wide field as long as the line number has one
  // digit.
  const std::string usedBy = " " + label(2780) + std::to_string(line_).insert(0, 9 - 1, ' ');
  const Case cases[] = {
      {"plain",
       false,
       false,
       {" " + label(2777) + "        1 :-",
        "                 10.5000             20.0000             -1.0000"}},
      {"with the trace: the entities that use it",
       true,
       false,
       {usedBy, " " + label(2777) + "        1 :-",
        "                 10.5000             20.0000             -1.0000"}},
      {"under local axes: global with the offset, local without",
       false,
       true,
       {" " + label(2777) + "        1 :-",
        " " + label(2778) + "             10.5000             20.0000             -1.0000",
        " " + label(2779) + "            5.000000           10.000000             .000000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Set_Enquiry_Trace(c.trace ? 1 : 0);
    // The axes start at (5, 10, 0) without a turn, so point 1 is locally (10 - 5, 20 - 10, 0) =
    // (5, 10, 0), with no drawing offset added.
    if (c.local) { ASSERT_EQ(Set_Local_Axes(5, 10, 0, 0, 0, 0, nullptr, yv::kAxesFromAngles), 0); }
    yv::resetPromptLine();
    g_markersAtPick = -1;
    // The click lies one unit off point 1 in both x and y and still has to find it. The right
    // button then ends the loop that asks for further points.
    script({lookStep(lookAtMarkers), clickStep(11, 21), clickStep(0, 0, kRight)});
    Point_Enquiry(1);
    EXPECT_TRUE(scriptUsedUp());
    EXPECT_EQ(shown(), c.lines);
    EXPECT_EQ(g_markersAtPick, 1);
    EXPECT_EQ(Point_Display.markers, 0);
    if (c.local) Save_Local_Axes(0);
  }
}

TEST_F(PointEnquiries, TheTraceListsSixEntitiesToALine) {
  const int hub = makePoint(150, 100);
  for (int i = 0; i < 7; ++i) makeLine(hub, makePoint(120 + 5 * i, 5));
  // The expected numbers come from the hub's own chain, so the report has to list the lines in
  // chain order. The count is asserted first because words[6] is read further down.
  const std::vector<int> words = chainOf(hub);
  ASSERT_EQ(words.size(), 7u);
  // Builds one expected line for the words from the first index up to, but not including, the
  // second. The label is repeated on the continuation line as well.
  auto usedBy = [&](std::size_t from, std::size_t to) {
    std::string l = " " + label(2780);
    for (std::size_t i = from; i < to; ++i) {
      char field[16];
      std::snprintf(field, sizeof field, "%9d", words[i]);
      l += field;
    }
    return l;
  };
  Set_Enquiry_Trace(1);
  script({clickStep(150, 99), clickStep(0, 0, kRight)});
  Point_Enquiry(1);
  EXPECT_TRUE(scriptUsedUp());
  const std::vector<std::string> lines = shown();
  // Seven users make a line of six and a line of one; the point's heading and its coordinates
  // bring the count to four.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], usedBy(0, 6));
  EXPECT_EQ(lines[1], usedBy(6, 7));
  EXPECT_EQ(lines[2], " " + label(2777) + "        " + std::to_string(hub) + " :-");
}

TEST_F(PointEnquiries, TheListOfAllPointsGoesToPointsTxtOrTheWindowAsAnswered) {
  enum Where { kFile, kWindow, kNothing, kPicks };
  struct Case {
    const char* what;
    std::vector<int> answers;  // the buttons of the questions, in order
    bool typedName;            // the file name taken as proposed
    Where where;
  } const cases[] = {
      {"yes, to a file, the name as offered, created", {P::kOk, P::kOk}, true, kFile},
      {"yes, to the window", {P::kOk, P::kNo}, false, kWindow},
      {"cancel at the list question", {P::kCancel}, false, kNothing},
      {"cancel at the file question", {P::kOk, P::kCancel}, false, kNothing},
      {"a refused name", {P::kOk, P::kOk, P::kCancel}, false, kNothing},
      {"a file not to be created", {P::kOk, P::kOk}, true, kNothing},
      {"no: points are asked for", {P::kNo}, false, kPicks},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The first case creates the file, and left in place it would make the existence check fail in
    // the cases after it.
    std::filesystem::remove(points());
    yv::resetPromptLine();
    clearDialogScript();
    // The dialogs take these in the order queued. The first case gives OK to the list, OK to the
    // file, the name, then OK to creating it.
    for (int a : c.answers) clickInDialog(a);
    if (c.typedName) {
      answerInDialog("POINTS.TXT");
      clickInDialog(c.where == kFile ? P::kOk : P::kNo);  // create it?
    }
    script({clickStep(0, 0, kRight)});
    // With 2 the list question comes first; the 1 used in the tests above goes straight to the
    // clicks.
    Point_Enquiry(2);
    EXPECT_EQ(dialogStepsLeft(), 0);
    // A list ends the enquiry: the pick is only waited for after a no.
    EXPECT_EQ(Pick_Script::stepsLeft(), c.where == kPicks ? 0 : 1);
    EXPECT_EQ(std::filesystem::exists(points()), c.where == kFile);
    if (c.where == kFile) { EXPECT_EQ(file(points()), reference()); }
    EXPECT_EQ(shown(), c.where == kWindow ? linesOf(reference()) : std::vector<std::string>{});
    EXPECT_EQ(Point_Display.markers, 0);
    // Cases that end without asking for points leave the right click unused, and it must not reach
    // the next case.
    Pick_Script::stop();
  }
}

TEST_F(PointEnquiries, ADistanceNamesItsPointsAndFreePositions) {
  struct Case {
    const char* what;
    std::deque<Pick_Step> clicks;
    std::string numbers;
  };
  const std::string numbers = " " + label(2201);
  // The middle button takes the point near the click and reports its number. A free position has
  // no number and is reported as -9999.
  const Case cases[] = {
      {"two points taken with the middle button",
       {clickStep(11, 21, kMiddle), clickStep(99, 21, kMiddle)},
       numbers + "        1" + label(2782) + "        4"},
      {"a point and a free position",
       {clickStep(11, 21, kMiddle), clickStep(70, 50)},
       numbers + "        1" + label(2782) + "    -9999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    yv::resetPromptLine();
    std::deque<Pick_Step> steps = c.clicks;
    steps.push_back(clickStep(0, 0, kRight));
    script(steps);
    Point_Distance_Enquiry();
    EXPECT_TRUE(scriptUsedUp());
    const std::vector<std::string> lines = shown();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], c.numbers);
    EXPECT_EQ(lines[1].substr(0, label(2783).size() + 1), label(2783) + " ");
    // Shows that the point's own x is used: 10 + 0.5 gives 10.5, where the clicked 11 would have
    // given 11.5.
    EXPECT_NE(lines[1].find("10.5000"), std::string::npos);
    EXPECT_EQ(Point_Display.markers, 0);
  }
}

TEST_F(PointEnquiries, ACancelAtTheSecondPositionEndsWithoutAReport) {
  script({clickStep(11, 21), clickStep(0, 0, kRight)});
  Point_Distance_Enquiry();
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_TRUE(shown().empty());
  EXPECT_EQ(Point_Display.markers, 0);
}

TEST_F(PointEnquiries, APositionToALineIsMeasuredToTheFootOfThePerpendicular) {
  // The second click picks the line y = 20 between points 1 and 4. Its x of 70 does not matter:
  // the foot below (60, 80) is (60, 20), shown with the offset as 60.5, 20.
  script({clickStep(60, 80), clickStep(70, 20), clickStep(0, 0, kRight)});
  Point_Line_Enquiry();
  EXPECT_TRUE(scriptUsedUp());
  const std::vector<std::string> lines = shown();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_NE(lines[0].find("60.5000\t          80.0000"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("60.5000\t          20.0000"), std::string::npos) << lines[1];
  // 80 - 20 = 60; the offset is in both positions and cancels out.
  EXPECT_EQ(lines[3], " " + label(2785) + " =         60.000");
  EXPECT_EQ(Point_Display.markers, 0);
}

TEST_F(PointEnquiries, AnAngleAtACornerIsShownInBothForms) {
  // The corner, then a point on each arm: a quarter turn anticlockwise.
  script({clickStep(20, 20), clickStep(80, 20), clickStep(20, 90), clickStep(0, 0, kRight)});
  Angle_Enquiry();
  EXPECT_TRUE(scriptUsedUp());
  const std::vector<std::string> expected = {
      " " + label(2820, 50) + " =    90.000 " + label(2817, 15), label(2818) + "     90:00:00.0;"};
  EXPECT_EQ(shown(), expected);
}

}  // namespace
