/*
 * Moves B-spline records between the drawing's chains and a drawing store on disk, in both
 * directions. On the way out, point numbers are replaced through the work array; on the way in, an
 * offset is added to them, the plane is entered in its points' chains and its extents grow.
 * Records lie back to back in an entry, so a reader must consume exactly its own words, even when
 * it refuses the record. The tests therefore read the word that follows and compare it with a
 * known value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/extents.h"
#include "database/model_entities.h"
#include "database/plane_record.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/store_chain.h"
#include "database/store_directory.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "database/tests/fresh_drawing.h"
#include "database/tests/store_fixture.h"
#include "database/work_arrays.h"
#include "geometry/kernel_messages.h"
#include "geometry/nurbs_entities.h"

namespace {

using namespace yv::nurbs;

// B-spline records written into and merged from a real drawing store.
class NurbsStore : public yv::test::StoreFolder {
 protected:
  // The store's path depends on the folder made by the base class, so that runs first. Clearing
  // the drawing makes point numbers start again from 1, which the merge tests count on.
  void SetUp() override {
    StoreFolder::SetUp();
    yv::test::clearDrawingState();
    yv::clearKernelMessages();
    file_ = path("SPLINES.DTA");
    makeStore(file_);
  }
  // Takes the next free number, so points made in a row are numbered in a row.
  static int point(double x, double y, double z) {
    const int n = ++Drawing_Counts.highest(yv::kPointClass);
    Put_Point_Xyz(n, x, y, z);
    return n;
  }
  // Reads the named entry and runs the loader on it; then the next word.
  int load(const std::string& name, int head, int plane, int offset, double* box, int& next) {
    Store_File_State.writeIntent = 0;
    int st = 0, first = 0;
    Open_Store(yv::fixedField(file_, 256), 1, st);
    EXPECT_EQ(st, 0);
    std::string n = yv::fixedField(name, 32);
    Store_Directory(first, 2, n, 0);
    EXPECT_GT(first, 0);
    // The loader gets no store argument: it reads from the current record and position, which must
    // be set before the call.
    Set_Store_Record(first);
    Set_Store_Word_Pos(999);
    const int result = Load_Nurbs_Surface(head, plane, offset, box);
    // Read before the store closes and straight after the loader, this word shows where the loader
    // stopped.
    Read_Store_Word(next);
    Close_Store(-1);
    return result;
  }
  static std::vector<int> chain(int head, int count) {
    std::vector<int> words;
    int node = head, word = 0, next = 0;
    for (int i = 0; i < count && node != 0; ++i) {
      Get_Chain_Node(node, word, next);
      words.push_back(word);
      node = next;
    }
    return words;
  }
  std::string file_;
};

TEST_F(NurbsStore, SaveRenumbersPointsAndLoadShiftsThem) {
  std::vector<int> p;
  for (int i = 0; i < 6; ++i) p.push_back(point(i / 2, i % 2, 0.5 * i));
  Nurbs_Surface* s = New_Nurbs_Surface(kOpenU | kOpenW, 2, 2, 3, 2);
  s->controls = New_Nurbs_Controls(6);
  s->controls[2].weight = 3.0;
  Ensure_Point_List(6);
  for (int i = 0; i < 6; ++i) Nurbs_Point_List.numbers[i] = p[i];
  const int head = kPlaneChainBase + 5;
  Write_Nurbs_Surface(*s, head);
  Free_Nurbs_Surface(s);
  // Indexed by the point's number in the drawing, an entry holds its number in the file, so the
  // first point is saved as 100.
  for (int i = 0; i < 6; ++i) Set_Work_Int_1(p[i], 100 + i);

  int st = 0, first = 0;
  openForWriting(file_, st);
  std::string name = yv::fixedField("SAVED", 32);
  Store_Directory(first, 1, name, 0);
  Set_Store_Word_Pos(0);
  Save_Nurbs_Surface(head);
  UFLBUF();
  Close_Store(1);
  // The single weight, 3.0 on control 2, becomes the count word 2, the control number 3 and the
  // value 4.0.
  const std::vector<int> saved = {3,   2,   2, 2, kOpenU | kOpenW,     100, 101, 102, 103,
                                  104, 105, 2, 3, yv::singleWord(4.0), 0};
  EXPECT_EQ(readEntry(file_, "SAVED", 15), saved);

  // Merged back onto points 1 .. 6 (offset 0) as plane 9; the next record stays unread.
  auto record = saved;
  // Words 5 to 10 hold the points and become 1 to 6, which are the numbers of the points made
  // above.
  for (int i = 5; i < 11; ++i) record[i] = i - 4;
  record.push_back(777);
  writeEntry(file_, "MERGED", record);
  double box[6];
  // Loading widens the box it is given, so the box has to start empty.
  Reset_Extents_3D(box);
  int next = 0;
  EXPECT_EQ(load("MERGED", kPlaneChainBase + 9, 9, 0, box, next), 0);
  EXPECT_EQ(next, 777);
  EXPECT_EQ(chain(kPlaneChainBase + 9, 11)[10], 6);
  EXPECT_EQ(box[0], 2.0);  // x max of the points 1 .. 6
  EXPECT_EQ(box[4], 2.5);  // z max
  int word = 0, link = 0;
  // Merging also links the other way: the plane's word is put into the chain of its control
  // points.
  Get_Chain_Node(p[0], word, link);
  EXPECT_EQ(word, yv::kPlaneWordBase + 9) << "the plane is in the point's chain";
}

TEST_F(NurbsStore, MergedBadRecordIsRefusedAndSkipped) {
  // The record ends with the 0 before 555. Order u is 0, so the loader returns 1, but it still has
  // to read up to that closing word.
  writeEntry(file_, "BAD", {2, 2, 0, 2, 0x44, 1, 2, 3, 4, 1, 0, 555});
  double box[6];
  Reset_Extents_3D(box);
  int next = 0;
  const int head = kPlaneChainBase + 5;
  EXPECT_EQ(load("BAD", head, 5, 10, box, next), 1);
  EXPECT_EQ(next, 555) << "the reader stays in step";
  // An empty chain reads as the single word 0, so nothing of the refused header was kept.
  EXPECT_EQ(chain(head, 1)[0], 0) << "the plane's chain is left empty";
  ASSERT_EQ(yv::kernelTextsShown().size(), 1u);
  EXPECT_EQ(yv::kernelTextsShown()[0],
            "Rational B-spline surface 5 refused: order u 0 outside 2 to 100");
}

// The database's write and read entries: a surface and a curve written into
// one store entry with the file's point numbers and merged back onto other
// points, each into its own plane's chain, the reader staying in step.
TEST_F(NurbsStore, PlaneWordsWrittenAndReadBackAreRenumbered) {
  std::vector<int> p;
  for (int i = 0; i < 9; ++i) p.push_back(point(i, 2 * i, 0));
  Nurbs_Surface* s = New_Nurbs_Surface(kOpenU | kOpenW, 2, 2, 3, 2);
  s->controls = New_Nurbs_Controls(6);
  s->controls[4].weight = 2.0;
  Ensure_Point_List(6);
  for (int i = 0; i < 6; ++i) Nurbs_Point_List.numbers[i] = p[i];
  int surfaceHead = kPlaneChainBase + 1;
  Write_Nurbs_Surface(*s, surfaceHead);
  Free_Nurbs_Surface(s);
  Nurbs_Curve* c = New_Nurbs_Curve(New_Nurbs_Controls(3), 3, kOpenU, 2);
  c->controls[1].weight = 0.5;
  // The point list is shared and can be refilled now, because the surface's numbers are already in
  // its chain.
  Ensure_Point_List(3);
  for (int i = 0; i < 3; ++i) Nurbs_Point_List.numbers[i] = p[6 + i];
  int curveHead = kPlaneChainBase + 2;
  Write_Nurbs_Curve(*c, curveHead);
  Free_Nurbs_Curve(c);
  // The file numbers the points in reverse.
  for (int i = 0; i < 9; ++i) Set_Work_Int_1(p[i], 9 - i);
  writeEntryWith(file_, "PLANES", [&] {
    Write_Bspline_Surface_Words(surfaceHead);
    Write_Bspline_Plane_B_Words(curveHead);
    UFLBUF();
  });
  const std::vector<int> surfaceWords = {3, 2, 2, 2, kOpenU | kOpenW,     9, 8, 7, 6,
                                         5, 4, 2, 5, yv::singleWord(3.0), 0};
  // The surface takes 15 words. The other nine are the curve's header of three and three pairs of
  // point and weight plus 1, so its weight of 0.5 appears as 1.5.
  const auto file = readEntry(file_, "PLANES", 24);
  Close_Store(-1);
  EXPECT_EQ(std::vector<int>(file.begin(), file.begin() + 15), surfaceWords);
  EXPECT_EQ(std::vector<int>(file.begin() + 15, file.end()),
            (std::vector<int>{3, 2, kOpenU, 3, yv::singleWord(2.0), 2, yv::singleWord(1.5), 1,
                              yv::singleWord(2.0)}));

  // Merged onto points 10 to 18 (offset 9) as planes 20 and 21.
  for (int i = 0; i < 9; ++i) point(100 + i, 0, -i);
  positionAtEntry(file_, "PLANES");
  // The reader adds extents to the current plane, so the plane is loaded and its box emptied
  // first. The box is fetched before plane 21 becomes current.
  Load_Plane(20);
  Current.plane.rec.resetExtents(yv::plane::kExtents);
  Read_Bspline_Surface_Words(kPlaneChainBase + 20, 9);
  const auto box = Current.plane.rec.extents(yv::plane::kExtents);
  Load_Plane(21);
  Read_Bspline_Plane_B_Words(kPlaneChainBase + 21, 9);
  int after = 0;
  Read_Store_Word(after);
  Close_Store(-1);
  // With offset 9 the file's 9 to 4 become 18 to 13. In the curve's chain the points stand at
  // words 3, 5 and 7, so its 3, 2, 1 become 12, 11, 10.
  EXPECT_EQ(chain(kPlaneChainBase + 20, 11),
            (std::vector<int>{3, 2, 2, 2, kOpenU | kOpenW, 18, 17, 16, 15, 14, 13}));
  EXPECT_EQ(chain(kPlaneChainBase + 21, 9)[3], 12) << "the curve's first control";
  EXPECT_EQ(chain(kPlaneChainBase + 21, 9)[7], 10);
  EXPECT_EQ(after, -999) << "both records read, nothing beyond";
  // The surface's points 13 .. 18 are x 103 .. 108, z -3 .. -8.
  EXPECT_EQ(box.v[0], 108.0);
  EXPECT_EQ(box.v[4], -3.0);
  int word = 0, link = 0;
  Get_Chain_Node(18, word, link);
  EXPECT_EQ(word, yv::kPlaneWordBase + 20) << "the surface is in its point's chain";
  Get_Chain_Node(10, word, link);
  EXPECT_EQ(word, yv::kPlaneWordBase + 21);
}

// Hostile records through the read entry: each is refused with a line, the
// plane's chain stays empty and the next record is still read.
TEST_F(NurbsStore, RefusedPlaneWordsLeaveTheChainEmptyAndTheReaderInStep) {
  struct Case {
    const char* what;
    std::vector<int> record;
    bool surface;
  };
  // Surface headers are five words long and curve headers three, and the search for the closing 0
  // must start after them. The huge net would have 4,000,000,000,000 controls, beyond a 32-bit
  // int. In the third case the count word 2 means one weight, and its index 9 lies outside a net
  // of four.
  const Case cases[] = {
      {"order 0", {2, 2, 0, 2, 0x44, 1, 2, 3, 4, 1, 0}, true},
      // Its flags word is 0: the header's own, not the record's end.
      {"huge counts", {2000000, 2000000, 2, 2, 0, 1, 2, 0}, true},
      {"weight index past the net",
       {2, 2, 2, 2, 0, 1, 2, 3, 4, 2, 9, yv::singleWord(2.0), 0},
       true},
      {"curve order 1", {2, 1, 4, 1, 5, 2, 6, 0}, false},
      {"huge curve count", {2000000, 2, 4, 1, 5, 0}, false},
  };
  for (const auto& c : cases) {
    yv::clearKernelMessages();
    auto words = c.record;
    // Placed right after the closing 0, this word is found only if the refused record was skipped
    // to its exact end.
    words.push_back(4321);
    writeEntry(file_, "BAD", words);
    positionAtEntry(file_, "BAD");
    const int head = kPlaneChainBase + 7;
    // As in the accepted case, the plane is made current before its words are read.
    Load_Plane(7);
    if (c.surface)
      Read_Bspline_Surface_Words(head, 0);
    else
      Read_Bspline_Plane_B_Words(head, 0);
    int next = 0;
    Read_Store_Word(next);
    Close_Store(-1);
    EXPECT_EQ(next, 4321) << c.what;
    EXPECT_EQ(chain(head, 1)[0], 0) << c.what;
    EXPECT_EQ(yv::kernelTextsShown().size(), 1u) << c.what;
  }
}

}  // namespace
