#pragma once
// The digitiser state of the cursor input: the switch between mouse and
// puck, the calibration that maps puck positions onto the drawing, and the
// last raw puck position.

namespace yv::digitiser {
// Calibration levels: none, scale only (the digitising scale), shift and
// scale, shift, scale and rotation.
inline constexpr int kNotCalibrated = 0;
inline constexpr int kScaleOnly = -1;
inline constexpr int kShiftScale = 2;
inline constexpr int kShiftScaleTurn = 3;
}  // namespace yv::digitiser

struct Cursor_Digitiser_Block_Record {
  int digitiser = 0;  // 1 while positions come from the digitiser (world coordinates)
  int active = 0;     // 1 while point input is taken from the puck
  int level = 0;      // calibration level; non-zero lets the digitiser be switched on
  // The calibration: tablet and drawing reference points, scale, rotation.
  double tabletX = 0.0, tabletY = 0.0;
  double drawingX = 0.0, drawingY = 0.0;
  double scale = 1.0;
  double sine = 0.0, cosine = 1.0;
  // The last raw puck position, and the last one reported in drag form.
  int rawX = 0, rawY = 0;
  int dragX = 0, dragY = 0;
  int port = 0;  // the open tablet port; 0 until the set-up opened one
};
extern Cursor_Digitiser_Block_Record Cursor_Digitiser_Block;
