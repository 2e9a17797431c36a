#pragma once
// The font of a program's dialog, or of the dialogs to come.

// row above 0: the dialog's font becomes the default GUI font (font 1), the
// second dialog font (2) or the first, bold one (3). Row 0 or below: 2
// turns bold dialog fonts on until the program ends; 1 and 3 keep plain (0)
// or bold (1) dialog fonts in the settings file and for the next dialogs.
// Other fonts change nothing.
void Kirn_Set_Dialog_Font(int row, int font);
