// The model exchange file: its names, line layouts and face pens, the
// marker groups both writers find, the new file of a drawing, the read of a
// file into the drawing and the update of a file from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "base/text_case.h"
#include "base/units.h"
#include "database/entities.h"
#include "database/point_store.h"
#include "files/tests/file_group_call.h"
#include "files/tests/model_file_fixture.h"

using namespace yv::test::model_files;
using namespace yv::model_file;

namespace {

TEST(ModelFileNames, TheOutputNameLiesInTheBaseFoldersNewFolder) {
  const struct {
    const char *base, *output, *expected;
  } rows[] = {
      {"MODEL.ZK4", "MODELOUT.ZK4", "MODELOUT.ZK4"},
      {"C:\\A\\M.ZK4", "MODELOUT.ZK4", "C:\\A\\NEW\\M.ZK4"},
      {"C:\\JOBS\\ROOF1.ZK4   ", "MODELOUT.ZK4", "C:\\JOBS\\NEW\\ROOF1.ZK4"},
      {"/data/jobs/roof.zk4", "MODELOUT.ZK4", "/data/jobs/NEW/roof.zk4"},
      {"ROOF.ZK4", "C:\\LAST\\OUT.ZK4", "C:\\LAST\\OUT.ZK4"},
  };
  for (const auto& r : rows) EXPECT_EQ(outputNameFor(r.base, r.output), r.expected) << r.base;
}

TEST(ModelFileNames, FacePensFollowThePenTable) {
  const int rows[][2] = {{1, 1},  {16, 10}, {22, 9},  {23, 7},  {25, 11}, {29, 1},
                         {40, 5}, {50, 12}, {53, 15}, {57, 19}, {61, 6},  {0, 0},
                         {2, 0},  {49, 0},  {58, 0},  {63, 0},  {-1, 0}};
  for (const auto& r : rows) EXPECT_EQ(Model_File_Pen_Map(r[0]), r[1]) << r[0];
}

class ModelFile : public ModelFileFolder {};

TEST_F(ModelFile, VectorAndPointLinesWriteShortNumbersEachWithABlank) {
  int error = 0;
  Open_Unit_Checked(kWriteUnit, file("LINES.TXT"), "FORMATTED", "REPLACE", "READWRITE", " ", error);
  ASSERT_EQ(error, 0);
  int unit = kWriteUnit, index = 7, big = 12345;
  double x = 1.5, y = -2.0, z = 3.25, flat = -1e19, tiny = 1e-21, large = 250.125;
  Write_Model_Vector(unit, x, y, z);
  Write_Model_Vector(unit, x, y, flat);
  Write_Model_Point(unit, x, y, z, index);
  Write_Model_Point(unit, x, tiny, flat, big);
  Write_Model_Vector(unit, large, tiny, x);
  Close_Unit(kWriteUnit);
  const std::vector<std::string> expected = {"1.5 -2 3.25 ", "1.5 -2 ", "1.5 -2 3.25     7",
                                             "1.5 0.0 12345", "250.125 0.0 1.5 "};
  EXPECT_EQ(linesOf("LINES.TXT"), expected);
}

// Handles by attribute 1, attachments and hit points by attribute 5, each
// with the markers its lines lead to.
TEST_F(ModelFile, MarkerGroupsAreFoundByTheirAttributesAndNeedMarkers1And2) {
  struct Group {
    int attribute;
    const char* main;
    std::vector<const char*> markers;  // texts of the points joined to it
  };
  const Group groups[] = {
      {1, "HA-01", {"1", "2", "3"}},   // a handle
      {1, "handle", {"2", "1"}},       // lower case, no marker 3
      {1, "Handle", {"1", "2", "3"}},  // mixed case: no handle
      {1, "HA", {"1", "3"}},           // no marker 2: left out
      {5, "AT", {"1", "2", "3x"}},     // an attachment
      {5, "hi", {"1", "2", "3"}},      // a hit point
      {1, "AT", {"1", "2"}},           // attachments are in attribute 5 only
      {5, "HA", {"1", "2"}},           // handles are in attribute 1 only
  };
  std::vector<int> mains;
  std::vector<std::vector<int>> markers;
  for (const Group& g : groups) {
    const int p = pointAt(static_cast<double>(mains.size()), 0, 0);
    label(p, g.attribute, g.main);
    mains.push_back(p);
    markers.emplace_back();
    for (const char* m : g.markers) {
      const int q = pointAt(static_cast<double>(mains.size()), 1, 0);
      label(q, g.attribute, m);
      join(p, q);
      markers.back().push_back(q);
    }
  }
  const Marker_Groups found = collectMarkerGroups();
  ASSERT_EQ(found.handles.size(), 2u);
  EXPECT_EQ(found.handles[0].main, mains[0]);
  EXPECT_EQ(found.handles[0].marker[2], markers[0][2]);
  EXPECT_EQ(found.handles[1].main, mains[1]);
  EXPECT_EQ(found.handles[1].marker[0], markers[1][1]);  // the point labelled "1"
  EXPECT_EQ(found.handles[1].marker[1], markers[1][0]);
  EXPECT_EQ(found.handles[1].marker[2], 0);
  ASSERT_EQ(found.attachments.size(), 1u);
  EXPECT_EQ(found.attachments[0].main, mains[4]);
  EXPECT_EQ(found.attachments[0].marker[2], markers[4][2]);  // "3x" begins with 3
  ASSERT_EQ(found.hits.size(), 1u);
  EXPECT_EQ(found.hits[0].main, mains[5]);
}

TEST_F(ModelFile, ADrawingWithoutPlanesWritesResetExtentsAndNoFaces) {
  const int a = pointAt(1, 2, 3), b = pointAt(4, 5, 6);
  join(a, b);
  writeAs("EMPTY.ZK4");
  const std::vector<std::string> expected = {
      " 1004 4 6",  "-0.2000E+16",  "-0.2000E+16",  "-0.2000E+16",    "0.2000E+16",
      "0.2000E+16", "0.2000E+16",   " 1001 12 2",   "20 40 60     0", "80 100 120     1",
      " 1002 12 2", "0.0 0.0 0.0 ", "0.0 0.0 0.0 ", " 1003 8 2",      "0.0 0.0 ",
      "0.0 0.0 ",   " 1005 48 0",   " 1006 48 0",   " 1008 0 0"};
  EXPECT_EQ(linesOf("EMPTY.ZK4"), expected);
}

// Faces: the plane's pen through the pen table, its corners 0-based in
// their stored order, reversed for a plane whose flags say so; extents of
// the planes' points only; a handle without marker 3 repeats its point.
TEST_F(ModelFile, FacesCarryMappedPensAndCornersAndGroupsFourLines) {
  const int p1 = pointAt(0, 0, 0), p2 = pointAt(10, 0, 0), p3 = pointAt(10, 5, 2);
  const int p4 = pointAt(0, 5, 0), far = pointAt(100, 100, 100);
  planeThrough({p1, p2, p3}, 50);
  const int second = planeThrough({p1, p3, p4}, 3);
  Load_Plane(second);
  Current.plane.rec.w[plane::kStyle] |= 1 << 16;  // the outline runs the other way
  Put_Plane(second);
  label(far, 1, "HA");
  const int m1 = pointAt(101, 100, 100), m2 = pointAt(102, 100, 100);
  label(m1, 1, "1");
  label(m2, 1, "2");
  join(far, m1);
  join(far, m2);
  writeAs("FACES.ZK4");
  const std::vector<std::string> lines = linesOf("FACES.ZK4");
  ASSERT_GE(lines.size(), 7u);
  const std::vector<std::string> extents(lines.begin() + 1, lines.begin() + 7);
  EXPECT_EQ(extents, (std::vector<std::string>{"200", "100", "40", "0.0", "0.0", "0.0"}));
  const auto at = std::find(lines.begin(), lines.end(), " 1005 48 1");
  ASSERT_NE(at, lines.end());
  const std::vector<std::string> handle(at + 1, at + 5);
  EXPECT_EQ(handle, (std::vector<std::string>{"100 100 100 ", "101 100 100 ", "102 100 100 ",
                                              "100 100 100 "}));
  const auto faces = std::find(lines.begin(), lines.end(), " 1008 0 2");
  ASSERT_NE(faces, lines.end());
  const std::vector<std::string> tail(faces + 1, lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{" 1007 4 3 12", "0", "1", "2", " 1007 4 3 0", "3", "2",
                                            "0"}));
}

