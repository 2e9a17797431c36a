#pragma once
// The colour of a pen as red, green and blue (0 to 255 each): pen -1 the
// current drawing colour; a pen below 1 or beyond the colour table the
// colour of pen 1. Each answer is traced.
void yvGetPenRGB(int& pen, int& red, int& green, int& blue);
