#pragma once
// The point-marker display that commands switch on around point picks.

// n of 1 or more saves the point display word and draws every point with
// its marker; n below 1 puts the display back.
void Show_Points_Mode(int n);
