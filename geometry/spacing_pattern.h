#pragma once
// Spacing patterns of divided lengths: equal spacings or spacings the user
// types.

// count spacings into spacings[0 .. count - 1] (equal: every one 1.0); form
// 2 the two-choice dialog. countOut the spacings given, cancel 1 when the
// user cancelled.
void Ask_Spacing_Pattern(double* spacings, int count, int form, int& countOut, int& cancel);
