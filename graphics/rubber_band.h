#pragma once
// The rubber-band echo and the drawing cursor: a crosshair or small guide
// marks at the pointer and a rubber line or box from a fixed point, drawn
// with an inverting pen straight on the drawing window, so that drawing it a
// second time at the same place removes it.

namespace yv::echo {
// Bits of what is on the screen.
inline constexpr int kCrosshair = 1 | 2;
inline constexpr int kLine = 4;
inline constexpr int kBox = 8;
inline constexpr int kMarks = 16;
// Cursor modes.
inline constexpr int kModeNone = 0;
inline constexpr int kModeNormal = 1;
inline constexpr int kModeEcho = 2;
// Rubber-band kinds.
inline constexpr int kNoBand = 0;
inline constexpr int kRubberLine = 1;
inline constexpr int kRubberBox = 2;
// Cursor types.
inline constexpr int kCrosshairCursor = 0;
inline constexpr int kMarksCursor = 1;
inline constexpr int kMarkHalfLength = 14;
inline constexpr int kMaxSegments = 4;
}  // namespace yv::echo

// Segments of one drawn part of the echo, in client pixels.
struct Echo_Segments {
  int count = 0;
  int x1[yv::echo::kMaxSegments] = {}, y1[yv::echo::kMaxSegments] = {};
  int x2[yv::echo::kMaxSegments] = {}, y2[yv::echo::kMaxSegments] = {};
};

struct Rubber_Band_State_Record {
  int echoOn = 0;     // the rubber band is active
  int drawnBits = 0;  // what of the echo is on the screen now (0 nothing)
  int cursorMode = yv::echo::kModeNone;
  int kind = yv::echo::kNoBand;
  int rememberedMode = -1;
  int fixedX = 0, fixedY = 0;  // device point of the current viewport
  int echoX = 0, echoY = 0;    // client point where the echo was last drawn
  int cursorType = yv::echo::kCrosshairCursor;
  int cursorHold = 0, cursorFreeze = 0;
  // Exactly what is drawn, so that erasing removes it even after the fixed
  // point, the guides or the viewport changed.
  Echo_Segments crosshair, line, box, marks;
};
extern Rubber_Band_State_Record Rubber_Band_State;

// The echo engine: erase 1 removes what is drawn, 0 draws it at the pointer.
void rubber_band(int erase);
void set_cursor_mode(int& mode);
void apply_cursor_mode(int mode);
void set_rubber_band_kind(int& kind);
void set_rubber_band_kind_value(int kind);
void end_rubber_band();
void set_rubber_band_start(int& x, int& y);
void move_pointer_to(int& x, int& y);
// The pointer now, in device coordinates of the current viewport.
void get_pointer_position(int& x, int& y);
int echo_wanted();
void get_echo_wanted(int& flag);
void rubber_band_follow();
// 1, 0 or -1: the cursor that fits the state.
void show_drawing_cursor(int v);
void set_echo_cursor_mode();
void set_que_cursor();
void unset_que_cursor();
void set_cursor_type(int& type);
void get_cursor_type(int& type);
void set_cursor_hold(int& flag);
void set_cursor_freeze(int& flag);

namespace yv {
// After a right drag: cursor mode and kind 0, the echo ended, the arrow shown.
void endEchoForRightDrag();
// Shows a cursor handle and keeps it as the current cursor.
void showCursorHandle(unsigned handle);
}  // namespace yv
