// The Inquire menu's totals and solid enquiries in the running program,
// headless. Every run saves the totals drawing
// (inquire_totals_fixture_drawing.h) by File > Save As > Sub-Drawing,
// clears it and opens it again from the File menu (inquire_run_steps.h),
// then asks as a user does, by menu choices, clicks and typed answers:
// - Inquire > Tabulate All Lines, Total length by line type: a click on a
//   solid line, a window over the drawing: the total of the solid lines'
//   plan lengths, written into the drawing with one decimal at a clicked
//   place; the same for the dashed line, not written;
// - Inclined length at 60 degrees: twice the plan length of each line
//   picked;
// - Inquire > Total Arc Length and Total Curve Length: the lengths of the
//   picked entity's style in the window, written into the drawing;
// - Inquire > Volume and Surface Area: the model's volume and areas;
// - Inquire > Surface: the report of the plain surface and of the cuboid.
// What the question or report windows showed is compared with reference
// texts (YV_UPDATE_REFERENCES=1 writes them anew); the values are worked
// out in the drawing's header.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "attributes/symbol_text.h"
#include "console/prompt_form.h"
#include "database/symbol_record.h"
#include "gui/dlg_table.h"
#include "shell/tests/inquire_run_steps.h"
#include "shell/tests/inquire_totals_fixture_drawing.h"

namespace {

using frametest::Model_Point;
using frametest::report;
using namespace frametest::inquire;
using namespace frametest::inquire_totals;

constexpr Run_Drawing kTotalsDrawing{kStoreFile, kEntryName, buildTotalsFixture, kLines};
constexpr int kTabulateLines = 690, kTotalArcLength = 692, kSurface = 693, kVolume = 694;
constexpr int kTotalCurveLength = 700;
// Inquire > Line's option list; the selection's methods: a window.
constexpr int kTotalByLineType = 2, kInclinedLength = 3, kWindowMethod = 2;

// "text@x,y" of the newest symbol, or "" when there is none.
std::string newestText() {
  const int n = Drawing_Counts.highest(yv::kSymbolClass);
  if (n < 1) return "";
  std::string text;
  Symbol_Text(n, text, 0);
  text.erase(text.find_last_not_of(' ') + 1);
  Load_Symbol(n);
  const Symbol_Record& s = Current.symbol.rec;
  char at[96];
  std::snprintf(at, sizeof at, "@%.4f,%.4f", s.dbl(yv::symbol::kPosition),
                s.dbl(yv::symbol::kPosition + 2));
  return text + at;
}
bool aTextWasAdded() { return !newestText().empty(); }
void reportTheTexts() { report("texts", Drawing_Counts.highest(yv::kSymbolClass)); }

// Where the text's position was clicked, as "x,y".
void clickTheTextsPlace() {
  const Model_Point at = clickedAt(kFreePlace);
  char text[96];
  std::snprintf(text, sizeof text, "%.4f,%.4f", at.x, at.y);
  report("clickedPlace", text);
  clickAt(kFreePlace);
}

// A window over the whole drawing area, confirmed, and a plain selection
// (the method was answered before).
void selectWholeDrawing() {
  int w = 0, h = 0;
  yv::test::drawingWindowPixels(w, h);
  yv::test::clickInDrawingWindow(3, 3);
  yv::test::clickInDrawingWindow(w - 3, h - 3);
  yv::test::clickInDrawingWindow(w / 2, h / 2);
  yv::test::answerDialogBox(kDlgOkId);
}

// Once the text stands in the drawing: reported, and the pick loop ended.
void reportTheTextThenEnd(const char* key) {
  static const char* s_key = nullptr;
  s_key = key;
  whenReady(aTextWasAdded, [] {
    report(s_key, newestText());
    endPicks();
    yv::test::runWhenIdle(ended);
  });
}

// ---- Inquire > Tabulate All Lines: the total by line type, twice

void dashedTotal() {
  clickAt(kDashedLineMiddle);
  selectWholeDrawing();
  noteDialog("dashedQuestion");
  yv::test::clickInDialog(yv::prompt_form::kNo);
  yv::test::answerDialogBox(kDlgOkId);  // the option list, shown again, closed
  whenAnswered([] {
    yv::test::runWhenIdle([] {
      reportTheTexts();
      ended();
    });
  });
}

void lineTypeTotals() {
  yv::test::answerDialogBox(kTotalByLineType);
  yv::test::answerDialogBox(kWindowMethod);
  yv::test::postMenuCommand(kTabulateLines);
  yv::test::runWhenIdle([] {
    clickAt(kLineOneMiddle);
    selectWholeDrawing();
    noteDialog("solidQuestion");
    yv::test::clickInDialog(yv::prompt_form::kOk);  // yes, as a text
    yv::test::answerInDialog("1");                  // one decimal
    whenAnswered([] {
      // Back at the option list once the text is placed.
      yv::test::answerDialogBox(kTotalByLineType);
      yv::test::answerDialogBox(kWindowMethod);
      clickTheTextsPlace();
      whenReady(aTextWasAdded, [] {
        report("solidText", newestText());
        yv::test::runWhenIdle(dashedTotal);
      });
    });
  });
}

// ---- Inclined length: two lines picked, neither written

void inclinedLengths() {
  yv::test::answerDialogBox(kInclinedLength);
  yv::test::postMenuCommand(kTabulateLines);
  noteDialog("angleQuestion");
  yv::test::answerInDialog("60");
  whenAnswered([] {
    clickAt(kLineOneMiddle);
    noteDialog("lineOneQuestion");
    yv::test::clickInDialog(yv::prompt_form::kNo);
    whenAnswered([] {
      clickAt(kLineTwoMiddle);
      noteDialog("lineTwoQuestion");
      yv::test::clickInDialog(yv::prompt_form::kNo);
      whenAnswered([] {
        yv::test::answerDialogBox(kDlgOkId);  // the option list closed
        endPicks();
        yv::test::runWhenIdle([] {
          reportTheTexts();
          ended();
        });
      });
    });
  });
}

// ---- Total Arc Length and Total Curve Length, each written

// The entity picked at `at`, the window, yes to the text with the
// decimals given (none: the number offered), the text's place clicked.
void totalWritten(int command, Model_Point at, const char* decimals) {
  static Model_Point s_at{};
  static const char* s_decimals = nullptr;
  s_at = at;
  s_decimals = decimals;
  yv::test::answerDialogBox(kWindowMethod);
  yv::test::postMenuCommand(command);
  yv::test::runWhenIdle([] {
    clickAt(s_at);
    selectWholeDrawing();
    noteDialog("question");
    yv::test::clickInDialog(yv::prompt_form::kOk);
    if (s_decimals)
      yv::test::answerInDialog(s_decimals);
    else
      yv::test::pressKeyInDialog(yv::test::DialogKey::Enter);
    whenAnswered([] {
      clickTheTextsPlace();
      reportTheTextThenEnd("text");
    });
  });
}

void arcTotal() { totalWritten(kTotalArcLength, kQuarterArcMiddle, "2"); }
void curveTotal() { totalWritten(kTotalCurveLength, kFirstCurveMiddle, nullptr); }

// ---- Volume and Surface Area

void volume() {
  markShown();
  yv::test::postMenuCommand(kVolume);
  whenShown([] {
    report("volume", linesSinceMark());
    yv::test::runWhenIdle(ended);
  });
}

// ---- Inquire > Surface: the plain surface, then the cuboid

void cuboidReport() {
  report("plainSurface", linesSinceMark());
  markShown();
  clickAt(kCuboidEdge);
  noteDialog("cuboidButtons");
  yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);
  whenAnswered([] {
    report("cuboid", linesSinceMark());
    endPicks();
    yv::test::runWhenIdle(ended);
  });
}

