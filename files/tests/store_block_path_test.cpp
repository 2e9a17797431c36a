// Drawing stores written and read through record blocks are those of the
// record-by-record path, byte for byte, in every save the program makes: new
// entries, entries rewritten longer and shorter, both layouts, large
// drawings; and a save that fails anywhere leaves the old store.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "base/units.h"
#include "base/write_faults.h"
#include "files/tests/drawing_fixture.h"

using namespace yv;
using namespace yv::test::drawing_fixture;

namespace {

// A drawing of n lines, each from a point to the next.
void linesOf(int n) {
  int previous = point(0, 0, 0);
  for (int i = 1; i <= n; ++i) {
    const int p = point(i, i % 17, 0);
    const int pts[2] = {previous, p};
    lineOf(pts, 3);
    previous = p;
  }
}

struct Save_Step {
  std::function<void()> build;
  const char* entry;
  bool full = false;
};

struct Save_Case {
  const char* name;
  std::vector<Save_Step> steps;
};

class StoreBlockPath : public DrawingChain {
 protected:
  // The store after the case's saves, each of a fresh drawing, with record
  // blocks on (1) or off (0); and what reading its last entry back gives.
  std::vector<unsigned char> storeAfter(const Save_Case& c, int blocks, Snapshot& readBack) {
    Unit_Record_Blocks = blocks;
    std::filesystem::remove(path("D.DTA"));
    makeStore(path("D.DTA"));
    for (const Save_Step& s : c.steps) {
      freshDrawing();
      s.build();
      save(s.entry, s.full);
    }
    const Save_Step& last = c.steps.back();
    freshDrawing();
    EXPECT_EQ(last.full ? readFull(last.entry) : readCompact(last.entry), 0) << c.name;
    readBack = snapshot();
    return bytesOf(path("D.DTA"));
  }
  // A compact save of the drawing into entry name; the save's status.
  int saveStatus(const std::string& name) {
    int st = 0;
    openForWriting(path("D.DTA"), st);
    if (st != 0) return st;
    int first = 0;
    std::string n = yv::fixedField(name, 32);
    Store_Directory(first, 1, n, 0);
    Set_Store_Word_Pos(0);
    int status = -1;
    Write_Drawing_V(status, 21);
    Close_Store(1);
    return status != 0 ? status : Store_Io_Error;
  }
  int filesBeside() const {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir_))
      n += e.path().filename() != "D.DTA" && e.path().extension() != ".INI" ? 1 : 0;
    return n;
  }
};

TEST_F(StoreBlockPath, StoresAreByteForByteThoseOfTheRecordPath) {
  const auto lines = [](int n) { return [n] { linesOf(n); }; };
  const Save_Case cases[] = {
      {"an empty drawing", {{[] {}, "EMPTY"}}},
      {"every entity kind, compact", {{buildDrawing, "KINDS"}}},
      {"every entity kind, full", {{buildDrawing, "KINDS", true}}},
      {"a chain rewritten longer", {{lines(40), "R"}, {lines(3000), "R"}}},
      {"a chain rewritten shorter", {{lines(3000), "R"}, {lines(40), "R"}}},
      {"chains of two entries rewritten in turn",
       {{lines(500), "A"},
        {lines(700), "B"},
        {lines(2500), "A"},
        {lines(10), "B"},
        {buildDrawing, "A", true}}},
      {"a large drawing", {{lines(60000), "LARGE"}}},
  };
  for (const Save_Case& c : cases) {
    Snapshot byRecords, byBlocks;
    const std::vector<unsigned char> records = storeAfter(c, 0, byRecords);
    const std::vector<unsigned char> blocks = storeAfter(c, 1, byBlocks);
    EXPECT_EQ(blocks.size(), records.size()) << c.name;
    EXPECT_TRUE(blocks == records) << c.name;
    EXPECT_TRUE(byBlocks == byRecords) << c.name;
  }
}

TEST_F(StoreBlockPath, AFaultAnywhereInALargeSaveLeavesTheOldStore) {
  linesOf(200);
  ASSERT_EQ(saveStatus("OLD"), 0);
  const std::vector<unsigned char> old = bytesOf(path("D.DTA"));
  freshDrawing();
  linesOf(20000);
  const auto restore = [&] {
    std::filesystem::remove(path("D.DTA"));
    std::ofstream(path("D.DTA"), std::ios::binary)
        .write(reinterpret_cast<const char*>(old.data()), static_cast<std::streamsize>(old.size()));
  };
  armWriteFault(0, 0);
  ASSERT_EQ(saveStatus("NEW"), 0);
  const int points = writePointsPassed();
  ASSERT_GT(points, 1000);
  // Points spread over the save: its first records, the middle of its runs,
  // the index written at the end, the close and the rename.
  for (int k : {1, 2, 600, points / 2, points - 8, points - 3, points - 2, points - 1, points}) {
    restore();
    armWriteFault(k, ENOSPC);
    const int status = saveStatus("NEW");
    armWriteFault(0, 0);
    EXPECT_NE(status, 0) << "point " << k;
    EXPECT_TRUE(bytesOf(path("D.DTA")) == old) << "point " << k;
    EXPECT_EQ(filesBeside(), 0) << "point " << k;
  }
}

}  // namespace
