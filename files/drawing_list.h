#pragma once
// The state of drawing the composed drawing's placements one by one, as the
// reference-symbol refresh draws them (each with Draw_Sub_Drawing_Entry).

struct Drawing_List_State_Record {
  int refreshRunning;  // set while the reference symbols are refreshed
};
extern Drawing_List_State_Record Drawing_List_State;
