// Keywords in whole macro symbol files, run as the user runs them: the
// attributes the following lines take, a parametric flange with its asked
// diameter written as a text and printed, the ends of a run that a text
// keyword brings, and the settings that stay from one run to the next.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "attributes/macro_keyword_actions.h"
#include "attributes/macro_run_state.h"
#include "attributes/tests/macro_run_fixture.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "symbols/text_settings.h"

namespace {

using namespace yv::test;

// Runs whole macro symbol files through runText and then checks what they left in the store, the
// message window and the run state. A test queues the click for the location first, then the
// dialog answers in the order the run will ask for them, and only then runs the text. scriptUsedUp
// and dialogStepsLeft show that the run took what was queued. Lines and circles are compared as
// text in hundredths, so a click at (50, 40) reads 5000,4000. Symbols are read through the shared
// Current record, which the next Load_Symbol overwrites.
constexpr int kReferenceCode = 998;

class MacroKeywordFiles : public MacroRunTest {
 protected:
  struct Line_Attributes {
    int pen = 0, styleCode = 0, lineType = 0, terminators = 0;
  };
  static Line_Attributes attributesOf(int n) {
    Line_Attributes a;
    Get_Line_Attr_Split(n, a.pen, a.styleCode, a.lineType, a.terminators);
    return a;
  }
  static int lastSymbol() { return Drawing_Counts.highest(yv::kSymbolClass); }
  // Numbers run from 1 to the highest one given, and a record with a zero code word is not
  // counted. The loop leaves the last symbol in Current, so a caller loads the one it wants
  // afterwards.
  static int liveSymbols() {
    int count = 0;
    for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n) {
      Load_Symbol(n);
      count += Current.symbol.rec.w[yv::symbol::kCode] != 0 ? 1 : 0;
    }
    return count;
  }
  static void position(int n, double& x, double& y) {
    double z = 0;
    Get_Symbol_Position(n, x, y, z);
  }
};

TEST_F(MacroKeywordFiles, LinesTakeThePenStyleThicknessAndLineEndsSetBeforeThem) {
  script({clickStep(50, 40)});
  ASSERT_EQ(runText("%NOPR_REP\n"
                    "%PEN=5\n%STYLE=3\n%THICKNESS=4\n%TERMINATORS=2,1.5,3,2.5\n"
                    "_=0,0,10,0\n"
                    "%PEN=99\n%STYLE=0\n%THICKNESS=20\n%TERMINATORS=0,0,0,0\n"
                    "_=0,5,10,5\n"),
            0);
  EXPECT_TRUE(scriptUsedUp());
  ASSERT_EQ(lines(), "5000,4000>6000,4000;5000,4500>6000,4500;");
  // The style ends up in lineType and the thickness in styleCode, both less one: style 3 is kept
  // as 2, thickness 4 as 3. The second line shows the limits: pen 99 becomes 63 and thickness 20
  // becomes 12, kept as 11.
  const Line_Attributes first = attributesOf(1), second = attributesOf(2);
  EXPECT_EQ(first.pen, 5);
  EXPECT_EQ(first.lineType, 2);
  EXPECT_EQ(first.styleCode, 3);
  EXPECT_EQ(first.terminators, yv::macro::terminatorWord(2, 1.5, 3, 2.5));
  EXPECT_EQ(second.pen, 63);
  EXPECT_EQ(second.lineType, 0);
  EXPECT_EQ(second.styleCode, 11);
  EXPECT_EQ(second.terminators, 0);
}

TEST_F(MacroKeywordFiles, AFlangeAsksItsDiameterWithinItsRangeAndWritesIt) {
  script({clickStep(50, 40)});
  std::vector<std::string> asked;
  // The look is queued ahead of the typed answer, so it sees the question while it is open.
  lookAtDialog([&](int row) { asked = textsShown(row); });
  // The answer is an expression: 40+2*5 gives DIA = 50, inside 20 to 80. R is then 25, so the
  // circle starts at x = 50 + 25 = 75.
  typed("40+2*5");
  ASSERT_EQ(runText("!Flange\n%NOPR_REP\n"
                    "%DEFAULT=40\n%MINVAL=20\n%MAXVAL=80\n"
                    "R=DIA/2\n"
                    "@=0,0,R,0\n"
                    "#0=0,-5\n%SYMSIZE=3\n"
                    "%WRITESYM=D=#[DIA]\n"
                    "%PRINT Dia =DIA\n"),
            0);
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(dialogStepsLeft(), 0);
  EXPECT_EQ(circles(), "c5000,4000 s7500,4000 e7500,4000 r10000;");
  const int n = lastSymbol();
  ASSERT_GT(n, 0);
  EXPECT_EQ(yv::symbolText(n), "D=50");
  double x = 0, y = 0;
  position(n, x, y);
  EXPECT_DOUBLE_EQ(x, 50);
  // The text position (0,-5) counts from the location: 40 - 5 = 35.
  EXPECT_DOUBLE_EQ(y, 35);
  bool byName = false;
  for (const std::string& t : asked) byName = byName || t.find("DIA=") != std::string::npos;
  EXPECT_TRUE(byName) << "the diameter was asked by its name";
  EXPECT_TRUE(shownLine("%PRINT Dia =       50.00")) << "printed when the pass ended";
  EXPECT_EQ(Expression_State.Input_Lower_Limit, -1e17) << "the range is the run's own";
}

