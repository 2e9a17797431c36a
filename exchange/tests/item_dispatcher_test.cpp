// The item dispatcher over small drawings: the order of block definitions,
// paper space and model space, the kinds it skips or counts as not yet
// translated, the once-per-run messages and the line chains.
#include <gtest/gtest.h>

#include <cmath>

#include "base/text_window.h"
#include "exchange/import_accessors.h"
#include "exchange/import_readers.h"
#include "exchange/import_settings.h"
#include "exchange/import_untranslated.h"
#include "exchange/tests/reader_fixture.h"
#include "graphics/tests/line_type_samples.h"

namespace yv::test {
namespace {

// The groups in more come after both ends, so an extrusion passed here follows the coordinates.
std::string line(double x1, double y1, double x2, double y2, const std::string& more = {}) {
  return groups({{0, "LINE"},
                 {8, "0"},
                 {10, std::to_string(x1)},
                 {20, std::to_string(y1)},
                 {30, "0"},
                 {11, std::to_string(x2)},
                 {21, std::to_string(y2)},
                 {31, "0"}}) +
         more;
}

// Unlike line(), the groups in more go ahead of the coordinates, next to the layer, where a group
// common to all entity kinds such as 67 belongs.
std::string point(double x, double y, const std::string& more = {}) {
  return groups({{0, "POINT"}, {8, "0"}}) + more +
         groups({{10, std::to_string(x)}, {20, std::to_string(y)}, {30, "0"}});
}

std::string circle(double r) {
  return groups(
      {{0, "CIRCLE"}, {8, "0"}, {10, "1"}, {20, "2"}, {30, "0"}, {40, std::to_string(r)}});
}

// The base point is the origin, and the entities must be complete group text, since they are
// placed unchanged between BLOCK and ENDBLK.
std::string block(const std::string& name, const std::string& entities) {
  return groups({{0, "BLOCK"}, {8, "0"}, {2, name}, {70, "0"}, {10, "0"}, {20, "0"}, {30, "0"}}) +
         entities + groups({{0, "ENDBLK"}, {8, "0"}});
}

using ItemDispatcher = ReaderTest;

TEST_F(ItemDispatcher, BlocksThenPaperSpaceThenModelSpaceThenEndsec) {
  // With chaining on, each LINE would come as ITYPE_LINE_CHAIN and the lists below would not
  // match.
  Dxf_Import_Settings.chainLines = 0;
  // Group 67 with value 1 puts the point into paper space; the line has no such group and so
  // belongs to model space.
  const std::string text =
      drawing(line(0, 0, 1, 1) + point(5, 5, groups({{67, "1"}})),
              block("B1", line(0, 0, 2, 2)) + block("B2", point(3, 3) + circle(1)));
  // Each block definition is read between its BLOCK and ENDBLK items; the
  // paper-space block follows them, then model space. Without paper-space
  // entities the paper-space block gives no BLOCK and no ENDBLK item and
  // its entities are passed over.
  struct Case {
    int paperSpaceEntities;
    std::vector<int> items;
  };
  const std::vector<int> blocks = {ITYPE_BLOCK, ITYPE_LINE,   ITYPE_ENDBLK, ITYPE_BLOCK,
                                   ITYPE_POINT, ITYPE_CIRCLE, ITYPE_ENDBLK};
  // Both cases begin with the same seven block items, so only the tail differs: five more items
  // with paper space translated, two without.
  auto then = [&](std::vector<int> rest) {
    std::vector<int> all = blocks;
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
  };
  for (const Case& c :
       {Case{1, then({ITYPE_BLOCK, ITYPE_POINT, ITYPE_ENDBLK, ITYPE_LINE, ITYPE_ENDSEC})},
        Case{0, then({ITYPE_LINE, ITYPE_ENDSEC})}}) {
    SCOPED_TRACE(c.paperSpaceEntities);
    Dxf_Import_Settings.paperSpaceEntities = c.paperSpaceEntities;
    // Opening the text again starts the walk over at the first block, with the setting of this
    // case already in place.
    open(text);
    EXPECT_EQ(items(), c.items);
    EXPECT_EQ(yv::importUntranslated().count("BLOCK"), 0u);
  }
  // ENDSEC repeats rather than running past the end.
  EXPECT_EQ(next(), ITYPE_ENDSEC);
}

TEST_F(ItemDispatcher, AnEmptyDrawingGivesEndsec) {
  open(drawing(""));
  EXPECT_EQ(items(), (std::vector<int>{ITYPE_ENDSEC}));
  EXPECT_TRUE(yv::importUntranslated().empty());
}

// Steps with rdwg_next_item itself, so the BLOCK and ENDBLK of paper space are seen although
// nothing lies in it. The lists items() gives for such drawings begin with the model-space
// entities.
TEST_F(ItemDispatcher, PaperSpaceIsReachedThroughThePaperSpaceMarker) {
  open(drawing(point(1, 1)));
  int item = 0;
  EXPECT_EQ(rdwg_next_item(item), 1);
  EXPECT_EQ(item, ITYPE_BLOCK);
  EXPECT_EQ(Rdwg_Traversal.paperSpaceMarker, 1);
  EXPECT_EQ(Rdwg_Traversal.paperSpaceList, 1);
  EXPECT_EQ(rdwg_next_item(item), 1);
  EXPECT_EQ(item, ITYPE_ENDBLK);  // paper space ends: model space opens
  // The answer is given once: the first call after the change to model space returns 1 and the
  // next returns 0. Another call placed before this one would use up the 1.
  EXPECT_EQ(rdwg_model_space_reached(), 1);
  EXPECT_EQ(rdwg_model_space_reached(), 0);
  EXPECT_EQ(Rdwg_Traversal.modelSpaceList, 1);
  EXPECT_EQ(rdwg_next_item(item), 1);
  EXPECT_EQ(item, ITYPE_POINT);
}

TEST_F(ItemDispatcher, KindsNotTranslatedYetAreCountedByKind) {
  const std::string text =
      groups({{0, "TEXT"}, {8, "0"}, {10, "0"}, {20, "0"}, {30, "0"}, {40, "1"}, {1, "hello"}});
  const std::string insert =
      groups({{0, "INSERT"}, {8, "0"}, {2, "B1"}, {10, "0"}, {20, "0"}, {30, "0"}});
  // A full ellipse about the origin: the major axis ends at (2, 0), the ratio 0.5 makes the other
  // half axis 1, and the parameters run from 0 to 2 pi.
  const std::string ellipse = groups({{0, "ELLIPSE"},
                                      {8, "0"},
                                      {10, "0"},
                                      {20, "0"},
                                      {30, "0"},
                                      {11, "2"},
                                      {21, "0"},
                                      {31, "0"},
                                      {40, "0.5"},
                                      {41, "0"},
                                      {42, "6.283185"}});
  const std::string shape =
      groups({{0, "SHAPE"}, {8, "0"}, {10, "0"}, {20, "0"}, {30, "0"}, {40, "1"}, {2, "S"}});
  // SHAPE is the one kind here that gives no item. It must therefore be missing from the item list
  // and appear in the count, while every other kind does the reverse.
  open(drawing(text + text + insert + ellipse + shape + point(1, 1), block("B1", point(0, 0))));
  // The block, the TEXTs, the INSERT and the ELLIPSE are read: items, not
  // counted.
  EXPECT_EQ(items(),
            (std::vector<int>{ITYPE_BLOCK, ITYPE_POINT, ITYPE_ENDBLK, ITYPE_SYMBOL, ITYPE_SYMBOL,
                              ITYPE_INSERT, ITYPE_ELLIPSE, ITYPE_POINT, ITYPE_ENDSEC}));
  const auto& counted = yv::importUntranslated();
  EXPECT_EQ(counted.count("TEXT"), 0u);
  EXPECT_EQ(counted.count("INSERT"), 0u);
  EXPECT_EQ(counted.count("ELLIPSE"), 0u);
  EXPECT_EQ(counted.at("SHAPE"), 1);
  EXPECT_EQ(counted.count("BLOCK"), 0u);
  // A new import starts its count afresh.
  open(drawing(point(1, 1)));
  EXPECT_TRUE(yv::importUntranslated().empty());
}

// Entities passed over in this way leave no gap in the walk: the point after them is the first
// item. The count adds up per entity name, so two MESH entities give one entry of 2.
TEST_F(ItemDispatcher, KindsOfOtherProgramsAreCountedByTheirNames) {
  const std::string solid = groups({{0, "3DSOLID"}, {8, "0"}, {70, "1"}});
  // Group 91 gives the number of boundary paths, here none.
  const std::string hatch = groups({{0, "HATCH"},
                                    {8, "0"},
                                    {10, "0"},
                                    {20, "0"},
                                    {30, "0"},
                                    {2, "SOLID"},
                                    {70, "1"},
                                    {71, "0"},
                                    {91, "0"}});
  const std::string mesh = groups({{0, "MESH"}, {8, "0"}});
  open(drawing(solid + hatch + mesh + mesh + point(1, 1)));
  EXPECT_EQ(items(), (std::vector<int>{ITYPE_POINT, ITYPE_ENDSEC}));
  const auto& counted = yv::importUntranslated();
  EXPECT_EQ(counted.at("3DSOLID"), 1);
  // A hatch is translated: one without paths is passed over, not counted.
  EXPECT_EQ(counted.count("HATCH"), 0u);
  EXPECT_EQ(counted.at("MESH"), 2);
}

TEST_F(ItemDispatcher, RayAndXlineAreToldOncePerRun) {
  const std::string ray = groups(
      {{0, "RAY"}, {8, "0"}, {10, "0"}, {20, "0"}, {30, "0"}, {11, "1"}, {21, "0"}, {31, "0"}});
  const std::string xline = groups(
      {{0, "XLINE"}, {8, "0"}, {10, "0"}, {20, "0"}, {30, "0"}, {11, "0"}, {21, "1"}, {31, "0"}});
  // Two rays and one xline separate the two tallies: the count goes up per entity (2 and 1), the
  // message comes once per kind.
  const std::string two = ray + ray + xline + point(1, 1);
  std::string r2000 = drawing(two);
  open(r2000);
  // The walk has to run before the counts and messages are looked at, since it is what meets the
  // entities.
  EXPECT_EQ(items(), (std::vector<int>{ITYPE_POINT, ITYPE_ENDSEC}));
  EXPECT_EQ(yv::importUntranslated().at("RAY"), 2);
  EXPECT_EQ(yv::importUntranslated().at("XLINE"), 1);
  const auto shown = lines();
  // Stops the test here if a message is missing, because the next lines index both.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_NE(shown[0].find("RAY"), std::string::npos);
  EXPECT_NE(shown[1].find("XLINE"), std::string::npos);
  // A second import of the same run says nothing more.
  open(r2000);
  // Called only to walk past the rays and the xline again; the list it returns was checked above.
  // The total of messages must stay at 2, while the drawing is new.
  items();
  EXPECT_EQ(lines().size(), 2u);
}

TEST_F(ItemDispatcher, ChainLinesDeliversLinesAsChains) {
  struct Case {
    int chainLines;
    int code;
  };
  for (const Case& c : {Case{1, ITYPE_LINE_CHAIN}, Case{0, ITYPE_LINE}}) {
    SCOPED_TRACE(c.chainLines);
    Dxf_Import_Settings.chainLines = c.chainLines;
    // The lines share the point (3, 4), so they could be joined. They must still come as two
    // items, one segment each.
    open(drawing(line(0, 0, 3, 4) + line(3, 4, 6, 0)));
    for (int i = 0; i < 2; ++i) {
      ASSERT_EQ(next(), c.code);
      int layer = 0, pen = 0, style = 0, width = 0, count = 0, pending = 0;
      // Each item code has its own accessor: rdwg_segments_out fills a vector for a chain,
      // rdwg_segment_out six doubles for a single line. In both, index 3 is the x of the second
      // end, which is 3 for the first line and 6 for the second.
      if (c.code == ITYPE_LINE_CHAIN) {
        std::vector<double> segments;
        rdwg_segments_out(segments, layer, pen, style, width, count, pending);
        ASSERT_EQ(count, 1);  // one line per chain item
        EXPECT_DOUBLE_EQ(segments[3], i == 0 ? 3 : 6);
      } else {
        double segment[6];
        rdwg_segment_out(segment, layer, pen, style, width, pending);
        EXPECT_DOUBLE_EQ(segment[3], i == 0 ? 3 : 6);
      }
    }
    EXPECT_EQ(next(), ITYPE_ENDSEC);
  }
}

// A circle without a usable radius is dropped inside the dispatcher: it gives no item and is not
// counted as untranslated either. The walk goes on to the circle of radius 2.5, whose values are
// then read.
TEST_F(ItemDispatcher, DegenerateCirclesNeverReachTheLoop) {
  open(drawing(circle(1e-11) + circle(0) + circle(2.5)));
  EXPECT_EQ(items(), (std::vector<int>{ITYPE_CIRCLE, ITYPE_ENDSEC}));
  double c[4], angles[3];
  // Status starts at 1 so that the 0 expected below can only come from the call.
  int layer = 0, pen = 0, style = 0, width = 0, status = 1;
  rdwg_attrs_out(c, angles, layer, pen, style, width, status);
  EXPECT_DOUBLE_EQ(c[0], 1);
  EXPECT_DOUBLE_EQ(c[1], 2);
  EXPECT_DOUBLE_EQ(c[3], 2.5);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(yv::importUntranslated().empty());
}

TEST_F(ItemDispatcher, APatternLongerThanTheCircumferenceBecomesSolid) {
  // Radius 1: the circumference is 2 pi (6.2832); a pattern of 6.30 does
  // not fit round it, one of 6.2 does.
  struct Case {
    double pattern;
    bool solid;
  };
  for (const Case& c : {Case{6.30, true}, Case{6.2, false}}) {
    SCOPED_TRACE(c.pattern);
    // The flag in the name gives RING1 and RING0, so the second pattern does not meet a type of
    // the same name.
    const int type = addType(dashType("RING" + std::to_string(c.solid), c.pattern));
    ASSERT_GE(type, 18);
    open(drawing(circle(1)));
    ASSERT_EQ(next(), ITYPE_CIRCLE);
    // The style is set after the circle has become the current item and before its attributes are
    // fetched, so the fetch has to weigh the pattern against the circumference. For 6.30 it gives
    // style 0, for 6.2 the type itself.
    rdwg_set_style(type);
    double circleValues[4], angles[3];
    int layer = 0, pen = 0, style = 0, width = 0, status = 1;
    rdwg_attrs_out(circleValues, angles, layer, pen, style, width, status);
    EXPECT_EQ(style, c.solid ? 0 : type);
  }
}

TEST_F(ItemDispatcher, ExtrusionsOfPointsCirclesAndLines) {
  // A POINT and a CIRCLE are taken into the world; a LINE's ends are world
  // coordinates already.
  Dxf_Import_Settings.chainLines = 0;
  // For the normal (0, 0, -1) the DXF axis rule gives an x axis of (-1, 0, 0) and a y axis of (0,
  // 1, 0). The point (1, 2, 3) therefore becomes (-1, 2, -3) in the world.
  const std::string down = groups({{210, "0"}, {220, "0"}, {230, "-1"}});
  const std::string c = groups({{0, "CIRCLE"}, {8, "0"}}) + down +
                        groups({{10, "1"}, {20, "2"}, {30, "3"}, {40, "1"}});
  open(drawing(groups({{0, "POINT"}, {8, "0"}}) + down + groups({{10, "1"}, {20, "2"}, {30, "3"}}) +
               c + line(1, 2, 3, 4, down)));
  ASSERT_EQ(next(), ITYPE_POINT);
  double x, y, z;
  int pending;
  rdwg_text_points(x, y, z, pending);
  EXPECT_DOUBLE_EQ(x, -1);
  EXPECT_DOUBLE_EQ(y, 2);
  EXPECT_DOUBLE_EQ(z, -3);
  ASSERT_EQ(next(), ITYPE_CIRCLE);
  double circleValues[4], angles[3];
  int layer, pen, style, width, status;
  rdwg_attrs_out(circleValues, angles, layer, pen, style, width, status);
  EXPECT_DOUBLE_EQ(circleValues[0], -1);
  EXPECT_DOUBLE_EQ(circleValues[2], -3);
  // Turning the circle's plane over takes half a turn. Adding the magnitudes accepts the 180
  // degrees in either angle and with either sign.
  EXPECT_NEAR(std::fabs(angles[1]) + std::fabs(angles[2]), 180, 1e-9);
  ASSERT_EQ(next(), ITYPE_LINE);
  double segment[6];
  rdwg_segment_out(segment, layer, pen, style, width, pending);
  // The line has the same downward normal, yet its x values 1 and 3 keep their sign.
  EXPECT_DOUBLE_EQ(segment[0], 1);
  EXPECT_DOUBLE_EQ(segment[3], 3);
}

TEST_F(ItemDispatcher, HatchesOfUnmappedPatternsOrTextBoxesNeverAskForARestart) {
  // Builds a hatch of two closed polyline paths, the triangles (0,0) (1,0) (1,1) and (0,0) (2,0)
  // (2,2). Bit 2 marks a path as a polyline, so flags 1 gives 3 and flags 8, the text box bit,
  // gives 10. The flags apply to the first path only; the second has 3 in both hatches.
  auto hatch = [](const std::string& name, int flags) {
    return groups(
        {{0, "HATCH"}, {8, "0"},  {2, name}, {70, "0"}, {91, "2"}, {92, std::to_string(flags | 2)},
         {72, "0"},    {73, "1"}, {93, "3"}, {10, "0"}, {20, "0"}, {10, "1"},
         {20, "0"},    {10, "1"}, {20, "1"}, {97, "0"}, {92, "3"}, {72, "0"},
         {73, "1"},    {93, "3"}, {10, "0"}, {20, "0"}, {10, "2"}, {20, "0"},
         {10, "2"},    {20, "2"}, {97, "0"}, {75, "0"}, {76, "1"}});
  };
  // The value handed to open must still stand after the walk, whether it was 0 or 1, and both
  // hatches must come as items.
  for (const int acisSeen : {0, 1}) {
    open(drawing(hatch("YV_NOT_IN_DXF_INI", 1) + hatch("ANSI31", 8)), acisSeen);
    EXPECT_EQ(items(), (std::vector<int>{ITYPE_HATCH, ITYPE_HATCH, ITYPE_ENDSEC})) << acisSeen;
    EXPECT_EQ(Rdwg_Traversal.acisSeen, acisSeen);
  }
}

TEST_F(ItemDispatcher, NoDrawingGivesEof) {
  // Starts the walk on a null drawing directly, without the fixture's open.
  rdwg_items_reset(0);
  int status = 0;
  // Without a drawing the walk finds no lists: paper space and model
  // space end at once.
  std::vector<int> codes;
  // Five steps at most, so a walk that never ends fails the check below instead of hanging. At
  // least one code is stored, which keeps codes.back() valid.
  for (int i = 0; i < 5; ++i) {
    codes.push_back(next(status));
    if (codes.back() == ITYPE_ENDSEC || codes.back() == ITYPE_EOF) break;
  }
  EXPECT_TRUE(codes.back() == ITYPE_ENDSEC || codes.back() == ITYPE_EOF);
}

}  // namespace
}  // namespace yv::test