TEST_F(ModelFile, AHandleGroupOfSize12ReadsThreePointsAndTwoLines) {
  put("HANDLE.ZK4",
      " 1005 12 1\n1 2 3\n4 5 6\n7 8 9\n"
      " 1006 48 1\n0 0 0\n1 0 0\n2 0 0\n3 0 0\n");
  readFrom("HANDLE.ZK4");
  EXPECT_EQ(Drawing_Counts.inUse(kPointClass), 7);
  EXPECT_EQ(Drawing_Counts.inUse(kLineClass), 5);
  EXPECT_EQ(labelOf(1, 1), "HANDLE");
  EXPECT_EQ(labelOf(2, 1), "1");
  EXPECT_EQ(labelOf(3, 1), "2");
  EXPECT_EQ(labelOf(4, 5), "ATTACH");
  EXPECT_EQ(labelOf(7, 5), "3");
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(3, x, y, z);
  EXPECT_EQ((std::vector<double>{x, y, z}), (std::vector<double>{7, 8, 9}));
  // Handle lines in pen 0, attachment lines in pen 47.
  EXPECT_EQ(Pen_Of_Style_Word(Get_Line_Attr(1) & 0xFFFF), 0);
  EXPECT_EQ(Pen_Of_Style_Word(Get_Line_Attr(3) & 0xFFFF), 47);
  // The found groups are the ones read.
  const Marker_Groups found = collectMarkerGroups();
  ASSERT_EQ(found.handles.size(), 1u);
  EXPECT_EQ(found.handles[0].marker[2], 0);
  ASSERT_EQ(found.attachments.size(), 1u);
}