void surfaceReports() {
  markShown();
  yv::test::postMenuCommand(kSurface);
  yv::test::runWhenIdle([] {
    clickAt(kInsideSurface);
    noteDialog("plainButtons");
    yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);  // no action
    whenAnswered(cuboidReport);
  });
}

// ---- the test side

class InquireTotalsRun : public InquireRunBase {
 protected:
  InquireTotalsRun() : InquireRunBase(kTotalsDrawing) {}
  // The text written ("text@x,y") is `value` where the place was clicked.
  static void expectTextAtTheClick(const std::map<std::string, std::string>& r,
                                   const std::string& key, const std::string& value) {
    ASSERT_TRUE(r.count(key)) << "no text was written";
    const std::string& written = r.at(key);
    const std::size_t at = written.find('@');
    ASSERT_NE(at, std::string::npos) << written;
    EXPECT_EQ(written.substr(0, at), value);
    const auto place = numbers(written.substr(at + 1)), clicked = numbers(r.at("clickedPlace"));
    ASSERT_EQ(place.size(), 2u);
    ASSERT_EQ(clicked.size(), 2u);
    EXPECT_NEAR(place[0], clicked[0], 1e-3) << written;
    EXPECT_NEAR(place[1], clicked[1], 1e-3) << written;
  }
};

