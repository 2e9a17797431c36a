// The reports of lines, curves, circles and dimensions: every line as the
// user reads it in the message window, the enquiries that pick what they
// report, and the reports the drawing window's enquiry shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "attributes/attribute_control_file.h"
#include "attributes/entity_report_kinds.h"
#include "attributes/nga.h"
#include "attributes/point_enquiries.h"
#include "attributes/tests/entity_report_fixture.h"
#include "console/conversions.h"
#include "display/curve_drawing.h"
#include "display/entity_reports.h"
#include "graphics/terminators.h"

namespace {

using namespace yv::test;
using Lines = std::vector<std::string>;

// Entities are made in a drawing, their stored records are altered where a case needs it, and the
// text their reports show is compared line by line. The fixture's reportLines runs a whole report,
// while collected catches what a single service says, so that wording and number formats belonging
// to that service need not be repeated as literals. Records are changed through the shared Current
// buffer, which means load, edit and put have to come before the report. The last two tests
// compare the pointer's enquiry with the menu's report and press Delete inside each kind of
// report.
constexpr int kLineClass = 2, kCircleClass = 4;
constexpr int kTagBit = 1 << 19;
constexpr int kFlagBit31 = static_cast<int>(0x80000000u);
// The line-type field starts at bit 20, just above the tag bit, and the report shows it plus one:
// field 0 reads as Number 1, Solid, and field 17 as Number 18.
constexpr int kLineTypeShift = 20;
// Reference words count hundredths of a degree from this value: 3010000 is horizontal, 3010000 +
// 3000 is 30 degrees and 3010000 + 9000 is vertical.
constexpr int kReferenceZero = 3010000;

// What a service puts into the collecting message window, on its own.
Lines collected(const std::function<void()>& put) {
  Open_Message_Window();
  put();
  Lines lines;
  // Window lines are numbered from 1 up to and including count, and they are copied out while the
  // window is still open.
  for (int i = 1; i <= Message_Window_State.count; ++i) lines.push_back(yv::messageWindowLine(i));
  Close_Message_Window();
  return lines;
}

// The lines without their trailing blanks.
Lines trimmed(Lines lines) {
  // A line of blanks only becomes empty: find_last_not_of then gives npos, and npos + 1 wraps to
  // 0, so everything is erased.
  for (std::string& l : lines) l.erase(l.find_last_not_of(' ') + 1);
  return lines;
}

// Joins two blocks of expected lines. The left one is taken by value, so the shared constants and
// case tables it is called with stay unchanged. At least one operand must already be a Lines, or
// the compiler will not choose this operator.
Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::string terminatorLine(const char* end, const char* name, int code) {
  double size = 0, scale = 0;
  // The size comes from the same service that turns a code into a size, so the test pins which
  // code each end uses and how the size is printed, not the size itself. The scale is asked for
  // only because the call returns both.
  Marker_Size_From_Code(code, 1, size, scale);
  char sizeText[16];
  std::snprintf(sizeText, sizeof sizeText, "%6.1f", size);
  return std::string(" ") + end + " Terminator = " + name + "; Size = " + sizeText;
}

class EntityReports : public EntityReportTest {};

// The frame lines of a line follow from its attribute pair.
TEST_F(EntityReports, ALineShowsItsAttributePairAndTheDistanceBetweenItsEnds) {
  const std::string layer = " Layer = BASIC; (Number =    1)";
  const std::string solid = " Line type = Solid; (Number =    1)";
  // Each case lists only the frame lines that its two words produce. Width code 8 drops the
  // line-type line as well as the width, terminators go between layer and pen, and a high half of
  // all ones gives the attribute flag instead of terminators. Bit 31 of the layer word gives that
  // same flag line.
  struct Case {
    const char* what;
    int style, layerWord;
    Lines lines;  // between the header and the distance block
  } cases[] = {
      {"pen and width", styleWord(3, 1), 1, {layer, " Pen =  3; Pen width =    .35", solid}},
      {"width code 8: no width", styleWord(2, 8), 1, {layer, " Pen =  2; No width"}},
      {"line-type field 17",
       styleWord(1, 0),
       1 | (17 << kLineTypeShift),
       {layer, " Pen =  1; Pen width =    .25", " Line type = Symbol line 9; (Number =   18)"}},
      {"terminators",
       styleWord(1, 0) | (0x1503 << 16),
       1,
       {layer, terminatorLine("Start", "Arrow", 1), terminatorLine("End", "Circle", 2),
        " Pen =  1; Pen width =    .25", solid}},
      {"high half all ones",
       static_cast<int>(0xFFFF0000u) | styleWord(1, 0),
       1,
       {" Attribute flag", layer, " Pen =  1; Pen width =    .25", solid}},
      {"bit 31 of the layer word",
       styleWord(1, 0),
       1 | kFlagBit31,
       {" Attribute flag", layer, " Pen =  1; Pen width =    .25", solid}},
  };
  for (const Case& c : cases) {
    // Emptying the drawing makes the next line number 1 again, which the fixed header text relies
    // on.
    yv::test::clearPickDrawing();
    int n = line(10, 20, 0, 40, 60, 5, c.style, c.layerWord);
    double x1 = 10, y1 = 20, z1 = 0, x2 = 40, y2 = 60, z2 = 5;
    // The distance block is collected from Distance_Report with the line's own end coordinates, so
    // this test stays right if that block changes its layout.
    const Lines distance = collected([&] { Distance_Report(x1, y1, z1, x2, y2, z2); });
    // An empty block would let the comparison below succeed without any distances in the report.
    ASSERT_FALSE(distance.empty());
    const Lines expected = Lines{" Line        1"} + c.lines + distance;
    EXPECT_EQ(reportLines([&] { Report_Line(n); }), expected) << c.what;
  }
}

TEST_F(EntityReports, ATaggedLineWithAnAttributeSaysSoAfterItsDistances) {
  // The tag bit is added to layer 1 in the same word, so layer and tag are both stored in one
  // value.
  int n = line(0, 0, 0, 30, 40, 0, styleWord(1, 0), 1 | kTagBit);
  Put_NGA(kLineClass, n, 5, "PUMP 7", 6);
  int flag = 0;
  // The first listing says once that the drawing has no control file.
  collected([&] { List_Entity_NGA(kLineClass, n, flag); });
  // The second listing is the one compared, because the first also carries the notice about the
  // control file.
  const Lines attributes = trimmed(collected([&] { List_Entity_NGA(kLineClass, n, flag); }));
  ASSERT_FALSE(attributes.empty());
  const Lines lines = trimmed(reportLines([&] { Report_Line(n); }));
  // Guards the iterator arithmetic below, which steps back over the attribute lines and one more
  // for the tag line.
  ASSERT_GE(lines.size(), attributes.size() + 1);
  const Lines tail(lines.end() - static_cast<std::ptrdiff_t>(attributes.size() + 1), lines.end());
  // Comparing the tail fixes the order as well as the content: the tag line comes directly before
  // the attributes, and nothing follows them.
  EXPECT_EQ(tail, Lines{" Line Tagged for Display"} + attributes);
}

// The attribute names are read on first need, while the report collects:
// a missing control file is told on the prompt line, not in the report.
TEST_F(EntityReports, AMissingControlFileIsNotToldInsideTheReport) {
  int n = line(0, 0, 0, 30, 40, 0, styleWord(1, 0), 1);
  Put_NGA(kLineClass, n, 5, "PUMP 7", 6);
  // No listing is made beforehand here, unlike in the test above, so this report is itself the
  // first need for the names.
  const Lines lines = trimmed(reportLines([&] { Report_Line(n); }));
  for (const std::string& l : lines) EXPECT_EQ(l.find("NGACONT"), std::string::npos) << l;
  // The attribute must still be listed; otherwise a report that dropped it would also pass the
  // check for the file name.
  EXPECT_NE(
      std::find_if(lines.begin(), lines.end(),
                   [](const std::string& l) { return l.find("PUMP 7") != std::string::npos; }),
      lines.end());
}

// Curve kinds as the header names them: the kind's two names and whether
// its points are in the scratch store.
TEST_F(EntityReports, ACurveNamesItsKindAndShowsItsLength) {
  // Kinds from -1 to 3, 6 and 7 are named directly, and 14 and 25 stand for the B-splines. A kind
  // without a name, such as -2 or 8, leaves both name columns blank, but the scratch-store mark
  // keeps its place.
  struct Case {
    int kind;
    const char* names;  // the header after the number
  } cases[] = {
      {-1, "      OPEN     Free     (-SCR)"}, {0, "      OPEN     Control  (-SCR)"},
      {1, "      CLOSED   Smooth   (-SCR)"},  {2, "      BEZIER   Plain    (-SCR)"},
      {3, "      BEZIER   Control  (-SCR)"},  {14, "      B-SPLINE Plain    (-SCR)"},
      {25, "      B-SPLINE Control  (-SCR)"}, {6, "      POLYLINE Arcs     (-SCR)"},
      {7, "      POLYLINE Styled   (-SCR)"},  {-2, "                        (-SCR)"},
      {8, "                        (-SCR)"},
  };
  for (const Case& c : cases) {
    yv::test::clearPickDrawing();
    int n = makeCurve({makePoint(0, 0), makePoint(30, 0), makePoint(30, 40)}, styleWord(4, 2));
    // Loading fills the Current buffer with this curve; the edits below touch only that buffer
    // until Put_Curve stores them under the same number.
    Load_Curve(n);
    Current.curve.rec.w[yv::curve::kKind] = c.kind;
    Current.curve.rec.w[yv::curve::kLayer] = 1;
    // A real takes two words of the record, so offset 2 is the second of the three angles and
    // shows up as the middle figure, .5000, of the vector line.
    Current.curve.rec.setDbl(yv::curve::kAngles + 2, 0.5);
    Put_Curve(n);
    const Lines lines = reportLines([&] { Report_Curve(n); });
    ASSERT_GE(lines.size(), 5u) << c.kind;
    EXPECT_EQ(lines[0], std::string(" Curve        1") + c.names) << c.kind;
    // The other kinds are checked by their header only; the complete report is compared once, for
    // kind 6.
    if (c.kind != 6) continue;
    double length = 0;
    Curve_Length(n, length);
    // The points (0, 0), (30, 0) and (30, 40) give legs of 30 and 40, hence 70.
    EXPECT_NEAR(length, 70.0, 1e-9);
    const Lines expected = {lines[0], " Layer = BASIC; (Number =    1)",
                            " Pen =  4; Pen width =    .50", " Line type = Solid; (Number =    1)",
                            " Vector        .0000        .5000        .0000"};
    // The length line is produced by message 632 with the measured value, so its wording and
    // format come from the message itself.
    EXPECT_EQ(lines, expected + collected([&] { Show_Message_Real(632, length); }));
  }
}

// A circle of radius 20 about (50, 50), its start at (70, 50).
class CircleReports : public EntityReportTest {
 protected:
  // The end argument is a switch, not a point number: 0 stores no end point and gives a full
  // circle, anything else ends the arc at (50, 70), a quarter turn from the start. The ratio is
  // the minor radius in ten-thousandths of the major one, so 5000 turns radius 20 into semi-axes
  // 20 and 10, and 0 means a plain circle.
  int circle(int end, int ratio = 0) {
    const int centre = makePoint(50, 50), start = makePoint(70, 50);
    const int n = makeCircle(centre, start, end == 0 ? 0 : makePoint(50, 70));
    Load_Circle(n);
    Current.circle.rec.w[yv::circle::kRatio] = ratio;
    Current.circle.rec.w[yv::circle::kLayer] = 1;
    Current.circle.rec.w[yv::circle::kResolution] = 24;
    Put_Circle(n);
    return n;
  }
  // These five lines come first in both circle and ellipse reports, so a report's own measures
  // start at index 5. Layer 1 is set by circle(), whereas pen and width are whatever makeCircle
  // leaves in the record.
  static Lines frame(const char* header) {
    return {header, " Layer = BASIC; (Number =    1)", " Pen =  7; Pen width =    .25",
            " Line type = Solid; (Number =    1)",
            " Vector        .0000        .0000        .0000"};
  }
  static constexpr const char* kCentre =
      " Centre           50.000000           50.000000             .000000";
  static constexpr const char* kStart =
      " Start point           70.000000           50.000000             .000000";
};

// With radius 20 the circumference is 2 * pi * 20 = 125.663706 and the area pi * 400 =
// 1256.637061. No end point is stored, so the start is shown as the end too, and there is no angle
// line.
TEST_F(CircleReports, AFullCircleShowsAreaAndCircumferenceAndNoSweep) {
  int n = circle(0);
  const Lines expected =
      frame(" Number held by a text        1") +
      Lines{" Radius and diameter =              20.000000             40.000000",
            " Circumference =             125.663706",
            kCentre,
            kStart,
            " End point           70.000000           50.000000             .000000",
            " Area =        1256.637061",
            " Resolution =  24",
            " Circle drawn as arc"};
  EXPECT_EQ(reportLines([&] { Report_Circle(n); }), expected);
}

TEST_F(CircleReports, AnArcShowsItsSweepAndItsLength) {
  // The quarter from (70, 50) to (50, 70) sweeps 90 degrees, and the circumference line then holds
  // the arc's own length, 20 * pi / 2 = 31.415927. An arc shows its angle where a full circle
  // shows its area.
  int n = circle(1);
  Load_Circle(n);
  // The bit is or-ed in so that the layer number in the same word survives; it changes only the
  // last line of the report.
  Current.circle.rec.w[yv::circle::kLayer] |= 1 << 30;  // drawn as a line
  Put_Circle(n);
  const Lines expected =
      frame(" Number held by a text        1") +
      Lines{" Radius and diameter =              20.000000             40.000000",
            " Circumference =              31.415927",
            kCentre,
            kStart,
            " End point           50.000000           70.000000             .000000",
            " Angle =     90.000000",
            " Resolution =  24",
            " Circle drawn as line"};
  EXPECT_EQ(reportLines([&] { Report_Circle(n); }), expected);
}

// The area is pi * 20 * 10. The circumference agrees with pi * (1.5 * (20 + 10) - sqrt(20 * 10)) =
// 96.942840, an approximation, so a more exact perimeter formula would not give these digits.
TEST_F(CircleReports, AFullEllipseShowsBothSemiAxesItsPerimeterAndArea) {
  int n = circle(0, 5000);
  const Lines expected =
      frame(" Ellipse        1") +
      Lines{" Major radius =              20.000000",
            " Minor radius =              10.000000",
            " Circumference =              96.942840",
            kCentre,
            kStart,
            " End point           70.000000           50.000000             .000000",
            " Area =        628.3185307",
            " Resolution =  24",
            " Circle drawn as arc"};
  EXPECT_EQ(reportLines([&] { Report_Circle(n); }), expected);
}

TEST_F(CircleReports, AnEllipseArcShowsBothSemiAxesAndNoCircumference) {
  int n = circle(1, 5000);
  const Lines lines = reportLines([&] { Report_Circle(n); });
  const Lines expected =
      frame(" Ellipse        1") +
      Lines{" Major radius =              20.000000",
            " Minor radius =              10.000000",
            kCentre,
            kStart,
            " End point           50.000000           70.000000             .000000",
            lines.size() > 10 ? lines[10] : "",
            " Resolution =  24",
            " Circle drawn as arc"};
  EXPECT_EQ(lines, expected);
  ASSERT_GT(lines.size(), 10u);
  // Finding the text from position 0 backwards can only match at the very start, so this checks
  // the prefix of the angle line and not its number.
  EXPECT_EQ(lines[10].rfind(" Angle = ", 0), 0u) << lines[10];
}

// The offset is added per axis when a point is shown: x 50 + 1000 = 1050, z 0 - 2.5 = -2.5, and y
// stays 50 because its offset is not set. The radius at index 5 must not move.
TEST_F(CircleReports, CoordinatesShowTheOffsetAndMeasuresDoNot) {
  int n = circle(0);
  Current.coordinateOffset[0] = 1000;
  Current.coordinateOffset[2] = -2.5;
  const Lines lines = reportLines([&] { Report_Circle(n); });
  ASSERT_GE(lines.size(), 9u);
  EXPECT_EQ(lines[5], " Radius and diameter =              20.000000             40.000000");
  EXPECT_EQ(lines[7], " Centre         1050.000000           50.000000           -2.500000");
  EXPECT_EQ(lines[8], " Start point         1070.000000           50.000000           -2.500000");
}

class DimensionReports : public EntityReportTest {
 protected:
  // Makes a dimension 40 long and overwrites the words the report reads. Kind and both references
  // are the caller's; layer, style, angles and size factors are the same for every case, so
  // expected texts can be fixed.
  static int dimension(int kind, int reference, int second) {
    const int n = makeDimension(makePoint(0, 0), makePoint(40, 0));
    Load_Dimension(n);
    Current.dimension.rec.w[yv::dimension::kKind] = kind;
    Current.dimension.rec.w[yv::dimension::kReference] = reference;
    Current.dimension.rec.w[yv::dimension::kReference2] = second;
    Current.dimension.rec.w[yv::dimension::kLayer] = 1;
    Current.dimension.rec.w[yv::dimension::kStyle] = styleWord(2, 3);
    Current.dimension.rec.setDbl(yv::dimension::kAngles + 4, 1.25);
    // Word 17 holds the number's size factor and word 19 the terminator's. Their different values,
    // 1.0 and 2.5, would reveal a swap in the report.
    Current.dimension.rec.setDbl(17, 1.0);
    Current.dimension.rec.setDbl(19, 2.5);
    Put_Dimension(n);
    return n;
  }
  static std::string angleText(double x) {
    std::string text;
    int length = 0;
    Real_To_Text(x, text, length);
    // Only the first length characters belong to the number, so the rest of the converted text is
    // cut off.
    return "Direction: angle = " + text.substr(0, static_cast<std::size_t>(length));
  }
};

// The first reference is 0 and reads as horizontal, just like kReferenceZero itself in the next
// test; the second, 9000 above it, reads as vertical.
TEST_F(DimensionReports, ADimensionShowsItsKindReferencesAndSizeFactors) {
  int n = dimension(1, 0, kReferenceZero + 9000);
  const Lines expected = {" First value of a symbol's scal        1",
                          " Layer = BASIC; (Number =    1)",
                          " Pen =  2; Pen width =    .70",
                          " Line type = Solid; (Number =    1)",
                          " Vector        .0000        .0000       1.2500",
                          " Dimension kind Single",
                          " Reference Direction: horizontal",
                          " Second reference Direction: vertical",
                          " Dimension Number Size Scaling Factor:-    1.000",
                          " Dimension Terminator Size Scaling Factor:-    2.500"};
  EXPECT_EQ(reportLines([&] { Report_Dimension(n); }), expected);
}

// Kinds 0, 4 and 11 all read as Standard. For references, 8999 and 9001 show that one hundredth of
// a degree either side still counts as vertical, 3001200 is a fixed angle, and small or negative
// words such as 1200 and -4 are printed as plain numbers.
TEST_F(DimensionReports, KindCodesAndReferenceWordsNameWhatTheyStandFor) {
  struct Case {
    int kind, reference;
    std::string kindText, referenceText;
  } cases[] = {
      {19, kReferenceZero, "Perimeter", "Direction: horizontal"},
      {4, kReferenceZero + 8999, "Standard", "Direction: vertical"},
      {0, kReferenceZero + 9001, "Standard", "Direction: vertical"},
      {10, kReferenceZero + 3000, "Bearing and distance", angleText(30.0)},
      {11, 3001200, "Standard", "Direction: fixed angle"},
      {2, 1200, "Single, value only", "Direction: reference = 1200"},
      {3, -4, "Multiple", "Direction: reference = -4"},
  };
  for (const Case& c : cases) {
    yv::test::clearPickDrawing();
    int n = dimension(c.kind, c.reference, 0);
    const Lines lines = reportLines([&] { Report_Dimension(n); });
    ASSERT_GE(lines.size(), 7u) << c.kind;
    EXPECT_EQ(lines[5], " Dimension kind " + c.kindText) << c.kind;
    EXPECT_EQ(lines[6], " Reference " + c.referenceText) << c.reference;
  }
}

// The enquiry at the pointer shows the same report as the Inquire menu.
TEST_F(EntityReports, TheDrawingWindowsEnquiryShowsTheSameReports) {
  int l = line(0, 0, 0, 30, 40, 0, styleWord(1, 0), 1);
  const int c = makeCircle(makePoint(100, 50), makePoint(120, 50));
  int d = makeDimension(makePoint(0, 100), makePoint(40, 100));
  int circle = c;
  EXPECT_EQ(reportLines([&] { Report_Line_Info(l); }), reportLines([&] { Report_Line(l); }));
  EXPECT_EQ(reportLines([&] { Report_Circle_Info(c); }),
            reportLines([&] { Report_Circle(circle); }));
  EXPECT_EQ(reportLines([&] { Report_Dimension_Info(d); }),
            reportLines([&] { Report_Dimension(d); }));
}

// Delete under each kind's report removes that entity and leaves the others.
TEST_F(EntityReports, DeleteUnderEachKindsReportRemovesThatEntity) {
  constexpr int kDeleteButton = 1005;
  int l = line(0, 0, 0, 30, 40, 0, styleWord(1, 0), 1);
  int c = makeCircle(makePoint(100, 50), makePoint(120, 50));
  int k = makeCurve({makePoint(0, 60), makePoint(30, 60), makePoint(30, 90)});
  int d = makeDimension(makePoint(0, 100), makePoint(40, 100));
  // Each check asks the database again, because the Current buffers may still hold a record from
  // before the deletion. An erased line gives first point 0, and the checks below use the zero
  // centre, the free style and the zero first point in the same way.
  auto lineGone = [&] {
    int p1 = 0, p2 = 0;
    Get_Line_Points(l, p1, p2);
    return p1 == 0;
  };
  auto circleGone = [&] {
    Load_Circle(c);
    return Current.circle.rec.w[yv::circle::kCentre] == 0;
  };
  auto curveGone = [&] {
    Load_Curve(k);
    return Current.curve.rec.w[yv::curve::kStyle] == yv::curve::kFree;
  };
  auto dimensionGone = [&] {
    Load_Dimension(d);
    return Current.dimension.rec.w[yv::dimension::kFirstPoint] == 0;
  };
  struct Step {
    const char* kind;
    std::function<void()> report;
  } steps[] = {{"line", [&] { Report_Line(l); }},
               {"circle", [&] { Report_Circle(c); }},
               {"curve", [&] { Report_Curve(k); }},
               {"dimension", [&] { Report_Dimension(d); }}};
  // The order must match steps, since the loop pairs the two by index.
  const std::function<bool()> gone[] = {lineGone, circleGone, curveGone, dimensionGone};
  for (int i = 0; i < 4; ++i) {
    // The click is queued before the report opens and is consumed while it runs; the check that no
    // steps are left proves that the report took it.
    clickInDialog(kDeleteButton);
    steps[i].report();
    EXPECT_EQ(dialogStepsLeft(), 0) << steps[i].kind;
    // After step i, exactly the entities up to i are gone. After the circle, for instance, line
    // and circle are missing while curve and dimension must still be there.
    for (int j = 0; j < 4; ++j) EXPECT_EQ(gone[j](), j <= i) << steps[i].kind << " then " << j;
  }
}

}  // namespace
