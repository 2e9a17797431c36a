#pragma once
// Add Arc: arcs by the construction methods of the Circle > Add Arc menu.
// Each method leaves the centre, start, signed sweep and end point in the
// construction area (world coordinates) and sets "defined" to 1; a method
// that returns with 0 ends the add command.

namespace yv::add_arc {
inline constexpr int kNoCircleMessage = 90;
inline constexpr int kThreePointsPrompt = 291;
inline constexpr int kMethodCount = 10;
}  // namespace yv::add_arc

void Arc_Three_Points(int& defined);
// The arc methods still to come: they say so on the message line and define
// nothing.
void Arc_Method_Not_Built(int& defined);
