#pragma once
// The [system colours] settings as the toolkit reads them at start-up:
// decimal rrggbb codes (each pair 00 to 99) of the interface and the drawing
// area.

struct System_Colours_Record {
  int menu1 = 1, menu2 = 2, menu3 = 3;
  int background = 757575;
  int text = 0;
  int highlight = 500000;
  int drawingArea = 0;
  int foreground = 999999;
  int readFlag = -1;  // -1 until the settings were read
};
extern System_Colours_Record System_Colours;
