#pragma once
// How the kernel's 2D move and draw (Move_To, Draw_Line_Segment) reach the
// device just now, for the callers that send the same device calls
// themselves when the pen's path would come down to them.
#include "geometry/clip_window.h"
#include "graphics/device_point_math.h"

namespace yv {

enum class Pen_Line_Way {
  kThroughPen,   // export, recording, a defined area, a diversion, several targets, ...
  kWholeEntity,  // the entity lies wholly inside the view: a draw continues the polyline
  kClipped,      // the move goes to the device, a draw is the window-clipped device line
  kWholeView,    // the whole drawing lies in the view: a draw is the device line between
                 // the rounded pens, unclipped
};

// Nothing exported, recorded or diverted, no defined area and one output
// target of the screen: whole entity when the entity lies inside the view,
// whole view when the pen takes its whole-view branch, else clipped.
Pen_Line_Way penLineWay();

// The device line that the pen's clipped draw gives for a device segment
// from (fromX, fromY) to (toX, toY), whose rounded ends are the pens
// (fromPenX, fromPenY) and (toPenX, toPenY), handed to line (the device's
// line or a caller's collection of them): the line between the pens when
// both ends lie inside the clip window, else the segment clipped to the
// window and drawn between its rounded ends (nothing when none of it is
// left). Inline: the hatch, dash and chord loops call it for every line.
template <class Line>
inline void penClippedLine(Line&& line, double fromX, double fromY, int fromPenX, int fromPenY,
                           double toX, double toY, int toPenX, int toPenY) {
  if (insideClipWindow(fromX, fromY) && insideClipWindow(toX, toY)) {
    line(fromPenX, fromPenY, toPenX, toPenY);
    return;
  }
  int visible = 1;
  Clip_Segment_To_Window(fromX, fromY, toX, toY, visible);
  if (visible != 0)
    line(device_point::nearestInt(fromX), device_point::nearestInt(fromY),
         device_point::nearestInt(toX), device_point::nearestInt(toY));
}

}  // namespace yv
