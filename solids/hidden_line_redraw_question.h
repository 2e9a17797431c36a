#pragma once
// The question a camera animation asks while the hidden-line display is on:
// its views are drawn from the picture as it stands now.

// True while the hidden-line display is on.
bool Hidden_Line_Display_On();
// Says that the hidden-line display is on (message 2978) and asks whether
// to redraw the picture now (2979): yes redraws and gives 1, no or cancel 0.
int Ask_Hidden_Line_Redraw();
