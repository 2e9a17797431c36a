// The counters and stamps of the text command: the number as the series
// writes it, the affix fields, letter, month and weekday series with their
// wrapping, the questions that start a series, and three numbered texts
// placed at typed points through Symbol > Add > Counters > Numeric Counter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "database/tests/symbol_makers.h"
#include "gui/command_path.h"
#include "symbols/symbol_classes.h"
#include "symbols/symbol_commands.h"
#include "symbols/tests/text_gap_fixture.h"
#include "symbols/tests/typed_targets.h"
#include "symbols/text_series.h"

using namespace yv;
using namespace yv::test;
namespace ts = yv::text_series;

namespace {

// Fixture for the series kept in the global Text_Series. Ask_Series fills that record, and
// Next_Series_Text reads it and moves it on, so it is put back to its defaults before and after a
// test; otherwise one test's series would go on in the next.
class TextSeries : public TextGapTest {
 protected:
  void SetUp() override {
    TextGapTest::SetUp();
    Text_Series = Text_Series_State{};
  }
  void TearDown() override {
    Text_Series = Text_Series_State{};
    TextGapTest::TearDown();
  }
  // Starts from a default record, so assigning the result also drops the prefix, step or decimals
  // of the series before.
  static Text_Series_State series(int kind) {
    Text_Series_State s;
    s.kind = kind;
    return s;
  }
  // Takes the next texts from the global series and leaves it advanced: a second call goes on
  // where the first stopped.
  static std::vector<std::string> next(int count) {
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) texts.push_back(Next_Series_Text());
    return texts;
  }
};

TEST(SeriesNumber, WholeNumbersWithoutDecimalsFixedOnesWithThem) {
  // The value is rounded to the decimals asked for: 2.6 with none gives 3, and 12.3456 with three
  // gives 12.346. A whole value is filled up with zeros, as 7 with nine decimals. 1e30 comes out
  // as 1 and fifteen zeros, so a huge value is held at a limit instead of being written in full.
  const struct {
    double value;
    int decimals;
    const char* text;
  } cases[] = {{1, 0, "1"},
               {2.6, 0, "3"},
               {-3, 0, "-3"},
               {2.5, 2, "2.50"},
               {12.3456, 3, "12.346"},
               {0.5, 1, "0.5"},
               {1e30, 0, "1000000000000000"},
               {7, 9, "7.000000000"}};
  for (const auto& c : cases)
    EXPECT_EQ(Series_Number_Text(c.value, c.decimals), c.text) << c.value << "/" << c.decimals;
}

TEST(SeriesAffix, TrailingBlanksGoAndCaretsKeepTheBlanksBeforeThem) {
  // The length counts what is kept of the field. In "A  ^^" the carets go and the two blanks
  // before them stay, which makes 3; without carets the blanks go too, which makes 1. The last row
  // has 19 letters and is held at 16.
  const struct {
    const char* field;
    int length;
  } cases[] = {{"A", 1},
               {"A   ", 1},
               {"A  ^^", 3},
               {"", 0},
               {"    ", 0},
               {"^^", 0},
               {"ABCDEFGHIJKLMNOPQRS", 16}};
  for (const auto& c : cases) EXPECT_EQ(Series_Affix_Length(c.field), c.length) << c.field;
}

