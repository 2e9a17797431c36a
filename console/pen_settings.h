#pragma once
// Pen, colour and line-style choices.

// Pen, colour and width code (below 0: unchanged); the status line only for
// a pen change and when noRefresh is 0.
void Set_Pen_Style_Colour(int pen, int colourCode, int widthCode, int noRefresh);
