// The report of a symbol: symbol strings, reference symbols and bitmaps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attributes/report_lines.h"
#include "attributes/surface_symbol_reports.h"
#include "attributes/symbol_enquiry.h"
#include "attributes/tests/symbol_drawing_fixture.h"
#include "console/messages.h"
#include "gui/dialog_script.h"
#include "symbols/text_settings.h"

namespace {

using namespace yv::test;
namespace rp = yv::report;

constexpr int kCloseButton = 1000;

// Adds scripted dialogs to the symbol drawing. Each report is a round trip: a symbol is stored, a
// button press is queued, Report_Symbol runs its window to the end, and the lines it wrote are
// compared with ones formatted here.
class SymbolReport : public SymbolDrawingTest {
 protected:
  // The drawing is set up before the dialogs, and the script is cleared here as well as in
  // TearDown, so a press left unused by one test cannot answer a window of the next.
  void SetUp() override {
    SymbolDrawingTest::SetUp();
    startDialogs();
    clearDialogScript();
  }
  void TearDown() override {
    clearDialogScript();
    SymbolDrawingTest::TearDown();
  }
  // The report of symbol n, its window closed by the user.
  static std::vector<std::string> report(int n) {
    // Several tests make more than one report in a loop, so the prompt line is reset before each.
    yv::resetPromptLine();
    clickInDialog(kCloseButton);
    Report_Symbol(n);
    return reportedLines();
  }
  static std::string message(int n) { return std::string(yv::trimmedRight(yv::messageText(n))); }
  // This writes through the same line buffer as the reports do, so the buffer must be read
  // straight after the write, before another line replaces it.
  static std::string line(std::string_view format, std::initializer_list<yv::UnitValue> items) {
    rp::write(format, items);
    return std::string(yv::trimmedRight(Report_Line_Buffer.text));
  }
};

TEST_F(SymbolReport, SymbolStringShowsFontTextSizesJustificationAndAngle) {
  // Only y is moved by this offset: the symbol at (3, 4) is reported at 3 and 14.
  Current.coordinateOffset[1] = 10.0;
  writeFont(2, "FONTA", "AB");
  const int n = text("ABBA", 2, 3, 4, 2.0, 1.5, 0.8660254, -0.5, 4);
  const auto lines = report(n);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], line("(1x,a,i9)", {rp::label(2823), n}));
  EXPECT_EQ(lines[1], " " + rp::label(623) + " FONTA");
  EXPECT_EQ(lines[2], " ASCII Equivalent of Symbols (  4 CHAR) :-");
  EXPECT_EQ(lines[3], " ABBA");
  EXPECT_TRUE(hasLineStarting(lines, " " + rp::label(1871) + "            2.000; "));
  EXPECT_TRUE(hasLine(lines, " " + rp::label(1900) + "   1.5000"));
  // The messages for the justification follow 3297 in order, so justification 4 shows message
  // 3301.
  EXPECT_TRUE(hasLine(lines, " " + message(3297 + 4)));
  // The turn of the text: 30 degrees clockwise.
  EXPECT_TRUE(hasLine(lines, " " + rp::label(2825) + "     -30.0"));
  EXPECT_TRUE(hasLine(lines, " " + rp::label(666) +
                                 "               3.0000             14.0000               .0000"));
  // The text's direction stays the current one.
  EXPECT_NEAR(Text_Settings.sine, -0.5, 1e-4);
}

// The angle needs the signs of both parts: the sine is 0 at 0 and at 180 degrees, and only the
// cosine tells them apart. Angles past 180 are shown as negative, as in -45 for a turn clockwise.
TEST_F(SymbolReport, TextAngleFollowsTheDirectionPair) {
  struct Case {
    double cosine, sine;
    const char* shown;
  } cases[] = {{1, 0, "       .0"},
               {0, 1, "     90.0"},
               {-1, 0, "    180.0"},
               {0.7071068, -0.7071068, "    -45.0"}};
  double x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    const int n = text("AB", 1, x += 10, 4, 2.0, 1.0, c.cosine, c.sine);
    EXPECT_TRUE(hasLine(report(n), " " + rp::label(2825) + " " + c.shown));
  }
}

