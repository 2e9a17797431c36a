#pragma once
// The curve drawer in pick mode (display/pick_mode_drawing.h): instead of
// drawing curve |n| it sets the record's hit word when one of its chords
// passes within twice the pick size of the pick position.
void Draw_Curve_For_Pick(int n);
