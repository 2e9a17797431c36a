// The switches that gate the line stream: drawing mode, pen colour, echo,
// line diversion.
#include "base/engine_reset.h"
#include "geometry/drawing_scale.h"
#include "graphics/kernel_device.h"
#include "graphics/pen_moves.h"
#include "graphics/pen_state.h"

// Drawing mode and pen colour changes go on to the kernel device, but are ignored while
// highlighting is on. Line diversion is one value held in two records, which are set and cleared
// together.
YV_ENGINE_RECORD(Pen_Moves_State_Record, Pen_Moves_State, 0, 0, 0, 0, 0, {0.0, 0.0, 0.0}, 0, 0, 0,
                 0.0, -99);
YV_ENGINE_RECORD(Highlight_State_Record, Highlight_State);

using namespace yv;

void Set_Drawing_Mode(int mode) {
  if (Pen_State.highlightMode != 0 || Pen_Moves_State.modeSuppressed != 0) return;
  if (mode == draw_mode::kRestore) {
    Pen_Moves_State.drawingMode = Pen_Moves_State.savedMode;
  } else {
    // One level is kept: from mode A, setting B then C saves B, so every restore after that gives
    // B.
    Pen_Moves_State.savedMode = Pen_Moves_State.drawingMode;
    Pen_Moves_State.drawingMode = mode;
  }
  kernelDevice().drawMode(Pen_Moves_State.drawingMode);
}

int Get_Drawing_Mode() { return Pen_Moves_State.drawingMode; }

void Set_Colour_Number(int n) {
  if (Pen_State.highlightMode != 0) return;
  kernelDevice().penColour(n);
}

void Set_Highlight(int& code) {
  if (code != 0) {
    kernelDevice().penWidth(1);
    Set_Drawing_Mode(draw_mode::kXor);
    // Set after the switch to XOR, which Set_Drawing_Mode would ignore once this is non-zero.
    Pen_State.highlightMode = code;
  } else {
    // Cleared first, or the return to normal mode would be ignored.
    Pen_State.highlightMode = 0;
    Set_Drawing_Mode(draw_mode::kNormal);
  }
}

void Set_Line_Diversion(int value) {
  Pen_Moves_State.diversion = Drawing_Scale_Common.fastDraw = value;
}

// Hands over the value and clears it, so a second take gives 0.
void Take_Line_Diversion(int& value) {
  value = Drawing_Scale_Common.fastDraw;
  Pen_Moves_State.diversion = Drawing_Scale_Common.fastDraw = 0;
}