TEST_F(SymbolReport, FiftyCharactersFitTheShortHeadingAndFiftyOneDoNot) {
  // 50 is the last length that fits one row. With 51 the heading adds the row length and the last
  // character stands alone in a second row. A single character gets no such section at all.
  struct Case {
    int length;
    const char* heading;
    std::size_t rows;
  } cases[] = {{50, " ASCII Equivalent of Symbols ( 50 CHAR) :-", 1},
               {51, " ASCII Equivalent of Symbols ( 51 CHAR, 50 per Line) :-", 2},
               {1, nullptr, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    const std::string t(static_cast<std::size_t>(c.length), 'A');
    const auto lines = report(text(t, 1, 5, 5));
    if (c.heading == nullptr) {
      EXPECT_FALSE(hasLineStarting(lines, " ASCII Equivalent"));
      continue;
    }
    ASSERT_TRUE(hasLine(lines, c.heading));
    EXPECT_TRUE(hasLine(lines, " " + std::string(50, 'A')));
    EXPECT_EQ(hasLine(lines, " A"), c.rows == 2);
  }
}

TEST_F(SymbolReport, MeasuredHeightLineOnlyWhenItDiffersFromTheStoredOne) {
  writeFont(2, "FONTA", "AB");
  struct Case {
    // The style digit ends up in the symbol's code. With a stored height of 2, the underlined text
    // measures 2 + 1 = 3 and the extra line appears; the plain text measures as stored and has
    // none.
    int style;  // 1: underlined, measured half a height more
    const char* line;
  } cases[] = {{0, nullptr}, {1, "           3.000"}};
  double x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    const auto lines = report(text("AB", 2, x += 10, 4, 2.0, 1.0, 1.0, 0.0, 1, c.style));
    const std::string label = " " + rp::label(1892);
    if (c.line == nullptr)
      EXPECT_FALSE(hasLineStarting(lines, label));
    else
      EXPECT_TRUE(hasLine(lines, label + " " + c.line));
  }
}

TEST_F(SymbolReport, ReferenceSymbolsAndBitmapsShowTheirFileAndScales) {
  struct Case {
    int code;
    const char* file;
    std::string nameLine;
    const char* scales;
  } cases[] = {
      {998, "PLANS\\HOUSE|", " " + rp::label(623) + " PLANS\\HOUSE.DFn", "Y         2.000; Z "},
      {998, "??DOOR", " " + rp::label(3024) + " DOOR", nullptr},
      {994, "NOPICTURE.BMP", " " + rp::label(623) + " NOPICTURE.BMP", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The scales 1, 2 and 3 all differ, so a line that swapped two of them would not match.
    const int n = other(c.code, c.file, 1.0, 2.0, 3.0);
    const auto lines = report(n);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], line("(1x,a,i9)", {rp::label(2823), n}));
    EXPECT_EQ(lines[1], c.nameLine);
    const std::string s = rp::label(2750);
    // A bitmap's X is the height real, a reference symbol's the width ratio.
    const double x = c.code == 994 ? 1.0 : 2.0, y = c.code == 994 ? 2.0 : 1.0;
    EXPECT_TRUE(hasLine(
        lines, line("(' X ',a,1x,f16.3,'; Y ',a,1x,f16.3,'; Z ',a,f16.3)", {s, x, s, y, s, 3.0})));
    // The size line belongs to bitmaps alone. It is expected here although the test writes no
    // NOPICTURE.BMP.
    EXPECT_EQ(hasLineStarting(lines, " IMAGE SIZE = "), c.code == 994);
    EXPECT_FALSE(hasLineStarting(lines, " ASCII Equivalent"));
  }
}

TEST_F(SymbolReport, InquireSymbolReportsThePickedSymbolUntilCancelled) {
  const int n = text("AB", 1, 40, 40, 5.0);
  Load_Symbol(n);
  // The block gives the greater bound before the lesser: x from 40 to 50 and y from 40 to 45. The
  // click at (45, 42) falls inside it, but would miss the extents of 2 by 2 that placeSymbol sets.
  Current.symbol.rec.setExtents(yv::symbol::kExtents, yv::Extents_Block{{50, 40, 45, 40, 0, 0}});
  Put_Symbol(n);
  script({clickStep(45, 42), clickStep(150, 90, kRight)});
  clickInDialog(kCloseButton);
  Symbol_Enquiry(1);
  EXPECT_TRUE(hasLine(reportedLines(), line("(1x,a,i9)", {rp::label(2823), n})));
}

TEST_F(SymbolReport, OnlySymbolStringsOfferTheEditButton) {
  const std::string edit(yv::trimmedRight(yv::messageText(2311)));
  struct Case {
    int n;
    bool editable;
  } cases[] = {{text("AB", 1, 5, 5), true}, {other(998, "PLANS\\HOUSE", 1, 1, 1), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    bool offered = false;
    // The look at the window is queued before the closing press, because script steps are used in
    // order and the texts can be read only while the window is open. The button is found by its
    // trimmed message text within any text shown.
    lookAtDialog([&](int row) {
      for (const std::string& t : textsShown(row))
        offered = offered || t.find(edit) != std::string::npos;
    });
    clickInDialog(kCloseButton);
    int n = c.n;
    Report_Symbol(n);
    EXPECT_EQ(offered, c.editable);
  }
}

}  // namespace
