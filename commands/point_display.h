#pragma once
// The point-marker display that commands switch on around point picks.

// The marker flag (1 while every point is drawn with its marker) and the
// point display word kept aside while it is on.
struct Point_Display_Record {
  int markers = 0;
  int savedWord = 0;
};
extern Point_Display_Record Point_Display;

// n of 1 or more saves the point display word and draws every point with
// its marker (n other than 1 draws nothing while point display is
// suppressed); n below 1 puts the display back.
void Show_Points_Mode(int n);
