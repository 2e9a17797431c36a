// The hatch reader over small drawings: the boundary table its paths
// become (edge kinds, curve groups, bulge words, the loop start, the loop
// extents), the text boxes it leaves out, its angle and spacing, and the
// pattern table dxf.ini fills ([MapHatchIn], [MapHatSym], a full table, a
// name without a mapping).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "base/directories.h"
#include "base/host_path.h"
#include "exchange/hatch_loops.h"
#include "exchange/hatch_patterns.h"
#include "exchange/hatch_reader.h"
#include "exchange/import_untranslated.h"
#include "exchange/tests/reader_fixture.h"
#include "exchange/tests/temp_data_home.h"
#include "exchange/tests/trace_capture.h"

namespace yv::test {
namespace {

using yv::hatch_edge::kArc;
using yv::hatch_edge::kPolylineVertex;
using yv::hatch_edge::kStraight;

// std::to_string writes a double with six decimals and no exponent, so 1e308 reaches the drawing
// as 309 digits before the point. That is why the offsets used here, such as 2.245064, have no
// more than six decimals.
std::string num(double v) { return std::to_string(v); }

// A HATCH of the pattern (solid when name is "SOLID") with the path groups
// and the tail groups after the paths.
std::string hatch(const std::string& name, int paths, const std::string& body,
                  const std::string& tail = {}) {
  // The comparison is exact, so just the spelling "SOLID" sets group 70 to 1. The count in group
  // 91 is the caller's number and is not checked against the paths in body, which lets a test
  // announce paths that are not there.
  const bool solid = name == "SOLID";
  return groups({{0, "HATCH"},
                 {8, "0"},
                 {10, "0"},
                 {20, "0"},
                 {30, "0"},
                 {2, name},
                 {70, solid ? "1" : "0"},
                 {71, "0"},
                 {91, std::to_string(paths)}}) +
         body + groups({{75, "0"}, {76, "1"}}) + tail;
}

std::string lineEdge(double x1, double y1, double x2, double y2) {
  return groups({{72, "1"}, {10, num(x1)}, {20, num(y1)}, {11, num(x2)}, {21, num(y2)}});
}
// The angles go into groups 50 and 51 in degrees and unchanged for both directions. Only group 73
// tells the reader which way they are measured.
std::string arcEdge(double cx, double cy, double r, double a, double b, int ccw) {
  return groups({{72, "2"},
                 {10, num(cx)},
                 {20, num(cy)},
                 {40, num(r)},
                 {50, num(a)},
                 {51, num(b)},
                 {73, std::to_string(ccw)}});
}
// The count is written as given, not counted from edges, so a caller that wants a sound path has
// to keep the two in step.
std::string edgePath(int flags, int count, const std::string& edges) {
  return groups({{92, std::to_string(flags)}, {93, std::to_string(count)}}) + edges +
         groups({{97, "0"}});
}
// A closed polyline path through (x, y, bulge) vertices.
std::string polyPath(int flags, const std::vector<std::array<double, 3>>& v) {
  // Bit 2 marks a polyline path and is added here, so callers pass just the other bits: flags 1 is
  // written as 3, and 8 as 10. Unlike edgePath, the count follows from the vertices.
  std::string out = groups(
      {{92, std::to_string(flags | 2)}, {72, "1"}, {73, "1"}, {93, std::to_string(v.size())}});
  for (const auto& p : v) out += groups({{10, num(p[0])}, {20, num(p[1])}, {42, num(p[2])}});
  return out + groups({{97, "0"}});
}
// The corners run counterclockwise from the lower left one, all with bulge 0. The path is closed
// by its flag, so the first corner is not given twice.
std::string square(int flags, double x, double y, double size) {
  return polyPath(flags,
                  {{{x, y, 0}, {x + size, y, 0}, {x + size, y + size, 0}, {x, y + size, 0}}});
}

// The reader leaves its result in the globals Rdwg_Hatch, Rdwg_Hatch_Reader and
// Rdwg_Hatch_Patterns, and the tests look there. These and the import settings outlive a test, so
// SetUp and TearDown have to put them back.
class HatchReader : public ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    // The home is an optional so that it can begin after the base class is set up and end after
    // the base class is torn down, rather than with the fixture object.
    home_.emplace("yv_hatch_reader");
    const std::string ini = yv::hostFileName(yv::iniFilesDir());
    std::filesystem::create_directories(ini);
    // The stream is a temporary: it is closed, and the file complete, at the end of this
    // statement, before the pattern table is allocated. An entry reads pattern, line style, scale,
    // so P3 means pattern 3, line style 1, scale 0.5. BARE leaves out the last two, and NEG, WORDS
    // and BADSYM are there for the odd cases.
    std::ofstream(ini + "/dxf.ini", std::ios::trunc)
        << "[MapHatchIn]\nSOLID=-1\nANSI31=2,0,0.125\nP3=3,1,0.5\nBARE=7\nNEG=-4\n"
           "WORDS=abc\n[MapHatSym]\nSYM=as_sym.shx,65,2.0,4.0\nBADSYM=foo.shx,1\n";
    rdwg_hatch_table_alloc();
    yv::clearUntranslated();
  }
  void TearDown() override {
    rdwg_free_boundary_table();
    rdwg_hatch_table_free();
    // The mapping tests leave this at 1, and a later test would then have its names looked up
    // among the symbol fills too.
    Dxf_Import_Settings.mapHatSym = 0;
    ReaderTest::TearDown();
    home_.reset();
  }
  // The hatch read as the only entity; the dispatcher's code.
  int readOne(const std::string& entity) {
    // Only one entity is taken, and its boundary table stays in Rdwg_Hatch for the caller. Tests
    // call this repeatedly without freeing the table, so their row counts also show that a new
    // hatch replaces the rows of the one before.
    open(drawing(entity));
    return next();
  }
  static std::array<double, 3> at(int point) {
    double xyz[3];
    // A point word is negative when a bulge follows it; the point's number is its absolute value.
    yv::dxfStoredPoint(std::abs(point), xyz);
    return {xyz[0], xyz[1], xyz[2]};
  }
  std::optional<TempDataHome> home_;
};

