#pragma once
// Pen movement and line drawing: moves and draws to 2D world and 3D model
// points, clipping behind the eye and to the area circle, and the switches
// that gate the same stream (drawing mode, pen colour, echo, line diversion,
// capture).
#include "graphics/highlight_state.h"
#include "graphics/model_drawing.h"

namespace yv::draw_mode {
inline constexpr int kNormal = 0, kErase = 1, kXor = 2;
inline constexpr int kRestore = -99;  // back to the saved mode
}  // namespace yv::draw_mode

// Moves and draws of the kernel.
void Move_To(double x, double y);
void Draw_Line_Segment(double x, double y);
// Clips a view-space segment at depth 0: result 1 as is, 2 clipped, 0 reject.
void Clip_Behind_Eye(double& x1, double& y1, double& d1, double& x2, double& y2, double& d2,
                     int& result);
// Clips a 2D segment to the defined area's circle: result 1 visible, 0 not.
void Clip_Segment_To_Circle(double& x1, double& y1, double& x2, double& y2, int& result);
// The screen-aligned rectangle of two opposite world corners, in XOR.
void Draw_Box_Rotated(double x1, double y1, double x2, double y2);
void Set_Drawing_Mode(int mode);
int Get_Drawing_Mode();
void Set_Line_Diversion(int value);
void Take_Line_Diversion(int& value);
// on: start (1) or stop (0); x at or below -1e18: no reference point.
void Set_Capture_Mode(int on, double x, double y, double z);

// Switches of the line stream that other parts set.
struct Pen_Moves_State_Record {
  int diversion;           // 0 none, positive plotter, negative symbol strokes
                           // (the display code's copy is Drawing_Scale_Common.fastDraw)
  int modeSuppressed;      // set while a symbol instance draws: modes ignored
  int drawingMode;         // 0 normal, 1 erase, 2 XOR
  int savedMode;           // the mode before the last change
  int captureFlag;         // 3D moves and draws go to the capture buffer
  double exportPoint[3];   // current point of the DXF/DWG export
  int exportPointIs2D;     // stored by a 2D move or draw: still in view coordinates
  int areaRecording;       // display-list records are clipped to the area
  int solidText;           // a symbol is drawn as 3D facets
  double savedSizeFactor;  // curve size factor while capturing (0 none)
  int rememberedCapture;   // capture count remembered by Set_Capture_Mode
};
extern Pen_Moves_State_Record Pen_Moves_State;

namespace yv {
inline constexpr double kNoCapturePoint = -1e18;
// Display-list codes of moves and draws to model points.
inline constexpr int kListMove = 101, kListDraw = 102;
}  // namespace yv
