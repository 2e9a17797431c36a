#pragma once
// The attribute changes of the entities written into a symbol definition.

// Writes the changes of pen, line style and fill that `styleWord` and
// `fill` make against the values last written: text lines (mode 1 or -1)
// or compound-symbol records (mode 2). A style word of -999 forgets the
// values written; `initialise` other than 0 forgets them before writing.
void CKWRLS(int mode, int styleWord, int initialise, int fill);
