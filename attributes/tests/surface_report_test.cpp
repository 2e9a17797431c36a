// The report of a plane: plain planes with their section properties,
// generated surfaces with the name of their kind; Inquire > Surface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attributes/report_lines.h"
#include "attributes/start_switches.h"
#include "attributes/surface_symbol_reports.h"
#include "attributes/tests/report_lines_capture.h"
#include "base/fixed_text.h"
#include "console/messages.h"
#include "database/entities.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/tests/scripted_picks.h"
#include "database/utilities.h"
#include "gui/dialog_script.h"

namespace {

using namespace yv::test;
namespace rp = yv::report;

// The report window's buttons.
constexpr int kCloseButton = 1000, kDeleteButton = 1005;

// Makes planes in the store and reads their reports back as text lines. The tests build the
// expected lines from the program's own message texts and labels, so a check depends on the layout
// and the numbers and not on the wording of a message.
class SurfaceReport : public ScriptedDialogPickTest {
 protected:
  // A square plane of side 10 from (x0, y0) at height z.
  static int square(double x0, double y0, double z) {
    // The corners run round the square in order, giving an area of 100 and a perimeter of 40.
    return makePlane({makePoint(x0, y0, z), makePoint(x0 + 10, y0, z),
                      makePoint(x0 + 10, y0 + 10, z), makePoint(x0, y0 + 10, z)});
  }
  // The corners are the same at each call, so the cases differ only in the kind word.
  static int generated(int kindWord) {
    const std::vector<int> corners = {makePoint(0, 0), makePoint(5, 0), makePoint(5, 5)};
    return makePlaneWithChain(kindWord, corners, [](Plane_Record& r) { r.w[1] = 1; });
  }
  // The report of plane n, its window closed by the user.
  static std::vector<std::string> report(int n) {
    // The button press is queued before the report is called, because the window opens and waits
    // for its answer inside Report_Surface.
    clickInDialog(kCloseButton);
    Report_Surface(n);
    return reportedLines();
  }
  static std::string header(int n, const std::string& name) {
    // The added blanks fill the a40 field for a short name, and a name above 40 characters is cut
    // there. The blanks at the end are then trimmed off.
    rp::write("(1x,a,1x,i9,5x,a40)", {rp::label(2205), n, name + std::string(40, ' ')});
    return std::string(yv::trimmedRight(Report_Line_Buffer.text));
  }
  static std::string wide(int n) { return rp::label(n, 45); }
  static std::string text(int n) { return std::string(yv::trimmedRight(yv::messageText(n))); }
};

TEST_F(SurfaceReport, PlainPlaneShowsItsSectionPropertiesAndCentroid) {
  // The offset is added to the centroid's x as shown: 5 becomes 105, while y stays 5. The moments
  // below do not follow it: 833.33 is 10 times 10 cubed over 12, for the square about its own
  // centroid.
  Current.coordinateOffset[0] = 100.0;
  const int n = square(0, 0, 0);
  const auto lines = report(n);
  EXPECT_EQ(lines.at(0), header(n, yv::messageText(1499)));
  EXPECT_TRUE(hasLine(
      lines, " " + rp::label(2811) + " =         105.000000          5.000000           .000000"));
  EXPECT_TRUE(hasLine(lines, " " + rp::label(2809) + " =              40.000000;  " +
                                 rp::label(2803) + " =        100.0000000"));
  EXPECT_TRUE(hasLine(lines, " " + wide(2812) + "        833.3333333"));
  EXPECT_TRUE(hasLine(lines, " " + wide(2813) + "        833.3333333"));
  EXPECT_TRUE(hasLine(lines, " " + wide(2814) + " =        3141.592654"));
  EXPECT_TRUE(hasLine(lines, " " + text(1422)));
}

// (The point store keeps heights finer than these as 0.)
TEST_F(SurfaceReport, MomentLinesOnlyForACentroidExactlyInTheGroundPlane) {
  struct Case {
    double z;
    bool moments;
  } cases[] = {{0.0, true}, {1e-3, false}, {5.0, false}};
  // x0 grows by 20 before each square of side 10, which leaves a gap of 10 between neighbours.
  double x0 = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.z);
    yv::resetPromptLine();
    // Apart from the others: points this close would be shared.
    const auto lines = report(square(x0 += 20, 0, c.z));
    // The three moment lines come and go together. A height of 0.001 already drops them, so the
    // test for the ground plane allows no tolerance at this size.
    EXPECT_EQ(hasLineStarting(lines, " " + wide(2812)), c.moments);
    EXPECT_EQ(hasLineStarting(lines, " " + wide(2813)), c.moments);
    EXPECT_EQ(hasLineStarting(lines, " " + wide(2814)), c.moments);
    // The line with perimeter and area does not depend on the height and is expected in each case.
    EXPECT_TRUE(hasLineStarting(lines, " " + rp::label(2809)));
  }
}

