#pragma once
// The enlarged cell of one symbol of the current symbol file: the dot grid
// of its grid rows, its origin, connection and width marks, its label, and
// its strokes drawn at the grid's size. The symbol editor and the symbol
// viewer draw the symbol they work on with it.

// Draws symbol `symbol` (1 to 96) into the current output area over a grid
// of `rows` rows of `cell` pixels, grid point (0, 0) at device (cell,
// cell + the text window's margin).
void Draw_Symbol_Cell(int symbol, int rows, int cell);
