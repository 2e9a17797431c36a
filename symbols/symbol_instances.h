#pragma once
// Symbol and reference-symbol instances: the drawing a reference symbol
// names, read, placed by the symbol's own fields and drawn.

// Draws instance n (negative: the referenced drawing's own reference
// symbols are expanded as well) in style word style. interrupt becomes
// non-zero when the user interrupted, out 0, status 0 or 1 when the source
// the symbol names cannot be found.
void Draw_Symbol_Instance(int n, int style, int& interrupt, int& out, int& status);
