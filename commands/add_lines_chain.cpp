// The chains of cursor points of Add Lines: a line from each point to the
// next, each its own undo step, until a point prompt is cancelled.
#include <cmath>

#include "commands/add_lines.h"
#include "commands/add_lines_chain.h"
#include "console/point_prompts.h"
#include "commands/drag_echoes.h"
#include "database/multi_line_definition.h"
#include "console/output_areas.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "database/edit_permission.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "display/view_transforms.h"
#include "geometry/plane_geometry.h"
#include "graphics/pen_state.h"
#include "graphics/point_wrappers.h"

namespace yv::add_lines {
namespace {

constexpr int kCancelled = 3;
constexpr double kSnapFactor = 1.0;
// A position this close to the current point is the same point again.
constexpr double kSamePosition = 0.00001;

double incrementInForce() { return Multi_Line_Definition.angleIncrement; }
bool incrementSet() { return std::fabs(incrementInForce()) > kNoIncrement; }

// A point from the cursor; with snapping input the position snaps to the
// nearest point or meeting of lines.
void cursorPoint(bool snapping, Chain_Point& p, int& status) {
  Get_Point(p.number, p.x, p.y, p.z, status);
  if (!snapping || status >= kCancelled || p.number != 0) return;
  int found = 0;
  double x = p.x, y = p.y, z = p.z;
  Snap_Point_Or_Entity(x, y, z, found, kSnapFactor);
  if (found > 0) {
    p.number = found;
    Get_Point_Xyz(found, p.x, p.y, p.z);
  }
}

void storeFree(Chain_Point& p) {
  if (p.number == 0) Store_Point(p.x, p.y, p.z, p.number, kPointTolerance);
}

bool samePosition(const Chain_Point& a, const Chain_Point& b) {
  return std::fabs(a.x - b.x) <= kSamePosition && std::fabs(a.y - b.y) <= kSamePosition &&
         std::fabs(a.z - b.z) <= kSamePosition;
}

// The reference direction of the angle steps from a picked line: from the
// foot of the current point to the foot of the pick. False restarts the
// chain.
bool pickReferenceDirection(Pass_State& pass) {
  Set_Pick_Mode(0);
  Window_Message(kReferenceMessage);
  int line = 0, key = 0;
  double x = 0, y = 0, z = 0;
  Pick_Line_Or_Key(line, x, y, z, key);
  if (key >= kCancelled) return false;
  double a = 0, b = 0, c = 0;
  int error = 0;
  Direction_From_Code(line, a, b, c, error);
  if (error != 0) return false;
  double f1x = 0, f1y = 0, f2x = 0, f2y = 0, length = 0;
  Foot_Of_Perpendicular_2D(a, b, c, pass.current.x, pass.current.y, f1x, f1y);
  Foot_Of_Perpendicular_2D(a, b, c, x, y, f2x, f2y);
  Length_And_Angle_2D(f1x, f1y, f2x, f2y, length, pass.reference);
  Rubber_Band_From(pass.current.x, pass.current.y, pass.current.z);
  Set_Pick_Mode(1);
  return true;
}

bool placesRelative(const Pass_State& pass) {
  if (pass.relative == kNoRelative) return false;
  if (pass.relative == kFromLastPlacement) return Add_Lines_Settings.lastReferenceSet != 0;
  const bool fromLastSegment =
      pass.relative == kAlongLastSegment || pass.relative == kDistancesLastSegment;
  return !fromLastSegment || pass.hasPrevious();
}

// The next point of the chain; false when the chain restarts.
bool nextPoint(Pass_State& pass) {
  Set_Pick_Mode(1);
  Pen_State.commandPhase = kContextChainOpen;
  Multi_Line_Definition_Record& m = Multi_Line_Definition;
  if (m.newChain != 0 && pass.current.number == m.lastEnd) m.newChain = 0;
  Rubber_Band_From(pass.current.x, pass.current.y, pass.current.z);
  pass.reference = 0.0;
  if (incrementSet() && !pass.fromXAxis && !pickReferenceDirection(pass)) return false;
  Chain_Point& p = pass.fresh;
  p = Chain_Point{};
  int status = 0;
  if (pass.snapping != 0)
    cursorPoint(true, p, status);
  else if (placesRelative(pass))
    relativePoint(pass, p, status);
  else
    cursorPoint(false, p, status);
  if (status >= kCancelled) {
    Set_Pick_Mode(0);
    return false;
  }
  if (p.number == 0) {
    if (incrementSet())
      Snap_Angle_Increment(pass.current.x, pass.current.y, p.x, p.y, incrementInForce(),
                           pass.reference, 1);
    if (!samePosition(p, pass.current)) storeFree(p);
  }
  Rubber_Band_Off();
  if (p.number == 0 || p.number == pass.current.number) return true;  // no line
  addSegment(pass.current, p);
  pass.previousX = pass.current.x;
  pass.previousY = pass.current.y;
  Add_Lines_Settings.lastReference[0] = pass.current.x;
  Add_Lines_Settings.lastReference[1] = pass.current.y;
  Add_Lines_Settings.lastNewPoint[0] = p.x;
  Add_Lines_Settings.lastNewPoint[1] = p.y;
  Add_Lines_Settings.lastReferenceSet = 1;
  pass.current = p;
  return true;
}

void showIncrement(const Pass_State& pass) {
  if (!incrementSet()) return;
  if (pass.snapping != 0) Show_Message(kFromXAxisMessage);
  Show_Message_Real(kStepMessage, incrementInForce());
}

}  // namespace

void addSegment(const Chain_Point& from, const Chain_Point& to) {
  Reset_Transforms();
  const int pair[2] = {from.number, to.number};
  int line = 0, status = 0;
  Store_Line_Segment(pair, line, Add_Lines_Settings.offsetsInForce[0],
                     Add_Lines_Settings.offsetsInForce[1], status);
  Journal_Step(0);
}

void drawChains(Pass_State& pass) {
  showIncrement(pass);
  for (;;) {
    Window_Message(kChainStartMessage);
    Multi_Line_Definition.newChain = 1;
    Pen_State.commandPhase = kContextChainStart;
    pass.previousX = pass.previousY = kNoSegment;
    int status = 0;
    pass.current = Chain_Point{};
    cursorPoint(pass.snapping != 0, pass.current, status);
    if (status >= kCancelled) return;
    storeFree(pass.current);
    if (pass.current.number == 0) return;  // the point could not be stored
    while (nextPoint(pass)) {}
  }
}

}  // namespace yv::add_lines
