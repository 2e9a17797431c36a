#pragma once
// The 2D view of every viewport, the current view history and which output
// window is drawn into.
#include <cstdint>

namespace yv {
inline constexpr int kViewSlots = 5;  // viewports 1 to 4 and the full view 5
inline constexpr int kLayoutViewportCount = 4;
inline constexpr int kViewHistoryEntries = 30;
inline constexpr int kViewBlockWords = 1951;     // the stored form of Current_View_Block
inline constexpr int kFirstViewportWindow = 12;  // output window id of viewport 1
inline constexpr int kViewportWindowBase = 11;   // window id = viewport number + 11
}  // namespace yv

namespace yv {
inline constexpr int kViewOptionWords = 8;
}

// The view history of the current viewport. Entry numbers run from 1; index
// 0 of each column is unused.
struct Current_View_Block_Record {
  static constexpr int kRows = yv::kViewHistoryEntries + 1;
  int holdFlag = 0;  // while set a push overwrites entry nextSlot
  int nextSlot = 1;  // entries 1..nextSlot-1 are stored (1 after start-up)
  double xOrigin[kRows] = {};
  double yOrigin[kRows] = {};
  double xScale[kRows] = {};
  double angle[kRows] = {};
  int penMask1[kRows] = {}, penMask2[kRows] = {};  // pens 1-32 and 33-64 off
  double matrix[kRows][16] = {};
  double eyeDistance[kRows] = {};
  int mode3D[kRows] = {};
  int options[kRows][yv::kViewOptionWords] = {};
  double eye[kRows][3] = {}, target[kRows][3] = {}, up[kRows][3] = {};
  int pushSkip = 0;  // -1: the next push stores nothing
};
extern Current_View_Block_Record Current_View_Block;

// The 2D view of every view slot 1..5 (index 0 unused); the display
// device's Viewport_Table holds the device rectangles instead.
struct Viewport_View_Table_Record {
  double xScale[yv::kViewSlots + 1], xOrigin[yv::kViewSlots + 1], yOrigin[yv::kViewSlots + 1],
      yScale[yv::kViewSlots + 1], angle[yv::kViewSlots + 1], sine[yv::kViewSlots + 1],
      cosine[yv::kViewSlots + 1];
  int mode[yv::kViewSlots + 1];
  int deviceWidth[yv::kViewSlots + 1], deviceHeight[yv::kViewSlots + 1];
  // Device origin and size of the viewport's window, set by the layout.
  int originX[yv::kViewSlots + 1], originY[yv::kViewSlots + 1];
  int sizeWidth[yv::kViewSlots + 1], sizeHeight[yv::kViewSlots + 1];
  // The slot's copy of the view history with its up column (the hold flag
  // and the skip word stay with the current view).
  Current_View_Block_Record viewBlock[yv::kViewSlots + 1];
};
extern Viewport_View_Table_Record Viewport_View_Table;

struct Viewport_Output_State_Record {
  int currentWindow;  // 1 the drawing window, 12 to 15 viewports 1 to 4
  int drawingTarget;  // number of viewports the current entity is drawn into
  int singleTarget;   // above 0: the only window drawn into
  // A window id set here is taken by the next Pick_Viewport without asking.
  int pendingWindow = 0;
};
extern Viewport_Output_State_Record Viewport_Output_State;

// Copies the current view back into the current viewport's entry: entries
// 1 and 5 for viewport 1 or the drawing window. Nothing without a layout.
void Save_Viewport_State();

// Set by the viewport-option routine, cleared at program start.
extern int Viewport_Option_Word;
