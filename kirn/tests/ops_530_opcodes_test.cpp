// Programs that save the drawing window as a picture, sort integer, real
// and text arrays of their variables, make planes from outline rows, give a
// picture area a new picture, store points given in local axes, print
// without the options dialog and set hatch angles; and the faults of a
// matrix too large for the work array and of a string key length outside
// 1 to 256.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "console/drawing_counts.h"
#include "database/entities.h"
#include "database/int_work_array.h"
#include "database/records.h"
#include "display/hatch_state.h"
#include "gui/message_boxes.h"
#include "gui/picture_areas.h"
#include "kirn/pool_texts.h"
#include "kirn/tests/kirn_entity_run.h"
#include "kirn/tests/kirn_input_fixture.h"
#include "output/print_job_state.h"

namespace ops530test {

using namespace yv::test;

// Globals are cells 0-19 unless a program reserves more.
constexpr int kEmpty = 19;

class Ops530Run : public KirnEntityRun {
 protected:
  int runOnce(const std::string& body, const std::string& strings = "", int globals = 20) {
    static int serial = 0;
    return run(strings + "reserve " + std::to_string(globals) + "\n" + body + "end\n",
               "OPS530_" + std::to_string(++serial));
  }
  static std::string text(int cell) { return yv::kirn::poolText(cellInt(cell)); }
  // Stores into cell i: "leag i / push v / sti" (pushr for a real).
  static std::string storeInt(int cell, int v) {
    return "leag " + std::to_string(cell) + "\npush " + std::to_string(v) + "\nsti\n";
  }
  static std::string storeReal(int cell, const std::string& v) {
    return "leag " + std::to_string(cell) + "\npushr " + v + "\nstr\n";
  }
  static std::string sortCall(int opcode, int n, int m, int d, int k1, int k2) {
    return "push 0\npush " + std::to_string(n) + "\npush " + std::to_string(m) + "\npush " +
           std::to_string(d) + "\npush " + std::to_string(k1) + "\npush " + std::to_string(k2) +
           "\nop " + std::to_string(opcode) + " 0\n";
  }
};

struct Int_Sort_Case {
  const char* what;
  int d, k1, k2;
  std::vector<int> sorted;  // the six cells afterwards
};

class Ops531Sort : public Ops530Run, public ::testing::WithParamInterface<Int_Sort_Case> {};

// 531: three rows of two integers in cells 0-5, sorted in place; c stays.
TEST_P(Ops531Sort, RowsOfIntegersByTheirKeys) {
  const Int_Sort_Case& c = GetParam();
  const int rows[6] = {3, 1, 1, 9, 3, 0};
  std::string fill;
  for (int i = 0; i < 6; ++i) fill += storeInt(i, rows[i]);
  ASSERT_EQ(runOnce(fill + sortCall(531, 3, 2, c.d, c.k1, c.k2)), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
  EXPECT_EQ(cellInt(kEmpty + 1), 0);
  std::vector<int> got;
  for (int i = 0; i < 6; ++i) got.push_back(cellInt(i));
  EXPECT_EQ(got, c.sorted);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Ops531Sort,
    ::testing::Values(Int_Sort_Case{"ascending by column 1, then 2", 1, 1, 2, {1, 9, 3, 0, 3, 1}},
                      Int_Sort_Case{"descending by column 1, then 2", -1, 1, 2, {3, 1, 3, 0, 1, 9}},
                      Int_Sort_Case{"ascending by column 2", 1, 2, 0, {3, 0, 3, 1, 1, 9}}));

// 532: the same for reals; a negative key column sorts by that column.
TEST_F(Ops530Run, RowsOfRealsByTheirKeys) {
  const struct {
    int d, k1;
    std::vector<double> sorted;
  } cases[] = {{1, 1, {-1.5, 4, 0.25, 2, 2.5, 0}},
               {-1, 2, {-1.5, 4, 0.25, 2, 2.5, 0}},
               {1, -1, {-1.5, 4, 0.25, 2, 2.5, 0}}};
  const char* rows[6] = {"2.5", "0.0", "-1.5", "4.0", "0.25", "2.0"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.k1 * 10 + c.d);
    std::string fill;
    for (int i = 0; i < 6; ++i) fill += storeReal(i, rows[i]);
    ASSERT_EQ(runOnce(fill + sortCall(532, 3, 2, c.d, c.k1, 0)), 1) << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    std::vector<double> got;
    for (int i = 0; i < 6; ++i) got.push_back(cellReal(i));
    EXPECT_EQ(got, c.sorted);
  }
}

// 531 and 532 with more words than the work array holds: the run faults
// with the message before a cell is touched.
TEST_F(Ops530Run, AMatrixTooLargeForTheWorkArrayFaultsTheRun) {
  const int rows = yv::work::kIntWorkCapacity / 2 + 1;
  const struct {
    int opcode, n, m;
  } cases[] = {{531, yv::work::kIntWorkCapacity + 1, 1}, {531, rows, 2}, {532, rows, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.opcode);
    Int_Work_Array[1] = 77;
    ASSERT_EQ(runOnce(storeInt(0, 5) + storeInt(1, 4) + sortCall(c.opcode, c.n, c.m, 1, 1, 0) +
                      storeInt(2, 1)),
              1);
    EXPECT_TRUE(shown(message(4420))) << allShown();
    EXPECT_EQ(cellInt(0), 5);
    EXPECT_EQ(cellInt(1), 4);
    EXPECT_EQ(cellInt(2), 0) << "the run ended at the fault";
    EXPECT_EQ(Int_Work_Array[1], 77) << "nothing copied";
  }
}

// 533: strings by their first k characters; trailing blanks go; c stays.
TEST_F(Ops530Run, StringsSortedByTheirFirstCharacters) {
  const std::string strings =
      ".string S1 \"pear  \"\n.string S2 \"apple\"\n.string S3 \"plum\"\n.string S4 \"peach\"\n";
  const std::string fill =
      "leag 0\npush S1\nsti\nleag 1\npush S2\nsti\nleag 2\npush S3\nsti\nleag 3\npush S4\nsti\n";
  const struct {
    int n, k, d;
    std::vector<std::string> sorted;
  } cases[] = {{4, 256, 1, {"apple", "peach", "pear", "plum"}},
               {4, 256, -1, {"plum", "pear", "peach", "apple"}},
               {2, 256, 1, {"apple", "pear", "plum", "peach"}},
               {4, 1, 1, {"apple", "p", "p", "p"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + " " + std::to_string(c.k) + " " + std::to_string(c.d));
    ASSERT_EQ(
        runOnce(fill + "push 0\npush " + std::to_string(c.n) + "\npush " + std::to_string(c.k) +
                    "\npush " + std::to_string(c.d) + "\npush 99\nop 533 0\n",
                strings),
        1)
        << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    EXPECT_EQ(cellInt(kEmpty + 1), 0);
    for (int i = 0; i < 4; ++i) {
      if (c.k == 1 && i > 0)
        EXPECT_EQ(text(i).substr(0, 1), "p") << i;
      else
        EXPECT_EQ(text(i), c.sorted[static_cast<std::size_t>(i)]) << i;
    }
  }
}

// 533 with n = 500 sorts the strings of the first 480 cells only.
TEST_F(Ops530Run, FiveHundredStringsSortTheFirst480) {
  std::string strings, fill;
  for (int i = 0; i < 500; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "N%03d", i < 480 ? 479 - i : 999 - i);
    strings += ".string S" + std::to_string(i) + " \"" + name + "\"\n";
    fill += "leag " + std::to_string(i) + "\npush S" + std::to_string(i) + "\nsti\n";
  }
  ASSERT_EQ(runOnce(fill + "push 0\npush 500\npush 4\npush 1\npush 0\nop 533 0\n", strings, 520), 1)
      << allShown();
  EXPECT_EQ(Kirn_Machine.sp, 520);
  for (int i = 0; i < 480; ++i) {
    char want[16];
    std::snprintf(want, sizeof want, "N%03d", i);
    ASSERT_EQ(text(i), want) << i;
  }
  for (int i = 480; i < 500; ++i) {
    char want[16];
    std::snprintf(want, sizeof want, "N%03d", 999 - i);
    ASSERT_EQ(text(i), want) << "cell " << i << " is left as it was";
  }
}

// 533 with k outside 1 to 256 would compare past its entries: the run
// faults with the message and no cell changes.
TEST_F(Ops530Run, AKeyLengthOutsideItsEntriesFaultsTheRun) {
  for (int k : {0, -1, 257, 100000}) {
    SCOPED_TRACE(k);
    ASSERT_EQ(runOnce("leag 0\npush B\nsti\nleag 1\npush A\nsti\npush 0\npush 2\npush " +
                          std::to_string(k) + "\npush 1\npush 0\nop 533 0\n" + storeInt(2, 1),
                      ".string B \"b\"\n.string A \"a\"\n"),
              1);
    EXPECT_TRUE(shown(message(4421))) << allShown();
    EXPECT_EQ(text(0), "b");
    EXPECT_EQ(text(1), "a");
    EXPECT_EQ(cellInt(2), 0) << "the run ended at the fault";
  }
}

// 534: rows of four integers become planes; n's sign is the direction and
// n becomes the row count afterwards (a gap row added), never negative.
TEST_F(Ops530Run, PlanesFromOutlineRows) {
  for (int n : {2, -2}) {
    SCOPED_TRACE(n);
    clearDrawingState();
    const int rows[8] = {0, 0, 0, 10, 0, 50, 30, 40};
    std::string fill;
    for (int i = 0; i < 8; ++i) fill += storeInt(i, rows[i]);
    ASSERT_EQ(runOnce(fill + storeInt(19, n) + "push 0\nleag 19\nop 534 0\n"), 1) << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    EXPECT_EQ(cellInt(19), 3);
    EXPECT_EQ(inUse(yv::kPlaneClass), 1);
    std::vector<int> y1;
    for (int r = 0; r < 3; ++r) y1.push_back(cellInt(4 * r + 2));
    EXPECT_TRUE(std::is_sorted(y1.begin(), y1.end())) << "the rows come back sorted";
  }
}

// 536 stores the point given in local axes (the world's until set); 537 and
// 538 set their words and leave their argument; 539 sets a plane's hatch
// angle as one undo step.
TEST_F(Ops530Run, PointsPrintWordAndHatchAngles) {
  std::vector<int> corners;
  for (auto [x, y] : {std::pair{0, 0}, {80, 0}, {80, 80}, {0, 80}})
    corners.push_back(makePoint(x, y));
  corners.push_back(corners.front());
  const int plane = makePlane(corners);
  ASSERT_EQ(runOnce("pushr 12.5\npushr -4.0\npushr 2.0\nleag 0\nop 536 0\npush 1\nop 537 0\n"
                    "pushr 12.34\nop 538 0\npush " +
                    std::to_string(plane) + "\npushr 30.5\nop 539 0\n"),
            1)
      << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 3);
  EXPECT_EQ(cellInt(kEmpty + 1), 1);
  EXPECT_EQ(cellInt(kEmpty + 3), plane);
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(cellInt(0), x, y, z);
  EXPECT_DOUBLE_EQ(x, 12.5);
  EXPECT_DOUBLE_EQ(y, -4);
  EXPECT_DOUBLE_EQ(z, 2);
  EXPECT_EQ(Print_Job_State.quietPrint, 1);
  EXPECT_EQ(Hatch_State_Common.currentAngleWord, 123);
  Load_Plane(plane);
  EXPECT_EQ(Current.plane.rec.w[yv::plane::kSurfaceWord], 305);
  Undo_Steps(1);
  Load_Plane(plane);
  EXPECT_EQ(Current.plane.rec.w[yv::plane::kSurfaceWord], 0);
}

