// The model files of the 3D viewer written through their writers as the
// facet pass writes them: both encodings byte for byte against records
// framed by hand, the record stream read back, and the writers' failures.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "attributes/nga.h"
#include "database/entity_class.h"
#include "database/tests/entity_makers.h"
#include "graphics/pen_state.h"
#include "solids/facet_pass.h"
#include "solids/facet_stores.h"
#include "solids/facet_switches.h"
#include "solids/model_colour_table.h"
#include "solids/model_output.h"
#include "solids/model_styles.h"
#include "solids/tests/model_files_fixture.h"
#include "solids/texture_mapping.h"

namespace {

using namespace yv::test::model_files;
using yv::test::makePoint;

// The plane's style word holds the pen in its low bits and flags from bit 16 up. This flag turns
// the third word of a face's counts record from 0 to 2.
constexpr int kVisibleBothSides = 2 << 16;
// This flag sets the fourth word of the counts record to 1 and has the face normal written
// negated, while the vertices keep their order.
constexpr int kReversed = 256 << 16;

// Counter-clockwise seen from +z, so it agrees with the normal (0, 0, 1) that face() passes.
void triangle() { ModelFiles::polygon({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}); }

// The count is of buffer entries, separators included, so a face of two outlines passes 7 for its
// 6 real vertices. A face that is skipped must still leave culled at 0.
void face(int count) {
  int culled = 0;
  Write_Face_Facet(count, 0.0, 0.0, 1.0, culled);
  EXPECT_EQ(culled, 0);
}

// A pen colour is six decimal digits, two per component from 0 to 99, scaled to 0..255 and
// rounded. Pen p fills row p at full intensity and row p + 64 at half, so pen 64 reaches the last
// row, 128.
TEST_F(ModelFiles, ColourTableRowsFromPenColours) {
  struct Case {
    int pen, value, full[3], half[3];
  };
  const Case cases[] = {
      {1, 999999, {255, 255, 255}, {127, 127, 127}},
      {2, 0, {0, 0, 0}, {0, 0, 0}},
      // 50 * 255 / 99 = 128.79, 40 -> 103.03, 30 -> 77.27
      {3, 504030, {129, 103, 77}, {64, 51, 38}},
      // 99 -> 255; half of 255 is 127 (integer division)
      {64, 990000, {255, 0, 0}, {127, 0, 0}},
  };
  // The pens' colours are stored from index 0, whereas the rows of the built table are indexed
  // from 1.
  for (const Case& c : cases) Pen_Colour_Table.colour[c.pen - 1] = c.value;
  Build_Model_Colour_Table();
  for (const Case& c : cases)
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(Model_Colour_Table.row[c.pen][k], c.full[k]) << c.pen;
      EXPECT_EQ(Model_Colour_Table.row[c.pen + 64][k], c.half[k]) << c.pen;
    }
}

TEST_F(ModelFiles, DrawingWithoutFacetsIsAWholeColourTableAndNoTextureTable) {
  // Must be set before startBinary(), which writes the colour table. The whole file is compared
  // here because binaryBody() accepts only an all-black table.
  Pen_Colour_Table.colour[0] = 999999;
  startBinary();
  Write_Texture_Table_Binary();
  Close_Unit(yv::model::kRecordUnit);
  std::string expected = I({128}) + I({255, 255, 255});
  for (int i = 2; i <= 64; ++i) expected += I({0, 0, 0});
  expected += I({127, 127, 127});
  for (int i = 66; i <= 128; ++i) expected += I({0, 0, 0});
  EXPECT_EQ(bytesOf("y3bfile.y3b"), expected);
}

// Colour 69 is pen 4 + 1 + 64, a half-intensity row, while the used-pen mark goes to index 5
// without the 64. The counts record says one outline of two vertices, and the two points follow it
// directly.
TEST_F(ModelFiles, EdgeGroupHasHalfIntensityRowAndNoNormal) {
  startBinary();
  Pen_State.currentPen = 4;
  Pen_State.lineStyleCode = 3;
  Facet_Count = 1;
  Write_Edge_Facet(1, 2, 3, 4, 5, 6);
  EXPECT_EQ(Facet_Count, 2);
  EXPECT_EQ(Facet_Pass_State.usedPen[5], 1);
  EXPECT_EQ(binaryBody(),
            I({69}) + I({0, 3}) + I({1, 2, 2, 0, 0, 0}) + D({1, 2, 3}) + D({4, 5, 6}));
}