TEST_F(ModelFile, FaceIndicesCountFromThePointsBeforeTheRead) {
  for (int i = 0; i < 100; ++i) pointAt(i, -1, 0);
  put("FACE.ZK4",
      " 1001 12 3\n0 0 0\n10 0 0\n0 10 0\n"
      " 1008 0 1\n 1007 4 3 70\n0\n1\n2\n");
  readFrom("FACE.ZK4");
  ASSERT_EQ(Drawing_Counts.inUse(kPlaneClass), 1);
  std::vector<int> corners = yv::chainWords(Chains.planeOffset + 1);
  EXPECT_EQ(corners, (std::vector<int>{101, 102, 103, 101}));
  EXPECT_EQ(Drawing_Counts.inUse(kLineClass), 3);  // its edges
  Load_Plane(1);
  EXPECT_EQ(Pen_Of_Style_Word(Current.plane.rec.w[plane::kStyle] & 0xFFFF), 63);
  EXPECT_EQ(pointOffset(), 100);
  EXPECT_EQ(labelOf(1, kBaseNameAttribute), yv::upperCase(file("FACE.ZK4")));
}

// The update keeps the file's records and their order; the points read
// come back with their edited coordinates, the groups with the drawing's.
TEST_F(ModelFile, AReadFollowedByAnUpdateWritesTheEditedPointsRead) {
  pointAt(-5, -5, -5);  // a point of the drawing before the read
  put("BASE.ZK4",
      " 1004 4 6\n1\n1\n1\n0\n0\n0\n"
      " 1001 12 3\n0 0 0     0\n1 0 0     1\n0 1 0     2\n"
      " 1002 12 3\n0 0 1\n0 0 1\n0 0 1\n 1003 8 3\n0.5 0.5\n0 0\n1 1\n"
      " 1005 48 0\n 1006 48 0\n 1008 0 1\n 1007 4 3 6\n0\n1\n2\n");
  readFrom("BASE.ZK4");
  ASSERT_EQ(Drawing_Counts.highest(kPointClass), 4);
  Move_Point_Record(3, 4, 3, 2);                   // file point 1
  yv::test::answerInDialog(file("BASE.ZK4"));      // the base file
  yv::test::answerInDialog(file("NEW/BASE.ZK4"));  // the output, as offered
  yv::test::clickInDialog(yv::prompt_form::kOk);   // create it: yes
  std::filesystem::create_directories(work_ + "/NEW");
  Update_Model_File();
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  const std::vector<std::string> expected = {
      " 1004 4 6",  "3",          "4",          "3",          "0.0",         "0.0",
      "0.0",        " 1001 12 3", "3 4 3 ",     "1 0.0 0.0 ", "0.0 1 0.0 ",  " 1002 12 3",
      "0.0 0.0 1 ", "0.0 0.0 1 ", "0.0 0.0 1 ", " 1003 8 3",  "0.5 0.5 ",    "0.0 0.0 ",
      "1 1 ",       " 1005 48 0", " 1006 48 0", " 1008 0 1",  " 1007 4 3 6", "0",
      "1",          "2"};
  // The base name has a folder: the output goes into its NEW folder.
  EXPECT_EQ(linesOf("NEW/BASE.ZK4"), expected) << textOf("NEW/BASE.ZK4");
}
}  // namespace

namespace {

// The model item of the lists: Open reads the file; Save As writes a new
// one with ZK4F on, and brings the base file up to date when the item is
// reached without the list (ZK4F off, the item preset by the caller).
TEST_F(ModelFile, TheListsModelItemReadsWritesAndUpdates) {
  constexpr int kDwgPreset = 8, kModelItem = 10;
  setMisc("ZK4F", "1");
  const int a = pointAt(1, 1, 1), b = pointAt(2, 2, 2);
  join(a, b);
  yv::test::chooseInDialog(kModelItem);
  yv::test::answerInDialog(file("LIST.ZK4"));
  yv::test::clickInDialog(yv::prompt_form::kOk);  // create it: yes
  EXPECT_EQ(yv::test::callFileGroup(1, 2, 1, kDwgPreset), 1);
  ASSERT_TRUE(exists("LIST.ZK4"));
  EXPECT_EQ(linesOf("LIST.ZK4")[7], " 1001 12 2");

  freshDrawing();
  yv::test::chooseInDialog(kModelItem);
  yv::test::answerInDialog(file("LIST.ZK4"));
  yv::test::callFileGroup(1, 1, 1, kDwgPreset);
  EXPECT_EQ(Drawing_Counts.inUse(kPointClass), 2);
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(2, x, y, z);
  EXPECT_EQ(x, 40);  // as the file holds it

  setMisc("ZK4F", "0");
  Move_Point_Record(7, 8, 9, 2);
  yv::test::answerInDialog(file("LIST.ZK4"));     // the base file
  yv::test::answerInDialog(file("UPDATED.ZK4"));  // the output
  yv::test::clickInDialog(yv::prompt_form::kOk);  // create it: yes
  yv::test::callFileGroup(1, 2, 1, kModelItem);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  const std::vector<std::string> lines = linesOf("UPDATED.ZK4");
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[7], " 1001 12 2");
  EXPECT_EQ(lines[9], "7 8 9 ");
}

}  // namespace