TEST_F(SurfaceReport, GeneratedSurfaceIsNamedByItsPlaceInTheKindTable) {
  // Message 3049 names the first place in the table, so place k shows message 3048 + k: the sixth
  // gives 3054 and the second 3050. A kind word that is not found shows the same name as the first
  // place does.
  struct Case {
    int kindWord, message;
  } cases[] = {
      {-915, 3054},  // the second cylinder form counts as 11, sixth in the table
      {-950, 3049},  // not in the table: the first name
      {-960, 3049}, {-971, 3050}, {-944, 3061}, {-991, 3066},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kindWord);
    yv::resetPromptLine();
    const int n = generated(c.kindWord);
    const auto lines = report(n);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], header(n, yv::messageText(c.message).substr(0, 40)));
    // No section properties for a generated surface.
    EXPECT_FALSE(hasLineStarting(lines, " " + rp::label(2811)));
    EXPECT_FALSE(hasLineStarting(lines, " " + rp::label(2809)));
  }
}

TEST_F(SurfaceReport, PlainPlaneCodeAndFactorLines) {
  const int n = square(0, 0, 0);
  // A stored plane is changed in three steps: load it into Current.plane, alter the words there,
  // and write it back with Put_Plane. Without the last step the changes would stay in the current
  // record.
  Load_Plane(n);
  int word = 0;
  Join_Halves(word, 5, 1);
  Current.plane.rec.w[yv::plane::kKindHatch] = word;
  Current.plane.rec.setDbl(yv::plane::kFactor, 2.5);
  // The 3 goes into the upper half of the style word. The OR keeps the lower half as makePlane
  // left it.
  Current.plane.rec.w[yv::plane::kStyle] |= 3 << 16;
  Put_Plane(n);
  const auto lines = report(n);
  ASSERT_TRUE(hasLineStarting(lines, " " + rp::label(2811))) << "still a plain plane";
  EXPECT_TRUE(hasLine(lines, " " + text(3478)));
  EXPECT_TRUE(hasLine(lines, " " + wide(2797) + " =        2.500000000"));
  EXPECT_TRUE(hasLine(lines, " " + text(1425)));
}

TEST_F(SurfaceReport, TheEnquiryTraceListsThePlanesPointsSixToALine) {
  const std::vector<std::vector<double>> corners = {{0, 0},   {10, 0}, {20, 0}, {20, 10},
                                                    {10, 10}, {0, 10}, {0, 5}};
  std::vector<int> points;
  for (const auto& c : corners) points.push_back(makePoint(c[0], c[1]));
  const int n = makePlane(points);
  // Builds the expected line for the points from "from" up to but not including "to", each number
  // set right in nine columns after one leading blank.
  auto numbers = [&](std::size_t from, std::size_t to) {
    std::string line = " ";
    for (std::size_t i = from; i < to; ++i) {
      const std::string digits = std::to_string(points[i]);
      line += std::string(9 - digits.size(), ' ') + digits;
    }
    return line;
  };
  // The first report is made before the trace is switched on and must not list the points. With
  // seven points, the second needs one full line of six and another with the last point alone.
  EXPECT_FALSE(hasLine(report(n), numbers(0, 6)));
  yv::resetPromptLine();
  Set_Enquiry_Trace(1);
  const auto lines = report(n);
  EXPECT_TRUE(hasLine(lines, numbers(0, 6)));
  EXPECT_TRUE(hasLine(lines, numbers(6, 7)));
}

TEST_F(SurfaceReport, AFreeRecordIsNotReported) {
  const int n = square(0, 0, 0);
  Load_Plane(n);
  Current.plane.rec.w[yv::plane::kStyle] = yv::plane::kFree;
  Put_Plane(n);
  // No button press is queued here, since a free record should return before a window opens.
  int m = n;
  Report_Surface(m);
  EXPECT_TRUE(reportedLines().empty());
}

TEST_F(SurfaceReport, DeleteUnderTheReportRemovesThePlane) {
  int n = square(0, 0, 0);
  clickInDialog(kDeleteButton);
  Report_Surface(n);
  // The plane is loaded again because the deletion is checked in the stored record, where a free
  // record is marked by its style word.
  Load_Plane(n);
  EXPECT_EQ(Current.plane.rec.w[yv::plane::kStyle], yv::plane::kFree);
}

TEST_F(SurfaceReport, InquireSurfaceReportsEachPickedPlaneUntilCancelled) {
  const int first = square(20, 20, 0), second = square(60, 20, 0);
  // The first two clicks fall inside the squares, at 20 to 30 and 60 to 70 in x, and the right
  // button ends the picking. Each report needs its own press of the close button, so two are
  // queued.
  script({clickStep(25, 25), clickStep(65, 25), clickStep(100, 90, kRight)});
  clickInDialog(kCloseButton);
  clickInDialog(kCloseButton);
  Surface_Enquiry();
  const auto lines = reportedLines();
  EXPECT_TRUE(hasLine(lines, header(first, yv::messageText(1499))));
  EXPECT_TRUE(hasLine(lines, header(second, yv::messageText(1499))));
  // The pick position is that of the second plane; the cancelling click at 100 does not replace
  // it.
  EXPECT_DOUBLE_EQ(Current.pickX, 65.0);
}

}  // namespace
