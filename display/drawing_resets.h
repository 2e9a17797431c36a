#pragma once
// Resets of the display state that a new drawing starts from.

// Placement data of the 30 sub-drawing slots and the saved views.
void Reset_Sub_Drawing_Slots();
// The curve drawing state (draw/measure flags, measured length, spline block).
void Reset_Curve_Draw_State();