// A vertex's bulge belongs to the segment that leaves it, so it shows at the next point: that
// point is negated and the bulge word follows. With 0.5 on the first of three vertices the row is
// p0, -p1, 375000000, p2. A bulge on the last vertex bends the closing segment and adds two
// entries, the negated first point and the bulge word. The words are not in proportion to the
// bulge: 0.5 lies 5000000 above 370000000, but -2 only 15000000 below it.
TEST_F(HatchReader, PolylinePathsKeepTheirBulgesAsWords) {
  const struct {
    const char* label;
    std::vector<std::array<double, 3>> vertices;
    std::vector<int> words;  // 0: a point number, else the word itself
    std::vector<bool> negated;
  } cases[] = {
      {"bulge 0.005 is straight",
       {{{0, 0, 0.005}, {10, 0, 0.005}, {10, 10, 0}}},
       {0, 0, 0},
       {false, false, false}},
      {"bulge 0.5 bends the next segment",
       {{{0, 0, 0.5}, {10, 0, 0}, {10, 10, 0}}},
       {0, 0, 375000000, 0},
       {false, true, false, false}},
      {"a closing bulge of -2 bends back to the first point",
       {{{0, 0, 0}, {10, 0, 0}, {10, 10, -2}}},
       {0, 0, 0, 0, 370000000 - 15000000},
       {false, false, false, true, false}},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(readOne(hatch("SOLID", 1, polyPath(1, c.vertices))), ITYPE_HATCH) << c.label;
    ASSERT_EQ(Rdwg_Hatch.rows.size(), 1u) << c.label;
    const auto& e = Rdwg_Hatch.rows[0].edges;
    ASSERT_EQ(e.size(), c.words.size()) << c.label;
    for (std::size_t i = 0; i < e.size(); ++i) {
      EXPECT_EQ(e[i].kind, kPolylineVertex) << c.label;
      // Point numbers depend on the store, so for a 0 only the sign is compared. Where a word is
      // given, the negated column is not looked at.
      if (c.words[i] != 0) {
        EXPECT_EQ(e[i].start, c.words[i]) << c.label << " " << i;
      } else {
        EXPECT_EQ(e[i].start < 0, c.negated[i]) << c.label << " " << i;
      }
    }
  }
  // The closing bulge names the first point again.
  const auto& e = Rdwg_Hatch.rows[0].edges;
  // The table still holds the last case of the loop, so the closing bulge case has to stay last.
  // Its entry 3 is the negated point before the bulge word.
  EXPECT_EQ(-e[3].start, e[0].start);
}

