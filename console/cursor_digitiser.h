#pragma once
// The digitiser state of the cursor input.

struct Cursor_Digitiser_Block_Record {
  int digitiser;  // 1 while positions come from the digitiser (world coordinates)
};
extern Cursor_Digitiser_Block_Record Cursor_Digitiser_Block;
