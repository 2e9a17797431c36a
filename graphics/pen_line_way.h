#pragma once
// How the kernel's 2D move and draw (Move_To, Draw_Line_Segment) reach the
// device just now, for the callers that send the same device calls
// themselves when the pen's path would come down to them.

namespace yv {

enum class Pen_Line_Way {
  kThroughPen,   // export, recording, a defined area, a diversion, several targets, ...
  kWholeEntity,  // the entity lies wholly inside the view: a draw continues the polyline
  kClipped,      // the move goes to the device, a draw is the window-clipped device line
};

// Nothing exported, recorded or diverted, no defined area and one output
// target of the screen: whole entity when the entity lies inside the view,
// else clipped unless the pen takes its whole-view branch.
Pen_Line_Way penLineWay();

}  // namespace yv