// A clockwise edge measures its angles the other way round: 30 to 90 means from -30 down to -90.
// It is stored with its ends exchanged, from -90 up to -30, so it starts at (10, 16) and its kind
// is still kArc. The counterclockwise edge starts at (13.464, 22) and ends at (10, 24).
TEST_F(HatchReader, ArcEdgesRunCounterclockwiseAndWidenTheExtentsByTheRadius) {
  const struct {
    const char* label;
    int ccw;
    double from, to;  // degrees of the arc read from the angles 30 and 90
  } cases[] = {{"counterclockwise 30 to 90", 1, 30, 90}, {"clockwise 30 to 90", 0, -90, -30}};
  for (const auto& c : cases) {
    const std::string edges = arcEdge(10, 20, 4, 30, 90, c.ccw);
    ASSERT_EQ(readOne(hatch("SOLID", 1, edgePath(1, 1, edges))), ITYPE_HATCH) << c.label;
    ASSERT_EQ(Rdwg_Hatch.rows.size(), 1u) << c.label;
    const Rdwg_Hatch_Row& row = Rdwg_Hatch.rows[0];
    ASSERT_EQ(row.edges.size(), 1u) << c.label;
    const Rdwg_Hatch_Edge& e = row.edges[0];
    EXPECT_EQ(e.kind, kArc) << c.label;
    EXPECT_GT(e.third, 0) << c.label;
    const double pi = std::acos(-1.0);
    const auto s = at(e.start), t = at(e.end);
    EXPECT_NEAR(s[0], 10 + 4 * std::cos(c.from * pi / 180), 1e-6) << c.label;
    EXPECT_NEAR(s[1], 20 + 4 * std::sin(c.from * pi / 180), 1e-6) << c.label;
    EXPECT_NEAR(t[0], 10 + 4 * std::cos(c.to * pi / 180), 1e-6) << c.label;
    EXPECT_NEAR(t[1], 20 + 4 * std::sin(c.to * pi / 180), 1e-6) << c.label;
    // The whole circle's box: centre plus and minus the radius.
    EXPECT_DOUBLE_EQ(row.extents[0], 6) << c.label;
    // The order is least x, least y, greatest x, greatest y. Both arcs give the same box, 10 and
    // 20 plus and minus 4, although each covers only a sixth of the circle.
    EXPECT_DOUBLE_EQ(row.extents[1], 16) << c.label;
    EXPECT_DOUBLE_EQ(row.extents[2], 14) << c.label;
    EXPECT_DOUBLE_EQ(row.extents[3], 24) << c.label;
  }
}

TEST_F(HatchReader, EllipseAndSplineEdgesAreChainsOfOneCurveGroupEach) {
  const std::string ellipse = groups({{72, "3"},
                                      {10, "0"},
                                      {20, "0"},
                                      {11, "10"},
                                      {21, "0"},
                                      {40, "0.5"},
                                      {50, "0"},
                                      {51, "180"},
                                      {73, "1"}});
  // A cubic with four control points needs 4 + 3 + 1 = 8 knots. With each end knot given four
  // times the curve starts on its first control point and ends on its last, so it meets both ends
  // of the ellipse.
  const std::string spline = groups(
      {{72, "4"},  {94, "3"},  {73, "0"}, {74, "0"},  {95, "8"},  {96, "4"}, {40, "0"},   {40, "0"},
       {40, "0"},  {40, "0"},  {40, "1"}, {40, "1"},  {40, "1"},  {40, "1"}, {10, "-10"}, {20, "0"},
       {10, "-5"}, {20, "-8"}, {10, "5"}, {20, "-8"}, {10, "10"}, {20, "0"}});
  ASSERT_EQ(readOne(hatch("SOLID", 1, edgePath(1, 2, ellipse + spline))), ITYPE_HATCH);
  const auto& e = Rdwg_Hatch.rows.at(0).edges;
  ASSERT_GT(e.size(), 4u);
  // The ellipse from (10, 0) over (0, 5) to (-10, 0), then three spline
  // pieces back to (10, 0), which is the loop start's number again.
  const int ellipseGroup = e.front().group;
  EXPECT_GT(ellipseGroup, 0);
  const auto first = at(e.front().start);
  EXPECT_NEAR(first[0], 10, 1e-9);
  EXPECT_NEAR(first[1], 0, 1e-9);
  int inEllipse = 0;
  for (const auto& edge : e) inEllipse += edge.group == ellipseGroup ? 1 : 0;
  // groupSize is one less than the number of pieces in the group; the three spline pieces below
  // therefore give 2.
  EXPECT_EQ(e.front().groupSize, inEllipse - 1);
  const std::size_t n = e.size();
  EXPECT_EQ(n - inEllipse, 3u);
  EXPECT_NE(e[n - 1].group, ellipseGroup);
  EXPECT_EQ(e[n - 1].groupSize, 2);
  for (const auto& edge : e) EXPECT_EQ(edge.kind, kStraight);
  // The numbers are compared, not the coordinates: the loop is closed only if the curve's computed
  // end gets the very point it started from.
  EXPECT_EQ(e[n - 1].end, e.front().start);
  EXPECT_EQ(Rdwg_Hatch_Reader.splineDegree, 3);
}

