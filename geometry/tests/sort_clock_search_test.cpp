/*
 * Covers three helpers of the kernel: sorting tables of fixed-width records, reading clocks, and
 * finding text. The sorts take a flat array with a record count, a record width, two key fields
 * numbered from 1 and a direction, and they work in place. Random tables are checked both for
 * order and for still holding the same records. The searches also count positions from 1 and
 * answer 0 when nothing is found.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "geometry/clocks.h"
#include "geometry/record_sort.h"
#include "geometry/tests/kernel_fixture.h"
#include "geometry/text_search.h"

namespace {

using RecordSort = KernelTest;

TEST_F(RecordSort, SecondKeyDecidesWithinTheRelativeTolerance) {
  // Records (key 1, key 2).
  std::vector<double> t = {1000.0000000005, 1, 1000.0, 2};
  // The first keys differ by 5e-10 in 1000, a relative 5e-13, and count as equal.
  Sort_Real_Rows(t.data(), 2, 2, 1, 2, 1);
  EXPECT_EQ(t[1], 1.0);  // equal key 1: key 2 orders them
  // A second key of 0 means there is none. The call above left the larger first key in front, so
  // the rows have to change places here.
  Sort_Real_Rows(t.data(), 2, 2, 1, 0, 1);
  EXPECT_EQ(t[0], 1000.0);  // key 1 alone sees the difference
  // Measured against its own size, 5e-13 would be entirely different from 0. With the scale raised
  // to 1 the two are equal and the second key decides.
  std::vector<double> s = {5e-13, 1, 0.0, 2};
  Sort_Real_Rows(s.data(), 2, 2, 1, 2, 1);
  EXPECT_EQ(s[1], 1.0);  // the scale is raised to 1
}

TEST_F(RecordSort, RandomTablesOfEverySizeComeOutSorted) {
  // The fixed seed gives the same tables on each run, and with only 21 key values the longer
  // tables are full of ties for the second key to settle.
  std::mt19937 rng(105);
  std::uniform_int_distribution<int> key(0, 20);
  for (int n : {0, 1, 2, 10, 11, 12, 13, 40, 257, 3000}) {
    for (int direction : {1, -1}) {
      // Three fields: key 2, filler, key 1.
      std::vector<int> t(3 * n);
      for (int r = 0; r < n; ++r) {
        t[3 * r] = key(rng);
        // The filler holds the original row number, which makes each record unique, so one that is
        // lost, doubled or torn apart is noticed.
        t[3 * r + 1] = r;
        t[3 * r + 2] = key(rng);
      }
      std::vector<int> before = t;
      Quick_Sort_Int_Rows(t.data(), n, 3, 3, 1, direction);
      for (int r = 1; r < n; ++r) {
        // Compares field 3 first and field 1 second, as the sort was asked to. For r = 1 these are
        // t[2] and t[0] of the first record against t[5] and t[3] of the next.
        const auto prev = std::make_pair(t[3 * r - 1], t[3 * r - 3]);
        const auto cur = std::make_pair(t[3 * r + 2], t[3 * r]);
        EXPECT_TRUE(direction > 0 ? prev <= cur : prev >= cur) << n << " at " << r;
      }
      // Whole records move: every original record is still there.
      auto rows = [](const std::vector<int>& v) {
        std::vector<std::tuple<int, int, int>> out;
        // Adding 2 to the index avoids subtracting from the unsigned size, which would wrap round
        // for an empty table.
        for (std::size_t r = 0; r + 2 < v.size(); r += 3)
          out.emplace_back(v[r], v[r + 1], v[r + 2]);
        std::sort(out.begin(), out.end());
        return out;
      };
      EXPECT_EQ(rows(t), rows(before));

      std::vector<double> d(2 * n);
      // Multiples of 0.5 are exact, so keys are either identical or far more than the tolerance
      // apart.
      for (auto& v : d) v = key(rng) * 0.5;
      Sort_Real_Rows(d.data(), n, 2, 2, 0, direction);
      for (int r = 1; r < n; ++r) {
        EXPECT_TRUE(direction > 0 ? d[2 * r - 1] <= d[2 * r + 1] : d[2 * r - 1] >= d[2 * r + 1]);
      }
    }
  }
  EXPECT_TRUE(messages().empty());
}

TEST_F(RecordSort, FullStackIsReportedAndTheTableStillSorted) {
  // Ordered input splits exactly in halves, which fills the range stack.
  const int n = 1 << 20;
  std::vector<int> t(n);
  for (int i = 0; i < n; ++i) t[i] = i;
  // Ascending numbers are sorted downwards, so every record but none of the order survives.
  // Message 184 is a notice, and the sort still has to finish.
  Quick_Sort_Int_Rows(t.data(), n, 1, 1, 0, -1);
  EXPECT_TRUE(shown(184));
  EXPECT_TRUE(std::is_sorted(t.rbegin(), t.rend()));
}

TEST_F(RecordSort, BadKeysLeaveTheTable) {
  // The records have one field, so the keys 2, 0 and -1 are each out of range. The descending
  // start would change if any of the ascending sorts ran.
  std::vector<int> t = {3, 2, 1};
  Quick_Sort_Int_Rows(t.data(), 3, 1, 2, 0, 1);
  Quick_Sort_Int_Rows(t.data(), 3, 1, 0, 0, 1);
  Quick_Sort_Int_Rows(t.data(), 3, 1, 1, -1, 1);
  EXPECT_EQ(t, (std::vector<int>{3, 2, 1}));
}

TEST(Clocks, SixtyFourBitAndMonotonic) {
  const std::int64_t ms = Clock_Milliseconds();
  EXPECT_GT(ms, std::int64_t{1} << 31);  // far past the 31-bit wrap
  std::int64_t h = 0;
  Clock_Hundredths(h);
  // A hundredth is ten milliseconds. The clocks are read one after another, and the 100 units
  // allow a full second between readings.
  EXPECT_NEAR(static_cast<double>(h), static_cast<double>(ms / 10), 100.0);
  EXPECT_NEAR(static_cast<double>(Clock_Hundredths_2()), static_cast<double>(h), 100.0);
  std::int64_t last = Clock_Milliseconds();
  for (int i = 0; i < 1000; ++i) {
    const std::int64_t now = Clock_Milliseconds();
    // Several readings can fall within the same millisecond, so equal values are accepted.
    EXPECT_GE(now, last);
    last = now;
  }
  EXPECT_GE(yv::millisecondsSince(ms), 0);
}

struct SearchCase {
  const char* text;
  int n;
  const char* pattern;
  int m;
  // Position of the first and of the last match. In XABAB the pattern AB starts at 2 and at 4;
  // with only three characters searched both directions find 2.
  int forward, backward;
};

TEST(TextSearch, Table) {
  const SearchCase cases[] = {
      {"XABAB", 5, "AB", 2, 2, 4}, {"XABAB", 5, "ABABAB", 6, 0, 0},  // longer than the text
      {"XABAB", 3, "AB", 2, 2, 2},                                   // only the first n characters
      {"a b|c", 5, "|", 1, 4, 4},  {"abc", 3, "B", 1, 0, 0},         // case matters
      {"abc  ", 5, " ", 1, 4, 5},                                    // blanks are characters
      {"abc", 3, "", 0, 0, 0},     {"abc", 99, "c", 9, 3, 3},        // lengths beyond the fields
  };
  for (const auto& k : cases) {
    EXPECT_EQ(Find_Text_Forward(k.text, k.n, k.pattern, k.m), k.forward)
        << k.text << "/" << k.pattern;
    EXPECT_EQ(Find_Text_Backward(k.text, k.n, k.pattern, k.m), k.backward)
        << k.text << "/" << k.pattern;
  }
}

}  // namespace
