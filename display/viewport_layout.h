#pragma once
// The viewport layout of the drawing window: how many viewports it shows.
// (The layout commands own this record; until they are built it holds the
// single full view.)

struct Viewport_Layout_Record {
  int count;  // viewports shown, 1 to 4
};
extern Viewport_Layout_Record Viewport_Layout;
