// The dimension writers into a kit drawing of their own: the mark blocks,
// shared and numbered dimension styles, the DIMENSION entities of linear
// chains, angles, radii and diameters with the blocks of the ring; every
// file through the referee.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "exchange/export_dimension_writers.h"
#include "exchange/export_dimensions.h"
#include "exchange/tests/export_writer_fixture.h"
#include "exchange/tests/export_writer_referee.h"
#include "shell/text_slots.h"

namespace {

using namespace yv::test;
constexpr int kModel = yv::dxf_slot::kModel;

// Text reaches the writers through slot 1 and not as an argument, so it has to be set before the
// call that reads it.
void setText(const std::string& text) { Set_Text_Slot(1, text, static_cast<int>(text.size())); }

// An absent group gives NAN, which fails both EXPECT_EQ and EXPECT_NEAR against every number, so a
// missing group cannot pass as a zero.
double groupReal(const Written_Entity& e, int code) {
  const auto g = groupsOf(e, code);
  return g.empty() ? NAN : g[0].real;
}
// Returns the first group of this code. An absent group reads as the empty string, so a check
// against a non-empty text fails on it.
std::string groupText(const Written_Entity& e, int code) {
  const auto g = groupsOf(e, code);
  return g.empty() ? "" : g[0].text;
}
// The result points into s.groups, so the style has to outlive it; callers therefore keep the
// style in a local variable. A null result means the variable was left out of the style, which
// some cases expect.
const adGroup* styleGroup(const adDimstyle& s, int code) {
  for (const adGroup& g : s.groups)
    if (g.code == code) return &g;
  return nullptr;
}

// The settings that tests vary one at a time. The defaults describe a complete style, so a test
// changes just the field it is about and reads the effect from one group.
struct Style_Args {
  int colour = 1, layer = 1, kindCode = 3010000;
  double textHeight = 2.5;
  int kind = 4, decimals = 2;
  double extension = 1.5;
  int horizontal = 0;
  int arrows[2] = {3, 3};
  double arrowSize = 3, linear = 1, scale = 1;
  int toleranceMode = 0;
  double tolerance[2] = {0, 0};
  int unitsMode = 1, fraction = 0;
};

// Stores the post text first, because it is part of what tells two styles apart, and then asks for
// the style. The chosen name is left in Dimension_Writer_State.styleName, and the next
// wdwg_dimension names that style in its group 3.
void style(const Style_Args& a, const std::string& post = "<>") {
  setText(post);
  wdwg_dim_style(a.colour, a.layer, a.kindCode, a.textHeight, a.kind, a.decimals, a.extension, 1,
                 a.horizontal, a.arrows, a.arrowSize, a.linear, a.scale, a.toleranceMode,
                 a.tolerance, 0, a.unitsMode, a.fraction);
}

// Ties the life of the dimension writers to a kit drawing. The drawing is a member, so it exists
// before the constructor body calls wdwg_dim_setup and is still there when the destructor calls
// wdwg_dim_free.
class DimensionWriters : public ::testing::Test {
 protected:
  explicit DimensionWriters(int release = 7) : dwg_(release) {
    int status = -1;
    wdwg_dim_setup(status);
    // EXPECT and not ASSERT: the fatal form returns from the function, which a constructor does
    // not allow.
    EXPECT_EQ(status, 0);
  }
  ~DimensionWriters() override { wdwg_dim_free(); }
  adDimstyle styleNamed(const std::string& name) {
    adDimstyle s;
    EXPECT_TRUE(adDimstyleSeekHandle(dwg_.drawing(), adDimstyleFindName(dwg_.drawing(), name), &s))
        << name;
    return s;
  }
  // Collects the dimensions of the whole model in the order written. The list grows over the cases
  // of one test, which is why the loops below keep a count of those that came before.
  std::vector<Written_Entity> dimensions() {
    std::vector<Written_Entity> out;
    for (const auto& e : dwg_.model())
      if (e.kind() == "DIMENSION") out.push_back(e);
    return out;
  }
  Export_Writer_Drawing dwg_;
};

// --- mark blocks -----------------------------------------------------------

TEST_F(DimensionWriters, MarkBlocksHoldTheirShapesWithWidenedSinglePrecisionConstants) {
  Write_Dimension_Mark_Blocks();
  struct Case {
    const char* block;
    std::vector<std::string> kinds;
    int entity, code;  // a point group of an entity: 10 + i x, or 20 + i y
    double value;
  };
  // The constants are single precision values widened to double, so the expected values must be
  // widened the same way. A plain -0.433 would differ from -0.43299999833106995 and fail the exact
  // comparison.
  const double f433 = static_cast<double>(-0.433f);
  EXPECT_EQ(f433, -0.43299999833106995);
  const Case cases[] = {
      {"YVTM_GAP", {"BLOCK", "ENDBLK"}, -1, 0, 0},
      {"YVTM_EXTRA", {"BLOCK", "LINE", "ENDBLK"}, 1, 10, 0.25},
      {"YVTM_BKSLASH", {"BLOCK", "LINE", "LINE", "ENDBLK"}, 2, 11, f433},
      {"YVTM_CIRCLE", {"BLOCK", "CIRCLE", "ENDBLK"}, -1, 0, 0},
      {"YVTM_DASH", {"BLOCK", "LINE", "ENDBLK"}, 1, 11, static_cast<double>(-0.67f)},
      {"YVTM_CROSS", {"BLOCK", "LINE", "LINE", "LINE", "ENDBLK"}, 3, 10, -1},
      {"_Dot", {"BLOCK", "LINE", "POLYLINE", "VERTEX", "VERTEX", "SEQEND", "ENDBLK"}, 3, 10, -0.25},
      {"_Oblique", {"BLOCK", "LINE", "ENDBLK"}, 1, 10, 0.5},
      {"_DatumFilled", {"BLOCK", "SOLID", "ENDBLK"}, 1, 20, static_cast<double>(0.57735f)},
      {"_ClosedBlank",
       {"BLOCK", "LINE", "LINE", "LINE", "ENDBLK"},
       1,
       20,
       static_cast<double>(-0.166667f)},
      {"YVTM_ARROW30",
       {"BLOCK", "LINE", "LINE", "LINE", "ENDBLK"},
       2,
       10,
       static_cast<double>(0.866f)},
      {"_open90", {"BLOCK", "LINE", "LINE", "LINE", "ENDBLK"}, 2, 20, 0.5},
      {"YVTM_ARROW60",
       {"BLOCK", "LINE", "LINE", "LINE", "ENDBLK"},
       1,
       10,
       static_cast<double>(-0.1f)},
      {"YVTM_ARROW60TH",
       {"BLOCK", "LINE", "LINE", "LINE", "ENDBLK"},
       3,
       20,
       static_cast<double>(-0.866f)},
  };
  for (const Case& c : cases) {
    const auto list = blockEntities(dwg_.drawing(), c.block);
    EXPECT_EQ(kindsOf(list), c.kinds) << c.block;
    // Entity -1 marks a case that checks the kinds alone. The upper bound keeps the index valid
    // when the list is shorter than expected, since the failed EXPECT above does not stop the
    // loop.
    if (c.entity < 0 || c.entity >= static_cast<int>(list.size())) continue;
    // The last digit of the code picks the point and the tens pick the coordinate: code 11 reads
    // pt[1].x and code 20 reads pt[0].y. Index 0 of the list is the BLOCK record itself, so entity
    // 1 is the first shape.
    const adPoint& p = list[static_cast<std::size_t>(c.entity)].record.pt[(c.code % 10)];
    EXPECT_EQ(c.code < 20 ? p.x : p.y, c.value) << c.block;
    // Every mark takes the colour of the dimension that inserts it.
    EXPECT_EQ(list[static_cast<std::size_t>(c.entity)].header.entcolor, 0) << c.block;
  }
  // In this list 2 is the POLYLINE and 3 its first VERTEX, after the BLOCK record and the LINE.
  const auto dot = blockEntities(dwg_.drawing(), "_Dot");
  EXPECT_EQ(dot[2].record.real[0], 0.5);
  EXPECT_EQ(dot[3].record.real[2], 1.0);
  refereeClean(dwg_.save());
}

// R12 readers take a polyline inside a block for one of their own: there
// the dot is two SOLIDs of its width.
TEST(DimensionMarksOfR12, TheDotIsAFilledHexagonOfTwoSolids) {
  // Release 4 stands for R12 here. The fixture opens release 7 by default, so this test opens its
  // own drawing and has to set up and free the writers itself.
  Export_Writer_Drawing dwg(4);
  int status = -1;
  wdwg_dim_setup(status);
  Write_Dimension_Mark_Blocks();
  const auto dot = blockEntities(dwg.drawing(), "_Dot");
  EXPECT_EQ(kindsOf(dot), (std::vector<std::string>{"BLOCK", "LINE", "SOLID", "SOLID", "ENDBLK"}));
  ASSERT_EQ(dot.size(), 5u);
  // The first solid starts at x -0.25, the same x as the first vertex of the polyline dot in the
  // newer release.
  EXPECT_EQ(dot[2].record.pt[0].x, -0.25);
  refereeClean(dwg.save());
  wdwg_dim_free();
}

// The mend: an end without a marker names the empty gap, and no marker
// kind names the block of the 60-degree arrow written last.
TEST_F(DimensionWriters, AnEndWithoutMarkerNamesTheGapAndNoKindNamesTheLastArrow) {
  Write_Dimension_Mark_Blocks();
  const adHandle gap = adBlkhdrFindName(dwg_.drawing(), "YVTM_GAP");
  const adHandle last = adBlkhdrFindName(dwg_.drawing(), "YVTM_ARROW60TH");
  ASSERT_NE(last, 0u);
  // Kinds 0 and 1 both lead to the gap block. Kind 14 leads to YVTM_ARROW60, not to
  // YVTM_ARROW60TH, which is written after it.
  EXPECT_EQ(Export_Setup_State.arrowBlock[0], gap);
  EXPECT_EQ(Export_Setup_State.arrowBlock[1], gap);
  EXPECT_EQ(Export_Setup_State.arrowBlock[14], adBlkhdrFindName(dwg_.drawing(), "YVTM_ARROW60"));
  // Walks the entire table, so a kind that picks up the handle of the last block written is found
  // whatever its number.
  for (adHandle h : Export_Setup_State.arrowBlock) EXPECT_NE(h, last);
  Style_Args a;
  a.arrows[0] = 0;
  a.arrows[1] = 0;
  style(a);
  const adDimstyle s = styleNamed("YVDIM0");
  // Stops here when the group is absent, because the next line reads through the pointer. Group
  // 342 holds the block's handle as hexadecimal text and must be converted before it is compared.
  ASSERT_NE(styleGroup(s, 342), nullptr);
  EXPECT_EQ(adHandleFromHex(styleGroup(s, 342)->text), gap);
  const Referee_Verdict v = refereeClean(dwg_.save());
  // The referee's line names the block of both ends, so the second arrow is checked here as well
  // as the first.
  EXPECT_EQ(linesStarting(v, "DIMSTYLE\tYVDIM0\tYVTM_GAP\tYVTM_GAP\t").size(), 1u);
}

// --- styles ----------------------------------------------------------------

TEST_F(DimensionWriters, EqualSettingsShareAStyleAndAnotherTextHeightTakesTheNextNumber) {
  // Names count up from YVDIM0, and a repeated request finds the style already made. Height 2.5
  // gives YVDIM0 twice, height 3.5 gives YVDIM1.
  Style_Args a;
  style(a);
  EXPECT_EQ(Dimension_Writer_State.styleName, "YVDIM0");
  style(a);
  EXPECT_EQ(Dimension_Writer_State.styleName, "YVDIM0");
  a.textHeight = 3.5;
  style(a);
  EXPECT_EQ(Dimension_Writer_State.styleName, "YVDIM1");
  // The post text is compared without case.
  a.textHeight = 2.5;
  // Back at height 2.5 the new post text makes a third style, YVDIM2, and the lower case spelling
  // finds that one again. The cache therefore ends at three entries after five requests.
  style(a, "<>MM");
  style(a, "<>mm");
  EXPECT_EQ(Dimension_Writer_State.styleName, "YVDIM2");
  EXPECT_EQ(Dimension_Style_Cache.style.size(), 3u);
}

// The mend: the 101st distinct style gets a name of its own, and so do
// the ones after it.
TEST_F(DimensionWriters, EveryDistinctStyleKeepsItsOwnNamePastAHundred) {
  Style_Args a;
  for (int i = 0; i < 103; ++i) {
    // Steps of 0.125 are exact in binary, so the 103 heights are truly distinct and can be
    // computed again below without rounding.
    a.textHeight = 1 + i * 0.125;
    style(a);
    EXPECT_EQ(Dimension_Writer_State.styleName, "YVDIM" + std::to_string(i));
  }
  // Asks again for height 13.625, the one of i = 101. The lookup must still find a style past the
  // hundredth and return YVDIM101 without adding another.
  a.textHeight = 1 + 101 * 0.125;
  style(a);
  EXPECT_EQ(Dimension_Writer_State.styleName, "YVDIM101");
  // The drawing holds one dimension style besides the 103 made here.
  EXPECT_EQ(adDimstyleCount(dwg_.drawing()), 1 + 103);
  const Referee_Verdict v = refereeClean(dwg_.save());
  EXPECT_EQ(linesStarting(v, "DIMSTYLE\tYVDIM102\t").size(), 1u);
}

// Changes one setting per case and reads one group of the resulting style. Cases that change
// nothing check the defaults.
TEST_F(DimensionWriters, StyleVariablesFollowTheSettings) {
  Write_Dimension_Mark_Blocks();
  struct Case {
    const char* what;
    void (*change)(Style_Args&);
    int code;      // the variable's group
    double value;  // NAN: the group is left out
  };
  // Several values are derived. Three decimals give a rounding of 0.001, and the gap is half the
  // text height, 1.5 for 3. The sign of the linear factor chooses group 77 while its size goes to
  // 144: -2 gives 77 = 0 and 144 = 2. A negative text height is stored as its absolute value. For
  // kind 7 the stated value 1 is a mere marker, since a handle is compared with the arrow table
  // instead.
  const Case cases[] = {
      {"arrow size", [](Style_Args& a) { a.arrowSize = 4; }, 41, 4},
      {"a tick's size",
       [](Style_Args& a) {
         // For marker kind 9 the size goes to the tick variable 142, and the next case checks that
         // the arrow size 41 is then 0. A style that kept both sizes would fail there.
         a.arrows[0] = 9;
         a.arrowSize = 4;
       },
       142, 4},
      {"no arrow for a tick",
       [](Style_Args& a) {
         a.arrows[0] = 9;
         a.arrowSize = 4;
       },
       41, 0},
      {"no block of kind 3", [](Style_Args&) {}, 342, NAN},
      {"a cross's block", [](Style_Args& a) { a.arrows[0] = 7; }, 342, 1},
      {"rounding", [](Style_Args& a) { a.decimals = 3; }, 45, 0.001},
      {"text height", [](Style_Args& a) { a.textHeight = -3; }, 140, 3},
      {"gap", [](Style_Args& a) { a.textHeight = 3; }, 147, 1.5},
      {"text above the line", [](Style_Args& a) { a.linear = 2; }, 77, 1},
      {"broken line", [](Style_Args& a) { a.linear = -2; }, 77, 0},
      {"linear factor", [](Style_Args& a) { a.linear = -2; }, 144, 2},
      {"limits", [](Style_Args& a) { a.toleranceMode = 1; }, 72, 1},
      {"deviations", [](Style_Args& a) { a.toleranceMode = 2; }, 71, 1},
      {"plus tolerance",
       [](Style_Args& a) {
         a.toleranceMode = 2;
         a.tolerance[0] = 0.1;
         a.tolerance[1] = 0.2;
       },
       47, 0.1},
      {"minus tolerance",
       [](Style_Args& a) {
         // The second tolerance is given as a positive amount and stored with its sign turned: 0.2
         // becomes -0.2 in group 48, while the first goes to group 47 unchanged.
         a.toleranceMode = 2;
         a.tolerance[0] = 0.1;
         a.tolerance[1] = 0.2;
       },
       48, -0.2},
      {"no extension offset", [](Style_Args& a) { a.extension = 0; }, 75, 1},
      {"kind 1 without extension lines", [](Style_Args& a) { a.kind = 1; }, 76, 1},
      {"extension lines", [](Style_Args&) {}, 75, 0},
      {"colour", [](Style_Args& a) { a.colour = 5; }, 176, 15},
      {"by layer", [](Style_Args& a) { a.colour = -1; }, 177, 256},
      {"units of feet and inches", [](Style_Args& a) { a.unitsMode = 5; }, 270, 4},
      {"fractions", [](Style_Args& a) { a.fraction = 1; }, 270, 5},
      {"decimals", [](Style_Args&) {}, 270, 2},
      {"aligned text", [](Style_Args& a) { a.horizontal = 3001200; }, 73, 0},
      {"horizontal text", [](Style_Args& a) { a.horizontal = 3010000; }, 73, 1},
      {"scale", [](Style_Args& a) { a.scale = 50; }, 40, 50},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Starts from the defaults in every round, so no change carries over into the next case.
    Style_Args a;
    c.change(a);
    // Each case a style of its own: the post text tells them apart.
    style(a, "<>" + std::to_string(n));
    const adDimstyle s = styleNamed(Dimension_Writer_State.styleName);
    const adGroup* g = styleGroup(s, c.code);
    // NAN is unequal even to itself, so the expected absence of a group has to be recognised with
    // isnan.
    if (std::isnan(c.value)) {
      EXPECT_EQ(g, nullptr) << c.what;
    } else if (c.code == 342) {
      ASSERT_NE(g, nullptr) << c.what;
      EXPECT_EQ(adHandleFromHex(g->text), Export_Setup_State.arrowBlock[a.arrows[0]]) << c.what;
    } else {
      ASSERT_NE(g, nullptr) << c.what;
      // Groups 70 to 79 and those from 170 up carry integers, the other groups of the table reals.
      // Reading the wrong member would compare a value the group does not hold: 147 is read as
      // real, 177 and 270 as integer.
      const bool whole = (c.code >= 70 && c.code < 80) || c.code >= 170;
      EXPECT_NEAR(whole ? static_cast<double>(g->integer) : g->real, c.value, 1e-12) << c.what;
    }
    ++n;
  }
  refereeClean(dwg_.save());
}

// The style of a radius depends on the points as well as the settings, so they are given before
// style is called. With centre 0 and radius 10, a text point at 5 lies inside and sets 174 to 1
// and 73 to 0; one at 15 lies outside and reverses both.
TEST_F(DimensionWriters, ARadiusWithItsTextInsideTheCircleKeepsItInside) {
  struct Case {
    double textAt;  // distance of the text point from the centre (radius 10)
    int inside, horizontal;
  };
  for (const Case& c : {Case{5, 1, 0}, Case{15, 0, 1}}) {
    wdwg_dim_point(1, {c.textAt, 0, 0});
    wdwg_dim_point(-1, {0, 0, 0});
    wdwg_dim_point(3, {0, 0, 0});
    wdwg_dim_point(4, {10, 0, 0});
    Style_Args a;
    a.kind = 8;
    // The digit in the post text gives each case a style of its own.
    style(a, "R<>" + std::to_string(c.inside));
    const adDimstyle s = styleNamed(Dimension_Writer_State.styleName);
    EXPECT_EQ(styleGroup(s, 174)->integer, c.inside);
    EXPECT_EQ(styleGroup(s, 73)->integer, c.horizontal);
    EXPECT_EQ(styleGroup(s, 172)->integer, 1);
    // No wdwg_dimension runs in this test to use up the points, so they are cleared by hand;
    // otherwise those of the first case would still be there in the second.
    Dimension_Points.point.clear();
  }
}

// --- DIMENSION entities ----------------------------------------------------

// Points 0 (position) and 1 (second), then the measured points.
void chain(const std::vector<std::array<double, 3>>& measured, std::array<double, 3> at,
           std::array<double, 3> second = {0, 0, 0}, int secondCode = -1) {
  // Point codes carry the meaning: 1 is the position of the dimension line or text, secondCode is
  // -1 or 2, and the measured points count up from 3. Four measured points take codes 3 to 6, and
  // their order is the order of the chain.
  wdwg_dim_point(1, {at[0], at[1], at[2]});
  wdwg_dim_point(secondCode, {second[0], second[1], second[2]});
  int k = 3;
  for (const auto& p : measured) wdwg_dim_point(k++, {p[0], p[1], p[2]});
}

TEST_F(DimensionWriters, AChainOfFourPointsGivesThreeDimensionsEachWithTheNextBlock) {
  struct Case {
    int kind;
    std::vector<double> from;  // x of group 13 of each
  };
  // Kinds 4 and 5 measure from each point to the next, so group 13 starts at x 0, 10 and 25. Kind
  // 3 measures every dimension from the first point, so it stays at 0.
  const Case cases[] = {{4, {0, 10, 25}}, {3, {0, 0, 0}}, {5, {0, 10, 25}}};
  int before = 0;
  for (const Case& c : cases) {
    Style_Args a;
    a.kind = c.kind;
    style(a, "<>k" + std::to_string(c.kind));
    chain({{0, 0, 0}, {10, 0, 0}, {25, 0, 0}, {45, 0, 0}}, {0, 8, 0}, {0, 20, 0}, 2);
    // One call of wdwg_dimension writes the whole chain, so the three blocks are made beforehand
    // and the dimensions take them in turn.
    for (int i = 0; i < 3; ++i) {
      wdwg_dim_block_begin();
      wdwg_dim_block_end();
    }
    wdwg_dimension(0, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, kModel, 0);
    const auto dims = dimensions();
    ASSERT_EQ(dims.size(), before + 3u) << c.kind;
    for (int i = 0; i < 3; ++i) {
      const Written_Entity& d = dims[static_cast<std::size_t>(before + i)];
      // Block numbers run on over the cases: the second case gets *D4 to *D6.
      EXPECT_EQ(groupText(d, 2), "*D" + std::to_string(before + i + 1)) << c.kind;
      EXPECT_EQ(groupReal(d, 13), c.from[static_cast<std::size_t>(i)]) << c.kind;
      EXPECT_EQ(groupsOf(d, 70)[0].integer, 32) << c.kind;
    }
    if (c.kind == 3) {
      // A baseline dimension's lines move outward, one step per dimension.
      EXPECT_EQ(groupReal(dims[static_cast<std::size_t>(before + 2)], 20), 8 + 2 * 6.0);
    }
    before += 3;
  }
  // wdwg_dimension uses up the points. Any left behind would join the chain of the next dimension.
  EXPECT_TRUE(Dimension_Points.point.empty());
  refereeBoth(dwg_);
}

TEST_F(DimensionWriters, TypesDirectionsAndDefinitionPointsOfEachKind) {
  struct Case {
    const char* what;
    int kind, kindCode, type;
    std::vector<std::array<double, 3>> measured;
    std::array<double, 3> at;
    int wantType;  // -1: nothing written
    int code;      // a group to look at
    double value;
  };
  // The written type is the requested one plus 32, so an angle of type 5 gives 37. Kind code
  // 3010000 + 4500 turns the dimension by 45 degrees. For the radius the text lies at y 20 and the
  // circle ends at y 10, which leaves a leader of 10; the diameter starts at the opposite end, y
  // -10, and measures 20. An angle with two measured points instead of three writes nothing.
  const Case cases[] = {
      {"rotated at 45 degrees",
       1,
       3010000 + 4500,
       0,
       {{0, 0, 0}, {10, 0, 0}},
       {0, 5, 0},
       32,
       50,
       45},
      {"vertical", 1, 3000000, 0, {{0, 0, 0}, {0, 10, 0}}, {5, 0, 0}, 32, 50, 90},
      {"aligned", 1, 3001200, 1, {{0, 0, 0}, {10, 10, 0}}, {0, 5, 0}, 33, 42, std::hypot(10, 10)},
      {"horizontal measure", 1, 3010000, 0, {{0, 0, 0}, {10, 10, 0}}, {0, 5, 0}, 32, 42, 10},
      {"text between the points", 4, 0, 0, {{0, 0, 0}, {10, 0, 0}}, {0, 5, 0}, 32, 11, 5},
      {"angle", 7, 0, 5, {{10, 0, 0}, {0, 0, 0}, {0, 10, 0}}, {7, 7, 0}, 37, 15, 0},
      {"angle's measure",
       7,
       0,
       5,
       {{10, 0, 0}, {0, 0, 0}, {0, 10, 0}},
       {7, 7, 0},
       37,
       42,
       std::numbers::pi / 2},
      {"angle of four points", 7, 0, 5, {{10, 0, 0}, {0, 0, 0}}, {7, 7, 0}, -1, 0, 0},
      {"radius", 8, 0, 4, {{0, 0, 0}, {10, 0, 0}}, {0, 20, 0}, 36, 15, 0},
      {"radius's leader", 8, 0, 4, {{0, 0, 0}, {10, 0, 0}}, {0, 20, 0}, 36, 40, 10},
      {"diameter", 8, 0, 3, {{0, 0, 0}, {10, 0, 0}}, {0, 20, 0}, 35, 20, -10},
      {"diameter's measure", 8, 0, 3, {{0, 0, 0}, {10, 0, 0}}, {0, 20, 0}, 35, 42, 20},
      {"too few points", 1, 0, 0, {}, {0, 5, 0}, -1, 0, 0},
  };
  std::size_t before = 0;
  for (const Case& c : cases) {
    Style_Args a;
    a.kind = c.kind;
    a.kindCode = c.kindCode;
    style(a);
    chain(c.measured, c.at);
    // Here the block is still open when the dimension is written, unlike in the chain test, where
    // all blocks are closed first. The dimension has to be written in both orders.
    wdwg_dim_block_begin();
    wdwg_dimension(c.type, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, kModel, 0);
    wdwg_dim_block_end();
    const auto dims = dimensions();
    if (c.wantType < 0) {
      // The count is left as it was, so the next case still compares with the last dimension
      // really written.
      EXPECT_EQ(dims.size(), before) << c.what;
      continue;
    }
    ASSERT_EQ(dims.size(), before + 1) << c.what;
    const Written_Entity& d = dims.back();
    EXPECT_EQ(groupsOf(d, 70)[0].integer, c.wantType) << c.what;
    EXPECT_NEAR(groupReal(d, c.code), c.value, 1e-9) << c.what;
    EXPECT_EQ(groupText(d, 3).rfind("YVDIM", 0), 0u) << c.what;
    before = dims.size();
  }
  // The last case has too few points and writes nothing, so this also shows that a refused
  // dimension clears its points.
  EXPECT_TRUE(Dimension_Points.point.empty());
  refereeBoth(dwg_);
}

TEST_F(DimensionWriters, ATurnedDimensionCorrectsTheTextsOfItsBlock) {
  Style_Args a;
  style(a);
  chain({{0, 0, 0}, {10, 0, 0}}, {0, 5, 0});
  wdwg_dim_block_begin();
  // The x of the third point is the turn in degrees. A turn of 30 gives group 50 = 30 and group 53
  // = 360 - 30 = 330.
  wdwg_dimension(0, {0, 0, 0}, {0, 0, 0}, {30, 0, 0}, kModel, 0);
  // The correction is the same 330 degrees in radians. It has to be read before the block ends,
  // because wdwg_dim_block_end sets it back to 0 so that later texts are not turned.
  EXPECT_NEAR(Dimension_Writer_State.textCorrection, 2 * std::numbers::pi - std::numbers::pi / 6,
              1e-12);
  const auto d = dimensions();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_NEAR(groupReal(d[0], 53), 330, 1e-9);
  EXPECT_NEAR(groupReal(d[0], 50), 30, 1e-9);
  wdwg_dim_block_end();
  EXPECT_EQ(Dimension_Writer_State.textCorrection, 0);
}

struct Release_Case {
  int release;
  bool binary;
};
class DimensionRelease : public ::testing::TestWithParam<Release_Case> {};

// Runs the whole path once per release and file form: marks, a style, a chain of two dimensions
// with a line in each block, then a radius in a second style.
TEST_P(DimensionRelease, MarksStylesAndDimensionsReadCleanInEveryRelease) {
  Export_Writer_Drawing dwg(GetParam().release);
  int status = -1;
  wdwg_dim_setup(status);
  Write_Dimension_Mark_Blocks();
  Style_Args a;
  a.arrows[0] = a.arrows[1] = 7;
  style(a, "<>mm");
  chain({{0, 0, 0}, {10, 0, 0}, {30, 0, 0}}, {0, 5, 0});
  // Three measured points make two dimensions, so two blocks are needed. The line goes to the
  // kBlock slot and lands in the open block, not in the model.
  for (int i = 0; i < 2; ++i) {
    wdwg_dim_block_begin();
    const Export_Point p{0, 0, 0}, q{0, 5, 0};
    wdwg_line(p, q, 0, 1, 0, 1, yv::dxf_slot::kBlock, 0);
    wdwg_dim_block_end();
  }
  wdwg_dimension(0, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, kModel, 0);
  a.kind = 8;
  style(a, "R<>");
  chain({{0, 0, 0}, {10, 0, 0}}, {0, 20, 0});
  wdwg_dim_block_begin();
  wdwg_dimension(4, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, kModel, 0);
  wdwg_dim_block_end();
  const Referee_Verdict v = refereeBoth(dwg, GetParam().binary);
  const auto dims = linesStarting(v, "DIM\t*MODEL\t");
  // Two dimensions come from the chain and one from the radius. Their lines also prove the
  // pairing: *D1 and *D2 with YVDIM0, *D3 with YVDIM1.
  ASSERT_EQ(dims.size(), 3u);
  EXPECT_EQ(dims[0].rfind("DIM\t*MODEL\t32\tYVDIM0\t*D1\t", 0), 0u) << dims[0];
  EXPECT_EQ(dims[1].rfind("DIM\t*MODEL\t32\tYVDIM0\t*D2\t", 0), 0u) << dims[1];
  EXPECT_EQ(dims[2].rfind("DIM\t*MODEL\t36\tYVDIM1\t*D3\t", 0), 0u) << dims[2];
  EXPECT_EQ(
      linesStarting(v, "DIMSTYLE\tYVDIM0\tYVTM_CROSS\tYVTM_CROSS\t2.500000\t3.000000\t<>mm").size(),
      1u);
  // This suite does not use the DimensionWriters fixture, so the writers are freed here.
  wdwg_dim_free();
}

std::vector<Release_Case> releases() {
  std::vector<Release_Case> out;
  // Releases 4 to 11 in both file forms give 16 cases.
  for (int r = 4; r <= 11; ++r)
    for (bool b : {false, true}) out.push_back({r, b});
  return out;
}
INSTANTIATE_TEST_SUITE_P(EveryRelease, DimensionRelease, ::testing::ValuesIn(releases()),
                         [](const ::testing::TestParamInfo<Release_Case>& info) {
                           // Test names may hold letters, digits and underscores and must be
                           // unique, so both parameters go in, as in code7_bin.
                           return "code" + std::to_string(info.param.release) +
                                  (info.param.binary ? "_bin" : "_asc");
                         });

}  // namespace
