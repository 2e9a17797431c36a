#pragma once
// The settings every circle, arc and ellipse command shares: circle or arc
// mode, the chosen construction method, the sides recorded with new circles
// and the centre-line settings.

struct Circle_Group_State_Record {
  int arcFlag;                            // 1 arc mode, 0 circle mode
  int currentMethod;                      // method of the running add command
  int segments;                           // sides recorded with each new circular entity
  int rememberedCircleMethod;             // last circle method taken
  int rememberedSegments;                 // the value set by Set Number of Sides
  int rememberedArcMethod;                // last arc method taken
  int centreLineMode;                     // 0 off, 2 two full lines, 4 four half-lines
  double lengthFactor;                    // centre-line half-length as a multiple of the radius
  double directionSine, directionCosine;  // orientation of the first centre line
  int ratioWord;                          // axis ratio x 10000 handed to the store
};
extern Circle_Group_State_Record Circle_Group_State;

namespace yv::circle_group {
// The state a cleared drawing starts with.
inline constexpr Circle_Group_State_Record kClearedState{0, 1,   32,  1,   32,   1,
                                                         0, 1.5, 0.0, 1.0, 10000};
}  // namespace yv::circle_group

// Values the construction prompts remember for the program run.
struct Circle_Remembered_Values_Record {
  double radius = 10.0;    // the default of the radius prompt
  double arcAngle = 90.0;  // degrees, the default of the arc-angle prompt
};
extern Circle_Remembered_Values_Record Circle_Remembered_Values;