// In mode 0 the 64 is not added, and the substituted pen 9 replaces the current one, which gives
// row 9 + 1 = 10.
TEST_F(ModelFiles, EdgeOnScreenTakesFullRowAndSubstitutedPen) {
  openScratch();
  Model_File_Mode = 0;
  Instance_Pen_Substitution.flag = 1;
  Instance_Pen_Substitution.pen = 9;
  Write_Edge_Facet(0, 0, 0, 1, 1, 1);
  const auto groups = scratchGroups();
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].colour, 10);
  EXPECT_TRUE(groups[0].edge());
}

TEST_F(ModelFiles, TriangleFaceGroup) {
  struct Case {
    const char* name;
    int style;
    int transparency;
    std::string expected;
  };
  // A face group is the colour (pen + 1), then transparency and line style, then six words
  // beginning with the outline and vertex counts, then the normal and the vertices. Pen 63 with
  // the reversed flag therefore gives colour 64 and the normal (0, 0, -1).
  const Case cases[] = {
      {"front only", 7, 25,
       I({8}) + I({25, 0}) + I({1, 3, 0, 0, 0, 0}) + D({0, 0, 1}) + D({0, 0, 0}) + D({1, 0, 0}) +
           D({0, 1, 0})},
      {"both sides", 7 | kVisibleBothSides, 0,
       I({8}) + I({0, 0}) + I({1, 3, 2, 0, 0, 0}) + D({0, 0, 1}) + D({0, 0, 0}) + D({1, 0, 0}) +
           D({0, 1, 0})},
      {"reversed", 63 | kReversed, 100,
       I({64}) + I({100, 0}) + I({1, 3, 0, 1, 0, 0}) + D({0, 0, -1}) + D({0, 0, 0}) + D({1, 0, 0}) +
           D({0, 1, 0})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // binaryBody() closed the unit at the end of the previous round, so each case starts a new
    // file with its own colour table.
    startBinary();
    planeStyle(c.style);
    Facet_Collection.transparency = c.transparency;
    triangle();
    Facet_Count = 1;
    face(3);
    EXPECT_EQ(Facet_Count, 2);
    EXPECT_EQ(binaryBody(), c.expected);
  }
}

TEST_F(ModelFiles, LineStyleWordIsTheLayersModelStyleOrTheCurrentCode) {
  startBinary();
  Pen_State.lineStyleCode = 5;
  planeStyle(1);
  triangle();
  face(3);
  // Setting the style of layer 7 is followed by noting that layer as the one being drawn. From
  // then on 12 goes out in place of the current code 5, but the face above is already written with
  // 5.
  Set_Layer_Model_Style(7, 12);
  Note_Layer_Model_Style(7);
  Write_Edge_Facet(0, 0, 0, 1, 0, 0);
  const std::string body = binaryBody();
  // A framed record is its data plus 8 bytes, so the one-word colour record takes 12 bytes and the
  // two-word record after it takes 16.
  EXPECT_EQ(body.substr(12, 16), I({0, 5}));
  // The edge is the last group, so its start is counted back from the end: 12 for the colour, 16
  // for the style, 32 for the six counts and 32 for each of the two points, 124 bytes in all.
  const std::size_t edge = body.size() - (12 + 16 + 32 + 2 * 32);
  EXPECT_EQ(body.substr(edge + 12, 16), I({0, 12}));
}

// Such a face changes neither the file nor the running facet count.
TEST_F(ModelFiles, FaceOfFewerThanThreeVerticesIsNotWritten) {
  startBinary();
  planeStyle(1);
  polygon({{0, 0, 0}, {1, 0, 0}});
  Facet_Count = 1;
  face(2);
  EXPECT_EQ(Facet_Count, 1);
  EXPECT_EQ(binaryBody(), "");
}

// Bit 16 of the style word keeps the plane out. The face is not reported as culled either, which
// face() checks.
TEST_F(ModelFiles, PlaneLeftOutOfTheModelNeverReachesTheFile) {
  startBinary();
  planeStyle(1 | (1 << 16));
  triangle();
  face(3);
  EXPECT_EQ(binaryBody(), "");
}

TEST_F(ModelFiles, FaceOfSeveralOutlines) {
  struct Case {
    const char* name;
    std::string expected;
  };
  // a b c (d ends outline 1) e f g: outlines a b c and e f g, in order.
  // a b (c) e f (g) h i: outline 1 re-entered, written outline by outline.
  const double sep = -3.0;
  startBinary();
  planeStyle(1);
  // The entry with the separator code only ends an outline; its own coordinates are not written,
  // so 7 entries become 6 vertices.
  polygon({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 0, 0, sep}, {1, 1, 0}, {2, 1, 0}, {1, 2, 0}});
  face(7);
  // The second separator leads back to the first outline, so (4, 4) and (0, 4) join (0, 0) and (4,
  // 0). The outlines come out with 4 and 2 vertices, and the (9, 9) of the separators appears
  // nowhere.
  polygon({{0, 0, 0},
           {4, 0, 0},
           {9, 9, 0, sep},
           {1, 1, 0},
           {1, 2, 0},
           {9, 9, 0, sep},
           {4, 4, 0},
           {0, 4, 0}});
  face(8);
  const std::string head = I({2}) + I({0, 0});
  // With more than one outline, a record with the vertex count of each stands between the six
  // counts and the normal. Groups of a single outline have no such record.
  EXPECT_EQ(binaryBody(), head + I({2, 6, 0, 0, 0, 0}) + I({3}) + I({3}) + D({0, 0, 1}) +
                              D({0, 0, 0}) + D({4, 0, 0}) + D({4, 4, 0}) + D({1, 1, 0}) +
                              D({2, 1, 0}) + D({1, 2, 0}) + head + I({2, 6, 0, 0, 0, 0}) + I({4}) +
                              I({2}) + D({0, 0, 1}) + D({0, 0, 0}) + D({4, 0, 0}) + D({4, 4, 0}) +
                              D({0, 4, 0}) + D({1, 1, 0}) + D({1, 2, 0}));
}