// Four edges are announced and the third has type 7. Reading of the path stops there, so the good
// line after it is lost too, but the hatch is still handed out with the first two.
TEST_F(HatchReader, AWrongEdgeTypeKeepsTheEdgesBeforeItAndTracesIt) {
  TraceCapture trace;
  // The capture is already in place here, so that what the reader traces while reading is caught.
  const std::string edges = lineEdge(0, 0, 10, 0) + lineEdge(10, 0, 0, 0) +
                            groups({{72, "7"}, {10, "5"}, {20, "5"}}) + lineEdge(0, 0, 5, 5);
  ASSERT_EQ(readOne(hatch("SOLID", 1, edgePath(1, 4, edges))), ITYPE_HATCH);
  const auto& e = Rdwg_Hatch.rows.at(0).edges;
  ASSERT_EQ(e.size(), 2u);
  // Two line edges that meet at the first point close on its number.
  EXPECT_EQ(e[1].end, e[0].start);
  EXPECT_NE(trace.text().find("BAD edge type"), std::string::npos);
}

TEST_F(HatchReader, TextBoxesAreLeftOutOfPatternHatchesOnly) {
  // The text box comes first and the external path second, so back() is the external row whether
  // or not the text box was kept.
  const std::string paths = square(8, 0, 0, 5) + square(1, 0, 0, 20);
  const struct {
    const char* pattern;
    std::size_t rows;
  } cases[] = {{"ANSI31", 1}, {"SOLID", 2}};
  for (const auto& c : cases) {
    ASSERT_EQ(readOne(hatch(c.pattern, 2, paths)), ITYPE_HATCH) << c.pattern;
    ASSERT_EQ(Rdwg_Hatch.rows.size(), c.rows) << c.pattern;
    EXPECT_EQ(Rdwg_Hatch.rows.back().flags & 1, 1) << c.pattern;
  }
}

// A POINT follows each hatch, and a single call must return it: a hatch without any edge is passed
// over inside that call. The third case has two paths that both come out empty, one through a
// wrong edge type and one through a count of 0. The last announces 100000 paths and vertices but
// has none, so the reader must stop at the POINT's group 0 and not swallow it.
TEST_F(HatchReader, HatchesWithoutPathsOrEdgesAreNotTranslated) {
  const std::string cases[] = {
      hatch("SOLID", 0, ""),
      hatch("SOLID", 1, edgePath(1, 0, "")),
      hatch("SOLID", 2, edgePath(1, 1, groups({{72, "9"}})) + edgePath(0, 0, "")),
      groups({{0, "HATCH"},
              {8, "0"},
              {2, "SOLID"},
              {70, "1"},
              {91, "100000"},
              {92, "2"},
              {93, "100000"}}),
  };
  for (const std::string& entity : cases) {
    open(drawing(entity + groups({{0, "POINT"}, {8, "0"}, {10, "1"}, {20, "1"}, {30, "0"}})));
    EXPECT_EQ(next(), ITYPE_POINT) << entity;
  }
}

