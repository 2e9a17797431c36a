/*
 * Writes small TX3 files into a temporary directory, reads them and checks the entities made, the
 * kernel messages and the notice boxes. A TX3 text is a run of fifteen sections in fixed order,
 * each opened by a header of four stars, a six-character name and a count. Read_TX3_File returns 1
 * once the file could be opened, even if reading stops at a bad record, so the tests look at the
 * messages to tell a good file from a bad one. The drawing, the messages and the notices are
 * shared state that has to be cleared before a file is read, or earlier results would be counted
 * again.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "database/entities.h"
#include "database/entity_class.h"
#include "database/layers.h"
#include "database/records.h"
#include "geometry/kernel_messages.h"
#include "geometry/tests/drawing_fixture.h"
#include "geometry/tx3_reader.h"
#include "geometry/tests/tx3_text.h"
#include "geometry/vector_library.h"
#include "gui/file_dialogs.h"
#include "gui/message_boxes.h"

namespace {

namespace fs = std::filesystem;

// Names are padded with blanks to six characters, as in "LINES " and "END   ", and a key in a
// record map must carry the same blanks to be found.
const auto& kOrder = yv::test::kTx3Sections;

class Tx3Reader : public yv::test::DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    // The reader's curves are checked against the current layer: on.
    yv::resetLayerTable();
    // The tests compare whole lists of messages and notices, so what an earlier test left would
    // count as theirs.
    yv::clearKernelMessages();
    yv::noticesShown().clear();
    std::string pattern = (fs::temp_directory_path() / "tx3testXXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so it needs the writable buffer of pattern
    // and not a constant string.
    dir_ = ::mkdtemp(pattern.data());
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A file of all fifteen sections in order with the records given.
  std::string file(std::map<std::string, std::vector<std::string>> records,
                   const std::string& tail = "") {
    return write(yv::test::tx3Text(records) + tail);
  }
  // The path is the same at each call, so a second write in one test replaces the first file. The
  // stream is a temporary that closes at the end of its statement, which puts the whole text on
  // disk before a reader opens it.
  std::string write(const std::string& text) {
    const std::string path = (dir_ / "model.tx3").string();
    std::ofstream(path) << text;
    return path;
  }
  static const std::vector<std::string>& texts() { return yv::kernelTextsShown(); }
  static int highest(int cls) { return Drawing_Counts.highest(cls); }
  // A point record has five numbers: three coordinates and two integers that do not change the
  // point.
  static std::vector<std::string> square() {
    return {"0 0 0 0 0", "4 0 0 0 0", "4 4 0 0 0", "0 4 0 0 0"};
  }
  fs::path dir_;
};

TEST_F(Tx3Reader, GoodFileMakesEveryEntity) {
  const std::string path = file(yv::test::tx3EveryKind());
  EXPECT_EQ(Read_TX3_File(path.c_str()), 1);
  // The message text is read only if the check fails, so texts()[0] is not touched while the list
  // is empty.
  EXPECT_TRUE(texts().empty()) << texts()[0];
  EXPECT_TRUE(yv::noticesShown().empty());
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(1, x, y, z);
  // Packs the three coordinates into one number: 1, 2 and 3 give 100 + 20 + 3.
  EXPECT_EQ(x * 100 + y * 10 + z, 123) << "the two integers change nothing";
  EXPECT_EQ(highest(yv::kLineClass), 2);
  EXPECT_EQ(highest(yv::kCircleClass), 2);
  EXPECT_EQ(highest(yv::kCurveClass), 2);
  // Planes: the outline, two cylinders, the B-spline surface.
  ASSERT_EQ(highest(yv::kPlaneClass), 4);
  // The chain of an outline repeats its first point at the end, so four corners give five words.
  EXPECT_EQ(chainWords(1 + Chains.planeOffset), (std::vector<int>{2, 3, 4, 5, 2}));
  EXPECT_EQ(chainWords(2 + Chains.planeOffset).size(), 4u) << "a full cylinder";
  EXPECT_EQ(chainWords(3 + Chains.planeOffset).size(), 5u) << "a partial cylinder";
  // Copies nothing back to the test: the loaded plane is read through Current.plane, and the next
  // Load_Plane replaces it there.
  Load_Plane(2);
  EXPECT_EQ(Current.plane.rec.w[yv::plane::kKindHatch], -911);
  Load_Plane(4);
  EXPECT_EQ(Current.plane.rec.w[yv::plane::kKindHatch], -963);
  EXPECT_EQ(chainWords(4 + Chains.planeOffset)[4], 68);
}

// Circle records count points from 0: start 1 is (3, 0, 0), end 2 is (0, 3, 0) and centre 0 is the
// origin. The start reflected through the centre is (-3, 0, 0), a point that is not in the file
// and has to be made.
TEST_F(Tx3Reader, ArcAddsTheStartReflectedThroughTheCentre) {
  const std::string path =
      file({{"POINTS", {"0 0 0 0 0", "3 0 0 0 0", "0 3 0 0 0"}}, {"CIRCLE", {"1 2 0 2 3 0 0"}}});
  EXPECT_EQ(Read_TX3_File(path.c_str()), 1);
  EXPECT_TRUE(texts().empty());
  EXPECT_EQ(highest(yv::kCircleClass), 1);
  bool found = false;
  // The file's own points take numbers 1 to 3, so the search for the added one begins at 4.
  for (int p = 4; p <= highest(yv::kPointClass); ++p) {
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(p, x, y, z);
    found = found || (x == -3 && y == 0 && z == 0);
  }
  EXPECT_TRUE(found);
  Load_Circle(1);
  // The arc of at least half a turn runs anticlockwise from the end point.
  const int ends[2] = {Current.circle.rec.w[yv::circle::kStart],
                       Current.circle.rec.w[yv::circle::kEnd]};
  // File index 2 has become point 3. Either end will do, as the check does not depend on which way
  // the arc is stored.
  EXPECT_TRUE(ends[0] == 3 || ends[1] == 3) << "the end point goes into the arc";
}

// One text, the messages it must give in order, and the number of points that remain in the
// drawing after reading stops.
struct BadCase {
  const char* name;
  std::string text;
  std::vector<std::string> messages;
  int points;
};

TEST_F(Tx3Reader, BadFilesAreReportedWhereTheyStop) {
  // Builds a text like file() does, but lets a case replace the END header with a damaged one. The
  // lambda takes the map by value, so looking up a section without records can add an empty entry
  // without touching the caller's map.
  auto all = [&](std::map<std::string, std::vector<std::string>> records,
                 const std::string& tail = "", const char* endHeader = "**** END    0") {
    std::string text;
    for (const char* name : kOrder) {
      if (std::string(name) == "END   ") {
        text += std::string(endHeader) + "\n";
        break;
      }
      // Says 0 even when records follow, so the cases also show that records are read whatever the
      // count says.
      text += std::string("**** ") + name + " 0\n";
      for (const auto& l : records[name]) text += l + "\n";
    }
    return text + tail;
  };
  const BadCase cases[] = {
      {"record first",
       "1 2 3 0 0\n**** FVIEWS 0\n",
       {"Could not find section header: near line: 1"},
       0},
      {"empty file", "", {"Could not find section header: near line: 0"}, 0},
      {"END without its blanks",
       all({}, "", "****XEND"),
       {"Missing section name: near line: 15"},
       0},
      {"no count", all({}, "", "**** END   "), {"Missing section count: near line: 15"}, 0},
      {"out of sequence",
       "**** FVIEWS 0\n**** COLOUR 0\n**** LIGHTS 0\n**** LINES  0\n",
       {"Section out of sequence: LINES : near line: 4"},
       0},
      {"short point",
       all({{"POINTS", {"1 2 3 0"}}}),
       {"Corrupt point in POINTS section: near line: 5"},
       0},
      {"short line",
       all({{"POINTS", {"0 0 0 0 0", "1 0 0 0 0"}}, {"LINES ", {"1 2 0 0"}}}),
       {"Corrupt line in LINES section: near line: 10",
        "Expecting '****' found: 1 2 0 0: near line: 10"},
       2},
      {"plane point 99",
       all({{"POINTS", square()}, {"PLANES", {"1", "1 2", "3 99", "0 0"}}}),
       {"Bad point number in plane: near line: 16"},
       4},
      {"line to a point not read",
       all({{"POINTS", square()}, {"LINES ", {"1 7 0 0 0"}}}),
       {"Bad point number 7 in LINES  section: near line: 12"},
       4},
      {"file ends in a section",
       "**** FVIEWS 0\n**** COLOUR 0\n**** LIGHTS 0\n**** POINTS 1\n0 0 0 0 0\n",
       {"The file ends before its END section: near line: 5"},
       1},
      {"short cylinder",
       all({{"POINTS", square()}, {"CYLINS", {"1 2 3"}}}),
       {"Corrupted cylinder in CYLIN section: near line: 17"},
       4},
      {"cylinder without its axis",
       all({{"POINTS", square()}, {"CYLINS", {"1 2 3 1.0"}}}),
       {"Missing cylinder axis in CYLIN section: near line: 18"},
       4},
      {"point index -2147483648 in a line",
       all({{"POINTS", square()}, {"LINES ", {"-2147483648 1 0 0 0"}}}),
       {"Bad point number -2147483647 in LINES  section: near line: 12"},
       4},
      {"point index 2147483648 in a circle",
       all({{"POINTS", square()}, {"CIRCLE", {"1 2 2147483648 0 0 0 0"}}}),
       {"Bad point number 2147483647 in CIRCLE section: near line: 13"},
       4},
      {"curve order whose kind overflows",
       all({{"POINTS", square()}, {"CURVES", {"2147483647 0 0", "1", "2", "0"}}}),
       {"Reading stopped in CURVES section: a curve order is out of range: near line: 15"},
       4},
      {"surface of order 1",
       all({{"POINTS", square()}, {"BS SUR", {"2 2 1 2", "1", "2", "3", "4"}}}),
       {"Bad surface (2 x 2, orders 1, 2) in BS SUR section: near line: 19"},
       4},
  };
  for (const auto& c : cases) {
    // Makes the point numbers start at 1 again, so that the count below belongs to this case
    // alone.
    yv::test::clearDrawingState();
    yv::clearKernelMessages();
    yv::noticesShown().clear();
    const std::string path = write(c.text);
    // Still 1, since the file was opened; the failure shows in the messages and the notice.
    EXPECT_EQ(Read_TX3_File(path.c_str()), 1) << c.name;
    EXPECT_EQ(texts(), c.messages) << c.name;
    // Points read before the stop stay in the drawing: the case with the short line keeps its 2.
    EXPECT_EQ(highest(yv::kPointClass), c.points) << c.name;
    // One notice per file, even where two messages were given.
    ASSERT_EQ(yv::noticesShown().size(), 1u) << c.name;
    EXPECT_EQ(yv::noticesShown()[0].title, "Yorvane");
    EXPECT_EQ(yv::noticesShown()[0].lines,
              (std::vector<std::string>{"Error encountered when reading TX3 file.",
                                        "Drawing may be incomplete."}));
  }
}

// Taking memory for the full count at once would ask for room for 2147483647 points, so the count
// must not decide the size alone.
TEST_F(Tx3Reader, AHeaderCountIsOnlyAHintForTheRoomTaken) {
  // A count of two thousand million points in a file of four: the points
  // read are the four there are.
  std::string text;
  for (const char* name : kOrder) {
    const bool points = std::string(name) == "POINTS";
    text += std::string("**** ") + name + (points ? " 2147483647\n" : " 0\n");
    if (points)
      for (const auto& l : square()) text += l + "\n";
  }
  const std::string path = write(text);
  EXPECT_EQ(Read_TX3_File(path.c_str()), 1);
  EXPECT_TRUE(texts().empty()) << texts()[0];
  EXPECT_EQ(highest(yv::kPointClass), 4);
}

TEST_F(Tx3Reader, TextAfterTheEndIsNeverRead) {
  const std::string path =
      file({{"POINTS", {"0 0 0 0 0"}}}, "garbage that is no record\n**** nonsense\n");
  EXPECT_EQ(Read_TX3_File(path.c_str()), 1);
  EXPECT_TRUE(texts().empty());
  EXPECT_TRUE(yv::noticesShown().empty());
}

TEST_F(Tx3Reader, MissingFileIsNotOpened) {
  EXPECT_EQ(Read_TX3_File((dir_ / "absent.tx3").string().c_str()), 0);
  ASSERT_EQ(texts().size(), 1u);
  // A search with rfind from position 0 can match only at the start, so this tests the beginning
  // of the message and leaves out the path, which changes from run to run.
  EXPECT_EQ(texts()[0].rfind("Could not open file: ", 0), 0u);
  EXPECT_TRUE(yv::noticesShown().empty());
}

TEST_F(Tx3Reader, PlanesWithHolesAndCurvesEndingAtAHeader) {
  // In the plane, 32000 announces a hole that starts with the number after it, and 0 ends the
  // list. In the chain a negative point number followed by -32000 marks the change from one loop
  // to another: -5 goes to the hole, -1 back to the outline.
  const std::string path = file({
      {"POINTS",
       {"0 0 0 0 0", "9 0 0 0 0", "9 9 0 0 0", "0 9 0 0 0", "3 3 0 0 0", "6 3 0 0 0", "6 6 0 0 0"}},
      {"PLANES", {"1", "1 2", "3 4", "32000 5", "6 7", "0 0"}},
      {"CURVES", {"-10 0 0", "1", "2"}},  // the list ends at the next header
  });
  EXPECT_EQ(Read_TX3_File(path.c_str()), 1);
  EXPECT_TRUE(texts().empty()) << texts()[0];
  // Outline 1 2 3 4 back to 1, then the hole 5 6 7 back to 5 and the outline's first again.
  EXPECT_EQ(chainWords(1 + Chains.planeOffset),
            (std::vector<int>{1, 2, 3, 4, 1, -5, -32000, 6, 7, 5, -1, -32000}));
  EXPECT_EQ(highest(yv::kCurveClass), 1) << "the header after the curve starts the next section";
  int word = 0, next = 0;
  // The node read is that of point 5. Its word is the plane base plus the plane's number, so the
  // point leads back to plane 1.
  Get_Chain_Node(5, word, next);
  EXPECT_EQ(word, yv::kPlaneWordBase + 1) << "the hole's first point knows the plane";
}

TEST_F(Tx3Reader, LongLinesAreReadInPiecesAndCrLfIsTakenAsAnEnd) {
  // The 200 characters stand inside the first section, where they must neither be taken for a
  // header nor stop the reading.
  std::string text = "**** FVIEWS 0\r\n" + std::string(200, 'x') + "\r\n";
  // Starts at 1 because the header of section 0 is already written above.
  for (int i = 1; i < 15; ++i) text += std::string("**** ") + kOrder[i] + " 0\r\n";
  const std::string path = write(text);
  EXPECT_EQ(Read_TX3_File(path.c_str()), 1);
  EXPECT_TRUE(texts().empty()) << texts()[0];
}

// The axis runs through (1, 1, 0) along z. The point (2, 1, 5) lies at (1, 0) from it, a quarter
// turn makes that (0, 1), and the result is (1, 2, 5). The direction has length 2, so it need not
// be a unit vector.
TEST(Tx3Axis, RotationAboutTheAxisLine) {
  const double F[3] = {1, 1, 0}, v[3] = {0, 0, 2}, b[3] = {2, 1, 5};
  double m[16];
  Axis_Rotation_Transform(F, v, b, 3.141592653589793 / 2, m);
  double p[3] = {2, 1, 5};
  Mat4_Transform_Point(p, m);
  EXPECT_NEAR(p[0], 1, 1e-12);
  EXPECT_NEAR(p[1], 2, 1e-12);
  EXPECT_NEAR(p[2], 5, 1e-12);
}

TEST_F(Tx3Reader, ImportReadsTheFileChosenInTheOpenDialog) {
  const std::string path =
      file({{"POINTS", {"1 2 3 0 0", "4 5 6 0 0"}}, {"LINES ", {"1 2 0 0 0"}}});
  // The answer has to be in place before the command runs, because the command asks for the file
  // itself.
  yv::test::answerFileChooser(path);
  EXPECT_EQ(Import_TX3_Command(), 1);
  EXPECT_EQ(yv::lastFileDialog().filter, "TX3 Files(*.TX3)|*.tx3|");
  EXPECT_EQ(yv::lastFileDialog().key, "TX3");
  // False tells that the dialog was opened for reading a file and not for saving one.
  EXPECT_FALSE(yv::lastFileDialog().save);
  EXPECT_EQ(highest(yv::kPointClass), 2);
  EXPECT_EQ(highest(yv::kLineClass), 1);
}

TEST_F(Tx3Reader, ImportWithNothingChosenReadsNothing) {
  // A good file lies in the directory, so the point count of 0 at the end shows that the command
  // did not read it unasked.
  file({{"POINTS", {"1 2 3 0 0"}}});
  yv::test::cancelFileChooser();
  EXPECT_EQ(Import_TX3_Command(), 0);
  yv::test::answerFileChooser((dir_ / "absent.tx3").string());
  EXPECT_EQ(Import_TX3_Command(), 0) << "a file that does not exist is not chosen";
  EXPECT_EQ(highest(yv::kPointClass), 0);
  // Choosing nothing is no error, so no notice may appear.
  EXPECT_TRUE(yv::noticesShown().empty());
}

}  // namespace