TEST_F(ModelFiles, VertexNormalsGiveTheFaceNormalAndFollowTheVertices) {
  startBinary();
  planeStyle(2);
  triangle();
  // The normals are set after triangle(), since polygon() replaces each vertex record whole and
  // would wipe them.
  for (int i = 1; i <= 3; ++i) {
    Facet_Vertex_List.vertex[i].normal[2] = 2.0;
    Facet_Vertex_List.vertex[i].normal[0] = i == 1 ? 0.5 : 0.0;
  }
  // With this flag the normal handed to the writer, (0, 0, 1), gives way to the one summed from
  // the vertices. The fifth count word becomes 1 and the vertex normals follow the last vertex as
  // they are, not made unit length.
  Facet_Vertex_List.normalsPresent = 1;
  face(3);
  Facet_Vertex_List.normalsPresent = 0;
  // The sum (0.5, 0, 6) as a unit vector.
  const double l = std::sqrt(0.25 + 36.0);
  EXPECT_EQ(binaryBody(), I({3}) + I({0, 0}) + I({1, 3, 0, 0, 1, 0}) + D({0.5 / l, 0, 6 / l}) +
                              D({0, 0, 0}) + D({1, 0, 0}) + D({0, 1, 0}) + D({0.5, 0, 2}) +
                              D({0, 0, 2}) + D({0, 0, 2}));
}

TEST_F(ModelFiles, VertexIdsOnlyOnScreenWithSmoothingAndAddToTheNormalSums) {
  struct Case {
    int mode, smoothing, idsValid, expectIds;
  };
  // Ids need all three conditions: screen mode 0, smoothing on and valid ids. Each later case
  // breaks just one of them.
  const Case cases[] = {{0, 1, 1, 1}, {2, 1, 1, 0}, {0, 0, 1, 0}, {0, 1, 0, 0}};
  for (const Case& c : cases) {
    // The trace number shows the three settings as digits, for example 211 for mode 2 with
    // smoothing and valid ids.
    SCOPED_TRACE(c.mode * 100 + c.smoothing * 10 + c.idsValid);
    Start_Model_Writers();
    openScratch();
    Model_File_Mode = c.mode;
    Shading_Options.item[yv::shading::kSmoothing] = c.smoothing;
    Facet_Collection.vertexIdsValid = c.idsValid;
    Facet_Collection.pointOffset = 10;
    int status = 0;
    Create_Store(Point_Normal_Sums.sums, 32, 128, status);
    ASSERT_EQ(status, 0);
    planeStyle(1);
    triangle();
    face(3);
    const auto groups = scratchGroups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].vertexIds, c.expectIds);
    double sum[4] = {};
    // Vertex 2 with the point offset 10 has id 12. One face adds its normal (0, 0, 1) and a 1 in
    // the fourth value; without ids nothing is added.
    Get_Point_Normal_Sum(12, sum);
    if (c.expectIds) {
      EXPECT_EQ(groups[0].ids, (std::vector<int>{11, 12, 13}));
      EXPECT_EQ(sum[2], 1.0);
      EXPECT_EQ(sum[3], 1.0);
    } else {
      EXPECT_TRUE(groups[0].ids.empty());
      EXPECT_EQ(sum[3], 0.0);
    }
    // Each round has its own store, because the later cases expect a sum of 0 for the same id 12.
    Free_Store(Point_Normal_Sums.sums);
    Point_Normal_Sums.sums = nullptr;
    Close_Unit(yv::model::kRecordUnit);
  }
}