// Either outcome is accepted for the hatch, but the POINT after it must still be read, which shows
// that the reader kept its place. The values are finite one by one, yet sums of them are not: a
// centre of 1e308 plus a radius of 1e308 is beyond the range of a double. The spline announces a
// negative degree, -1 knots and two billion control points, with one coordinate present.
TEST_F(HatchReader, HostileNumbersGiveAHatchOrNothingNeverACrash) {
  const std::string ellipse = groups({{72, "3"},
                                      {10, "0"},
                                      {20, "0"},
                                      {11, "0"},
                                      {21, "0"},
                                      {40, "1e308"},
                                      {50, "0"},
                                      {51, "1e308"},
                                      {73, "0"}});
  const std::string hugeEllipse = groups({{72, "3"},
                                          {10, "0"},
                                          {20, "0"},
                                          {11, "1e308"},
                                          {21, "1e308"},
                                          {40, "-5"},
                                          {50, "-1e308"},
                                          {51, "1e308"},
                                          {73, "1"}});
  const std::string cases[] = {
      hatch("SOLID", 1, edgePath(1, 1, arcEdge(0, 0, 0, 0, 360, 1))),
      hatch("SOLID", 1, edgePath(1, 1, arcEdge(1e308, -1e308, 1e308, -1e308, 1e308, 0))),
      hatch("SOLID", 1, edgePath(1, 2, ellipse + hugeEllipse)),
      hatch("ANSI31", 1, square(1, 0, 0, 1e308),
            groups({{52, "1e308"}, {78, "1"}, {53, "1e308"}, {45, "1e308"}, {46, "-1e308"}})),
      hatch("SOLID", 1,
            edgePath(1, 1,
                     groups({{72, "4"}, {94, "-7"}, {95, "-1"}, {96, "2000000000"}, {10, "1"}}))),
  };
  for (const std::string& entity : cases) {
    open(drawing(entity + groups({{0, "POINT"}, {8, "0"}, {10, "1"}, {20, "1"}, {30, "0"}})));
    int code = next();
    if (code == ITYPE_HATCH) {
      EXPECT_TRUE(std::isfinite(Rdwg_Hatch.angle)) << entity;
      EXPECT_TRUE(std::isfinite(Rdwg_Hatch.spacing)) << entity;
      // The test has finished with this hatch, so its rows are freed before the next entity is
      // read.
      rdwg_free_boundary_table();
      code = next();
    }
    EXPECT_EQ(code, ITYPE_POINT) << entity;
  }
}

// The angle is group 52 brought into 0 up to but not including 180: 200 gives 20, -45 gives 135
// and 540 gives 0. The pattern line's own angle is not added to it. The spacing is the part of the
// offset (45, 46) at right angles to the line: at 45 degrees, (-2.245064, 2.245064) gives 3.175,
// while (1, 1) runs along the line and gives 0.
TEST_F(HatchReader, AngleSpacingAndSeedsComeFromTheTail) {
  const struct {
    double angle, lineAngle, dx, dy;
    double wantAngle, wantSpacing;
  } cases[] = {{30, 45, -2.245064, 2.245064, 30, 3.175},
               {200, 0, 0, 5, 20, 5},
               {-45, 90, -4, 0, 135, 4},
               {540, 45, 1, 1, 0, 0}};
  for (const auto& c : cases) {
    const std::string tail = groups({{52, num(c.angle)},
                                     {41, "1"},
                                     {77, "0"},
                                     {78, "1"},
                                     {53, num(c.lineAngle)},
                                     {43, "0"},
                                     {44, "0"},
                                     {45, num(c.dx)},
                                     {46, num(c.dy)},
                                     {79, "0"},
                                     {98, "2"},
                                     {10, "1"},
                                     {20, "1"},
                                     {10, "2"},
                                     {20, "2"}});
    ASSERT_EQ(readOne(hatch("ANSI31", 1, square(1, 0, 0, 10), tail)), ITYPE_HATCH) << c.angle;
    EXPECT_NEAR(Rdwg_Hatch.angle, c.wantAngle, 1e-9) << c.angle;
    // The offsets have six decimals, so the spacing cannot be held to the angle's tolerance.
    EXPECT_NEAR(Rdwg_Hatch.spacing, c.wantSpacing, 1e-5) << c.angle;
    EXPECT_EQ(Rdwg_Hatch_Reader.seeds, 2) << c.angle;
    EXPECT_EQ(Rdwg_Hatch.pattern, 2) << c.angle;
  }
}