TEST(SeriesLetters, TheLastLetterAdvancesAndWraps) {
  // The last letter moves on within its own case, and what stands before it is left alone: "Room
  // A" gives "Room B". Z goes back to A without a carry, and an empty text stays empty.
  const struct {
    const char* text;
    const char* next;
  } cases[] = {{"Y", "Z"}, {"Z", "A"}, {"z", "a"}, {"ab", "ac"}, {"Room A", "Room B"}, {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(Next_Letter_Text(c.text), c.next) << c.text;
}

// The first series sets no more than its kind and prefix, so P1, P2, P3 also fix the defaults:
// start at 1, step 1, no decimals.
TEST_F(TextSeries, ANumberSeriesGivesPrefixNumberAndSuffixAndGrowsByItsStep) {
  Text_Series.kind = ts::kNumber;
  Text_Series.prefix = "P";
  EXPECT_EQ(next(3), (std::vector<std::string>{"P1", "P2", "P3"}));
  Text_Series = series(ts::kNumber);
  Text_Series.value = 0.5;
  Text_Series.step = 0.25;
  Text_Series.decimals = 2;
  Text_Series.suffix = " m";
  EXPECT_EQ(next(2), (std::vector<std::string>{"0.50 m", "0.75 m"}));
}

// Positions count from 0, with January and Monday first, so 1 is Feb and 6 is Sunday. Names have
// three characters unless told otherwise; 10 is more than Sunday has and gives the full name. From
// position 11 the months wrap, D for December and then J for January.
TEST_F(TextSeries, LetterAndNameSeriesWrap) {
  Text_Series.kind = ts::kLetter;
  Text_Series.letters = "Y";
  EXPECT_EQ(next(3), (std::vector<std::string>{"Y", "Z", "A"}));
  Text_Series = series(ts::kMonth);
  Text_Series.position = 1;
  EXPECT_EQ(next(3), (std::vector<std::string>{"Feb", "Mar", "Apr"}));
  Text_Series = series(ts::kWeekday);
  Text_Series.position = 6;
  Text_Series.characters = 10;
  EXPECT_EQ(next(2), (std::vector<std::string>{"Sunday", "Monday"}));
  Text_Series = series(ts::kMonth);
  Text_Series.position = 11;
  Text_Series.characters = 1;
  EXPECT_EQ(next(2), (std::vector<std::string>{"D", "J"}));
}

TEST_F(TextSeries, NamesAreFoundByTheirFirstCharactersWhateverTheCase) {
  EXPECT_EQ(Find_Series_Name(ts::kMonth, "feb"), 1);
  // "Ju" fits both June and July; the first in calendar order wins, which is 5.
  EXPECT_EQ(Find_Series_Name(ts::kMonth, "Ju"), 5);
  EXPECT_EQ(Find_Series_Name(ts::kWeekday, "SUN"), 6);
  EXPECT_EQ(Find_Series_Name(ts::kWeekday, "X"), -1);
  // An empty text would fit as the start of any name, yet it counts as not found.
  EXPECT_EQ(Find_Series_Name(ts::kMonth, ""), -1);
}

TEST_F(TextSeries, TheQuestionsStartTheSeriesAndRefuseWhatTheyCannotTake) {
  // The letter text must end in a letter: asked again after "A1".
  yv::test::answerInDialog("A1");
  yv::test::answerInDialog("b");
  int status = -1;
  // Takes both answers queued above: "A1" ends in a digit and is refused, then "b" is accepted.
  // Status 0 means that a series was started.
  Ask_Series(ts::kAlphaCounter, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Text_Series.kind, ts::kLetter);
  EXPECT_EQ(Text_Series.letters, "b");
  // Names: the characters, then a first name that matches nothing is
  // asked again.
  yv::test::answerInDialog("2");
  yv::test::answerInDialog("xyz");
  yv::test::answerInDialog("mar");
  Ask_Series(ts::kMonthCounter, status);
  EXPECT_EQ(status, 0);
  // Two characters from March on: the count given first also holds for the texts made later.
  EXPECT_EQ(next(2), (std::vector<std::string>{"Ma", "Ap"}));
  // The number dialog taken as it stands, then cancelled.
  yv::test::clickInDialog(kDlgOkId);
  Ask_Series(ts::kNumericCounter, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Text_Series.kind, ts::kNumber);
  yv::test::clickInDialog(kDlgCancelId);
  Ask_Series(ts::kNumericCounter, status);
  EXPECT_EQ(status, 1);
  // Cancelling also ends the number series that the step before had started, so no old series is
  // left to go on.
  EXPECT_EQ(Text_Series.kind, ts::kNone);
  // An empty script proves that the refused answers were asked again; had "A1" or "xyz" been
  // accepted, a later answer would still be waiting.
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(TextSeries, StampsAreTheFieldsTheDrawingFillsIn) {
  EXPECT_EQ(Stamp_Text(ts::kDateStamp), "$$DATE");
  EXPECT_EQ(Stamp_Text(ts::kTimeStamp), "$$TIME");
  EXPECT_EQ(Stamp_Text(ts::kFileNameStamp), "$$FILENAME");
  // A counter entry is no stamp and gives an empty text.
  EXPECT_EQ(Stamp_Text(ts::kNumericCounter), "");
}

// The texts of the live symbols above a number, in number order.
std::vector<std::string> textsAfter(int first) {
  std::vector<std::string> texts;
  // A freed symbol keeps its number but has code 0, so it is passed over.
  for (int n = first + 1; n <= Drawing_Counts.highest(kSymbolClass); ++n)
    if (symbolCode(n) != 0) texts.push_back(symbolText(n));
  return texts;
}

TEST_F(TextSeries, TheMenuEntriesPlaceTheirSeriesAtTypedPointsUntilCancelled) {
  const Typed_Targets targets;
  ASSERT_TRUE(targets.open());
  const struct {
    const char* what;
    int entry;
    std::vector<std::string> answers;  // typed before the points
    std::vector<std::string> texts;
  } cases[] = {
      {"numeric counter", ts::kNumericCounter, {}, {"1", "2", "3"}},
      {"alpha counter", ts::kAlphaCounter, {"Y"}, {"Y", "Z", "A"}},
      {"day counter", ts::kDayCounter, {"3", "fri"}, {"Fri", "Sat", "Sun"}},
      {"time stamp", ts::kTimeStamp, {}, {"$$TIME", "$$TIME", "$$TIME"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The symbols of earlier cases stay in the drawing; the highest number before the command
    // separates them from the new ones.
    const int first = Drawing_Counts.highest(kSymbolClass);
    Text_Series = Text_Series_State{};
    yv::test::clearDialogScript();
    // The numeric counter asks through a dialog with its own OK button, not by typed answers.
    // Accepted unchanged after the reset above, it counts 1, 2, 3.
    if (c.entry == ts::kNumericCounter) yv::test::clickInDialog(kDlgOkId);
    for (const std::string& a : c.answers) yv::test::answerInDialog(a);
    // Three points and then an entry that ends the placing, hence three texts in each case.
    targets.give({{10, 10, false}, {20, 10, false}, {30, 10, false}, {0, 0, true}});
    int counters = 6, variant = 1, entry = c.entry;
    // Both menu options have to be set before Symbol_Command runs, because its mode takes the
    // entry from them.
    yvPutMenuOption(counters, variant);
    yvSetMenuOption2(entry, variant);
    int item = symbol_group::kAddString, mode = symbol_group::kFromMenuOption;
    Symbol_Command(item, mode);
    EXPECT_FALSE(Typed_Targets::keysLeft());
    EXPECT_EQ(textsAfter(first), c.texts);
  }
}

}  // namespace
