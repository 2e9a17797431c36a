/*
 * Checks the ring of recent instruction numbers, the map that gives them procedure names, and the
 * dump that lists them newest first. Trace_Ring_Reset comes first in each test, because it sets
 * the dump path and the map that the later lookups and reports share.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/tests/scratch_dir.h"
#include "base/trace_ring.h"

namespace {

class TraceRing : public yvtest::ScratchDir {
 protected:
  std::string map(const std::string& text) {
    const std::string path = dir() + "/PROG.MAP";
    writeText(path, text);
    return path;
  }
  std::string dumpText() {
    const auto bytes = bytesOf(dir() + "/ST.DUM");
    return std::string(bytes.begin(), bytes.end());
  }
};

TEST_F(TraceRing, MapLookupFindsTheProcedureAndTheTenths) {
  // A position is the tenths of the way to the next procedure: 16 lies between 11 and 21, so (16 -
  // 11) / 10 * 10 gives 5. LAST has no successor and stays at 0. The line with 1 in its second
  // field is passed over, so 21 still gives SECOND PART.
  Trace_Ring_Reset(dir() + "/ST.DUM", map("1 0 MAIN\n11 0 FIRST\n   21   0   SECOND PART  \n"
                                          "15 1 NOT_A_PROC\n31 0 LAST\n"));
  const struct {
    int instruction;
    const char* name;
    int position;
  } cases[] = {{0, "(undefined)", 0}, {1, "MAIN", 0},   {6, "MAIN", 5},   {10, "MAIN", 9},
               {11, "FIRST", 0},      {16, "FIRST", 5}, {20, "FIRST", 9}, {21, "SECOND PART", 0},
               {31, "LAST", 0},       {900, "LAST", 0}};
  for (const auto& c : cases) {
    std::string name;
    int position = -1;
    Map_Lookup(c.instruction, name, position);
    EXPECT_EQ(name, c.name) << c.instruction;
    EXPECT_EQ(position, c.position) << c.instruction;
  }
}

TEST_F(TraceRing, HostileMapsGiveNamesOrUndefined) {
  const struct {
    std::string text;
    const char* name;
  } cases[] = {
      {std::string("\0\xff\x01 0 X\n", 8), "(undefined)"},
      {"99999999999999999999 0 HUGE\n-5 0 NEGATIVE\n", "(undefined)"},
      // Out of order: the first line past the number ends the search.
      {"10 0 B\n5 0 A\n", "(undefined)"},
      {std::string(100000, 'x'), "(undefined)"},
      {"7\n7 \n7 0", ""},
      {"-5 0 NEGATIVE\r\n", "NEGATIVE"},
  };
  for (const auto& c : cases) {
    Trace_Ring_Reset(dir() + "/ST.DUM", map(c.text));
    std::string name;
    int position = -1;
    Map_Lookup(7, name, position);
    EXPECT_EQ(name, c.name) << c.text.substr(0, 40);
    EXPECT_EQ(position, 0);
  }
}

TEST_F(TraceRing, ReportWritesTheNewest99NewestFirst) {
  Trace_Ring_Reset(dir() + "/ST.DUM", dir() + "/NONE.MAP");
  // Of 120 numbers the ring keeps 22 to 120. The pop takes 120 away, so 119 heads the dump and 98
  // lines remain.
  for (int i = 1; i <= 120; ++i) Trace_Ring_Push(i);
  Trace_Ring_Pop();
  Trace_Ring_Report();
  const std::string d = dumpText();
  EXPECT_EQ(d.substr(0, d.find('\n')), "119 0 (undefined)");
  int lines = 0;
  for (char c : d) lines += c == '\n';
  EXPECT_EQ(lines, 98) << "99 kept, one popped";
  EXPECT_NE(d.find("\n22 0 (undefined)\n"), std::string::npos);
  EXPECT_EQ(d.find("\n21 0"), std::string::npos) << "the oldest fell out of the ring";
}

TEST_F(TraceRing, PopOfAnEmptyRingAndAnUnwritableDumpAreHarmless) {
  Trace_Ring_Reset(dir() + "/no/such/folder/ST.DUM", "");
  Trace_Ring_Pop();
  Trace_Ring_Push(3);
  Trace_Ring_Report();
  // Exactly one entry shows that the pop on the empty ring left no negative count or stray entry
  // behind.
  EXPECT_EQ(Trace_Ring.entries.size(), 1u);
}

}  // namespace
