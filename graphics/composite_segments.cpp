// A composite on a single segment: the components offset across it, each
// from the main pattern position, with caps at the ends the flags ask for.
#include <cmath>

#include "graphics/composite_components.h"
#include "graphics/composite_line_types.h"
#include "graphics/composite_record_words.h"
#include "graphics/line_patterns.h"
#include "graphics/line_type_table.h"
#include "graphics/pen_moves.h"

using namespace yv::composite;

namespace {

// Shifts the start of the main piece sideways by component k's offset and keeps its direction,
// length and pattern position, so the components run parallel. It divides by main.length, which
// therefore must not be zero.
bool segmentPiece(int k, const Component_Piece& main, Component_Piece& p) {
  const double o = componentOffsetAcross(k);
  double from[2];
  across(main.fromX, main.fromY, o, main.dx / main.length, main.dy / main.length, from);
  p.fromX = from[0];
  p.fromY = from[1];
  p.dx = main.dx;
  p.dy = main.dy;
  p.length = main.length;
  p.position = main.position;
  return true;
}

}  // namespace

void Composite_Single_Segment(double x, double y) {
  const double x0 = Dash_Position.x, y0 = Dash_Position.y;
  const double dx = x - x0, dy = y - y0;
  const double L = std::sqrt(dx * dx + dy * dy);
  // A segment without length has no direction: the divisions below would give no usable unit
  // vector.
  if (L == 0.0) return;
  const double ux = dx / L, uy = dy / L;
  const int flags = capFlags(Line_Type_Table.current);
  if (flags != 0) {
    if ((flags & kCapStart) != 0) Cap_Across(x0, y0, ux, uy);
    if ((flags & kCapEnd) != 0) Cap_Across(x, y, ux, uy);
    // Returns the pen to the segment's start, saved before the caps, since the components begin
    // there.
    Move_To(x0, y0);
  }
  Draw_Composite_Segment_Components(ux, uy, L);
}

// (ux, uy) must be a unit vector: 0.6, 0.8 with length 10 gives the main piece dx 6, dy 8.
void Draw_Composite_Segment_Components(double ux, double uy, double length) {
  Component_Piece main;
  main.fromX = Dash_Position.x;
  main.fromY = Dash_Position.y;
  main.dx = ux * length;
  main.dy = uy * length;
  main.length = length;
  main.position = Dash_Position.position;
  drawComponents(main, segmentPiece, nullptr, false);
}
