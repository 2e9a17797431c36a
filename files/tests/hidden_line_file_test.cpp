// Coordinate files read back: points, planes on points just read, lines by
// point number and by coordinates, and hostile files (no header, an unknown
// block, a field that is not a number, counts and point numbers beyond the
// file, a record cut off, binary bytes): messages 101 and 615 with the line,
// and what was read before it kept.
#include <fstream>

#include "base/text_window.h"
#include "database/chains.h"
#include "files/tests/backup_fixture.h"
#include "files/work_files.h"

using namespace yv::test::backups;

namespace {

class HiddenLineFile : public BackupFolder {
 protected:
  // Writes the file into the work folder and reads it back; the err word.
  int read(const std::string& text) {
    std::ofstream(work_ + "/PART.XYZ", std::ios::binary) << text;
    yv::resetPromptLine();
    std::string name = "PART.XYZ";
    int err = -1;
    Read_Hidden_Line_File(1, name, err);
    return err;
  }
  static int count(int cls) { return Drawing_Counts.inUse(cls); }
  static bool said(int n) {
    const std::string text = yv::messageUsed(n);
    for (const std::string& l : yv::shownMessageLines())
      if (l.find(text) != std::string::npos) return true;
    for (const std::string& l : yv::textWindowLines())
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
};

TEST_F(HiddenLineFile, PlanesAreBuiltOnThePointsJustRead) {
  linesOf(2);  // points 1-3 are in use already
  ASSERT_EQ(read("**** POINTS\n0 0 0\n10 0 0\n10 10 0\n0 10 0\n"
                 "**** PLAXYZ  9999 POINTS\n5 4 0\n1 2 3 4\n5 3 0\n2,3,4\n**** END\n"),
            0);
  EXPECT_EQ(count(yv::kPointClass), 3 + 4);
  ASSERT_EQ(count(yv::kPlaneClass), 2);
  const std::vector<int> first = yv::chainWords(Chains.planeOffset + 1);
  EXPECT_EQ(first, (std::vector<int>{4, 5, 6, 7, 4}));
  Load_Plane(1);
  EXPECT_EQ(Pen_Of_Style_Word(Current.plane.rec.w[plane::kStyle] & 0xFFFF), 5);
  EXPECT_EQ(yv::chainWords(Chains.planeOffset + 2), (std::vector<int>{5, 6, 7, 5}));
}

TEST_F(HiddenLineFile, LinesByPointNumberAndByCoordinates) {
  ASSERT_EQ(read("**** POINTS\n0 0 0\n1 0 0\n1 1 0\n"
                 "**** LINXYZ  9999 POINTS\n3 0 2 1 2\n4 1 0 2 3\n"
                 "**** LINXYZ  9999 COORDS\n6 0 0\n5 5 5\n6 6 6\n**** END\n"),
            0);
  EXPECT_EQ(count(yv::kLineClass), 3);
  EXPECT_EQ(count(yv::kPointClass), 5);
  int a = 0, b = 0;
  Get_Line_Points(1, a, b);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  std::int32_t pair[2];
  Get_Store_Pair(Stores.lineAttrs, 1, pair);
  EXPECT_EQ(Pen_Of_Style_Word(pair[0] & 0xFFFF), 3);
  Get_Store_Pair(Stores.lineAttrs, 2, pair);
  EXPECT_EQ(static_cast<unsigned>(pair[0]) >> 16, 0xFFFFu);  // flag 1
}

TEST_F(HiddenLineFile, ALineThatDoesNotReadIsNamedAndWhatWasReadStays) {
  struct Case {
    const char* name;
    std::string text;
    const char* line;  // the line named
    int points;        // points kept
  } cases[] = {
      {"no header", "1 2 3\n4 5 6\n", "1 2 3", 0},
      {"unknown block", "**** CIRXYZ\n1 2 3\n", "**** CIRXYZ", 0},
      {"not a number", "**** POINTS\n1 2 3\n4 x 6\n", "4 x 6", 1},
      {"huge corner count", "**** POINTS\n0 0 0\n**** PLAXYZ POINTS\n1 2000000000 0\n",
       "1 2000000000 0", 1},
      {"point beyond the file", "**** POINTS\n0 0 0\n1 0 0\n**** LINXYZ POINTS\n1 0 0 1 9\n",
       "1 0 0 1 9", 2},
      {"point number zero", "**** POINTS\n0 0 0\n1 0 0\n**** LINXYZ POINTS\n1 0 0 0 1\n",
       "1 0 0 0 1", 2},
      {"record cut off", "**** POINTS\n0 0 0\n1 0\n", "1 0", 1},
      {"header inside a record", "**** POINTS\n0 0 0\n1 0\n**** END\n", "**** END", 1},
      {"binary", std::string("\x01\xff\x7f\x00\x13garbage\n", 14), "", 0},
  };
  for (const Case& c : cases) {
    freshDrawing();
    EXPECT_EQ(read(c.text), 1) << c.name;
    EXPECT_TRUE(said(101)) << c.name;
    EXPECT_TRUE(said(615)) << c.name;
    bool named = false;
    for (const std::string& l : yv::shownMessageLines())
      if (std::string(c.line).empty() || l.find(c.line) != std::string::npos) named = true;
    for (const std::string& l : yv::textWindowLines())
      if (std::string(c.line).empty() || l.find(c.line) != std::string::npos) named = true;
    EXPECT_TRUE(named) << c.name;
    EXPECT_EQ(count(yv::kPointClass), c.points) << c.name;
  }
}

TEST_F(HiddenLineFile, AMissingFileReadsNothing) {
  std::string name = "NONE.XYZ";
  int err = 0;
  Read_Hidden_Line_File(1, name, err);
  EXPECT_EQ(err, 1);
  EXPECT_EQ(count(yv::kPointClass), 0);
}

}  // namespace