// 535 gives an area of 512 a new picture and resets its display mode; an
// id no area of 512 can have is left alone.
TEST_F(Ops530Run, PictureAreasTakeANewPicture) {
  Picture_Slot_Table.slots[39].fileName = "OWN.BMP";
  const std::string body =
      "leag 0\npush 1\npush 10\npush 10\npush 220\npush 160\nop 417 0\n"
      "ldg 0\npush OLD\npush 12\nleag 1\npush 5\npush 5\npush 60\npush 40\nop 512 0\n"
      "ldg 0\npush NEW\npush 7\nldg 1\nop 535 0\n"
      "ldg 0\npush NEW\npush 7\npush 19039\nop 535 0\n"
      "ldg 0\npush NEW\npush 7\npush 19300\nop 535 0\n";
  ASSERT_EQ(runOnce(body, ".string OLD \"OLD.BMP\"\n.string NEW \"NEW.BMP\"\n"), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  EXPECT_EQ(cellInt(1), 19040);
  EXPECT_EQ(Picture_Slot_Table.slots[40].fileName, "NEW.BMP");
  EXPECT_EQ(yv::picture_areas::fitCode(Picture_Slot_Table.slots[40].areaWord), 0);
  EXPECT_EQ(Picture_Slot_Table.slots[39].fileName, "OWN.BMP");
  EXPECT_EQ(Picture_Slot_Table.slots[300].fileName, "");
}

// ---- 530: the window as a picture file

class Ops530Picture : public KirnInputTest {
 protected:
  std::string firstBytes(const std::filesystem::path& p, std::size_t n) {
    std::ifstream in(p, std::ios::binary);
    std::string bytes(n, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(n));
    return bytes.substr(0, static_cast<std::size_t>(in.gcount()));
  }
};

TEST_F(Ops530Picture, BmpUnlessTheNameEndsInTif) {
  makeLine(makePoint(10, 10), makePoint(100, 80));
  const struct {
    const char* what;
    std::string name;
    int ok;
    const char* start;  // the file's first bytes; "" none written
  } cases[] = {
      {"bmp", (folder / "WINDOW.BMP").string(), 1, "BM"},
      {"any other name", (folder / "window.pic").string(), 1, "BM"},
      {"tif in lower case", (folder / "window.tif").string(), 1, "II"},
      {"TIF", (folder / "WINDOW2.TIF").string(), 1, "II"},
      {"a folder that is not there", (folder / "none" / "W.BMP").string(), 0, ""},
      {"a TIF in a folder that is not there", (folder / "none" / "W.TIF").string(), 0, ""}};
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(run(".string F \"" + c.name + "\"\nreserve 20\npush F\nop 530 0\nend\n",
                  "PIC" + std::to_string(++serial)),
              1)
        << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    EXPECT_EQ(cellInt(kEmpty + 1), c.ok);
    EXPECT_EQ(firstBytes(c.name, 2), c.start);
    EXPECT_EQ(dialogBoxesShown(), 0) << "failures are counted, not shown";
  }
}

}  // namespace ops530test
