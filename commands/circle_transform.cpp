// Circle > Transform into Lines (and planes) and Redefine End Points.
#include <cmath>

#include "commands/circle_edits.h"
#include "database/circle_plane.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/circle_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/chains.h"
#include "database/numbering.h"
#include "database/plane_record.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/selection.h"
#include "display/arc_modes.h"
#include "display/entity_drawing.h"
#include "display/plane_words.h"
#include "display/view_transforms.h"
#include "database/edit_permission.h"
#include "geometry/plane_geometry.h"
#include "geometry/plane_space.h"
#include "graphics/kernel_aliases.h"
#include "graphics/pen_state.h"
#include "graphics/redraw_timing.h"
#include "gui/command_path.h"

using namespace yv::circle_edit;

namespace {

constexpr int kLastGoodStatus = 2;
constexpr int kByAreaQuestion = 1681, kCircleFilter = 24, kSelectionOwner = 600;
constexpr int kCircleClassCode = 4;
constexpr int kRedefinePrompt = 463, kRedefineHint = 515, kNewStartPrompt = 415,
              kNewEndPrompt = 449, kOffCircleMessage = 165;
constexpr double kOnCircleTolerance = 0.001;

void redrawWhenFast() {
  if (redraw_is_fast() != 0) Redraw_Picture();
}

// circle is cleared first, so that a refused pick cannot hand on an earlier number. A false result
// ends the callers' loops.
bool pickCircle(int& circle) {
  circle = 0;
  int key = 0;
  Pick_Circle(circle, key, 0, 0, 0);
  return key == yv::pick_loop::kLeftButton && circle > 0;
}

// Circle n drawn into points joined by lines (and, with planes, into the
// outline of a new plane), then deleted. False when no plane number was
// left.
bool convertCircle(int n, bool planes) {
  // While this mode is on, Redraw_Circle stores points and lines as it draws. The flag is global,
  // so each way out of this function has to clear it.
  Arc_Modes.pointStoring = 1;
  int plane = 0;
  if (planes) {
    int failed = 0;
    New_Plane_Numbers(1, failed, plane);
    if (failed != 0 || plane <= 0) {
      Arc_Modes.pointStoring = 0;
      Redraw_Picture();
      return false;
    }
    // Set only once a plane number is there, which is why the failing exit above has just
    // pointStoring to clear.
    Arc_Modes.addToLastPlane = 1;
    Load_Plane(plane);
    Current.plane.rec.w[yv::plane::kKindHatch] = 0;
    Put_Plane(plane);
  }
  Redraw_Circle(n, 0);
  if (planes) End_Plane_Entity(plane, 0);
  Arc_Modes.pointStoring = 0;
  Arc_Modes.addToLastPlane = 0;
  // Comes last, because the drawing above still needs circle n.
  Circle_Operation(n, yv::entity_mode::kDeleteJournalled);
  return true;
}

void transformIntoLines(bool planes) {
  Set_Aux_Style_Code(0);
  const int answer = Ask_Yes_No(kByAreaQuestion, Circle_Edit_Options.linesByArea);
  if (answer < 0) return;
  Circle_Edit_Options.linesByArea = answer;
  if (answer == 1) {
    int active = 0, status = 0;
    Begin_Selection(active, status, 0, kCircleFilter, kSelectionOwner);
    if (status != 1) return;
    // One journal step covers the whole area, whereas the picking branch below opens one for each
    // circle.
    Journal_Step(0);
    const int highest = Drawing_Counts.highest(yv::kCircleClass);
    for (int n = 1; n <= highest; ++n)
      if (Entity_Passes_Filter(kCircleClassCode, n) == 0 && !convertCircle(n, planes)) return;
    End_Highlight(active);
  } else {
    int circle = 0;
    while (pickCircle(circle)) {
      Journal_Step(0);
      if (!convertCircle(circle, planes)) return;
      redrawWhenFast();
    }
    Restore_Attributes();
  }
  Redraw_Picture();
}

struct Plane_Point {
  int number = 0;
  double x = 0, y = 0, z = 0;
};

// An existing point in the circle's plane at the centre's level; false when
// the user ended the command.
bool pickInPlane(int message, double level, Plane_Point& p) {
  Window_Message(message);
  // A point off the level is passed over without a message and the pick is repeated. The caller
  // must have set pair 1 to the circle's plane, since the pick is transformed before its z is
  // compared with level.
  for (;;) {
    int status = 0;
    Pick_Point(p.number, p.x, p.y, p.z, status);
    if (status > kLastGoodStatus) return false;
    Apply_Transform_1(p.x, p.y, p.z);
    if (Check_Equal_Values(p.z, level) != 0) return true;
  }
}

// The radius at which a point at (x, y) should lie: the circle's, or the
// ellipse's at the angle from its major axis.
double expectedRadius(double a, double ratio, const double* c, const double* ref, double x,
                      double y) {
  if (ratio == 1.0) return a;
  double t = 0;
  Sweep_Angle(ref[0], ref[1], x, y, c[0], c[1], t);
  const double cosT = std::cos(t);
  // The polar form of an ellipse about its centre: with a = 10 and ratio 0.5, t = 0 gives 5 /
  // sqrt(0.25) = 10 and a right angle gives 5 / 1 = 5.
  return ratio * a / std::sqrt(1.0 - (1.0 - ratio * ratio) * cosT * cosT);
}

}  // namespace

