#pragma once
// The drawing's scale and tolerances, shared by the whole engine. The
// geometry kernel reads the display size value, the coincidence tolerance and
// the 3D tolerance; the database, the scale and unit commands and the display
// write them (and own the further fields of the record).

namespace yv {
// Unit factors of the drawing units 1 to 5 (index 0 to 4).
inline constexpr int kDrawingUnitCount = 5;
// Values of a new drawing. The coincidence tolerance is the single-precision
// 0.001 widened to double, as the drawing store keeps it.
inline constexpr double kNewDisplaySize = 1.0;
inline constexpr double kNewCoincidenceTolerance = static_cast<double>(0.001f);
inline constexpr double kNew3DTolerance = 0.001;
// The tolerance after a scale or unit change: this factor (single) times the
// display size value.
inline constexpr double kToleranceOfDisplaySize = static_cast<double>(0.01f);
}  // namespace yv

struct Drawing_Scale_Common_Record {
  // Pick size and tolerance base; rescaled with the drawing scale and unit.
  double displaySize = yv::kNewDisplaySize;
  // Points, values and lines closer than this count as coincident.
  double coincidenceTolerance = yv::kNewCoincidenceTolerance;
  // Kept equal to twice displaySize: the wide point-on-line tolerance.
  double twiceDisplaySize = 2.0 * yv::kNewDisplaySize;
  // Leg length below which three space points count as collinear.
  double tolerance3D = yv::kNew3DTolerance;
  // Scales and units of the drawing.
  double baseScale = 1.0;
  double drawingScale = 1.0;
  double sizeFactor = 1.0;
  // The second copy of the text size factor a reference load sets.
  double sizeFactorCopy = 1.0;
  // Applied when pens and line types are chosen (1e-6 to 1e6).
  double displayFactor = 1.0;
  int unitIndex = 1;
  // While set, drawing also selects the plotter line style.
  int fastDraw = 0;
  double unitFactors[yv::kDrawingUnitCount] = {1.0, 1000.0, 25.4, 304.8, 25.4};
};

extern Drawing_Scale_Common_Record Drawing_Scale_Common;

namespace yv {
// Puts the record back to the values of a new drawing.
void resetDrawingScale();
}  // namespace yv
