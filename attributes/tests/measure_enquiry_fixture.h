#pragma once
// The length enquiries as the user runs them: a drawing on the headless
// drawing window, its lines, circles and curves clicked, the option list,
// the selection's method list and the questions answered in their dialogs.
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "attributes/measurement_text.h"
#include "attributes/tests/attach_fixture.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/selection_state.h"
#include "database/style_words.h"
#include "database/tests/entity_makers.h"
#include "graphics/attribute_words.h"

namespace yv::test {

class MeasureTest : public AttachTest {
 protected:
  // Items of the selection's method list.
  static constexpr int kWindowMethod = 2;
  void SetUp() override {
    AttachTest::SetUp();
    resetSelectionState();
    Measure_Enquiry_State = Measure_Enquiry_State_Record{};
  }
  void TearDown() override {
    resetSelectionState();
    AttachTest::TearDown();
  }
  // A line from (x0, y0) to (x1, y1) of the line type field given.
  static int lineOfType(double x0, double y0, double x1, double y1, int lineType = 0,
                        double z1 = 0) {
    const int a = makePoint(x0, y0), b = makePoint(x1, y1, z1);
    const int n = makeLine(a, b);
    const int style = Get_Line_Attr(n);
    Current.attrLayerWord =
        (Current.attrLayerWord & ~(attr::kLineTypeMask << attr::kLineTypeShift)) |
        lineType << attr::kLineTypeShift;
    Set_Line_Attr(n, style);
    return n;
  }
  // The clicks of a window selection from (u1, v1) to (u2, v2), confirmed.
  static std::deque<Pick_Step> windowSteps(double u1, double v1, double u2, double v2) {
    return {clickStep(u1, v1), clickStep(u2, v2), clickStep(0.5 * (u1 + u2), 0.5 * (v1 + v2))};
  }
  // The method list answered with a window; its option list left plainly.
  static void selectByWindow() {
    chooseInDialog(kWindowMethod);
    chooseInDialog(0);
  }
  // A result line as the enquiry shows it: the message, a blank and the
  // value in 12 columns.
  static std::string resultLine(int message, double value) {
    char field[32];
    const double a = value < 0 ? -value : value;
    std::snprintf(field, sizeof field, a >= 1 ? "%12.3f" : "%12.6f", value);
    return messageUsed(message) + " " + field;
  }
  // True when a dialog noted so far (the question under the collected
  // lines) showed the line.
  bool shown(const std::string& line) const {
    for (const std::string& d : shown_)
      if (d.find(line) != std::string::npos) return true;
    return false;
  }
  static std::vector<std::string> shownLines() {
    std::vector<std::string> out;
    for (const std::string& l : shownMessageLines())
      if (!trimmedRight(l).empty()) out.emplace_back(trimmedRight(l));
    return out;
  }
};

}  // namespace yv::test
