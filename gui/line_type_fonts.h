#pragma once
// Names of the fonts of the line types.

// Copies entry n of the line-type font names and gives its length (nothing
// and length 0 when the entry is missing).
void lineTypeFontName(char* buffer, int& length, int index);
