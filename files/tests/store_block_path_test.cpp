// Drawing stores written and read through record blocks are those of the
// record-by-record path, byte for byte, in every save the program makes: new
// entries, entries rewritten longer and shorter, both layouts, large
// drawings.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/units.h"
#include "files/tests/drawing_fixture.h"

using namespace yv;
using namespace yv::test::drawing_fixture;

namespace {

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

}  // namespace
