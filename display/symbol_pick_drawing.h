#pragma once
// The symbol drawer in pick mode and the flag its raster drawer leaves.
//
// Until symbol strokes are drawn, pick mode knows a symbol by its stored
// extents alone: it leaves the extents' four-corner frame (seen in the view)
// for the frame test of the symbol search and reports no stroke hit.

struct Symbol_Drawer_Flags_Record {
  int rasterDrawn = 0;  // set when a drawing went through the raster-symbol drawer
};
extern Symbol_Drawer_Flags_Record Symbol_Drawer_Flags;

// With Pick_Mode_Drawing active: loads symbol n and leaves its frame (none
// when it has no extents); the stroke hit stays as it was.
void Draw_Symbol_Pick_Frame(int n);
