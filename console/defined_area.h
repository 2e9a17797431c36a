#pragma once
// The defined area of the drawing: a rectangle or a circle that views and
// sheet placement refer to, kept with the drawing, and its copy in view terms
// (View_Window_State) that drawing is limited by.

namespace yv::defined_area {
inline constexpr int kNone = 0, kRectangle = 1, kCircle = 2;
inline constexpr int kApplyOnly = -1, kApplyWithoutAsking = 0;
inline constexpr int kKeepQuestion = 724;
inline constexpr int kKindTitle = 2258;
inline constexpr int kFirstKindItem = 2259;  // "Rectangle", then "Circle"
inline constexpr int kKindItems = 2;
inline constexpr int kCornersPrompt = 526;
inline constexpr int kCentrePrompt = 404;
inline constexpr int kCirclePointPrompt = 413;
inline constexpr double kToleranceOfDisplaySize = 0.01;
}  // namespace yv::defined_area

struct Defined_Area_Record {
  int kind;  // 0 none, 1 rectangle, 2 circle; a negative kind is applied like its magnitude
  double xMax, xMin, yMax, yMin;             // rectangle, widened by the drawing tolerance
  double centreX, centreY, radius, radius2;  // circle, radius widened by the tolerance
  int changed;                               // the kind's magnitude once applied
};
extern Defined_Area_Record Defined_Area;