// Letter case does not matter, as "p3" shows. A name without an entry, or with one that cannot be
// used, gets pattern 2, scale 0.125 and line style 0. NEG is different: a negative number other
// than SOLID's -1 gives pattern 0 and scale 0. Symbol fills count only with mapHatSym on, where
// SYM becomes -2, and P3 keeps its ordinary mapping even then.
TEST_F(HatchReader, PatternNamesMapThroughTheSettingsFile) {
  const struct {
    const char* name;
    int mapHatSym;
    int pattern;
    double scale;
    int lineStyle;
  } cases[] = {
      {"SOLID", 0, -1, 0.125, 0}, {"p3", 0, 3, 0.5, 1},          {"BARE", 0, 7, 0.125, 0},
      {"NEG", 0, 0, 0, 0},        {"WORDS", 0, 2, 0.125, 0},     {"NOWHERE", 0, 2, 0.125, 0},
      {"SYM", 0, 2, 0.125, 0},    {"SYM", 1, -2, 0.125, 0},      {"BADSYM", 1, 2, 0.125, 0},
      {"P3", 1, 3, 0.5, 1},       {"ANSI31,YV", 0, 2, 0.125, 0},
  };
  for (const auto& c : cases) {
    // With an empty table for each case, the count of 1 below shows that every lookup adds one
    // entry, including those that find no mapping.
    rdwg_hatch_table_free();
    rdwg_hatch_table_alloc();
    Dxf_Import_Settings.mapHatSym = c.mapHatSym;
    EXPECT_EQ(rdwg_map_hatch_pattern(c.name), 0) << c.name;
    EXPECT_EQ(Rdwg_Hatch.pattern, c.pattern) << c.name << " " << c.mapHatSym;
    EXPECT_DOUBLE_EQ(Rdwg_Hatch.scale, c.scale) << c.name << " " << c.mapHatSym;
    EXPECT_EQ(Rdwg_Hatch.lineStyle, c.lineStyle) << c.name << " " << c.mapHatSym;
    ASSERT_EQ(Rdwg_Hatch_Patterns.entries.size(), 1u) << c.name;
  }
  // The symbol fill's entry keeps its symbol.
  rdwg_hatch_table_free();
  rdwg_hatch_table_alloc();
  Dxf_Import_Settings.mapHatSym = 1;
  rdwg_map_hatch_pattern("SYM");
  const Rdwg_Hatch_Pattern_Entry& e = Rdwg_Hatch_Patterns.entries.at(0);
  EXPECT_EQ(e.symbolFile, "as_sym.shx");
  EXPECT_EQ(e.symbolCode, 65);
  EXPECT_DOUBLE_EQ(e.symbolHeight, 2);
  EXPECT_DOUBLE_EQ(e.symbolReference, 4);
  EXPECT_GT(e.symbolFileNumber, 0);
}

// Entry i is given pattern i, so the pattern tells which entry was chosen: 40 for "ansi31", found
// in spite of its small letters, or 0 for the first. A name that no longer fits is not added, and
// the table stays at 100.
TEST_F(HatchReader, AFullTableGivesItsAnsi31EntryOrItsFirst) {
  for (const bool withAnsi31 : {true, false}) {
    rdwg_hatch_table_free();
    rdwg_hatch_table_alloc();
    for (int i = 0; i < yv::hatch_patterns::kMaxEntries; ++i) {
      const std::string name = withAnsi31 && i == 40 ? "ansi31" : "N" + std::to_string(i);
      rdwg_add_hatch_pattern(name, std::to_string(i) + ",0,1", 0);
    }
    rdwg_map_hatch_pattern("OTHER");
    EXPECT_EQ(Rdwg_Hatch.pattern, withAnsi31 ? 40 : 0) << withAnsi31;
    EXPECT_EQ(Rdwg_Hatch_Patterns.entries.size(), 100u);
  }
}

// An unmapped name is entered in the pattern table like a mapped one, so the second YVNOPAT hatch
// finds it there and adds no second note. The three entries are YVNOPAT, OTHERNOPAT and ANSI31.
// The notes are compared as a whole list, so their order and the absence of one for ANSI31 count
// too.
TEST_F(HatchReader, EachUnmappedNameIsNamedOnceAndTheHatchStillTranslated) {
  const std::string entity = hatch("YVNOPAT", 1, square(1, 0, 0, 10));
  open(drawing(entity + entity + hatch("OTHERNOPAT", 1, square(1, 0, 0, 10)) +
               hatch("ANSI31", 1, square(1, 0, 0, 10))));
  EXPECT_EQ(items(),
            (std::vector<int>{ITYPE_HATCH, ITYPE_HATCH, ITYPE_HATCH, ITYPE_HATCH, ITYPE_ENDSEC}));
  EXPECT_EQ(yv::importNotes(),
            (std::vector<std::string>{
                "Hatch pattern YVNOPAT has no mapping in dxf.ini: drawn with pattern 2",
                "Hatch pattern OTHERNOPAT has no mapping in dxf.ini: drawn with pattern 2"}));
  EXPECT_EQ(Rdwg_Hatch_Patterns.entries.size(), 3u);
}

}  // namespace
}  // namespace yv::test
