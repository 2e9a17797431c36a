#pragma once
// The blinking of hot-link marks.

// One step of the blink: 1 starts it, 9 stops it, -1 stops it for a redraw,
// -10 restarts it afterwards.
void Transition_Image_Step(int code);
