#pragma once
// Switching between the drawing's symbol files with the text settings each
// keeps.

// n not 0: makes font number abs(n) current with its saved settings; n 0
// saves the current settings. Numbers outside 1..120 are refused.
void Select_Symbol_File(int n);
