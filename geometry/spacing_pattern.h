#pragma once
// Spacing patterns of divided lengths: equal spacings or spacings the user
// types.

// Asks the spacing pattern of count divisions into spacings[0 .. count - 1]
// (equal: every one 1.0; typed: the typed values repeated) through the
// choice and spacing prompt, form 2 its two-choice form. countOut the
// spacings given, cancel 1 when the user cancelled (spacings then as they
// were).
void Ask_Spacing_Pattern(double* spacings, int count, int form, int& countOut, int& cancel);
