// The duplicate search of a save numbers lines and texts exactly as a scan
// of every kept one in order would: the first of equal ones keeps its number,
// every later one is written as it.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "attributes/nga.h"
#include "gui/dlg_table.h"
#include "gui/dialog_script.h"
#include "database/nga_store.h"
#include "database/work_arrays.h"
#include "files/save_options.h"
#include "files/tests/drawing_fixture.h"

using namespace yv;
using namespace yv::test::drawing_fixture;

namespace {

// Braced values fill the members in order, so {2, 1, 4, 1} is a line from point 2 to point 1 in
// style 4 on layer 1, without attributes.
struct Line_Spec {
  int a, b;  // points 1..7 of the case's point table
  int style = 3, layer = 1;
  bool attributes = false;
};

struct Line_Case {
  const char* name;
  std::vector<Line_Spec> lines;
};

// The head record's third value links to the first attribute record; zero there means the element
// has none.
bool hasAttributes(int cls, int n) {
  int code = 0, value = 0, next = 0;
  Get_Nga_Record(Nga_Head_Record(cls, n), code, value, next);
  return next != 0;
}

// The new line numbers by a scan of the kept lines, through the points'
// new numbers the save gave.
std::vector<int> scannedLineNumbers(int highest) {
  // Indexed by old line number: a positive entry is a new number, a negative one points to the
  // kept line it repeats, and 0 marks a line that is dropped.
  std::vector<int> numbers(static_cast<std::size_t>(highest) + 1, 0);
  std::vector<std::array<int, 5>> kept;
  int k = 0;
  for (int n = 1; n <= highest; ++n) {
    int p1 = 0, p2 = 0;
    Get_Line_Points(n, p1, p2);
    p1 = std::abs(p1);
    if (p1 == 0) continue;
    const int a = p1 > 0 ? New_Number_Of(kPointClass, p1) : 0;
    const int b = p2 > 0 ? New_Number_Of(kPointClass, p2) : 0;
    const bool attributes = hasAttributes(kLineClass, n);
    // A line whose ends got the same new point number has no length left and stays at 0, unless it
    // carries attributes.
    if (a == 0 || b == 0 || (a == b && !attributes)) continue;
    std::int32_t pair[2];
    Get_Store_Pair(Stores.lineAttrs, n, pair);
    // Sorting the two ends makes 2-1 match 1-2. The last element is the old line number, which is
    // not compared but leads back to the number given.
    const std::array<int, 5> key = {std::min(a, b), std::max(a, b), pair[0], pair[1], n};
    int same = 0;
    // A line with attributes is not looked up, yet it still joins the kept ones, so a later plain
    // line can repeat it. The case "lines with attributes" gives 1, -1, 2, -1, 3, 4.
    if (!attributes)
      for (const auto& e : kept)
        if (e[0] == key[0] && e[1] == key[1] && e[2] == key[2] && e[3] == key[3]) {
          same = numbers[static_cast<std::size_t>(e[4])];
          break;
        }
    if (same != 0) {
      numbers[static_cast<std::size_t>(n)] = -same;
      continue;
    }
    // The counter moves for kept lines only, so the new numbers have no gaps: "the first again
    // last" gives 1, 2, 3, -1.
    numbers[static_cast<std::size_t>(n)] = ++k;
    kept.push_back(key);
  }
  return numbers;
}

// Words 1 to 47 and the text of each symbol (these texts have no ties).
std::vector<int> scannedSymbolNumbers(int highest) {
  std::vector<int> numbers(static_cast<std::size_t>(highest) + 1, 0);
  std::vector<std::pair<std::vector<int>, std::string>> kept;
  for (int n = 1; n <= highest; ++n) {
    Load_Symbol(n);
    const auto& r = Current.symbol.rec;
    // The end pointer is exclusive, so word kExtents itself takes no part in the comparison.
    const std::pair<std::vector<int>, std::string> key = {
        std::vector<int>(r.w + 1, r.w + symbol::kExtents), textOf(r.w[symbol::kText])};
    int same = 0;
    // Position in the list plus one is the new number, because each kept symbol is appended as it
    // is numbered.
    for (std::size_t i = 0; i < kept.size() && same == 0; ++i)
      if (kept[i] == key) same = static_cast<int>(i) + 1;
    if (same != 0) {
      numbers[static_cast<std::size_t>(n)] = -same;
      continue;
    }
    kept.push_back(key);
    numbers[static_cast<std::size_t>(n)] = static_cast<int>(kept.size());
  }
  return numbers;
}

class DuplicateSearch : public DrawingChain {
 protected:
  void TearDown() override {
    yv::test::clearDialogScript();
    Save_Options = Save_Options_Record{};
    DrawingChain::TearDown();
  }
  // Numbers the drawing as a save with the clean-ups does; the counts stay.
  static void numberForSave(int merge) {
    Save_Options = Save_Options_Record{};
    Save_Options.asked = 1;
    Save_Options.dropDuplicates = 1;
    Save_Options.mergePoints = merge;
    yv::test::clickInDialog(kDlgOkId);
    // The counts are stored before the numbering and put back after it, so the caller can still
    // walk the old line and symbol numbers.
    Save_Restore_Counts(1);
    int cancelled = 0, limits = 0;
    Prepare_Save_Numbering(cancelled, limits, 0, 0);
    Save_Restore_Counts(0);
    ASSERT_EQ(cancelled, 0);
  }
};

TEST_F(DuplicateSearch, LinesAreNumberedAsTheScanOfKeptLinesNumbersThem) {
  const Line_Case cases[] = {
      {"none", {{1, 2}, {2, 3}, {3, 4}}},
      {"the first again last", {{1, 2}, {2, 3}, {3, 4}, {1, 2}}},
      {"adjacent, the other way round", {{1, 2}, {2, 1}, {2, 3}, {3, 2}, {3, 2}}},
      {"one line many times", {{4, 5}, {4, 5}, {1, 2}, {5, 4}, {4, 5}, {5, 4}}},
      {"other style or layer", {{1, 2, 3, 1}, {1, 2, 4, 1}, {1, 2, 3, 2}, {2, 1, 4, 1}}},
      {"lines with attributes",
       {{1, 2, 3, 1, true}, {1, 2}, {1, 2, 3, 1, true}, {2, 1}, {3, 4}, {3, 4, 3, 1, true}}},
      {"through a merged point", {{1, 2}, {7, 2}, {1, 7}, {2, 7}, {7, 3}, {3, 1}}},
      {"duplicates last only", {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 5}}},
  };
  // With merging on, "through a merged point" should give 1, -1, 0, -1, 2, -2, as points 1 and 7
  // share a number. With it off, only the fourth line repeats one: 1, 2, 3, -2, 4, 5.
  for (int merge : {0, 1}) {
    for (const Line_Case& c : cases) {
      freshDrawing();
      // Point 7 lies within the merge tolerance of point 1.
      const int p[8] = {0,
                        point(0, 0, 0),
                        point(10, 0, 0),
                        point(10, 5, 0),
                        point(0, 5, 0),
                        point(3, 3, 0),
                        point(7, 1, 0),
                        point(0.001, 0, 0)};
      for (const Line_Spec& l : c.lines) {
        const int pts[2] = {p[l.a], p[l.b]};
        // The layer is no argument of lineOf, so it has to be set here before the line is made.
        Current.attrLayerWord = l.layer;
        lineOf(pts, l.style);
        if (l.attributes) Put_NGA(kLineClass, Drawing_Counts.highest(kLineClass), 1, "VALVE", 5);
      }
      const int highest = Drawing_Counts.highest(kLineClass);
      numberForSave(merge);
      // The scan has to follow numberForSave, since it reads the new point numbers which that call
      // leaves behind.
      const std::vector<int> expected = scannedLineNumbers(highest);
      for (int n = 1; n <= highest; ++n)
        EXPECT_EQ(Get_Work_Int_2(n), expected[static_cast<std::size_t>(n)])
            << c.name << ", merge " << merge << ", line " << n;
    }
  }
}

TEST_F(DuplicateSearch, TextsAreNumberedAsTheScanOfKeptTextsNumbersThem) {
  const std::vector<std::vector<std::string>> cases = {
      {"A", "B", "C"},           {"A", "B", "A"},      {"A", "A", "A"},
      {"B", "A", "C", "A", "B"}, {"A", "B", "C", "C"}, {"AB", "A", "B", "AB "},
  };
  for (const auto& texts : cases) {
    freshDrawing();
    // The symbols of a case differ in text alone as far as this call goes, so B, A, C, A, B is
    // expected as 1, 2, 3, -2, -1.
    for (const std::string& t : texts) symbolWith((1 << 16) | 65, t);
    const int highest = Drawing_Counts.highest(kSymbolClass);
    numberForSave(0);
    const std::vector<int> expected = scannedSymbolNumbers(highest);
    for (int n = 1; n <= highest; ++n)
      EXPECT_EQ(Get_Work_Int_6(n), expected[static_cast<std::size_t>(n)])
          << texts.size() << " texts, symbol " << n;
  }
}

}  // namespace
