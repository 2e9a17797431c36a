#pragma once
// The current pen, line style and input state of the drawing primitives.

struct Pen_State_Record {
  int inputWords[8];
  int commandCode;     // current command code
  int inputMode;       // input mode word
  int modeWord2;
  double firstDouble;
  int colourCode;
  int lineStyleCode;   // current line-style code
  int styleSetting;
  int currentPen;
  int penSetting;
  int auxCode;         // auxiliary style code (style word bits 16-31)
  int auxParts[2];
  int drawingStyle8;   // when set the drawing hides line style 8
  int cachedDevice[2]; // cached device states, -999999 = invalid
  int highlightMode;
};
extern Pen_State_Record Pen_State;

namespace yv {
inline constexpr int kInvalidDeviceState = -999999;
// Pixel widths of line-style codes 0 to 31.
inline constexpr int kLineStyleWidths[32] = {1, 1, 2, 3, 4, 6, 8, 12, 1, 16, 1, 1, 1, 1, 1, 1,
                                             1, 1, 2, 2, 3, 3, 4, 4,  5, 6,  7, 8, 1, 1, 1, 1};
}  // namespace yv

// Re-applies the current attributes (pen, colour, style) to the output.
void Restore_Attributes();
