#pragma once
// The lines and circles of a macro symbol file: statements whose head
// begins "_" or "@", from the values the statement left in the run's value
// list, placed at the location and turned by the placement angle.

namespace yv::macro {

// A "_" statement of count values (2 or more): a line between the two
// points it gives, or from the list's second point to the one point it
// gives (which then becomes the second point, so that one-point statements
// draw a connected polyline).
bool drawLines(int count);
// An "@" statement of count values (4 or more): the centre, the start, the
// end and the second axis point, each as a pair (2D) or a triple (3D), then
// the axis ratio; a missing end makes a full circle, a missing axis point is
// the start and a missing ratio a circle.
//
// Both are false, after a message, for a position that is no number or
// lies beyond the range of typed values: nothing is drawn.
bool drawCircle(int count);

}  // namespace yv::macro
