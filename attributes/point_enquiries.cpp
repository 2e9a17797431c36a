// The Inquire entries for positions: a point's coordinates (or the list of
// every point), the distance between two positions or from a position to
// a line, and the angle at a corner. Each asks again until the user
// cancels; the point markers are on while the positions are asked.
#include "attributes/point_enquiries.h"

#include <string>

#include "attributes/point_listing.h"
#include "attributes/report_lines.h"
#include "commands/point_display.h"
#include "console/point_input.h"
#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "console/value_entry.h"
#include "database/entity_picking.h"
#include "database/pick_position.h"
#include "display/entity_drawing.h"
#include "geometry/space_vectors.h"

namespace {

namespace report = yv::report;

constexpr int kPointInfoPrompt = 362, kListQuestion = 742;
constexpr int kPointPrompt = 436, kFirstPrompt = 415, kSecondPrompt = 449, kLinePrompt = 419;
constexpr int kDistancePrompt = 462, kPointLinePrompt = 461;
constexpr int kFirstLabel = 2201, kSecondLabel = 2782;
constexpr int kCancelled = 3;
constexpr int kFreePosition = -9999;

// The markers back as they were and the picture without the echoes.
void endPositionEnquiry() {
  Show_Points_Mode(0);
  Redraw_Picture();
}

}  // namespace

void Point_Enquiry(int item) {
  Show_Points_Mode(1);
  Prompt_Message(kPointInfoPrompt);
  if (item != 1) {
    const int answer = Ask_Yes_No(kListQuestion, 1);
    if (answer > 0) List_All_Points();
    if (answer != 0) {
      endPositionEnquiry();
      return;
    }
  }
  for (;;) {
    Prompt_Message(kPointPrompt);
    int n = 0, status = 0;
    double x = 0, y = 0, z = 0;
    Pick_Point(n, x, y, z, status);
    if (status >= kCancelled) break;
    Keep_Pick_Position(x, y, z);
    Message_Window(2);
    Point_Report_Lines(n);
    Message_Window(1);
  }
  endPositionEnquiry();
}

void Point_Distance_Enquiry() {
  Show_Points_Mode(1);
  Prompt_Message(kDistancePrompt);
  for (;;) {
    int first = 0, second = 0, status = 0;
    double p[3] = {0, 0, 0}, q[3] = {0, 0, 0};
    Prompt_Message(kFirstPrompt);
    Get_Point(first, p[0], p[1], p[2], status);
    if (status >= kCancelled) break;
    Prompt_Message(kSecondPrompt);
    Get_Point(second, q[0], q[1], q[2], status);
    if (status >= kCancelled) break;
    Message_Window(2);
    // The point input gives a position that is no stored point without a
    // number; it is listed as a free position.
    const int listedFirst = first > 0 ? first : kFreePosition;
    const int listedSecond = second > 0 ? second : kFreePosition;
    report::put("(1x,a,i9,a,i9)", {report::label(kFirstLabel), listedFirst,
                                   report::label(kSecondLabel), listedSecond});
    Distance_Report(p[0], p[1], p[2], q[0], q[1], q[2]);
    Message_Window(1);
  }
  endPositionEnquiry();
}

void Point_Line_Enquiry() {
  Show_Points_Mode(1);
  Prompt_Message(kPointLinePrompt);
  for (;;) {
    int number = 0, status = 0;
    double p[3] = {0, 0, 0};
    Prompt_Message(kPointPrompt);
    Get_Point(number, p[0], p[1], p[2], status);
    if (status >= kCancelled) break;
    Prompt_Message(kLinePrompt);
    int line = 0;
    Pick_Line(line, status);
    if (status >= kCancelled || line <= 0) break;
    double a[3], b[3], d[3], foot[3];
    Line_Direction_By_Ref(line, a[0], a[1], a[2], b[0], b[1], b[2], d[0], d[1], d[2]);
    Foot_Of_Perpendicular_3D(p[0], p[1], p[2], a[0], a[1], a[2], d[0], d[1], d[2], foot[0], foot[1],
                             foot[2]);
    Message_Window(2);
    Distance_Report(p[0], p[1], p[2], foot[0], foot[1], foot[2]);
    Message_Window(1);
  }
  endPositionEnquiry();
}

void Angle_Enquiry() {
  for (;;) {
    double angle = 0, sweep = 0;
    int status = 0;
    Ask_Angle_Points(angle, sweep, status);
    if (status >= kCancelled) return;
    Message_Window(2);
    Angle_Lines(angle, sweep, 2);
    Message_Window(1);
  }
}
