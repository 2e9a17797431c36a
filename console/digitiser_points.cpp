// Points and buttons from the puck, and the calibration that maps puck
// positions onto the drawing.
#include <cmath>
#include <cstdlib>

#include "console/cursor_digitiser.h"
#include "console/digitiser_input.h"
#include "console/macro_state.h"
#include "console/output_areas.h"
#include "console/point_prompts.h"
#include "graphics/input_state.h"
#include "graphics/interrupt_polling.h"

namespace {

constexpr int kCancelKey = 4;
constexpr int kLeastDragMove = 4;  // raw units the puck moves before a drag reports
enum class Puck { kKey, kMoved, kEnded };

bool playing() { return yv::macroWord(yv::kMacroPlaying) != 0; }

// Reads records until the release; the key is that of the last press. A
// user's end of digitiser input gives the cancel key; a mouse that took
// over ends the read with the digitiser off.
Puck readPuckPress(int& key, bool untilPress) {
  Cursor_Digitiser_Block_Record& c = Cursor_Digitiser_Block;
  int last = 0;
  for (;;) {
    int x = c.rawX, y = c.rawY, button = 0, error = 0;
    Read_Puck_Record(x, y, button, error);
    if (error == yv::digitiser::kReadCancelled) {
      Digitiser_Off();
      key = kCancelKey;
      return Puck::kEnded;
    }
    if (error == yv::digitiser::kMouseTookOver) {
      Digitiser_Off();
      key = 0;
      return Puck::kEnded;
    }
    if (error != 0) continue;  // silent, or an unreadable record: read again
    c.rawX = x;
    c.rawY = y;
    if (button != 0) {
      last = button;
      continue;
    }
    if (last != 0 || !untilPress) break;
  }
  key = yv::digitiser::buttonKey(last);
  return key != 0 ? Puck::kKey : Puck::kMoved;
}

void mousePosition(int& outside) {
  double px = 0, py = 0;
  read_locator(px, py, outside);
  Cursor_Digitiser_Block.rawX = static_cast<int>(std::lround(px));
  Cursor_Digitiser_Block.rawY = static_cast<int>(std::lround(py));
}

}  // namespace

void Read_Digitiser_Point(double& x, double& y, int& outside, int& key, int drag) {
  if (playing()) {
    int kind = 0, flag = 0, end = 0;
    Read_Mex_Point(kind, flag, x, y, end);
    if (end == 0) {
      key = kind;
      outside = 0;
      return;
    }
  }
  Rubber_Band_Off();
  Cursor_Digitiser_Block_Record& c = Cursor_Digitiser_Block;
  for (;;) {
    if (c.active != 0) {
      if (readPuckPress(key, drag == 0) == Puck::kEnded) {
        outside = 1;
        return;
      }
    } else {
      wait_for_locator(key);
      mousePosition(outside);
    }
    if (drag == 0) {
      if (key != 0) break;
      continue;
    }
    const int moved = std::abs(c.rawX - c.dragX) + std::abs(c.rawY - c.dragY);
    if (moved >= kLeastDragMove || key != 0) {
      c.dragX = c.rawX;
      c.dragY = c.rawY;
      break;
    }
  }
  const double factor = c.active != 0 ? Digitiser_File.unitFactor : 1.0;
  x = c.rawX * factor;
  y = c.rawY * factor * Digitiser_File.yFactor;
  Digitiser_To_Drawing(x, y);
  outside = 0;
  Beep_If_Enabled();
  Flush_Input();
  if (key > kCancelKey) key = kCancelKey;
  if (yv::macroRecordingOn()) Write_Mex_Point(x, y, key, 0);
  Set_Area_Pen_Mode(0);
}

void Read_Digitiser_Key(int& outside, int& key) {
  if (playing()) {
    int code = 0, value = 0, kind = 0, flag = 0, end = 0;
    Read_Mex_Key(code, value, kind, flag, end);
    if (end == 0) {
      key = code;
      outside = 0;
      return;
    }
  }
  if (Cursor_Digitiser_Block.active != 0) {
    if (readPuckPress(key, true) == Puck::kEnded) {
      outside = 1;
      return;
    }
  } else {
    wait_for_locator_or_key(key);
    mousePosition(outside);
    Flush_Input();
  }
  outside = 0;
  if (key > kCancelKey) key = kCancelKey;
  if (yv::macroRecordingOn()) Write_Mex_Key(key, 0, 1, 0, "", 0);
  Set_Area_Pen_Mode(0);
}

void Digitiser_To_Drawing(double& x, double& y) {
  const Cursor_Digitiser_Block_Record& c = Cursor_Digitiser_Block;
  if (c.level <= 1) return;
  const double u = (x - c.tabletX) * c.scale, v = (y - c.tabletY) * c.scale;
  if (c.level == yv::digitiser::kShiftScale) {
    x = c.drawingX + u;
    y = c.drawingY + v;
    return;
  }
  x = c.drawingX + u * c.cosine - v * c.sine;
  y = c.drawingY + v * c.cosine + u * c.sine;
}