TEST_F(MacroKeywordFiles, TextsAreTurnedByTheAngleAskedAfterTheLocation) {
  script({clickStep(50, 40)});
  // Without %NOPR_ANG the run asks for the angle. A quarter turn about (50, 40) takes the offset
  // (10, 0) to (0, 10), so both the text and the line's end lie at (50, 50).
  typed("90");
  ASSERT_EQ(runText("%NOPR_REP\n%XYZ=3\n#0=10,0,0\n%SYMSINCOS=1,0\n%WRITESYM=T\n"
                    "_=0,0,0,10,0,0\n"),
            0);
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(lines(true), "5000,4000,0>5000,5000,0;");
  const int n = lastSymbol();
  ASSERT_GT(n, 0);
  double x = 0, y = 0;
  position(n, x, y);
  EXPECT_NEAR(x, 50, 1e-9);
  EXPECT_NEAR(y, 50, 1e-9);
  double h = 0, r = 0, spacing = 0, slant = 0, c = 0, sn = 0;
  Symbol_Params(n, h, r, spacing, slant, c, sn);
  // The direction 1,0 given in the file is turned too, to cosine 0 and sine 1. The stored
  // direction is coarser than the position, hence the wider tolerance.
  EXPECT_NEAR(c, 0, 1e-3);
  EXPECT_NEAR(sn, 1, 1e-3);
}

TEST_F(MacroKeywordFiles, ACancelledTextEndsTheRunWithoutTheRepeatQuestion) {
  script({clickStep(50, 40)});
  dismiss();  // the text question; nothing answers a repeat question
  // The file has no %NOPR_REP, so a run that went on to its end would ask about a repeat. The line
  // drawn before the cancelled text stays; the one after it is not reached.
  ASSERT_EQ(runText("_=0,0,10,0\n%WRITESYM=\n_=0,5,10,5\n"), 0);
  EXPECT_EQ(dialogStepsLeft(), 0);
  EXPECT_EQ(lines(), "5000,4000>6000,4000;");
  EXPECT_EQ(liveSymbols(), 0);
}

TEST_F(MacroKeywordFiles, AFailingValueEndsThePassAndAsksForAnother) {
  script({clickStep(50, 40)});
  dismiss();  // the repeat question
  // The division by zero stops the pass before its line is drawn, yet the status is 0. Unlike a
  // cancelled text, it still leads to the repeat question.
  ASSERT_EQ(runText("%WRITEVALUE=1/0\n_=0,0,10,0\n"), 0);
  EXPECT_EQ(dialogStepsLeft(), 0);
  EXPECT_EQ(lines(), "");
  EXPECT_EQ(liveSymbols(), 0);
}

TEST_F(MacroKeywordFiles, ReferenceSettingsAndTheTextFontStayForTheNextRun) {
  script({clickStep(50, 40)});
  ASSERT_EQ(runText("%NOPR_REP\n%RSYMFILE=PARTS|VALVE\n%RSYMSCALE=2,2,2\n"
                    "%SYMFILE=ASCIISYM\n%SYMNUMCH=5\n%SYMWIDTH=40\n"),
            0);
  // Read between the runs, so that the second one is seen to leave the font alone.
  const int font = Macro_Run_State.text.font;
  script({clickStep(20, 30)});
  // %WRITERSYM= comes before any #0 line, so symbol 1 lies on the location itself. The file names
  // no drawing, scale or font; these come from the first run.
  ASSERT_EQ(runText("%NOPR_REP\n%WRITERSYM=\n#0=1,0\n%WRITESYM=AB\n"), 0);
  EXPECT_TRUE(scriptUsedUp());
  ASSERT_EQ(liveSymbols(), 2);
  Load_Symbol(1);
  EXPECT_EQ(Current.symbol.rec.w[yv::symbol::kCode], kReferenceCode);
  EXPECT_EQ(yv::symbolText(1), "PARTS|VALVE");
  EXPECT_DOUBLE_EQ(Current.symbol.rec.dbl(yv::symbol::kHeight), 2);
  double x = 0, y = 0;
  position(1, x, y);
  EXPECT_DOUBLE_EQ(x, 20);
  EXPECT_DOUBLE_EQ(y, 30);
  // The minimum length and the width to fit were the first run's alone.
  EXPECT_EQ(yv::symbolText(2), "AB");
  EXPECT_EQ(Macro_Run_State.text.font, font);
  int textFont = 0, justification = 0, boxed = 0, underlined = 0;
  Decode_Symbol_Code(2, textFont, justification, boxed, underlined);
  EXPECT_EQ(textFont, font);
}

}  // namespace
