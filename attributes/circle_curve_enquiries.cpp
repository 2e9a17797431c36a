// Inquire > Circle, Total Arc Length, Curve and Total Curve Length: the
// report of a picked circle or curve, or the total length of the selected
// circles and arcs of the picked one's style word (curves: of its word 0).
#include "attributes/circle_measures.h"
#include "attributes/enquiry_picks.h"
#include "attributes/entity_report_kinds.h"
#include "attributes/measure_enquiries.h"
#include "attributes/measurement_text.h"
#include "console/drawing_counts.h"
#include "console/prompt_line.h"
#include "database/circle_record.h"
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_picking.h"
#include "database/records.h"
#include "database/selection.h"
#include "display/curve_drawing.h"

using yv::measure::After;

namespace {

constexpr int kCirclePrompt = 357, kCurvePrompt = 358, kTotalPrompt = 1230;
constexpr int kCircleFilter = 24, kCircleSelectionPrompt = 134;
constexpr int kCurveFilter = 23, kCurveSelectionPrompt = 133;
constexpr int kTotalMessage = 1231;

int circleStyleWord(int n) {
  Load_Circle(n);
  return Current.circle.rec.w[yv::circle::kStyle];
}

int curveWordZero(int n) {
  Load_Curve(n);
  return Current.curve.rec.w[yv::curve::kStyle];
}

// The total over the selected entities of the class whose key equals the
// picked one's; false when no selection was made.
template <class Key, class Length>
bool selectedTotal(int cls, int filterCode, int prompt, int picked, Key key, Length length,
                   double& total) {
  const int wanted = key(picked);
  int active = 0;
  if (!yv::enquiry::selectForTotal(filterCode, prompt, active)) return false;
  int first = 0, last = 0;
  Kind_Number_Range(cls, first, last);
  total = 0;
  for (int n = first; n <= last; ++n)
    if (Entity_Passes_Filter(cls, n) == 0 && key(n) == wanted) total += length(n);
  End_Highlight(active);
  return true;
}

double circleLength(int n) {
  double length = 0, area = 0;
  Circle_Length_Area(n, length, area);
  return length;
}

double curveLength(int n) {
  double length = 0;
  Curve_Length(n, length);
  return length;
}

}  // namespace

void Circle_Enquiry(int item) {
  for (;;) {
    Prompt_Message(item == 1 ? kCirclePrompt : kTotalPrompt);
    int circle = 0, key = 0;
    Pick_Circle(circle, key, 0.0, 0.0, 0.0);
    if (circle <= 0) return;
    yv::enquiry::keepLastPick();
    if (item == 1) {
      Report_Circle(circle);
      continue;
    }
    double total = 0;
    if (!selectedTotal(yv::kCircleClass, kCircleFilter, kCircleSelectionPrompt, circle,
                       circleStyleWord, circleLength, total))
      return;
    if (Offer_Measurement_Text(yv::measure::Total::Circle, kTotalMessage, total) == After::End)
      return;
  }
}

void Curve_Enquiry(int item) {
  for (;;) {
    Prompt_Message(item == 1 ? kCurvePrompt : kTotalPrompt);
    int curve = 0, status = 0;
    Pick_Curve_Echo(curve, status);
    if (status > 2) return;
    if (curve <= 0) continue;
    if (item == 1) {
      Report_Curve(curve);
      continue;
    }
    double total = 0;
    if (!selectedTotal(yv::kCurveClass, kCurveFilter, kCurveSelectionPrompt, curve, curveWordZero,
                       curveLength, total))
      return;
    if (Offer_Measurement_Text(yv::measure::Total::Curve, kTotalMessage, total) == After::End)
      return;
  }
}
