#pragma once
// Resets of the display state that a new drawing starts from.

// The saved views and the stored local axes of the drawing.
void Reset_Sub_Drawing_Slots();
// The curve drawing state (draw/measure flags, measured length, spline block).
void Reset_Curve_Draw_State();
// The ruled surfaces' building switch and trim switches, which belong to the
// surfaces of the drawing that was there.
void Reset_Ruled_Surface_State();