TEST_F(ModelFiles, GroupMarksNestAndAnEndMayStandAlone) {
  startBinary();
  const double s[3] = {1, 2, 3}, t[3] = {10, 20, 30}, r[3] = {0, 0, 90};
  const double s2[3] = {0.5, 0.5, 0.5}, t2[3] = {0, 0, 0}, r2[3] = {45, 0, 0};
  Write_Model_Group_Mark(1, s, t, r);
  Write_Model_Group_Mark(1, s2, t2, r2);
  Write_Model_Group_Mark(2, nullptr, nullptr, nullptr);
  Write_Model_Group_Mark(2, nullptr, nullptr, nullptr);
  // This third end has no beginning left to match. The writer does not balance the marks and
  // writes it like the others.
  Write_Model_Group_Mark(2, nullptr, nullptr, nullptr);
  // A mark has -999 in place of a colour, then 1 for a beginning or 2 for an end. Only a beginning
  // is followed by its three triples, in the order they were passed.
  const std::string end = I({-999}) + I({0, 2});
  EXPECT_EQ(binaryBody(), I({-999}) + I({0, 1}) + D({1, 2, 3}) + D({10, 20, 30}) + D({0, 0, 90}) +
                              I({-999}) + I({0, 1}) + D({0.5, 0.5, 0.5}) + D({0, 0, 0}) +
                              D({45, 0, 0}) + end + end + end);
}

TEST_F(ModelFiles, NoEdgesAndNoTransparencySwitches) {
  startBinary();
  // The first switch drops the edge without counting it, and the second writes the transparency of
  // 50 as 0.
  Model_Output_Switches.noEdges = 1;
  Model_Output_Switches.noTransparency = 1;
  Facet_Count = 1;
  Write_Edge_Facet(0, 0, 0, 1, 1, 1);
  EXPECT_EQ(Facet_Count, 1);
  Facet_Collection.transparency = 50;
  planeStyle(0);
  triangle();
  face(3);
  EXPECT_EQ(binaryBody(), I({1}) + I({0, 0}) + I({1, 3, 0, 0, 0, 0}) + D({0, 0, 1}) + D({0, 0, 0}) +
                              D({1, 0, 0}) + D({0, 1, 0}));
}

TEST_F(ModelFiles, AFileThatCannotBeOpenedEndsTheRunWithItsMessage) {
  // SetUp creates only root_, so this folder does not exist and the open must fail.
  useWritable(root_ + "/missing/folder");
  Model_File_Mode = yv::kBinaryModelFile;
  Write_Colour_Table_Binary();
  EXPECT_EQ(Model_Writer_State.failed, 1);
  EXPECT_NE(yv::lastOpenReport().status, 0);
  // Writing on after the failure must neither crash nor bring the file into being.
  Write_Edge_Facet(0, 0, 0, 1, 1, 1);
  EXPECT_FALSE(fs::exists(root_ + "/missing/folder/y3bfile.y3b"));
  Model_File_Mode = yv::kTextModelFile;
  Write_Colour_Table_Text();
  EXPECT_EQ(Model_Writer_State.failed, 1);
}

TEST_F(ModelFiles, ModelFilesCloseCleanly) {
  startBinary();
  Write_Edge_Facet(0, 0, 0, 1, 1, 1);
  Close_Model_File(yv::model::kRecordUnit);
  EXPECT_EQ(Model_Writer_State.failed, 0);
  // One edge group adds 124 bytes to the table's 2572 (12 for the count record and 128 rows of
  // 20), which makes 2696.
  EXPECT_EQ(bytesOf("y3bfile.y3b").size(), blackColourTable().size() + 12 + 16 + 32 + 64);
}

}  // namespace
