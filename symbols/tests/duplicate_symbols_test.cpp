// Symbols that repeat another exactly: found among the recent ones, and
// removed from the whole drawing with the highest-numbered one kept.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/text_window.h"
#include "console/messages.h"
#include "database/text_store.h"
#include "symbols/duplicate_symbols.h"
#include "symbols/symbol_classes.h"
#include "symbols/tests/text_gap_fixture.h"

using namespace yv;
using namespace yv::test;

namespace {

// Stores exact repeats of a text and checks which of them the duplicate search finds and the
// clean-up removes. copyOf() plants the repeats, the tests run Find_Duplicate_Symbol on one number
// or Delete_Duplicate_Symbols on the whole drawing, and the outcome is read from the live count
// and the message lines. Current.symbol is the one record they all share: a load overwrites it,
// and a change to it counts once Put_Symbol has stored it.
class Duplicates : public TextGapTest {
 protected:
  void SetUp() override {
    TextGapTest::SetUp();
    Text_Gap_Settings.option = 0;
  }
  // A text, and copies of it written straight into the store (the journal
  // would drop a new duplicate at once).
  static int text(const std::string& t) { return addText(t, 5, 5); }
  // The record of n is saved first because loading m overwrites Current.symbol. The whole image
  // goes in, so the copy has the same text reference, position and layer as n.
  static int copyOf(int n) {
    Load_Symbol(n);
    const Symbol_Record image = Current.symbol.rec;
    int failed = 0, m = 0;
    New_Symbol_Numbers(1, failed, m);
    Load_Symbol(m);
    Current.symbol.rec = image;
    Put_Symbol(m);
    return m;
  }
  // Trailing blanks are trimmed so that the count has to end the line. The space before the number
  // keeps a count of 1 from matching a line that ends in 11.
  static bool reported(int count) {
    const std::string wanted = messageUsed(duplicates::kReportMessage);
    std::vector<std::string> lines(textWindowLines().begin(), textWindowLines().end());
    lines.insert(lines.end(), shownMessageLines().begin(), shownMessageLines().end());
    for (const std::string& line : lines) {
      const std::string used(trimmedRight(line));
      if (used.find(wanted) != std::string::npos && used.ends_with(" " + std::to_string(count)))
        return true;
    }
    return false;
  }
};

TEST_F(Duplicates, TwoEqualTextsLoseTheLowerNumberedOneWithAReport) {
  const int a = text("EQUAL");
  const int b = copyOf(a);
  int found = 0;
  Find_Duplicate_Symbol(a, found);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(Current.symbol.numberLoaded, b) << "the duplicate stays loaded";
  Delete_Duplicate_Symbols(1);
  EXPECT_EQ(liveCount(kSymbolClass), 1);
  Load_Symbol(b);
  // A nonzero code shows that b still holds a symbol, so a, the lower number, was the one removed.
  EXPECT_NE(Current.symbol.rec.w[symbol::kCode], 0);
  EXPECT_TRUE(reported(1));
}

struct Difference_Case {
  const char* name;
  std::function<void(int)> change;
};

class DuplicateDifferences : public Duplicates,
                             public ::testing::WithParamInterface<Difference_Case> {};

// The change edits Current.symbol, so it must stand between the load and the store. found starts
// at 1, so the 0 proves that the search wrote its answer.
TEST_P(DuplicateDifferences, ADifferenceKeepsBoth) {
  const int a = text("EQUAL");
  copyOf(a);
  Load_Symbol(a);
  GetParam().change(a);
  Put_Symbol(a);
  int found = 1;
  Find_Duplicate_Symbol(a, found);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(Current.symbol.numberLoaded, a) << "symbol n is loaded again";
  Delete_Duplicate_Symbols(9);
  EXPECT_EQ(liveCount(kSymbolClass), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, DuplicateDifferences,
    ::testing::Values(
        Difference_Case{"Layer", [](int) { Current.symbol.rec.w[symbol::kLayer] += 1; }},
        Difference_Case{"Height",
                        [](int) {
                          // A billionth is enough to keep both: heights are compared without a
                          // tolerance.
                          Current.symbol.rec.setDbl(symbol::kHeight,
                                                    Current.symbol.rec.dbl(symbol::kHeight) + 1e-9);
                        }},
        Difference_Case{"Plane angle",
                        [](int) { Current.symbol.rec.setDbl(symbol::kAngles + 4, 1); }},
        Difference_Case{"OneCharacter",
                        [](int) {
                          // Same length as EQUAL, with another last letter. The record holds just
                          // a packed reference, so the characters are stored first and the place
                          // they got is packed into it.
                          Text_Buffers.text.set("EQUAM");
                          int page = 0, offset = 0, ref = 0;
                          Store_Text(5, page, offset);
                          Pack_Text_Ref(ref, 5, page, offset);
                          Current.symbol.rec.w[symbol::kText] = ref;
                        }}),
    [](const auto& info) {
      // Test names may not hold blanks: "Plane angle" becomes "Planeangle".
      std::string n = info.param.name;
      std::erase(n, ' ');
      return n;
    });

TEST_F(Duplicates, ANewTextRepeatingAnotherIsDroppedAtOnce) {
  addText("TWICE", 5, 5);
  addText("TWICE", 5, 5);
  EXPECT_EQ(liveCount(kSymbolClass), 1);
}

TEST_F(Duplicates, AnEmptyTextFindsNothing) {
  int failed = 0, n = 0;
  New_Symbol_Numbers(1, failed, n);
  Load_Symbol(n);
  // Just the code is set, which makes the symbol live while it has been given no text.
  Current.symbol.rec.w[symbol::kCode] = 1;
  Put_Symbol(n);
  int found = 1;
  Find_Duplicate_Symbol(n, found);
  EXPECT_EQ(found, 0);
}

}  // namespace
