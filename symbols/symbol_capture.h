#pragma once
// The symbol definition being captured from drawn lines.

// Writes an attribute change (code 2: style word and line type) into the
// symbol definition being captured.
void CKWRLS(int code, int styleWord, int lineType);
