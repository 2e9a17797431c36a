// Direct-access units in block mode give what record-by-record transfers
// through the runtime give: the same statuses, the same bytes read, the same
// file; a failed write of a gathered run reaches the caller and leaves the
// file a unit replaces as it was.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "base/tests/scratch_dir.h"
#include "base/units.h"
#include "base/write_faults.h"

namespace {

constexpr int kUnit = 33;
constexpr int kLength = 512;

// One transfer: a write of `bytes` bytes of `fill`, or a read of `bytes`.
struct Op {
  char kind;  // 'W' or 'R'
  int record;
  int bytes = kLength;
  char fill = 'a';
};

std::vector<Op> run(int from, int to, char kind, char fill = 'w') {
  std::vector<Op> ops;
  for (int r = from; from <= to ? r <= to : r >= to; r += from <= to ? 1 : -1)
    ops.push_back({kind, r, kLength, static_cast<char>(fill + r % 7)});
  return ops;
}

std::vector<Op> operator+(std::vector<Op> a, const std::vector<Op>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Reads and writes of record after record, as a chain rewrite does.
std::vector<Op> rewrite(int from, int to) {
  std::vector<Op> ops;
  for (int r = from; r <= to; ++r) {
    ops.push_back({'R', r});
    ops.push_back({'W', r, kLength, 'z'});
  }
  return ops;
}

struct Script {
  const char* name;
  int startBytes;  // the file's length before (its bytes from the offset)
  std::vector<Op> ops;
};

// What a script gives: each transfer's status, runtime status and bytes,
// then the file.
struct Outcome {
  std::vector<int> statuses;
  std::vector<std::string> reads;
  std::vector<unsigned char> file;
  bool operator==(const Outcome&) const = default;
};

class UnitRecordBlocks : public yvtest::ScratchDir {
 protected:
  std::string file(const char* name) const { return dir() + "/" + name; }

  static std::vector<unsigned char> startBytes(int n) {
    std::vector<unsigned char> b(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) b[static_cast<std::size_t>(i)] = static_cast<unsigned char>(i * 7);
    return b;
  }

  Outcome play(const Script& s, bool blocks) {
    const std::string f = file(blocks ? "BLOCKS.DAT" : "RECORDS.DAT");
    writeBytes(f, startBytes(s.startBytes));
    int e = 0;
    Open_Unit_Direct(kUnit, f, kLength, "UNFORMATTED", "OLD", "READWRITE", " ", e);
    EXPECT_EQ(e, 0);
    if (blocks) yv::useRecordBlocks(kUnit);
    Outcome o;
    for (const Op& op : s.ops) {
      int st = 0;
      if (op.kind == 'W') {
        const std::string data(static_cast<std::size_t>(std::max(op.bytes, 0)), op.fill);
        Unit_Write_Direct(kUnit, op.record, data.data(), op.bytes, st);
      } else {
        std::string data(kLength * 2, '?');
        Unit_Read_Direct(kUnit, op.record, data.data(), op.bytes, st);
        o.reads.push_back(st == 0 ? data.substr(0, static_cast<std::size_t>(op.bytes)) : "");
      }
      o.statuses.push_back(st);
      o.statuses.push_back(Unit_Io_Status);
    }
    Close_Unit(kUnit, e);
    o.statuses.push_back(e);
    o.file = bytesOf(f);
    return o;
  }
};

TEST_F(UnitRecordBlocks, TransfersGiveWhatRecordByRecordTransfersGive) {
  const Script scripts[] = {
      {"records in order across blocks", 0, run(1, 1200, 'W') + run(1, 1201, 'R')},
      {"records backwards", 0, run(40, 1, 'W') + run(1, 41, 'R')},
      {"a record beyond the end leaves a gap of zeros",
       3 * kLength,
       {{'W', 20}, {'R', 10}, {'R', 19}, {'R', 20}, {'R', 21}, {'R', 3}}},
      {"a short write is padded", 0, {{'W', 1, 100, 'q'}, {'R', 1}, {'W', 2, 0}, {'R', 2}}},
      {"a cut last record reads as the end",
       2 * kLength + 200,
       {{'R', 2}, {'R', 3}, {'R', 3, 200}, {'R', 3, 201}, {'R', 4}, {'W', 3}, {'R', 3}}},
      {"a chain rewritten in place and beyond the end", 700 * kLength,
       rewrite(1, 720) + run(1, 721, 'R')},
      {"reads ahead of gathered writes", 900 * kLength,
       run(1, 100, 'W') + run(500, 899, 'R') + run(101, 600, 'W') + run(1, 901, 'R')},
      {"an empty file", 0, {{'R', 1}, {'R', 1, 0}}},
      {"records and sizes outside the unit's",
       kLength,
       {{'W', 0}, {'R', 0}, {'W', 1, kLength + 1}, {'R', 1, kLength + 1}, {'R', -3}}},
  };
  for (const Script& s : scripts) {
    const Outcome records = play(s, false);
    Unit_Record_Blocks = 1;
    EXPECT_EQ(play(s, true), records) << s.name;
  }
}

TEST_F(UnitRecordBlocks, OffKeepsTheRecordPath) {
  // The switch only decides whether block mode can start; a script plays the
  // same with it off, and a unit that is not direct access is left alone.
  Unit_Record_Blocks = 0;
  const Script s{"in order", 0, run(1, 10, 'W') + run(1, 11, 'R')};
  const Outcome off = play(s, true);
  Unit_Record_Blocks = 1;
  EXPECT_EQ(play(s, true), off);
  int e = 0;
  Open_Unit(kUnit, file("TEXT.TXT"), e);
  yv::useRecordBlocks(kUnit);
  int st = 0;
  Unit_Write_Line(kUnit, "a line", st);
  EXPECT_EQ(st, 0);
  Close_Unit(kUnit, e);
  EXPECT_EQ(e, 0);
  EXPECT_EQ(bytesOf(file("TEXT.TXT")),
            std::vector<unsigned char>({'a', ' ', 'l', 'i', 'n', 'e', '\n'}));
}

// A failure at any write point of a replacing unit in block mode (a gathered
// record, the write of a run, the close) reaches the caller, and the file it
// replaces keeps its bytes.
TEST_F(UnitRecordBlocks, AFailedRunLeavesTheReplacedFileAsItWas) {
  const std::string target = file("TARGET.DAT"), copy = file("COPY.DAT");
  const std::vector<unsigned char> old = startBytes(5 * kLength);
  int passed = 0;
  auto write = [&](int fault) {
    writeBytes(target, old);
    writeBytes(copy, old);
    int e = 0;
    Open_Unit_Direct(kUnit, copy, kLength, "UNFORMATTED", "OLD", "READWRITE", " ", e);
    yv::replaceOnClose(kUnit, target);
    yv::useRecordBlocks(kUnit);
    yv::armWriteFault(fault, ENOSPC);
    // The first failed write abandons the file, as a save does.
    int failed = 0;
    for (const Op& op : run(1, 1100, 'W')) {
      int st = 0;
      const std::string data(kLength, op.fill);
      Unit_Write_Direct(kUnit, op.record, data.data(), kLength, st);
      if (st != 0) {
        failed = Unit_Io_Status;
        break;
      }
    }
    if (failed != 0) {
      Close_And_Delete_Unit(kUnit, e);
    } else {
      Close_Unit(kUnit, e);
      if (e != 0) failed = Unit_Io_Status;
    }
    passed = yv::writePointsPassed();
    yv::armWriteFault(0, 0);
    return failed;
  };
  ASSERT_EQ(write(0), 0);
  const int points = passed;
  ASSERT_GT(points, 1100);
  for (int k : {1, 500, 513, 514, 1027, points - 1, points}) {
    EXPECT_EQ(write(k), ENOSPC) << "point " << k;
    EXPECT_EQ(bytesOf(target), old) << "point " << k;
  }
}

}  // namespace
