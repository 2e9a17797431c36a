// Inquire > Line: the total length of one line type within a selection,
// the inclined true length and LINES.TXT, as the user runs them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>

#include "attributes/measure_enquiries.h"
#include "attributes/tests/measure_enquiry_fixture.h"
#include "console/prompt_form.h"
#include "console/drawing_counts.h"
#include "database/entity_class.h"
#include "database/layers.h"

namespace {

using namespace yv::test;
namespace P = yv::prompt_form;
constexpr int kTotalOption = 2, kInclinedOption = 3, kListOption = 1;
constexpr int kTotal = 1231, kInclined = 1267;

std::string content(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class LineEnquiry : public MeasureTest {};

// Lines of type 0 inside the box (0, 0)-(100, 100), one of them rising in
// z (only its plan length counts), a line of type 2 inside, and one of
// type 0 outside. The picked line's type is summed over the box.
TEST_F(LineEnquiry, TheTotalSumsThePlanLengthsOfThePickedLinesTypeInTheSelection) {
  lineOfType(10, 10, 40, 10);          // 30
  lineOfType(10, 20, 10, 60, 0, 500);  // 40 in plan
  lineOfType(50, 30, 80, 70, 2);       // 50, type 2
  lineOfType(120, 10, 160, 10);        // outside the box
  struct Case {
    const char* what;
    double pickX, pickY;
    double box[4];
    double total;
  } const cases[] = {
      {"type 0 in the box", 25, 10, {0, 0, 100, 100}, 70},
      {"type 2 in the box", 65, 50, {0, 0, 100, 100}, 50},
      {"every line of type 0", 25, 10, {0, 0, 180, 100}, 110},
      {"a box with nothing of the type", 25, 10, {110, 80, 130, 100}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    shown_.clear();
    chooseInDialog(kTotalOption);
    selectByWindow();
    click(P::kNo);      // no text
    chooseInDialog(0);  // the option list left
    std::deque<Pick_Step> steps = {clickStep(c.pickX, c.pickY)};
    for (const Pick_Step& s : windowSteps(c.box[0], c.box[1], c.box[2], c.box[3]))
      steps.push_back(s);
    script(steps);
    Line_Enquiry(2);
    EXPECT_TRUE(scriptUsedUp());
    EXPECT_EQ(dialogStepsLeft(), 0);
    EXPECT_TRUE(shown(resultLine(kTotal, c.total))) << resultLine(kTotal, c.total);
  }
}

// The plane angle divides the plan length by its cosine: 60 degrees
// doubles it. The angle is kept for the next time.
TEST_F(LineEnquiry, TheInclinedLengthIsThePlanLengthOverTheAnglesCosine) {
  lineOfType(10, 10, 50, 10);  // 40
  struct Case {
    const char* typed;
    double length;
  } const cases[] = {
      {"0", 40},
      {"60", 80},
      {"89", 40 / std::cos(89 * std::numbers::pi / 180)},
      {"", 40 / std::cos(89 * std::numbers::pi / 180)},  // the kept angle
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    shown_.clear();
    chooseInDialog(kInclinedOption);
    answerInDialog(c.typed);
    click(P::kNo);  // no text: the next line
    chooseInDialog(0);
    script({clickStep(30, 10), clickStep(150, 60, kRight)});
    Line_Enquiry(2);
    EXPECT_TRUE(scriptUsedUp());
    EXPECT_EQ(dialogStepsLeft(), 0);
    EXPECT_TRUE(shown(resultLine(kInclined, c.length))) << resultLine(kInclined, c.length);
  }
  EXPECT_DOUBLE_EQ(Measure_Enquiry_State.inclinedAngle, 89.0);
}

TEST_F(LineEnquiry, TheAngleQuestionTakesNothingAbove89Degrees) {
  lineOfType(10, 10, 50, 10);
  chooseInDialog(kInclinedOption);
  answerInDialog("90");
  answerInDialog("60");
  click(P::kNo);
  chooseInDialog(0);
  script({clickStep(30, 10), clickStep(150, 60, kRight)});
  Line_Enquiry(2);
  EXPECT_EQ(dialogStepsLeft(), 0);
  EXPECT_DOUBLE_EQ(Measure_Enquiry_State.inclinedAngle, 60.0);
  EXPECT_TRUE(shown(resultLine(kInclined, 80)));
}

// Every shown line, ascending, with its two point numbers: a line on a
// hidden layer and a deleted one are left out; the window shows the same
// records when no file is wanted.
TEST_F(LineEnquiry, LinesTxtListsEveryShownLineAsTheReference) {
  constexpr int kHiddenLayer = 7;
  lineOfType(10, 10, 40, 10);
  const int hidden = lineOfType(10, 20, 40, 20);
  const int deleted = lineOfType(10, 30, 40, 30);
  lineOfType(10, 40, 40, 40);
  lineOfType(50, 10, 10, 10);
  const int style = Get_Line_Attr(hidden);
  Set_Layer_Field(Current.attrLayerWord, kHiddenLayer);
  Set_Line_Attr(hidden, style);
  Layer_Table.state[kHiddenLayer] = 0;
  Put_Line_Points(deleted, 0, 0);

  chooseInDialog(kListOption);
  clickInDialog(P::kOk);  // to a file
  clickInDialog(P::kOk);  // LINES.TXT
  clickInDialog(P::kOk);  // created
  chooseInDialog(0);
  Line_Enquiry(2);
  EXPECT_EQ(dialogStepsLeft(), 0);
  const std::string reference = content(std::string(YV_TEST_DATA) + "/lines_fixture.txt");
  EXPECT_EQ(content(root_ + "/LINES.TXT"), reference);

  yv::resetPromptLine();
  chooseInDialog(kListOption);
  clickInDialog(P::kNo);  // to the window
  chooseInDialog(0);
  Line_Enquiry(2);
  EXPECT_EQ(dialogStepsLeft(), 0);
  std::string windowed;
  for (const std::string& l : shownLines()) windowed += l + "\n";
  EXPECT_EQ(windowed, reference);
}

// A cancelled or refused file ends the enquiry: nothing is written and the
// option list is not shown again.
TEST_F(LineEnquiry, ARefusedLinesTxtEndsTheEnquiryWithNothingWritten) {
  lineOfType(10, 10, 40, 10);
  const std::vector<std::vector<int>> answers = {{0}, {P::kOk, 0}, {P::kOk, P::kOk, P::kNo}};
  for (const std::vector<int>& a : answers) {
    chooseInDialog(kListOption);
    for (int id : a) {
      if (id == 0)
        pressKeyInDialog(DialogKey::Escape);
      else
        clickInDialog(id);
    }
    Line_Enquiry(2);
    EXPECT_EQ(dialogStepsLeft(), 0);
    EXPECT_FALSE(std::filesystem::exists(root_ + "/LINES.TXT"));
  }
}

// Yes to the text, then a cancel of the decimals or of the position: the
// enquiry ends there (the option list is not shown again) and no text is
// added.
TEST_F(LineEnquiry, ACancelledTextEndsTheEnquiryWithNoTextAdded) {
  lineOfType(10, 10, 40, 10);
  struct Case {
    const char* what;
    bool decimalsCancelled;
  } const cases[] = {{"the decimals cancelled", true}, {"the position cancelled", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    chooseInDialog(kTotalOption);
    selectByWindow();
    clickInDialog(P::kOk);  // a text
    if (c.decimalsCancelled)
      pressKeyInDialog(DialogKey::Escape);
    else
      answerInDialog("1");
    std::deque<Pick_Step> steps = {clickStep(25, 10)};
    for (const Pick_Step& st : windowSteps(0, 0, 100, 100)) steps.push_back(st);
    if (!c.decimalsCancelled) steps.push_back(clickStep(150, 100, kRight));
    script(steps);
    int first = 0, before = 0, after = 0;
    Kind_Number_Range(yv::kSymbolClass, first, before);
    Line_Enquiry(2);
    EXPECT_TRUE(scriptUsedUp());
    EXPECT_EQ(dialogStepsLeft(), 0);
    Kind_Number_Range(yv::kSymbolClass, first, after);
    EXPECT_EQ(after, before);
  }
}

}  // namespace
