// Inquire > Line: the report of a picked line, or the option list of the
// listing of all lines, the total length of one line type in a selection
// and the true length of lines drawn on an inclined plane.
#include <cmath>
#include <numbers>

#include "attributes/enquiry_picks.h"
#include "attributes/entity_report_kinds.h"
#include "attributes/lines_listing.h"
#include "attributes/measure_enquiries.h"
#include "attributes/measurement_text.h"
#include "console/drawing_counts.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/entity_class.h"
#include "database/entity_picking.h"
#include "database/selection.h"

using yv::measure::After;

namespace {

constexpr int kReportPrompt = 360, kPickLinePrompt = 419, kTotalPrompt = 1230;
constexpr int kFirstOption = 2103, kOptions = 3, kOptionsTitle = 2179;
enum Option { kListLines = 1, kTotalByLineType = 2, kInclinedLength = 3 };
constexpr int kLineFilter = 22, kLineSelectionPrompt = 132;
constexpr int kTotalMessage = 1231, kAngleQuestion = 1266, kInclinedMessage = 1267;
constexpr double kSteepestAngle = 89.0;

// A line picked (the picker keeps where): its number, or 0 when the user
// ended the pick.
int pickLine() {
  int found = 0, status = 0;
  Pick_Line(found, status);
  if (status != yv::pick_loop::kLeftButton || found <= 0) return 0;
  return found;
}

// The plan lengths of the selected lines of the picked line's type.
After totalByLineType() {
  Prompt_Two_Messages(kTotalPrompt, kPickLinePrompt);
  const int picked = pickLine();
  if (picked == 0) return After::GoOn;
  const int lineType = yv::enquiry::lineTypeField(picked);
  int active = 0;
  if (!yv::enquiry::selectForTotal(kLineFilter, kLineSelectionPrompt, active)) return After::End;
  int first = 0, last = 0;
  Kind_Number_Range(yv::kLineClass, first, last);
  double total = 0;
  for (int n = first; n <= last; ++n)
    if (Entity_Passes_Filter(yv::kLineClass, n) == 0 && yv::enquiry::lineTypeField(n) == lineType)
      total += yv::enquiry::linePlanLength(n);
  End_Highlight(active);
  return Offer_Measurement_Text(yv::measure::Total::Line, kTotalMessage, total);
}

// True lengths of lines seen foreshortened on a plane inclined at the
// angle the user gives: plan length / cos(angle).
After inclinedLengths() {
  double& angle = Measure_Enquiry_State.inclinedAngle;
  double answer = angle;
  int status = 0;
  Ask_Real(kAngleQuestion, angle, answer, 0.0, kSteepestAngle, status);
  if (status != 0) return After::GoOn;
  angle = answer;
  const double c = std::cos(angle * std::numbers::pi / 180.0);
  for (;;) {
    Prompt_Message(kPickLinePrompt);
    const int picked = pickLine();
    if (picked == 0) return After::GoOn;
    const double length = yv::enquiry::linePlanLength(picked) / c;
    if (Offer_Measurement_Text(yv::measure::Total::Line, kInclinedMessage, length) == After::End)
      return After::End;
  }
}

}  // namespace

void Line_Enquiry(int item) {
  if (item == 1) {
    for (;;) {
      Prompt_Two_Messages(kReportPrompt, kPickLinePrompt);
      int n = pickLine();
      if (n == 0) return;
      Report_Line(n);
    }
  }
  for (;;) {
    int choice = 0, kind = 0;
    Choose_Option(choice, kFirstOption, kOptions, kind, kOptionsTitle);
    if (kind > 2) return;
    After after = After::GoOn;
    switch (choice) {
      case kListLines: after = List_All_Lines() ? After::GoOn : After::End; break;
      case kTotalByLineType: after = totalByLineType(); break;
      case kInclinedLength: after = inclinedLengths(); break;
      default: break;
    }
    if (after == After::End) return;
  }
}
