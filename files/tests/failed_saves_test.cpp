// A drawing save that fails at any of its writes gives the failure's status,
// leaves the store byte for byte as it was and the drawing in memory as well.
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

#include "base/write_faults.h"
#include "files/tests/drawing_fixture.h"

using namespace yv;
using namespace yv::test;
using namespace yv::test::drawing_fixture;

namespace {

class FailedSaves : public DrawingChain {
 protected:
  // Saves the drawing into the entry; the status the save gave (1 when the
  // store did not open for writing).
  int saveStatus(const std::string& name, bool full) {
    int st = 0;
    openForWriting(path("D.DTA"), st);
    if (st != 0) return st;
    int first = 0;
    std::string n = yv::fixedField(name, 32);
    Store_Directory(first, 1, n, 0);
    Set_Store_Word_Pos(0);
    int status = -1;
    if (full)
      Write_Drawing_U(status, 1);
    else
      Write_Drawing_V(status, 21);
    if (!full) Close_Store(1);
    if (status == 0) status = Store_Io_Error;
    return status;
  }
  void putBack(const std::vector<unsigned char>& bytes) {
    std::ofstream(path("D.DTA"), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    yv::store::resetStoreState();
  }
};

TEST_F(FailedSaves, AWriteThatFailsAnywhereLeavesStoreAndDrawing) {
  buildDrawing();
  save("OLD", true);
  save("SMALL", false);
  const std::vector<unsigned char> old = bytesOf(path("D.DTA"));
  const Snapshot before = snapshot();
  for (bool full : {true, false}) {
    for (const char* entry : {"OLD", "NEW"}) {
      yv::armWriteFault(0, 0);
      ASSERT_EQ(saveStatus(entry, full), 0);
      const int points = yv::writePointsPassed();
      ASSERT_GT(points, 3);
      for (int k = 1; k <= points; ++k) {
        putBack(old);
        yv::armWriteFault(k, EDQUOT);
        const int status = saveStatus(entry, full);
        yv::armWriteFault(0, 0);
        EXPECT_TRUE(status == EDQUOT || status == 1)
            << entry << " full " << full << " point " << k << " status " << status;
        EXPECT_EQ(bytesOf(path("D.DTA")), old) << entry << " full " << full << " point " << k;
      }
    }
  }
  putBack(old);
  EXPECT_EQ(snapshot(), before);
  freshDrawing();
  EXPECT_EQ(readFull("OLD"), 0);
}

TEST_F(FailedSaves, AFaultAnywhereInALargeSaveLeavesTheOldStore) {
  linesOf(200);
  ASSERT_EQ(saveStatus("OLD", false), 0);
  const std::vector<unsigned char> old = bytesOf(path("D.DTA"));
  freshDrawing();
  linesOf(20000);
  yv::armWriteFault(0, 0);
  ASSERT_EQ(saveStatus("NEW", false), 0);
  const int points = yv::writePointsPassed();
  ASSERT_GT(points, 1000);
  // Points spread over the save: its first records, the middle of its runs,
  // the index written at the end, the close and the rename.
  for (int k : {1, 2, 600, points / 2, points - 8, points - 3, points - 2, points - 1, points}) {
    putBack(old);
    yv::armWriteFault(k, ENOSPC);
    const int status = saveStatus("NEW", false);
    yv::armWriteFault(0, 0);
    EXPECT_NE(status, 0) << "point " << k;
    EXPECT_TRUE(bytesOf(path("D.DTA")) == old) << "point " << k;
  }
}

}  // namespace