// 100 + 50 + 30: plan lengths (line 3 is 50 long in space), not the dashed
// line's 80, which is its own total.
TEST_F(InquireTotalsRun, TheLineTypeTotalSumsPlanLengthsAndIsWrittenWithItsDecimals) {
  auto r = ran(lineTypeTotals);
  ASSERT_EQ(r["ended"], "yes") << "the run did not come back from the totals";
  EXPECT_EQ(differenceFrom("inquire_line_type_total.txt", r["solidQuestion"]), "");
  EXPECT_NE(r["solidQuestion"].find("Total:      180.000"), std::string::npos)
      << r["solidQuestion"];
  expectTextAtTheClick(r, "solidText", "180.0");
  EXPECT_NE(r["dashedQuestion"].find("Total:       80.000"), std::string::npos)
      << r["dashedQuestion"];
  EXPECT_EQ(r["texts"], "1") << "the dashed total was not to be written";
}

TEST_F(InquireTotalsRun, AnInclinedLengthAtSixtyDegreesIsTwiceThePlanLength) {
  auto r = ran(inclinedLengths);
  ASSERT_EQ(r["ended"], "yes") << "the run did not come back from the lengths";
  EXPECT_NE(r["angleQuestion"].find("[22.5]"), std::string::npos) << r["angleQuestion"];
  EXPECT_EQ(differenceFrom("inquire_inclined_length.txt", r["lineOneQuestion"]), "");
  EXPECT_NE(r["lineOneQuestion"].find("Inclined length:      200.000"), std::string::npos)
      << r["lineOneQuestion"];
  EXPECT_NE(r["lineTwoQuestion"].find("Inclined length:      100.000"), std::string::npos)
      << r["lineTwoQuestion"];
  EXPECT_EQ(r["texts"], "0") << "no length was to be written";
}

// 10 pi + 20 pi: the quarter arc and the full circle, not the circle of
// the other style word.
TEST_F(InquireTotalsRun, TheArcTotalSumsThePickedStyleAndIsWrittenWithTwoDecimals) {
  auto r = ran(arcTotal);
  ASSERT_EQ(r["ended"], "yes") << "the run did not come back from the total";
  EXPECT_EQ(differenceFrom("inquire_arc_total.txt", r["question"]), "");
  EXPECT_NE(r["question"].find("Total:       94.248"), std::string::npos) << r["question"];
  expectTextAtTheClick(r, "text", "94.25");
}

// 70 + 50: the two curves of word 0 5, not the one of word 0 6; the
// decimals offered (none) are taken.
TEST_F(InquireTotalsRun, TheCurveTotalSumsThePickedWordAndIsWrittenWithoutDecimals) {
  auto r = ran(curveTotal);
  ASSERT_EQ(r["ended"], "yes") << "the run did not come back from the total";
  EXPECT_EQ(differenceFrom("inquire_curve_total.txt", r["question"]), "");
  EXPECT_NE(r["question"].find("Total:      120.000"), std::string::npos) << r["question"];
  expectTextAtTheClick(r, "text", "120");
}

// The cuboid's 36000 (its bottom 10 above the ground); the areas of its
// faces and of the plain surface.
TEST_F(InquireTotalsRun, VolumeAndSurfaceAreaMeasureTheModel) {
  auto r = ran(volume);
  ASSERT_EQ(r["ended"], "yes") << "the run did not come back from the enquiry";
  const std::string& shown = r["volume"];
  EXPECT_EQ(differenceFrom("inquire_volume.txt", shown), "");
  for (const char* line : {"Volume:    36000.000", "Area projected on x:     1800.000",
                           "Area projected on y:     2400.000", "Area projected on z:     3600.000",
                           "Surface area:     7800.000"})
    EXPECT_NE(shown.find(line), std::string::npos) << line << " in " << shown;
}

TEST_F(InquireTotalsRun, TheSurfaceReportShowsThePlainSurfaceAndTheCuboid) {
  auto r = ran(surfaceReports);
  ASSERT_EQ(r["ended"], "yes") << "the run did not come back from the reports";
  const std::string& plain = r["plainSurface"];
  EXPECT_EQ(differenceFrom("inquire_plain_surface.txt", plain), "");
  for (const char* line :
       {"Centroid =         160.000000        115.000000           .000000",
        "Perimeter =             140.000000;  Area =        1200.000000",
        "Moment of inertia Ixx        90000.00000", "Moment of inertia Iyy        160000.0000",
        "Volume of revolution =        867079.5724"})
    EXPECT_NE(plain.find(line), std::string::npos) << line << " in " << plain;
  for (const char* button : {"Delete", "Move", "Copy"})
    EXPECT_NE(r["plainButtons"].find(button), std::string::npos)
        << button << ": " << r["plainButtons"];
  EXPECT_EQ(differenceFrom("inquire_cuboid_surface.txt", r["cuboid"]), "");
  EXPECT_NE(r["cuboid"].find("Cuboid"), std::string::npos) << r["cuboid"];
  EXPECT_EQ(r["cuboid"].find("Centroid"), std::string::npos) << r["cuboid"];
}

}  // namespace