void Transform_Circle_Command() {
  int preset = 0, status = 0;
  yvTakeMenuOption(preset, status);
  if (status > kLastGoodStatus) return;
  if (preset == kRedefinePreset) {
    Redefine_Arc_End_Points();
    Redraw_Picture();
    return;
  }
  // Any option other than the two named presets gives lines without planes.
  transformIntoLines(preset == kLinesAndPlanesPreset);
}

// Numbers whose record has no positive centre point are skipped. Without planes convertCircle has
// no failing exit, so its result is not tested. The picture is not redrawn as a whole here.
void Circles_To_Lines_All() {
  Set_Aux_Style_Code(0);
  Journal_Step(0);
  const int highest = Drawing_Counts.highest(yv::kCircleClass);
  for (int n = 1; n <= highest; ++n) {
    Load_Circle(n);
    if (Current.circle.rec.w[yv::circle::kCentre] > 0) convertCircle(n, false);
  }
}

void Redefine_Arc_End_Points() {
  Window_Message(kRedefinePrompt);
  int n = 0;
  while (pickCircle(n)) {
    Journal_Step(0);
    int centre = 0, start = 0, end = 0, axis = 0, spare = 0;
    double ratio = 0, c[3], s[3], radius = 0;
    Get_Circle_Geometry(n, centre, start, end, axis, spare, ratio, c[0], c[1], c[2], s[0], s[1],
                        s[2], radius);
    int status = 0;
    // The picks, the centre and the reference point are all brought into this plane, so the
    // distances below can be taken in x and y alone.
    Set_Circle_Plane(n, status);
    Apply_Transform_1(c[0], c[1], c[2]);
    Window_Message(kRedefineHint);
    Plane_Point p[2];
    if (!pickInPlane(kNewStartPrompt, c[2], p[0])) return;
    if (!pickInPlane(kNewEndPrompt, c[2], p[1])) return;
    // The reference of the radius: an ellipse's second axis point, else
    // the old start.
    double ref[3];
    Get_Point_Xyz(ratio != 1.0 && axis > 0 ? axis : start, ref[0], ref[1], ref[2]);
    Apply_Transform_1(ref[0], ref[1], ref[2]);
    const double a = std::hypot(ref[0] - c[0], ref[1] - c[1]);
    bool onCircle = true;
    for (int j = 0; j < 2 && onCircle; ++j) {
      const double d = std::hypot(p[j].x - c[0], p[j].y - c[1]);
      // With an expected radius of 10, a point at 10.0005 passes and one at 10.002 is refused. The
      // message names the first point that fails, 1 or 2.
      if (std::abs(d - expectedRadius(a, ratio, c, ref, p[j].x, p[j].y)) > kOnCircleTolerance) {
        Prompt_Message_Int(kOffCircleMessage, j + 1);
        onCircle = false;
      }
    }
    // The record is still untouched here, so the command can go straight on to the next circle.
    if (!onCircle) continue;
    // Journalled before the change, once it is certain to happen.
    Load_Circle(n);
    Put_Circle_J(n, 2);
    Set_Pen_Colour(1);
    Redraw_Circle(n, 0);
    // Loaded again so that the edit does not depend on what the drawing call left in Current.
    Load_Circle(n);
    Circle_Record& r = Current.circle.rec;
    const int axisPoint = r.w[yv::circle::kAxisPoint];
    r.w[yv::circle::kStart] = p[0].number;
    r.w[yv::circle::kEnd] = p[1].number;
    Put_Circle(n);
    const int word = yv::kCircleWordBase + n;
    const int old[2] = {start, end};
    // The old references go before the new ones are added: when ends 5 and 9 become 9 and 12, the
    // reverse order would take away the new reference of 9. A full circle has one point for both
    // ends and loses one reference.
    Remove_Point_Refs(end != start ? 2 : 1, old, word);
    Add_Circle_Ref_To_Point(p[0].number, n);
    if (p[1].number != p[0].number) Add_Circle_Ref_To_Point(p[1].number, n);
    if (axisPoint > 0 && axisPoint != p[1].number && axisPoint != p[0].number)
      Add_Circle_Ref_To_Point(axisPoint, n);
    Put_Circle_J(n, 3);
    Set_Pen_Colour(0);
    Redraw_Circle(n, 0);
    redrawWhenFast();
  }
}
