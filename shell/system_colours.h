#pragma once
// Options > System Colour: the eight interface colours, their codes and
// their storage in a file.

// 1 specify, 2 store to a file, 3 retrieve from a file.
void System_Colour_Command(int& variant);
// Edits a decimal RRGGBB code (each pair 0 to 99) with the colour chooser.
void Choose_Colour_Code(int& code);
// Edits a packed 0xRRGGBB value with the colour chooser.
void Choose_Packed_Colour(int& value);
// The colour dialog on three channels (0 to 255), unless a slide show runs.
void Colour_Chooser(int& r, int& g, int& b);
