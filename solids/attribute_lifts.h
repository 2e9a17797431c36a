#pragma once
// Lifts from attribute values: every visible plain plane whose attribute
// holds a number gets a lift (compound kind 41) of that height times a
// factor, on a regular polygon about its centroid or on its own outline.

// The lift dialog's settings, kept while the program runs.
struct Lift_Settings_Record {
  int ownOutline = 0;  // 1: the lift stands on the plane's own outline
  int sides = 6;
  double diameter = 10.0;
  double heightFactor = 1.0;
  double offsetX = 0.0, offsetY = 0.0;  // of the polygon's centre
};
extern Lift_Settings_Record Lift_Settings;

namespace yv::attribute_lifts {
inline constexpr int kTitle = 3014;
inline constexpr int kFields = 6;
inline constexpr int kLiftKind = 41;
inline constexpr double kFlatTolerance = 1e-6, kPointTolerance = 0.01;
}  // namespace yv::attribute_lifts

// Lifts for every visible plain plane whose attribute `attr` reads as a
// number, with the current settings; the number of lifts made.
int Lift_Planes_From_Attribute(int attr);
