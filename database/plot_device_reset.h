#pragma once
// Puts the plotter's pen, scale and position words back before a plot.

// flag 0 or more resets (a negative flag leaves everything as it is).
void Reset_Plot_Device(int flag);
