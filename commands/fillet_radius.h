#pragma once
// Edit Radius of Fillet to Lines: a fillet arc resized so that it still
// touches the two lines it joins.

namespace yv::fillet_radius {
inline constexpr int kPickPrompt = 520, kNotAnArcMessage = 130, kRadiusPrompt = 903;
}  // namespace yv::fillet_radius

// The radius the last resize was given (the next one's default).
struct Fillet_Radius_Record {
  double lastRadius = 10.0;
};
extern Fillet_Radius_Record Fillet_Radius;

// Picked arcs resized, one undo step each, until a pick ends.
void Edit_Fillet_Radius_Command();
// The arc start-centre-end gets the radius asked for; its centre moves
// along the bisector of its ends, so that the directions at both ends stay.
void Resize_Polyline_Arc(int start, int centre, int end);
