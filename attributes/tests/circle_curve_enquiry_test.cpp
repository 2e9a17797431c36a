// Inquire > Total Arc Length and Total Curve Length: the picked entity's
// style word (a curve's word 0) is summed over a window selection; and a
// total written into the drawing as a text.
#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "attributes/measure_enquiries.h"
#include "attributes/tests/measure_enquiry_fixture.h"
#include "console/drawing_counts.h"
#include "console/prompt_form.h"
#include "database/circle_record.h"
#include "database/curve_record.h"
#include "database/entity_class.h"
#include "database/symbol_text.h"

namespace {

using namespace yv::test;
namespace P = yv::prompt_form;
constexpr double kPi = std::numbers::pi;
constexpr int kTotal = 1231, kTotalItem = 2;

class CircleCurveTotals : public MeasureTest {
 protected:
  static int circleOfStyle(double cx, double cy, double r, int style, bool quarter = false) {
    const int centre = makePoint(cx, cy), start = makePoint(cx + r, cy);
    const int end = quarter ? makePoint(cx, cy + r) : 0;
    const int n = makeCircle(centre, start, end);
    Load_Circle(n);
    Current.circle.rec.w[yv::circle::kStyle] = style;
    Put_Circle(n);
    return n;
  }
  // Runs the total: the pick, the window, no text, then the end.
  void total(void (*enquiry)(int), double pickX, double pickY, const double (&box)[4]) {
    shown_.clear();
    selectByWindow();
    click(P::kNo);
    std::deque<Pick_Step> steps = {clickStep(pickX, pickY)};
    for (const Pick_Step& s : windowSteps(box[0], box[1], box[2], box[3])) steps.push_back(s);
    steps.push_back(clickStep(150, 100, kRight));
    script(steps);
    enquiry(kTotalItem);
    EXPECT_TRUE(scriptUsedUp());
    EXPECT_EQ(dialogStepsLeft(), 0);
  }
};

// A full circle (stored sweep 0: a whole turn) and a quarter arc of the
// picked style inside the box count; a circle of another style and one
// outside the box do not.
TEST_F(CircleCurveTotals, CirclesAndArcsOfThePickedStyleInTheSelectionAreSummed) {
  circleOfStyle(30, 30, 10, 7);
  circleOfStyle(70, 30, 10, 7, true);
  circleOfStyle(30, 70, 5, 9);
  circleOfStyle(150, 30, 5, 7);
  struct Case {
    const char* what;
    double pickX, pickY;
    double box[4];
    double total;
  } const cases[] = {
      {"style 7 in the box", 40, 30, {0, 0, 100, 100}, 2 * kPi * 10 + kPi * 10 / 2},
      {"style 9 in the box", 35, 70, {0, 0, 100, 100}, 2 * kPi * 5},
      {"style 9 where it is not", 35, 70, {110, 60, 170, 100}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    total(Circle_Enquiry, c.pickX, c.pickY, c.box);
    EXPECT_TRUE(shown(resultLine(kTotal, c.total))) << resultLine(kTotal, c.total);
  }
}

TEST_F(CircleCurveTotals, CurvesOfThePickedWordZeroInTheSelectionAreSummed) {
  makeCurve({makePoint(10, 10), makePoint(40, 10), makePoint(40, 50)}, 5);  // 70
  makeCurve({makePoint(60, 10), makePoint(90, 10)}, 5);                     // 30
  makeCurve({makePoint(10, 80), makePoint(50, 80)}, 6);                     // 40
  struct Case {
    const char* what;
    double pickX, pickY;
    double total;
  } const cases[] = {{"word 0 of 5", 25, 10, 100}, {"word 0 of 6", 30, 80, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    total(Curve_Enquiry, c.pickX, c.pickY, {0, 0, 100, 100});
    EXPECT_TRUE(shown(resultLine(kTotal, c.total))) << resultLine(kTotal, c.total);
  }
}

// Yes to the text: the decimals asked (kept for the next total), the
// position clicked, and the total stands in the drawing as a text.
TEST_F(CircleCurveTotals, AMeasuredTotalIsWrittenAsATextWithTheDecimalsAsked) {
  circleOfStyle(30, 30, 10, 7);
  selectByWindow();
  click(P::kOk);        // a text
  answerInDialog("2");  // decimals
  std::deque<Pick_Step> steps = {clickStep(40, 30)};
  for (const Pick_Step& s : windowSteps(0, 0, 100, 100)) steps.push_back(s);
  steps.push_back(clickStep(60, 80));  // where the text goes
  steps.push_back(clickStep(150, 100, kRight));
  script(steps);
  int before = 0, last = 0;
  Kind_Number_Range(yv::kSymbolClass, before, last);
  Circle_Enquiry(kTotalItem);
  EXPECT_EQ(dialogStepsLeft(), 0);
  int first = 0, now = 0;
  Kind_Number_Range(yv::kSymbolClass, first, now);
  ASSERT_EQ(now, last + 1);
  EXPECT_EQ(yv::symbolText(now), "62.83");
  EXPECT_EQ(Measure_Enquiry_State.decimals[1], 2);
  EXPECT_EQ(Measure_Enquiry_State.decimals[0], 0) << "the line total keeps its own";
}

}  // namespace
