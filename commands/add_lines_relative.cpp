// The relative placements of Add Lines: the next point at typed distances
// along and across a reference segment, on the side the user shows.
#include <cmath>

#include "commands/add_lines.h"
#include "commands/add_lines_chain.h"
#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "console/value_entry.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "geometry/plane_geometry.h"
#include "graphics/point_wrappers.h"

namespace yv::add_lines {
namespace {

constexpr int kCancelled = 3;
constexpr int kRestart = 4;
// Relative modes 1 to 5 therefore give kinds 100 to 104.
constexpr int kTypedKindBase = 99;  // the parser's kind is 99 + the relative mode

struct Segment {
  double px = 0, py = 0, qx = 0, qy = 0;
  double z = 0;  // the new point's height
};

// Modes 1 and 3: a picked line through the current point, from that end.
bool pickedReference(const Pass_State& pass, Segment& s) {
  // Asks again until the picked line ends at the current point; only a cancel leaves without a
  // segment.
  for (;;) {
    Set_Pick_Mode(0);
    int line = 0, status = 0;
    double x1, y1, z1, x2, y2, z2;
    Ask_Line(line, x1, y1, z1, x2, y2, z2, status);
    Rubber_Band_From(pass.current.x, pass.current.y, pass.current.z);
    if (status >= kCancelled) return false;
    int p1 = 0, p2 = 0;
    Get_Line_Points(line, p1, p2);
    p1 = std::abs(p1);
    if (pass.current.number == p1 || pass.current.number == p2) {
      const bool fromFirst = pass.current.number == p1;
      // p is the end at the current point, so distances run from there towards the other end. The
      // height comes from that other end.
      s = fromFirst ? Segment{x1, y1, x2, y2, z2} : Segment{x2, y2, x1, y1, z2};
      return true;
    }
    Prompt_Message(kNotOnLineMessage);
  }
}

bool referenceSegment(const Pass_State& pass, Segment& s) {
  switch (pass.relative) {
    case kAlongPickedLine:
    case kDistancesPickedLine: return pickedReference(pass, s);
    case kAlongLastSegment:
    case kDistancesLastSegment:
      // This segment points backwards, from the current point to the previous start. After a line
      // from (0, 0) to (10, 0), a distance along of 3 gives x = 7.
      s = {pass.current.x, pass.current.y, pass.previousX, pass.previousY, pass.current.z};
      return true;
    default:
      if (Add_Lines_Settings.lastReferenceSet == 0) return false;
      s = {Add_Lines_Settings.lastReference[0], Add_Lines_Settings.lastReference[1],
           Add_Lines_Settings.lastNewPoint[0], Add_Lines_Settings.lastNewPoint[1], pass.current.z};
      return true;
  }
}

}  // namespace

void relativePoint(Pass_State& pass, Chain_Point& point, int& status) {
  // Set before any test, so every early return restarts the chain; only a completed placement
  // changes it to 1.
  status = kRestart;
  Segment s;
  if (!referenceSegment(pass, s)) return;
  // Past the message and the parser's kind, both sorts of placement share the same arithmetic.
  const bool polar = pass.relative == kAlongPickedLine || pass.relative == kAlongLastSegment;
  Show_Message(polar ? kPolarMessage : kDistancesMessage);
  // Copies, so a refused entry leaves the remembered distances alone.
  double along = Add_Lines_Settings.along, across = Add_Lines_Settings.across, third = 0.0;
  int kind = kTypedKindBase + pass.relative, typed = 0;
  Parse_Typed_Point(along, across, third, kind, typed);
  if (typed != 0) return;
  Add_Lines_Settings.along = along;
  Add_Lines_Settings.across = across;
  Window_Message(kSideMessage);
  double cx = 0, cy = 0, cz = 0;
  int key = 0;
  Get_Point_And_Key(cx, cy, cz, key);
  if (key >= kCancelled) return;
  double sine = 0, cosine = 0, length = 0;
  Unit_Direction_2D(s.px, s.py, s.qx, s.qy, sine, cosine, length);
  // Without a length the segment has no direction to measure along.
  if (length <= 0.0) return;
  double x = s.px + along * cosine, y = s.py + along * sine;
  if (across != 0.0) {
    // Square to the segment through R, towards the side position.
    const double nx = -sine, ny = cosine;
    // The sign tells on which side of the segment the shown position lies; the sign of the typed
    // distance is ignored. With a segment from (0, 0) towards (10, 0), along 4, across 3 and a
    // click at (6, -2), side is -2, d is -3 and the point is (4, -3).
    const double side = (cx - x) * nx + (cy - y) * ny;
    const double d = side < 0.0 ? -std::fabs(across) : std::fabs(across);
    x += d * nx;
    y += d * ny;
  }
  // Number 0 marks a point not stored yet; nextPoint stores it, after turning it to the angle step
  // if one is set.
  point = {0, x, y, s.z};
  // nextPoint overwrites these with the ends of the line it draws, so they last only when no line
  // results.
  Add_Lines_Settings.lastReference[0] = s.px;
  Add_Lines_Settings.lastReference[1] = s.py;
  Add_Lines_Settings.lastNewPoint[0] = x;
  Add_Lines_Settings.lastNewPoint[1] = y;
  Add_Lines_Settings.lastReferenceSet = 1;
  status = 1;
}

}  // namespace yv::add_lines
