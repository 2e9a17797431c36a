#pragma once
// The viewport layout of the drawing window: how many viewports it shows and
// which of them are on. (The layout commands own this record; until they are
// built it holds the single full view.)

struct Viewport_Layout_Record {
  int count;       // viewports shown, 1 to 4
  int onFlags[5];  // [k] for viewport k = 1..4: 1 on, 0 off, negative off for one command
  // What Limit_To_Current_Viewport kept, to be put back afterwards.
  int savedFlags[5] = {0, 1, 1, 1, 1};
  int savedWindow = 1;
};
extern Viewport_Layout_Record Viewport_Layout;
